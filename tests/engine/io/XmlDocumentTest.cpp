/*
 * Checks that XmlDocument gives access to parsed elements from memory and from a file, and that a
 * failure leaves an empty root and a message pointing at the cause. For bad text that is the line
 * number; for a missing file it is the file's name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/XmlDocument.h"

TEST(XmlDocumentTest, ParsesLinesFromMemory) {
    const auto doc = engine::XmlDocument::FromMemory(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<lang>\n"
        "  <line key=\"saving\">Saving…</line>\n  <line key=\"wasd\">W A S D</line>\n</lang>\n");
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    // Root is the outermost element itself, so its children are looked up directly.
    EXPECT_STREQ(doc.Root().name(), "lang");
    EXPECT_STREQ(doc.Root().find_child_by_attribute("line", "key", "saving").text().get(), "Saving…");
    EXPECT_STREQ(doc.Root().find_child_by_attribute("line", "key", "wasd").text().get(), "W A S D");
}

TEST(XmlDocumentTest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // The first case breaks on its third line, where the closing tag does not match. An unclosed
    // quote can be noticed at different places, so that case asks for no particular number.
    const Case cases[] = {
        {"<lang>\n<line key=\"a\">x</line>\n<line key=\"b\">y</lin>\n</lang>", "line 3,"},
        {"<lang>\n<line key=\"a>x</line>\n</lang>", "line "},
        {"<lang><line key=\"a\">x</line>", "line 1,"},
        {"", "line 1,"},
        {"just text", "line 1,"},
    };
    for (const Case& c : cases) {
        const auto doc = engine::XmlDocument::FromMemory(c.text);
        EXPECT_FALSE(doc.Ok()) << c.text;
        EXPECT_EQ(doc.Error().rfind(c.line, 0), 0u) << c.text << " -> " << doc.Error();
        EXPECT_TRUE(doc.Root().empty());
    }
}

TEST(XmlDocumentTest, LoadsFileAndReportsMissingFile) {
    const auto dir = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "xml-test";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "experimental.xml").string();
    {
        // The inner block closes the stream, so the text is on disk before it is parsed.
        std::ofstream out(path);
        out << "<lang><line key=\"hello\">Ahoy</line></lang>";
    }
    const auto doc = engine::XmlDocument::FromFile(path);
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    EXPECT_STREQ(doc.Root().child("line").text().get(), "Ahoy");

    const auto missing = engine::XmlDocument::FromFile((dir / "absent.xml").string());
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("absent.xml"), std::string::npos);
}

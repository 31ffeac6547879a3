/*
 * Checks how TranslationHandler picks, reads and falls back between language files, and how it
 * turns their lines into display text. The handler is one shared object, so the fixture points it
 * at a scratch folder with small files, loads English from there and restores the game's folder
 * and texts afterwards. Tests write further files, switch language and then read results through
 * Translate(), Size() and the captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"

using velmora::TranslationHandler;
namespace fs = std::filesystem;

namespace {

// Points the handler at a folder of small language files and puts everything back afterwards.
class TranslationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the folder is changed, as TearDown() and the test of the game's own file
        // need the real one.
        savedFolder_ = TranslationHandler::ResourceFolder();
        folder_ = fs::path(std::getenv("VELMORA_DATA_DIR")) / "translation-test";
        // Clears what an earlier test wrote; a leftover es_419.xml, for instance, would spoil the
        // fallback test.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "language");
        TranslationHandler::SetResourceFolder(folder_);
        Write("language/en.xml",
              "<lang><line key=\"hello\">Hello</line>"
              "<line key=\"two_lines\">Fair\\nwinds</line>"
              "<line key=\"gold_text\">Pay [cffd700]{0} gold[/c] now</line>"
              "<line key=\"two_spans\">[Cff0000]red[/c] and [c00ff00]green[/C]</line>"
              "<line key=\"broken_span\">[cff0000]no\\nclose[/c]</line>"
              "</lang>");
        Write("language/pt_br.xml", "<lang><line key=\"hello\">Ola</line></lang>");
        // Reload from our files whatever language the handler had.
        handler().SetLanguage("en", folder_ / "language/en.xml");
    }
    void TearDown() override {
        // The folder goes back first, so that later language changes look in the game's files
        // again.
        TranslationHandler::SetResourceFolder(savedFolder_);
        handler().SetLanguage("en", savedFolder_ / "language/en.xml");
    }

    static TranslationHandler& handler() { return TranslationHandler::getInstance(); }
    fs::path Write(const std::string& relative, const std::string& text) {
        const fs::path path = folder_ / relative;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the handler reads it.
        std::ofstream(path) << text;
        return path;
    }

    fs::path folder_;
    fs::path savedFolder_;
};

}  // namespace

TEST_F(TranslationHandlerTest, TranslateEmptyMissingAndLineBreaks) {
    engine::LogCapture log;
    EXPECT_EQ(TranslationHandler::Translate(""), "");
    EXPECT_EQ(TranslationHandler::Translate("no_such_key"), "no_such_key");
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Hello");
    EXPECT_EQ(TranslationHandler::Translate("two_lines"), "Fair\nwinds");
    // An unknown key is answered with the key itself and leaves no trace in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TranslationHandlerTest, RichTextTurnsColourSpansIntoTags) {
    struct Case {
        const char* key;
        const char* expected;
    };
    // Six hex digits after the c become the colour: [cffd700] turns into <color=#ffd700>.
    // Placeholders such as {0} pass through untouched.
    const Case cases[] = {
        {"gold_text", "Pay <color=#ffd700>{0} gold</color> now"},
        // An upper-case C opens a span too, and two spans on one line stay two spans.
        {"two_spans", "<color=#ff0000>red</color> and <color=#00ff00>green</color>"},
        // A span does not reach across a line break.
        {"broken_span", "[cff0000]no\nclose[/c]"},
        {"hello", "Hello"},
        {"missing_key", "missing_key"},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslationHandler::TranslateRichText(c.key), c.expected) << c.key;
}

TEST_F(TranslationHandlerTest, NormalisesTheCodeAndDoesNotReloadTheSameLanguage) {
    engine::LogCapture log;
    handler().SetLanguage("PT-BR");
    EXPECT_EQ(handler().GetLanguage(), "pt_br");
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Ola");
    EXPECT_EQ(log.Count("Setting the language to pt_br"), 1);

    // Changing the file shows whether a second call reads it again.
    Write("language/pt_br.xml", "<lang><line key=\"hello\">Oi</line></lang>");
    // Another spelling of the current code: both come down to pt_br, so nothing is loaded and the
    // old "Ola" stays although the file now says "Oi".
    handler().SetLanguage("pt-br");
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Ola");
    EXPECT_EQ(log.Count("Setting the language to pt_br"), 1);
}

TEST_F(TranslationHandlerTest, LanguageWithoutResourceFallsBackToEnglish) {
    // The code is kept as the player's choice; only the texts come from English.
    for (const auto& [requested, stored] : {std::pair{"fr", "fr"}, std::pair{"es-419", "es_419"}}) {
        handler().SetLanguage(requested);
        EXPECT_EQ(handler().GetLanguage(), stored);
        EXPECT_EQ(TranslationHandler::Translate("hello"), "Hello") << requested;
    }
    Write("language/es_419.xml", "<lang><line key=\"hello\">Hola</line></lang>");
    // Leaves es_419 first. It is still the current code after the loop, and asking for it again
    // would not read the new file.
    handler().SetLanguage("en");
    handler().SetLanguage("ES-419");
    EXPECT_EQ(handler().GetLanguage(), "es_419");
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Hola");
}

TEST_F(TranslationHandlerTest, MalformedResourceFallsBackToEnglishWithAnError) {
    // The line element is never closed, so the XML does not parse and even its readable part must
    // not be used.
    Write("language/de.xml", "<lang><line key=\"hello\">Hallo</lang>");
    engine::LogCapture log;
    handler().SetLanguage("de");
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Hello");
    EXPECT_TRUE(log.Contains("TranslationHandler.SetLanguage - Could not read"));
}

TEST_F(TranslationHandlerTest, CodesThatCouldSteerThePathFallBackToEnglish) {
    // A file outside the language folder that a crafted code would reach.
    Write("secret.xml", "<lang><line key=\"hello\">leaked</line></lang>");
    // As a file name, "../secret" would lead from the language folder to the file written above.
    // The rest try bare dots, an empty code, a space, non-ASCII letters and a dot inside a code.
    for (const char* code : {"../secret", "..", "en/../../secret", "", "e n", "fr\xC3\xA9", "pt.br"}) {
        // Starts from Portuguese each time, so that "en" and "Hello" can only come from the
        // fallback and not from the round before.
        handler().SetLanguage("pt_br");
        // A new capture for every code, so each one has to log its own message.
        engine::LogCapture log;
        handler().SetLanguage(code);
        EXPECT_EQ(handler().GetLanguage(), "en") << code;
        EXPECT_EQ(TranslationHandler::Translate("hello"), "Hello") << code;
        EXPECT_TRUE(log.Contains("is not usable, falling back to en")) << code;
    }
}

TEST_F(TranslationHandlerTest, BrokenLinesAreReportedOneByOneAndTheRestLoads) {
    // Five line elements, two of them bad: one has no key and one repeats "a". That leaves a,
    // nested and b, hence a size of 3 and two failures below.
    const fs::path file = Write("broken.xml",
                                "<lang>"
                                "<line key=\"a\">first</line>"
                                "<line>no key</line>"
                                "<line key=\"a\">second</line>"
                                "<group><line key=\"nested\">deep</line></group>"
                                "<line key=\"b\">bee <b>bold</b> text</line>"
                                "</lang>");
    engine::LogCapture log;
    handler().SetLanguage("en", file);

    // The first line with a key wins; the repeat is reported and dropped.
    EXPECT_EQ(TranslationHandler::Translate("a"), "first");
    EXPECT_EQ(TranslationHandler::Translate("nested"), "deep");
    // Markup inside a line is dropped, but its text is kept in place.
    EXPECT_EQ(TranslationHandler::Translate("b"), "bee bold text");
    EXPECT_EQ(handler().Size(), 3u);
    int failures = 0;
    for (const auto& line : log.Lines()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.text.rfind("Failed to add ", 0) == 0) {
            ++failures;
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
    }
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log.Contains("Failed to add key=\"a\" key to dictionary:"));
    EXPECT_EQ(log.Count("Loading outside file " + file.string()), 1);
}

TEST_F(TranslationHandlerTest, MissingOrUnreadableFilesLeaveKeysShowingAsThemselves) {
    // With the English file gone, the fallback for fr has nothing to load either, and the handler
    // ends up empty instead of keeping the old texts.
    fs::remove(folder_ / "language/en.xml");
    handler().SetLanguage("fr");
    EXPECT_EQ(handler().Size(), 0u);
    EXPECT_EQ(TranslationHandler::Translate("hello"), "hello");

    const fs::path bad = Write("bad.xml", "this is not xml <<<");
    handler().SetLanguage("en", bad);
    EXPECT_EQ(handler().Size(), 0u);
}

TEST_F(TranslationHandlerTest, AFileWithAnotherRootLoadsNothingAndSaysSo) {
    const fs::path file = Write("wrong-root.xml", "<language><line key=\"hello\">Hi</line></language>");
    engine::LogCapture log;
    // The file is well-formed XML, so this reaches the check of the root element and not the parse
    // error.
    handler().SetLanguage("en", file);
    EXPECT_EQ(handler().Size(), 0u);
    EXPECT_TRUE(log.Contains("has no lang root element"));
}

TEST_F(TranslationHandlerTest, TheGamesEnglishFileLoadsWithoutBrokenLines) {
    // Several areas add lines to this file; a key added twice in a merge shows up here.
    engine::LogCapture log;
    // Uses the real folder saved in SetUp(), since the handler's own folder now points at the
    // scratch files.
    handler().SetLanguage("en", savedFolder_ / "language/en.xml");
    EXPECT_GT(handler().Size(), 0u);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST_F(TranslationHandlerTest, OverrideFileForcesEnglishAndReplacesTheResource) {
    // Begins in another language so the later "en" shows that the override changed it.
    handler().SetLanguage("pt_br");
    const fs::path file = Write("experimental.xml", "<lang><line key=\"only_here\">Trial text</line></lang>");
    handler().SetLanguage("en", file);
    EXPECT_EQ(handler().GetLanguage(), "en");
    EXPECT_EQ(TranslationHandler::Translate("only_here"), "Trial text");
    // No merge with the English resource.
    EXPECT_EQ(TranslationHandler::Translate("hello"), "hello");
}

TEST_F(TranslationHandlerTest, AppendAddsNewKeysAndReplacesOnlyWhenAsked) {
    const fs::path extra = Write("extra.xml",
                                 "<lang><line key=\"hello\">Ahoy</line><line key=\"new_key\">New</line></lang>");
    engine::LogCapture log;
    // Without replacing, "hello" keeps its loaded text and only the new key comes in; the second
    // call with true overwrites it.
    handler().AppendLanguageFile(extra, false);
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Hello");
    EXPECT_EQ(TranslationHandler::Translate("new_key"), "New");
    handler().AppendLanguageFile(extra, true);
    EXPECT_EQ(TranslationHandler::Translate("hello"), "Ahoy");

    // An absent file and a malformed one must both leave the loaded texts as they are. The empty
    // log also covers the calls above, so a key skipped as already present is not reported.
    const size_t size = handler().Size();
    handler().AppendLanguageFile(folder_ / "nothing_here.xml", true);
    handler().AppendLanguageFile(Write("bad.xml", "<lang><line"), true);
    EXPECT_EQ(handler().Size(), size);
    EXPECT_TRUE(log.Lines().empty());
}

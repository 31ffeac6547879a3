/*
 * Checks that TextTranslation swaps the key in a Label for its translated text once a frame has
 * run. The fixture loads a one-line language file into the shared TranslationHandler and builds
 * labels on a test canvas. Text that is no key stays, with written line breaks turned into real
 * ones only for some settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/TextTranslation.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestSupport.h"

using engine::Label;
using velmora::TextTranslation;
using velmora::TranslationHandler;

namespace {

class TextTranslationTest : public uitest::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "text-translation-test.xml";
        // The doubled backslash puts a backslash and an n into the file, not a line break; the
        // handler makes the break when translating.
        std::ofstream(file) << "<lang><line key=\"greet\">Fair winds\\nCaptain</line></lang>";
        TranslationHandler::getInstance().SetLanguage("en", file);
    }
    void TearDown() override {
        // The handler is shared by the whole process, so the game's own English texts are put back
        // for later tests.
        TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language/en.xml");
        CanvasTest::TearDown();
    }
    Label* MakeLabel(const char* text, bool rich, bool replaceEnter, bool addTranslation = true) {
        engine::RectTransform* rect = engine::RectTransform::Create(text, canvas->GetGameObject());
        Label* label = rect->GetGameObject()->AddComponent<Label>();
        label->SetRichText(rich);
        // The key is set before the component is added, so it is in place when the translation
        // starts.
        label->SetText(text);
        if (addTranslation) rect->GetGameObject()->AddComponent<TextTranslation>(replaceEnter);
        return label;
    }
};

}  // namespace

TEST_F(TextTranslationTest, LabelsShowTheirTranslatedTextOnceStarted) {
    struct Case {
        const char* text;
        bool rich;
        bool replaceEnter;
        const char* expected;
    };
    const Case cases[] = {
        {"greet", false, false, "Fair winds\nCaptain"},
        {"greet", true, false, "Fair winds\nCaptain"},
        // Not a key: shown as written, line breaks only where asked for.
        {"one\\ntwo", false, false, "one\\ntwo"},
        {"one\\ntwo", false, true, "one\ntwo"},
        {"one\\ntwo", true, false, "one\ntwo"},
    };
    std::vector<Label*> labels;
    for (const Case& c : cases) labels.push_back(MakeLabel(c.text, c.rich, c.replaceEnter));
    // No frame has run yet, so the label still holds its key.
    EXPECT_EQ(labels[0]->Text(), "greet");
    Frame();
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->Text(), cases[i].expected) << i;
}

TEST_F(TextTranslationTest, APlainLabelIsPreferredOverARichOne) {
    Label* rich = MakeLabel("greet", true, false, false);
    // The rich label was added first, so simply taking the object's first Label would pick the
    // wrong one.
    Label* plain = rich->GetGameObject()->AddComponent<Label>();
    plain->SetRichText(false);
    plain->SetText("greet");
    rich->GetGameObject()->AddComponent<TextTranslation>();
    Frame();
    EXPECT_EQ(plain->Text(), "Fair winds\nCaptain");
    EXPECT_EQ(rich->Text(), "greet");
}

/*
 * Builds the language window from the list LanguageChoiceMenu gives, with a panel whose height
 * follows the number of languages. Each button passes its language's code to the menu, and cancel
 * closes it. The window is returned inactive.
 */
#include "frontend/layout/LanguageListLayout.h"

#include <algorithm>
#include <string>

#include "core/TranslationHandler.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LanguageChoiceMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

LanguageChoiceMenu* LanguageListLayout::Build(engine::Canvas* canvas) {
    engine::BuildScope build;
    const std::vector<LanguageChoiceMenu::Language> languages = LanguageChoiceMenu::AvailableLanguages();
    constexpr float kRow = 110.0f;
    // Four languages give 300 + 440 = 740. The title then sits at 280 and the rows at 160, 50, -60
    // and -170, leaving 155 units below the last button at any count from one up. An empty list
    // gets the height of one row.
    const float height = 300.0f + kRow * static_cast<float>(std::max<size_t>(languages.size(), 1));
    engine::GameObject* overlay = MenuLayouts::MakeOverlay("LanguageChoiceMenu", canvas);
    GamepadMultiRowMenu* grid = MenuLayouts::MakeSlidingPanel(overlay, {760.0f, height});
    auto* list = overlay->AddComponent<LanguageChoiceMenu>();
    list->menu = grid;
    list->container = dynamic_cast<engine::RectTransform*>(grid->GetTransform());
    MenuLayouts::MakeText("Title", grid->GetGameObject(), {0.0f, height / 2.0f - 90.0f}, {680.0f, 80.0f},
                          TranslationHandler::Translate("language_choice_title"), 46, MenuLayouts::InkColor(),
                          engine::UiAlignment::MiddleCenter);
    engine::Handle<LanguageChoiceMenu> self(list);
    float y = height / 2.0f - 210.0f;
    int row = 0;
    for (const LanguageChoiceMenu::Language& language : languages) {
        engine::Button* button =
            MenuLayouts::MakeButton(language.code, grid->GetGameObject(), {0.0f, y}, {520.0f, 90.0f}, language.name);
        // The listener outlives the local list, so it keeps its own copy of the code.
        const std::string code = language.code;
        button->OnClick().AddListener([self, code] {
            if (LanguageChoiceMenu* l = self.Get()) l->SelectLanguage(code);
        });
        // One button a row, so the pad moves through the list up and down.
        grid->Add(button, row++);
        y -= kRow;
    }
    // Backing out starts the road again in the language there is.
    grid->onCancelButton = [self] {
        if (LanguageChoiceMenu* l = self.Get()) l->Close();
    };
    overlay->SetActive(false);
    return list;
}

}  // namespace velmora

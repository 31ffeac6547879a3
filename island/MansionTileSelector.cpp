/*
 * Runs the mansion planner window: tabs choose a layer, the list offers its pieces, and a chosen
 * piece or the eraser hands control to MansionDisplay. SetStage picks the catalogue map and sorts
 * it into tileGroups; Refresh then builds the pooled buttons from those groups, so it has to come
 * second. While a tool works the menu is lowered, and the display's callbacks bring it back
 * through Refocus or update the price. Close settles a changed design by purchase or discard
 * before CloseWithCallback slides the window out. Delayed callbacks hold a Handle and check it,
 * because the selector may be gone by then.
 */
#include "island/MansionTileSelector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameSession.h"
#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTween.h"
#include "island/MansionCostsWindow.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileImage.h"
#include "ui/FadeUtil.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/PlayerInputAxes.h"
#include "ui/UiSounds.h"
#include "ui/hud/CostPanels.h"
#include "world/ActiveSession.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

namespace {

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Null for a null object and for one whose transform is not a RectTransform, so callers need a
// single test.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// A pooled list entry under the list, at scale 1 and an anchored place.
engine::GameObject* ListEntry(const engine::Prefab& prefab, engine::RectTransform* list, engine::Vector2 at) {
    engine::GameObject* entry = VelmoraPoolManager::Create(prefab, {}, 0.0f);
    engine::RectTransform* rect = RectOf(entry);
    if (!rect) {
        // An entry that cannot be laid out goes straight back to the pool instead of being left
        // behind without an owner.
        if (entry) VelmoraPoolManager::Return(entry);
        return nullptr;
    }
    // Parent, scale, place and active state are all set again, because a pooled entry may still
    // carry those of its last use.
    rect->SetParent(list, false);
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetAnchoredPosition(at);
    entry->SetActive(true);
    return entry;
}

// Null without a session; the callers have to cope with a missing ship.
ShipData* PlayerShip() {
    GameSession* session = ActiveSession::Get();
    return session ? session->getPlayerShip() : nullptr;
}

}  // namespace

// ---- tabs ----

int32_t MansionTileSelector::ModeButtonOf(Layer layer) {
    // The number is the tab's place in the row: structure 0, columns 1, facade 2, decorations 3,
    // ground 4. It also indexes modeButtons and sampleImages, and LayerOfModeButton must stay its
    // exact inverse.
    switch (layer) {
        case MansionTileStruct::STRUCTURE_DECORATIONS: return 3;
        case MansionTileStruct::STRUCTURE_FACADE: return 2;
        case MansionTileStruct::FACADE_COLUMNS: return 1;
        case MansionTileStruct::GROUND_DECOR: return 4;
        default: return 0;
    }
}

MansionTileSelector::Layer MansionTileSelector::LayerOfModeButton(int32_t button) {
    switch (button) {
        case 1: return MansionTileStruct::FACADE_COLUMNS;
        case 2: return MansionTileStruct::STRUCTURE_FACADE;
        case 3: return MansionTileStruct::STRUCTURE_DECORATIONS;
        case 4: return MansionTileStruct::GROUND_DECOR;
        default: return MansionTileStruct::STRUCTURE_BASICS;
    }
}

const char* MansionTileSelector::TitleKey(Layer layer) {
    switch (layer) {
        case MansionTileStruct::STRUCTURE_DECORATIONS: return "tab_decorations";
        case MansionTileStruct::STRUCTURE_FACADE: return "tab_facade";
        case MansionTileStruct::FACADE_COLUMNS: return "tab_columns";
        case MansionTileStruct::GROUND_DECOR: return "tab_ground";
        default: return "tab_structure";
    }
}

// ---- opening ----

void MansionTileSelector::OnEnable() {
    // Measured only while no usable height is set, so an authored or earlier value is kept.
    // Refresh compares the list's length with it to decide whether scrolling is needed.
    if (baseHeight < 1.0f && scrollableRect) {
        if (engine::RectTransform* view = scrollableRect->Viewport()) baseHeight = view->Size().y;
    }
}

void MansionTileSelector::Show(MansionDisplay* display, bool reset) {
    // Returns before the scene controls are locked; otherwise no closing would follow to release
    // them.
    if (!display) {
        engine::Log::Warning("MansionTileSelector.Show - There is no mansion to design");
        return;
    }
    LockSceneControls(true);
    // Clears the preview left from the last visit until a piece is hovered or selected.
    if (activePartTarget) {
        activePartTarget->SetSprite(nullptr);
        if (engine::RectTransform* rect = RectOf(activePartTarget->GetGameObject())) rect->SetSizeDelta({0.0f, 0.0f});
    }
    // Has to precede ShowCosts, which reads the price and the mansion from the display.
    mansionDisplay = display;
    ShowCosts(true);
    UiSounds::ButtonConfirm();
    // Taken on the first opening only. The slides move menuContainer, so reading it again later
    // could store a shifted place as the resting one.
    if (!basePosSet && menuContainer) {
        basePos = menuContainer->AnchoredPosition();
        basePosSet = true;
    }
    // Without a reset the window returns to the layer it last showed, and SetStage runs only if no
    // tile set has been chosen yet.
    if (reset || !currentSelectedTileset) SetStage(reset ? MansionTileStruct::STRUCTURE_BASICS : currentStage);
    // The selection frame stays hidden during the slide; the callback below shows it again if the
    // layer has pieces.
    SetSelectionFrameShown(false);
    open = true;
    closing = false;

    const engine::Handle<MansionTileSelector> self(this);
    MenuManager::OpenWithOverlay(
        menuOverlay, menuContainer, menu, {basePos.x - SLIDE_DISTANCE, basePos.y},
        [self] {
            MansionTileSelector* s = self.Get();
            if (!s) return;
            if (s->currentSelectedTileset && !s->currentSelectedTileset->empty()) {
                s->SetSelectionFrameShown(true);
                if (s->menu) s->menu->RefreshIndicator();
            }
            s->ShowCosts(false);
        },
        basePos, true, true, true);
    Refresh();
}

void MansionTileSelector::SetStage(Layer newStage) {
    for (engine::RectTransform* button : modeButtons) {
        if (!button) continue;
        // A tween still running from an earlier tab change would go on moving the button after it
        // is put back.
        engine::TweenManager::Kill(button);
        button->SetAnchoredPosition({MODE_BUTTON_X, button->AnchoredPosition().y});
    }
    currentStage = newStage;
    MansionTileLoader* catalogue = MansionTileLoader::instance();
    // Makes sure the maps are filled before one is taken; when Start has already done it, this
    // call does nothing.
    if (catalogue) catalogue->FillMaps();
    currentSelectedTileset = catalogue ? &catalogue->LayerMap(newStage) : nullptr;
    if (header) header->SetText(T(TitleKey(newStage)));

    const int32_t tab = ModeButtonOf(newStage);
    if (engine::RectTransform* button = modeButtons[static_cast<size_t>(tab)]) {
        engine::UiTween::AnchorPosX(*button, MODE_BUTTON_ACTIVE_X, MODE_BUTTON_TIME).SetUnscaled();
    }
    if (referenceImage) referenceImage->SetSprite(sampleImages[static_cast<size_t>(tab)]);

    // Gathers the pieces by group key, even when they lie apart in the catalogue. The groups hold
    // pointers into the catalogue's map, not copies, so that map must not change while they are in
    // use.
    tileGroups.clear();
    if (currentSelectedTileset) {
        for (const auto& [key, piece] : *currentSelectedTileset) {
            tileGroups.GetOrAdd(piece.subGroupIndex, {}).Set(key, &piece);
        }
    }

    if (mansionDisplay && mansionDisplay->getCurrentCursorMode() == MansionDisplay::CURSOR_MODE::REMOVAL) {
        // The eraser stays chosen: on another layer it erases there.
        StartRemovalTool();
    } else if (eraserButton) {
        if (auto* image = eraserButton->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(eraserUp);
    }
}

// ---- the list ----

void MansionTileSelector::Refresh() {
    // Rebuilds the whole list from tileGroups: old entries return to the pool, then each group
    // gets a header and its rows of buttons.
    if (!listContainer || !menu) return;
    engine::RectTransform* frame = menu->selectionIndicator.Get();
    // The frame is no pooled entry: it waits outside the list while the entries go back.
    if (frame) frame->SetParent(GetTransform(), false);
    Util::ReturnAllChildren(listContainer);
    if (frame) frame->SetParent(listContainer, false);
    menu->ClearButtons(false, false);

    const engine::Handle<MansionTileSelector> self(this);
    // slot is the grid place, with row slot / TILES_PER_ROW and column slot % TILES_PER_ROW.
    // breaks counts the finished rows over all groups, and g the groups before this one.
    int32_t slot = 0;
    int32_t breaks = 0;
    int32_t g = 0;
    float extent = 0.0f;
    for (const auto& [group, pieces] : tileGroups) {
        // Each earlier group moves the header down by one header height and one spare tile
        // distance, each finished row by one tile distance. After one group of two rows, g is 1
        // and breaks is 2: one header height plus three tile distances.
        const float headerY = -GROUP_HEADER_HEIGHT * static_cast<float>(g) - Y_TILE_DISTANCE * static_cast<float>(g + breaks);
        engine::GameObject* section = ListEntry(sectionPrefab, listContainer, {0.0f, headerY});
        if (section) {
            if (auto* text = section->GetComponentInChildren<engine::Label>(true)) text->SetText(T(group.c_str()));
        }
        int32_t rows = 0;
        for (const auto& [key, piece] : pieces) {
            const engine::Vector2 at{static_cast<float>(slot % TILES_PER_ROW) * Y_TILE_DISTANCE + TILE_X_OFFSET,
                                     -GROUP_HEADER_HEIGHT * static_cast<float>(g + 1) -
                                         Y_TILE_DISTANCE * static_cast<float>(g + breaks)};
            if (engine::GameObject* entry = ListEntry(tileButtonPrefab, listContainer, at)) {
                VelmoraPoolManager::NameByPlace(*entry, std::to_string(slot));
                for (engine::Image* image : entry->GetComponentsInChildren<engine::Image>(true)) {
                    // The entry's own image is its background and stays; only the images below it
                    // show the piece.
                    if (image->GetGameObject() != entry) image->SetSprite(piece->tileSprite);
                }
                // The menu row equals the visible row, so pad movement follows the picture. As
                // each group starts on a fresh row, two groups never share one.
                if (auto* button = entry->GetComponent<engine::Button>()) menu->Add(button, slot / TILES_PER_ROW);
                if (auto* cell = entry->GetComponent<MultirowMenuButton>()) {
                    // Plain copies for the lambda. shown points into the catalogue, which has to
                    // outlive the button.
                    const int32_t pieceKey = key;
                    const MansionTileImage* shown = piece;
                    cell->buttonPressed = [self, pieceKey, shown](int, int) {
                        MansionTileSelector* s = self.Get();
                        if (!s || !s->mansionDisplay) return;
                        if (s->eraserButton) {
                            if (auto* image = s->eraserButton->GetGameObject()->GetComponent<engine::Image>()) {
                                image->SetSprite(s->eraserUp);
                            }
                        }
                        // The window steps aside before the display takes over the cursor. The
                        // first callback given to StartDesign brings the window back, the second
                        // shows the new price.
                        s->LowerMenu();
                        s->HideOverlay();
                        s->ShowToolHint("mansion_tool_place_hint");
                        const engine::Handle<MansionTileSelector> me(s);
                        s->mansionDisplay->StartDesign(
                            pieceKey, shown->tileSprite, s->currentStage,
                            [me] {
                                if (MansionTileSelector* x = me.Get()) x->Refocus();
                            },
                            [me] {
                                if (MansionTileSelector* x = me.Get()) x->ShowMansionCosts();
                            });
                    };
                    const auto hint = [self, shown](int, int) {
                        if (MansionTileSelector* s = self.Get()) s->ShowPieceHint(*shown);
                    };
                    // Hover and selection share one handler, so mouse and pad show the same price
                    // and preview.
                    cell->buttonHovered = hint;
                    cell->buttonSelected = hint;
                }
            }
            const int32_t next = slot + 1;
            const int32_t col = next % TILES_PER_ROW;
            // A row is counted once, by its first piece.
            if (col == 1) ++rows;
            // A full row and a forced new line are one break even when they coincide on the last
            // column.
            if (col == 0 || piece->newLine) ++breaks;
            // Jumps to the start of the next row. With four per row, a newLine piece at slot 1
            // gives next 2 and col 2, so slot becomes 1 - 2 + 4 + 1 = 4.
            slot = piece->newLine && col != 0 ? slot - col + TILES_PER_ROW + 1 : next;
        }
        const float height = static_cast<float>(rows) * Y_TILE_DISTANCE + HEADER_BOTTOM;
        if (engine::RectTransform* rect = RectOf(section)) rect->SetSizeDelta({rect->SizeDelta().x, height});
        // -headerY is the depth where the group begins, so the sum is its lower edge.
        extent = std::max(extent, -headerY + height);
        ++g;
        // Closes a row left partly filled, so the next group starts in column 0. With four per
        // row, five pieces end at slot 5, which moves on to 8.
        if (slot % TILES_PER_ROW != 0) {
            ++breaks;
            slot += TILES_PER_ROW - slot % TILES_PER_ROW;
        }
    }

    // The list is as long as its last group reaches.
    adjustable = extent > baseHeight;
    if (engine::RectTransform* content = listContainer) {
        // Only the length beyond the viewport is stored: an extent of 900 with a baseHeight of 600
        // gives 300, and a list that fits gives 0.
        content->SetSizeDelta({content->SizeDelta().x, adjustable ? extent - baseHeight : 0.0f});
    }
    if (scrollableRect) {
        scrollableRect->Refresh();
        // A new list starts at its top, whatever the scroll position of the previous one.
        scrollableRect->SetVerticalNormalizedPosition(1.0f);
    }
    // The entries were added after the frame, so it is moved behind them in the order to be drawn
    // on top.
    if (frame) frame->SetAsLastSibling();
    // A layer without pieces shows no selection frame.
    if (tileGroups.empty()) SetSelectionFrameShown(false);
}

// Hides the frame by scale, which leaves its object active and its place in the list untouched.
void MansionTileSelector::SetSelectionFrameShown(bool shown) {
    engine::RectTransform* frame = menu ? menu->selectionIndicator.Get() : nullptr;
    if (frame) frame->SetLocalScale(shown ? engine::Vector3::One() : engine::Vector3{0.0f, 0.0f, 1.0f});
}

void MansionTileSelector::ShowPieceHint(const MansionTileImage& piece) {
    if (blockPriceHint) blockPriceHint->Init(T("mansion_block_cost"), piece.costs);
    ShowPart(piece.tileSprite);
}

// Picks the largest of 3x, 2x, 1x, 1/2x and so on whose doubled sides stay within
// PART_PREVIEW_LIMIT. A longer side up to a sixth of the limit is tripled, up to a quarter
// doubled, up to half shown as it is. Both sides scale together, so the proportions hold.
engine::Vector2 MansionTileSelector::PartPreviewSize(engine::Vector2 spriteSize) {
    // The negated comparison also catches NaN. Infinity has to be refused as well, since halving
    // it would never end the loop below.
    if (!(spriteSize.x > 0.0f && spriteSize.y > 0.0f) || !std::isfinite(spriteSize.x) || !std::isfinite(spriteSize.y)) {
        return {0.0f, 0.0f};
    }
    const engine::Vector2 tripled = spriteSize * 3.0f;
    if (2.0f * tripled.x <= PART_PREVIEW_LIMIT && 2.0f * tripled.y <= PART_PREVIEW_LIMIT) return tripled;
    engine::Vector2 size = spriteSize * 2.0f;
    while (2.0f * size.x > PART_PREVIEW_LIMIT || 2.0f * size.y > PART_PREVIEW_LIMIT) size = size / 2.0f;
    return size;
}

void MansionTileSelector::ShowPart(const engine::SpritePtr& sprite) {
    if (!activePartTarget) return;
    activePartTarget->SetSprite(sprite);
    // Without a sprite the size is zero, so the preview takes no room.
    const engine::Vector2 size = PartPreviewSize(sprite ? sprite->Size() : engine::Vector2{});
    if (engine::RectTransform* rect = RectOf(activePartTarget->GetGameObject())) rect->SetSizeDelta(size);
}

// ---- tools ----

void MansionTileSelector::LowerMenu() {
    if (!menu) return;
    menu->MenuDisable(true);
    menu->GetGameObject()->SetActive(false);
}

// Refocus makes the same call with the two alpha values exchanged to bring the overlay back.
void MansionTileSelector::HideOverlay() { FadeUtil::FadeOutBg(menuOverlay, OVERLAY_FADE_TIME, 0.0f, OVERLAY_ALPHA, nullptr); }

// A null key hides the hint and leaves its last text in place.
void MansionTileSelector::ShowToolHint(const char* key) {
    if (toolHintText && key) toolHintText->SetText(T(key));
    if (toolHint) toolHint->SetActive(key != nullptr);
}

void MansionTileSelector::StartRemovalTool() {
    if (!mansionDisplay) return;
    if (eraserButton) {
        if (auto* image = eraserButton->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(eraserDown);
    }
    LowerMenu();
    HideOverlay();
    ShowToolHint("mansion_tool_remove_hint");
    const engine::Handle<MansionTileSelector> self(this);
    // The eraser works on the layer current at this moment, so SetStage sets currentStage before
    // it restarts the tool.
    mansionDisplay->StartRemoval(
        currentStage,
        [self] {
            if (MansionTileSelector* s = self.Get()) s->Refocus();
        },
        [self] {
            if (MansionTileSelector* s = self.Get()) s->ShowMansionCosts();
        });
}

void MansionTileSelector::EnableDeleteMode() {
    if (!mansionDisplay) return;
    // Both conditions count: when designing is off, the tool is started even if the cursor mode
    // still reads REMOVAL.
    if (mansionDisplay->designEnabled && mansionDisplay->getCurrentCursorMode() == MansionDisplay::CURSOR_MODE::REMOVAL) {
        return;
    }
    StartRemovalTool();
}

// Undoes what a tool start did: the eraser picture, the tool hint, the lowered menu and the faded
// overlay.
void MansionTileSelector::Refocus() {
    if (eraserButton) {
        if (auto* image = eraserButton->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(eraserUp);
    }
    ShowToolHint(nullptr);
    if (menu) {
        menu->MenuEnable(true);
        MenuManager::AttemptOpen(menu, true);
    }
    FadeUtil::FadeOutBg(menuOverlay, OVERLAY_FADE_TIME, OVERLAY_ALPHA, 0.0f, nullptr);
}

void MansionTileSelector::ShowMansionCosts() { ShowCosts(true); }

void MansionTileSelector::ShowCosts(bool withPrice) {
    if (!mansionCostWindow) return;
    // A null price asks for the window without the costs of the design. Ship and mansion may be
    // null here too.
    mansionCostWindow->Show(withPrice && mansionDisplay ? &mansionDisplay->mansionCosts : nullptr, PlayerShip(),
                            mansionDisplay ? mansionDisplay->mansion : nullptr);
}

// ---- tabs and scrolling ----

void MansionTileSelector::SwitchMode(Layer layer) {
    MenuManager::AttemptOpen(menu, true);
    SetStage(layer);
    Refresh();
}

void MansionTileSelector::SwitchToStructureSelection() { SwitchMode(MansionTileStruct::STRUCTURE_BASICS); }
void MansionTileSelector::SwitchToStairColumnSelection() { SwitchMode(MansionTileStruct::FACADE_COLUMNS); }
void MansionTileSelector::SwitchToFacadeSelection() { SwitchMode(MansionTileStruct::STRUCTURE_FACADE); }
void MansionTileSelector::SwitchToStructureDecorSelection() { SwitchMode(MansionTileStruct::STRUCTURE_DECORATIONS); }
void MansionTileSelector::SwitchToGroundDecorSelection() { SwitchMode(MansionTileStruct::GROUND_DECOR); }

// Steps in the order of the tabs, not of the layer values, and stops at the ends without wrapping:
// facade (2) goes to decorations (3), while the last tab stays. SwapModeUp is the mirror image.
void MansionTileSelector::SwapModeDown() {
    const int32_t tab = ModeButtonOf(currentStage);
    if (tab >= MODE_BUTTONS - 1) return;
    SetStage(LayerOfModeButton(tab + 1));
    Refresh();
}

void MansionTileSelector::SwapModeUp() {
    const int32_t tab = ModeButtonOf(currentStage);
    if (tab <= 0) return;
    SetStage(LayerOfModeButton(tab - 1));
    Refresh();
}

void MansionTileSelector::ScrollGamepad(float scrollDir) { Util::ScrollGamepad(scrollableRect, scrollDir, SCROLL_SPEED); }
void MansionTileSelector::ScrollUp(float amount) { Util::ScrollUp(scrollableRect, amount); }
void MansionTileSelector::ScrollDown(float amount) { Util::ScrollDown(scrollableRect, amount); }

void MansionTileSelector::AdjustElement() {
    // A list that fits the viewport has nothing to scroll.
    if (adjustable && menu) menu->ScrollwithButtonPress(scrollableRect, listContainer);
}

void MansionTileSelector::Update() {
    // While a tool has the menu lowered, the shoulder buttons must not scroll the hidden list.
    if (!menu || !menu->IsInteractable()) return;
    if (engine::Input::GetButton(PlayerInputAxes::GetR1SpecialName())) ScrollGamepad(-1.0f);
    if (engine::Input::GetButton(PlayerInputAxes::GetR2SpecialName())) ScrollGamepad(1.0f);
}

// ---- closing ----

void MansionTileSelector::Close() { Close(nullptr); }

void MansionTileSelector::Close(Util::VoidCallback callback) {
    // Ignores a call when the window is not open and a repeated one while it slides out, so the
    // design is not settled twice.
    if (!open || closing) return;
    if (!mansionDisplay || !mansionDisplay->HasMadeChanges()) {
        CloseWithCallback(std::move(callback));
        return;
    }
    ShowCosts(true);
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) {
        engine::Log::Error("MansionTileSelector.Close - There is no dialog to ask about the changes");
        // Nobody can be asked, so the window stays open and the changes remain undecided.
        return;
    }
    GameSession* session = ActiveSession::Get();
    ShipData* ship = PlayerShip();
    MansionTileStruct* mansion = mansionDisplay->mansion;
    // Stand for a missing session, ship or mansion: the price is then checked against empty
    // stores.
    static const ResourceHolder noFunds;
    static const ResourceContainer noGoods(0);
    const bool affordable =
        mansionDisplay->CanAfford(session ? session->resources : noFunds, ship ? ship->mainShipContainer : noGoods,
                                  mansion ? mansion->inventory : noGoods);
    const engine::Handle<MansionTileSelector> self(this);
    // CancelRedesign has to come before CloseWithCallback, which finalizes whatever design is
    // there.
    const auto discard = [self] {
        MansionTileSelector* s = self.Get();
        if (!s) return;
        if (s->mansionDisplay) s->mansionDisplay->CancelRedesign();
        s->CloseWithCallback(nullptr);
    };
    if (affordable) {
        dialog->Show(T("mansion_changed_confirm_purchase"), T("mansion_yes"), T("mansion_no"),
                     [self] {
                         // Selector, session, ship and mansion are fetched anew, since the answer
                         // comes later and the pointers from the time of asking may no longer
                         // hold.
                         MansionTileSelector* s = self.Get();
                         if (!s || !s->mansionDisplay) return;
                         GameSession* game = ActiveSession::Get();
                         ShipData* hold = PlayerShip();
                         MansionTileStruct* home = s->mansionDisplay->mansion;
                         // What was found affordable is paid in full: a missing hold or store
                         // holds nothing, it does not make the price free.
                         ResourceContainer noHold(0);
                         ResourceContainer noStore(0);
                         if (game) {
                             s->mansionDisplay->Purchase(game->resources, hold ? hold->mainShipContainer : noHold,
                                                         home ? home->inventory : noStore);
                         }
                         s->mansionDisplay->ApproveRedesign();
                         s->CloseWithCallback(nullptr);
                     },
                     discard, true);
    } else {
        // Going back only closes the dialog: the window stays open to change the design.
        dialog->Show(T("mansion_not_enough_resources"), T("mansion_go_back"), T("mansion_discard"), nullptr, discard,
                     true);
    }
}

void MansionTileSelector::CloseWithCallback(Util::VoidCallback callback) {
    // Stays set until the slide has ended, which keeps Close from starting a second one.
    closing = true;
    if (mansionDisplay) mansionDisplay->FinalizeDesign();
    if (mansionCostWindow) mansionCostWindow->Hide();
    ShowToolHint(nullptr);
    const engine::Handle<MansionTileSelector> self(this);
    MenuManager::CloseWithOverlay(
        menuOverlay, menuContainer, menu, {basePos.x - SLIDE_DISTANCE, basePos.y},
        [self, callback = std::move(callback)] {
            if (MansionTileSelector* s = self.Get()) {
                s->open = false;
                s->closing = false;
                // The cursor mode and the scene controls are released only once the window is out,
                // so a click during the slide does not reach the scene.
                if (s->mansionDisplay) s->mansionDisplay->ResetCursorMode();
                s->LockSceneControls(false);
            }
            // Runs last and outside the handle test: the caller is told even if the selector is
            // gone, and otherwise finds the window fully closed.
            if (callback) callback();
        },
        MenuManager::SLIDE_TIME, true, true);
}

void MansionTileSelector::LockSceneControls(bool locked) {
    // The hook is optional. Show locks through it, and the end of the closing slide unlocks.
    if (sceneControlsLock) sceneControlsLock(locked);
}

}  // namespace velmora

#pragma once
// The window in which a building proposes a quest; the only way a quest enters the session.
// One choice per showing: accept adds the quest once the choice bar has filled, decline hands
// the quest back to whoever offered it.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/MenuManager.h"
#include "world/quests/Quest.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class QuestDataDisplay;

class QuestOfferWindow : public engine::Component, public MenuManager::Menu {
public:
    using QuestPtr = std::unique_ptr<QuestGenerator::Quest>;
    // Gets a declined quest back, so the offering building can offer it again.
    using OnDeclined = std::function<void(QuestPtr quest)>;

    static constexpr engine::Vector2 HiddenPos{0.f, -1124.f};
    static constexpr engine::Vector2 OpenPos{0.f, -25.f};
    static constexpr float CHOICE_TIME = 0.33f;
    static constexpr float CHOICE_WIDTH = 45.f;
    static constexpr const char* QUEST_ACCEPTED = "QUEST_ACCEPTED";

    // Shows a quest the window takes over; a declined or refused one goes back through onDeclined.
    void Show(QuestPtr quest, OnDeclined onDeclined = {});
    // Shows a quest its offerer keeps (a building's class-wide offer): `accept` hands it to the
    // session and says whether the session took it.
    void Show(const QuestGenerator::Quest& quest, std::function<bool()> accept);
    void TakeQuest();
    void CancelQuest();

    std::string GetId() override { return "QuestOfferWindow"; }
    void MenuEnable(bool) override {}
    void MenuDisable(bool) override {}
    void SetInteractable(bool on) override { interactable = on; }

    bool actionTaken = false;
    bool interactable = false;
    QuestDataDisplay* questDisplay = nullptr;
    engine::RectTransform* window = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::RectTransform* acceptMask = nullptr;
    engine::RectTransform* declineMask = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* declineButton = nullptr;
    // The offering building's scene object and the journal button: the scroll flies between them.
    engine::Handle<engine::GameObject> originObject;
    engine::Handle<engine::RectTransform> journalButton;
    // Starts the quest's visitor walk and a multi-step quest's opening story (the island scene).
    static inline std::function<void(const QuestGenerator::Quest& quest)> questStarted;

    const QuestGenerator::Quest* ProposedQuest() const { return shown_; }

protected:
    void Awake() override;

private:
    void Open(const QuestGenerator::Quest& quest);
    void Choose(engine::RectTransform* mask, std::function<void()> then);
    void Close(std::function<void()> closed);
    void Accepted(const QuestGenerator::Quest* quest);

    const QuestGenerator::Quest* shown_ = nullptr;
    QuestPtr proposedQuest;  // only when the window holds the quest itself
    std::function<bool()> accept_;
    std::function<void()> declined_;
};

}  // namespace velmora

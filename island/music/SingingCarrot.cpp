/*
 * Runs the song game from the ship's docking to the carrot's bow. A docking message starts an
 * appearing animation, and SingMe later opens the note panel and begins the first song. Update
 * counts a timer down to sing generatedSequence, then passes the turn to RegisterInput, which
 * compares the answers and starts the next song or ends the game. currentStatus decides which of
 * the two acts, and both walk the notes with lastNoteIndex, so it must return to 0 at each change
 * of turn. Rewards are given before the bow, and the completion callback runs after it.
 */
#include "island/music/SingingCarrot.h"

#include <utility>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/IslandSceneActions.h"
#include "core/FactionRelationship.h"
#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "island/music/NoteSound.h"
#include "ui/FactionPanel.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/UiText.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/FeedingApple.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

// The row is the relationship level held within 0 to 3, so a negative level draws from the first
// row and level 5 from the last. Each good in a row is equally likely.
const std::array<std::array<const char*, 3>, 4> SingingCarrot::POSSIBLE_REWARDS = {{
    {"res_apple", "res_stone", "res_wood"},
    {"res_stone", "res_wood", "res_sand"},
    {"res_stone", "res_wood", "res_spices"},
    {"res_stone", "res_wood", "res_iron"},
}};

namespace {

// The figure's animations share a few pictures (body, eyes, the little carrots); the one
// switched on takes its picture over from the others there.
void SwitchOn(BasicAnimation* animation) {
    if (!animation) return;
    engine::GameObject* picture = animation->GetGameObject();
    // Only animations on the same object are switched off; those on other objects keep running.
    for (BasicAnimation* other : picture->GetComponents<BasicAnimation>())
        if (other != animation) other->SetEnabled(false);
    // Enabling again starts it from its first frame.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
}

// Disables just the animation. ShowPicture instead acts on the whole object, and so on everything
// else that sits on it.
void SwitchOff(BasicAnimation* animation) {
    if (animation) animation->SetEnabled(false);
}

void ShowPicture(BasicAnimation* animation, bool show) {
    if (animation) animation->GetGameObject()->SetActive(show);
}

// Depth first, a parent before its children. With duplicate names the first one met wins.
engine::GameObject* FindNamed(engine::Transform* root, const std::string& name) {
    if (root->GetGameObject()->Name() == name) return root->GetGameObject();
    for (engine::Transform* child : root->Children())
        if (engine::GameObject* found = FindNamed(child, name)) return found;
    return nullptr;
}

engine::GameObject* FindNamed(const std::string& name) {
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
        if (engine::GameObject* found = FindNamed(root->GetTransform(), name)) return found;
    return nullptr;
}

// Takes a pointer to member so that callers can name a clip without first checking that a holder
// exists; without one the clip is null.
MusicHolder::Clip HolderClip(MusicHolder::Clip MusicHolder::*clip) {
    MusicHolder* holder = MusicHolder::instance();
    return holder ? holder->*clip : nullptr;
}

}  // namespace

// Listening begins here and not in Start, so a docking message can arrive before Start has run.
// risen_ tells Start that this happened.
void SingingCarrot::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(SHIP_INFO_CHANNEL, this);
}

void SingingCarrot::Start() {
    if (!icon) {
        // The search begins at the parent, so the icon may be a sibling of the carrot and need not
        // be its child.
        engine::Transform* display = GetTransform()->Parent();
        if (display) icon = display->GetGameObject()->GetComponentInChildren<BuildingInteractionIcon>(true);
    }
    if (!islandNameUI) islandNameUI = FindNamed(ISLAND_NAME_OBJECT);
    if (!openInfoButton) openInfoButton = FindNamed(INFO_BUTTON_OBJECT);
    // The figure's animation events.
    if (BasicAnimation* appear = appearAnimation.Get()) appear->onAnimationDone.AddListener([this] { CarrotAppeared(); });
    if (BasicAnimation* minis = miniCarrotsAppear.Get()) minis->onAnimationDone.AddListener([this] { LoopMiniCarrots(); });
    if (BasicAnimation* firstAppear = firstApperAnimation.Get())
        firstAppear->onAnimationDone.AddListener([this] { StartIdleAnim(); });
    if (BasicAnimation* bow = bowAnim.Get()) bow->onAnimationDone.AddListener([this] { BowDone(); });
    // Already up when the ship docked while the island was being drawn; otherwise it stays in the
    // sand, without its icon, until the ship is in.
    if (risen_) return;
    HideIcon();
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // A ship that docked before this component listened sends no second message, so the reaction
    // is started by hand. The listeners above must be bound by now, because the end of the appear
    // animation is what brings the icon.
    if (ship && ship->docked) Receive(ObserverEngine::ObserverMessage(BuildingInteractionIcon::SHIP_DOCKED_KEY));
}

void SingingCarrot::BowDone() {
    StartBowIdle();
    if (!bowing_) return;
    // Cleared before the callback, so another end event from the bow cannot complete the same game
    // twice. A bow played outside a game stops at the check above.
    bowing_ = false;
    if (onComplete) onComplete();
}

// The sequence is tied to this component's Lifetime(), which is what allows the callers' actions
// to capture this.
void SingingCarrot::After(float seconds, std::function<void()> action) {
    engine::TweenManager::NewSequence().AppendInterval(seconds).AppendCallback(std::move(action)).SetLifetime(
        Lifetime());
}

void SingingCarrot::PlayClip(const engine::AudioClipPtr& clip, float volume, float fadeIn, bool restart) {
    MusicHandler* handler = MusicHandler::currentHandler();
    if (handler && clip) handler->PlayAudio(clip, 1.0f, 1.0f, volume, restart, false, false, fadeIn > 0.0f, fadeIn);
}

void SingingCarrot::ShowSceneInterface(bool show) {
    if (engine::GameObject* name = islandNameUI.Get()) name->SetActive(show);
    if (engine::GameObject* info = openInfoButton.Get()) info->SetActive(show);
}

void SingingCarrot::HideIcon() {
    if (BuildingInteractionIcon* buildingIcon = icon.Get()) buildingIcon->GetGameObject()->SetActive(false);
}

// The colour is made transparent before FadeIn, otherwise the icon would show at full strength
// first. That step is skipped without a fade, and the icon is simply switched on.
void SingingCarrot::ShowIcon(bool withFadeIn) {
    BuildingInteractionIcon* buildingIcon = icon.Get();
    if (!buildingIcon) return;
    buildingIcon->GetGameObject()->SetActive(true);
    if (!withFadeIn) return;
    if (buildingIcon->sr) buildingIcon->sr->SetColor(engine::Color::White().WithAlpha(0.0f));
    buildingIcon->FadeIn();
}

// A ship handed over by the scene goes before the one the island scene knows. With neither,
// callers leave out the flying pictures but still count the notes and give the goods.
std::optional<engine::Vector3> SingingCarrot::ShipPosition() const {
    if (engine::GameObject* ship = dockedShip.Get()) return ship->GetTransform()->Position();
    if (IslandSceneActions* scene = IslandSceneActions::Active()) return scene->DockedShipPosition();
    return std::nullopt;
}

// With a starting length of 4 and 3 steps the songs have 4, 5 and 6 notes, and a faultless game
// earns 3 * 5 = 15 reputation. At least one song is sung even for 0 steps, because the count is
// checked only after an answer.
void SingingCarrot::SingMe(OnComplete completeCallback, int32_t startingSequenceLength, int32_t steps,
                           OnCancel cancelCallback) {
    matchedSongs = 0;
    SwitchOn(miniCarrotsAppear.Get());
    SwitchOn(singingAnim.Get());
    minSequenceLength = startingSequenceLength;
    onComplete = std::move(completeCallback);
    onCancel = std::move(cancelCallback);
    HideIcon();
    ShowSceneInterface(false);

    // The panel is opened before the song, but presses count only after it: RegisterInput ignores
    // them until Update has changed the status.
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Show(colorCodes, this, -1.0f);
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->FadeOutMusic(0.15f);
    maxSongSteps = steps;

    SwitchOff(idleAnim.Get());
    SwitchOn(singingAnim.Get());
    // CompleteGame hides the eye objects, so a later game has to show them again before animating
    // them.
    ShowPicture(idleEyeAnim.Get(), true);
    SwitchOn(idleEyeAnim.Get());
    StartSong(0);
}

void SingingCarrot::StartSong(int32_t step) {
    madeMistake = false;
    currentSongStep = step;
    const int32_t length = minSequenceLength + step;
    const int32_t voices = static_cast<int32_t>(carrotVoice.size());
    // A negative length becomes 0 before the cast, which would otherwise turn it into a huge size.
    generatedSequence.assign(static_cast<size_t>(length > 0 ? length : 0), 0);
    // The range comes from carrotVoice alone, yet the same number also picks from carrotVoiceAh,
    // playerResponses and colorCodes, so these lists must keep the same note order. Without voices
    // each note is 0.
    for (int32_t& note : generatedSequence) note = voices > 0 ? engine::Random::Range(0, voices) : 0;
    answerSequence.assign(generatedSequence.size(), 0);
    // Despite its name this is the time left until the next step, not the moment of the last note.
    lastNoteTime = step == 0 ? FIRST_SONG_DELAY : NEXT_SONG_DELAY;
    lastNoteIndex = 0;
    currentStatus = STATUS::SINGING;
}

void SingingCarrot::Update() {
    if (currentStatus != STATUS::SINGING) return;
    lastNoteTime -= engine::Time::DeltaTime();
    if (!(lastNoteTime < 0.0f)) return;
    // Reached one NOTE_INTERVAL after the last note began. A first song of 4 notes sings at about
    // 0.8, 1.6, 2.4 and 3.2 seconds, and the player's turn starts at about 4.0.
    if (static_cast<size_t>(lastNoteIndex) >= generatedSequence.size()) {
        currentStatus = STATUS::WAITING_PLAYER_INPUT;
        if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->EnableInput();
        // RegisterInput counts the answers with the same index, so it has to start over here.
        lastNoteIndex = 0;
        SwitchOff(eyeAnim.Get());
        SwitchOn(idleEyeAnim.Get());
        return;
    }
    if (lastNoteIndex == 0) {
        ShowPicture(eyeAnim.Get(), true);
        SwitchOn(eyeAnim.Get());
        SwitchOff(idleEyeAnim.Get());
    }
    const int32_t note = generatedSequence[static_cast<size_t>(lastNoteIndex)];
    // Each note picks one of the two voices by chance. Only the sound differs; the answer expected
    // stays the same number.
    const std::vector<engine::AudioClipPtr>& voice = engine::Random::Value() < 0.5f ? carrotVoice : carrotVoiceAh;
    // A note sounds for 0.82 seconds but the next follows after 0.8, so neighbouring notes overlap
    // slightly.
    NoteSound::PlayFor(NoteSound::Of(voice, note), SUNG_NOTE_TIME, NOTE_FADE_IN, Lifetime());
    NoteSound::Rise(flyingNote, GetTransform()->Position() - engine::Vector3{50.0f, 0.0f, 0.0f}, colorCodes, note);
    lastNoteTime = NOTE_INTERVAL;
    ++lastNoteIndex;
}

void SingingCarrot::RegisterInput(int32_t num) {
    if (currentStatus != STATUS::WAITING_PLAYER_INPUT) return;
    if (static_cast<size_t>(lastNoteIndex) >= answerSequence.size()) return;
    answerSequence[static_cast<size_t>(lastNoteIndex)] = num;
    if (num != generatedSequence[static_cast<size_t>(lastNoteIndex)]) {
        SwitchOff(idleEyeAnim.Get());
        SwitchOff(eyeAnim.Get());
        SwitchOn(mistakeEyeAnim.Get());
        // Stays set until StartSong clears it, so right notes later in the song cannot make up for
        // a wrong one.
        madeMistake = true;
    }
    if (const auto ship = ShipPosition())
        NoteSound::Rise(flyingNote, *ship + engine::Vector3{40.0f, 40.0f, 0.0f}, colorCodes, num);
    // Plays the note that was pressed, not the one expected, so a mistake can be heard as well as
    // seen.
    NoteSound::PlayFor(NoteSound::Of(playerResponses, num), PLAYER_NOTE_INTERVAL, 0.0f, Lifetime());

    ++lastNoteIndex;
    // A wrong note does not end the song early: the player always answers as many notes.
    if (static_cast<size_t>(lastNoteIndex) < generatedSequence.size()) return;
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->DisableInput();
    if (!madeMistake) ++matchedSongs;
    // Steps count from 0: with maxSongSteps 3, the answer to step 1 leads to step 2, and the
    // answer to step 2 ends the game since 3 < 3 fails.
    if (currentSongStep + 1 < maxSongSteps) {
        StartSong(currentSongStep + 1);
        return;
    }
    CompleteGame();
}

void SingingCarrot::CompleteGame() {
    if (MusicHandler* handler = MusicHandler::currentHandler())
        MusicHandler::FadeIn(handler->musicSource, 0.0f, handler->Interface().getMusicVolume(), 0.25f, true);
    ShowIcon(true);
    ShowSceneInterface(true);
    GiveRewards();
    currentStatus = STATUS::DONE;
    for (BasicAnimation* eyes : {eyeAnim.Get(), mistakeEyeAnim.Get(), idleEyeAnim.Get()}) ShowPicture(eyes, false);
    SwitchOff(singingAnim.Get());
    // Must be set before the bow starts, because BowDone runs onComplete only when it finds this
    // flag.
    bowing_ = true;
    SwitchOn(bowAnim.Get());

    if (MusicHandler* handler = MusicHandler::currentHandler()) {
        const int32_t applause =
            handler->PlayAudio(HolderClip(&MusicHolder::audienceClapsApplause), 1.0f, 1.0f, 1.0f, true, false, false);
        // A negative result means there is no channel to stop. The handler is fetched again when
        // the time comes, as the current one may have changed by then. These 2 seconds and the 1.5
        // passed to StopChannel add up to the 3.5 after which the clapping carrots return to their
        // loop.
        if (applause >= 0) After(2.0f, [applause] {
            if (MusicHandler* current = MusicHandler::currentHandler()) current->StopChannel(applause, 1.5f);
        });
    }
    const engine::Vector3 carrot = GetTransform()->Position();
    for (int32_t i = 0; i < FIREWORKS; ++i) {
        // The launches run from 0 to 8 * 0.2 = 1.6 seconds. The offsets are drawn at launch: 15 to
        // 89 units to either side of the carrot and 35 to 74 above it.
        After(FIREWORK_INTERVAL * static_cast<float>(i), [carrot] {
            const float s = static_cast<float>(Util::RandomSign());
            const float r1 = engine::Random::Range(15.0f, 89.0f);
            const float r2 = engine::Random::Range(35.0f, 74.0f);
            if (EffectDirector* director = EffectDirector::activeDirector)
                director->CreateFirework(carrot + engine::Vector3{s * r1, r2, 0.0f});
            if (MusicHandler* handler = MusicHandler::currentHandler())
                handler->PlayAudio(HolderClip(&MusicHolder::fireworkSound), 0.9f, 1.0f, 0.75f);
        });
    }
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Hide();
    SwitchOn(miniCarrotsClap.Get());
    After(3.5f, [this] { SwitchOn(miniCarrotsLoop.Get()); });
}

void SingingCarrot::GiveRewards() {
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    FactionRelationship::Faction* faction = map ? map->factions.GetFaction(CARROT_FACTION) : nullptr;
    if (faction) {
        // Three matched songs ask for 15 points, none for 0. This needs no ship, unlike the goods
        // below.
        const auto result = faction->IncreaseReputation(matchedSongs * REWARD_PER_SONG);
        FactionPanel* notice = FactionPanel::activeFactionPanel();
        if (result.amount > 0 && notice)
            notice->Show(UiText::Format(TranslationHandler::Translate("reputation_rank"),
                                        {faction->factionName,
                                         TranslationHandler::Translate(result.repLevel.relationshipLevelNameKey)}),
                         3.0f, result, true);
    }
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!ship) return;
    // Read after the reputation was raised, so a level gained by this game can already choose the
    // row.
    int32_t level = faction ? faction->relationshipLevel : 0;
    if (level < 0) level = 0;
    if (level >= static_cast<int32_t>(POSSIBLE_REWARDS.size())) level = static_cast<int32_t>(POSSIBLE_REWARDS.size()) - 1;
    const auto& row = POSSIBLE_REWARDS[static_cast<size_t>(level)];
    const engine::Vector3 carrot = GetTransform()->Position();
    const std::optional<engine::Vector3> target = ShipPosition();
    for (int32_t i = 0; i < matchedSongs; ++i) {
        const std::string good = row[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(row.size())))];
        // The good is the player's at once; the flying picture only shows it, so a scene that
        // ends while the pictures fly loses nothing.
        ship->mainShipContainer.Add(good, 1, ResourceLoader::GetMaxStackSize(good));
        if (!target || !rewardTemplate.IsValid()) continue;
        // The pictures leave a quarter of a second apart: the third starts at 0.5 seconds and
        // lands at about 1.4. The good is captured by value because the loop's own string is gone
        // by then.
        After(REWARD_INTERVAL * static_cast<float>(i), [this, good, carrot, target] {
            auto* flight = VelmoraPoolManager::Create<FeedingApple>(rewardTemplate, carrot, 0.0f);
            if (!flight) return;
            if (auto* picture = flight->GetComponent<engine::SpriteRenderer>()) {
                const ResourceLoader::Resource* entry =
                    ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(good) : nullptr;
                // Set even when there is no icon, since a pooled object could still carry the
                // picture of an earlier good.
                picture->SetSprite(entry && !entry->icon.empty() ? engine::SpriteRegistry::Get(entry->icon) : nullptr);
            }
            flight->rewardClip = "gainSound";
            flight->Init(*target, REWARD_FLY_TIME);
        });
    }
}

void SingingCarrot::CancelInput() {
    ShowSceneInterface(true);
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Hide();
    ShowIcon(true);
    // The song itself is left as it is; the carrot offers it again through its icon. The scene
    // still has to hear of it, or the way back to sea would stay closed.
    if (onCancel) {
        // Moved to a local before the call, so the callback may start a new game and store a new
        // onCancel without replacing the function that is running. The member is emptied
        // explicitly because a moved-from std::function has no guaranteed state.
        OnCancel cancelled = std::move(onCancel);
        onCancel = nullptr;
        cancelled();
    }
}

void SingingCarrot::Receive(const ObserverEngine::ObserverMessage&) {
    risen_ = true;
    GameSession* session = ActiveSession::Get();
    // A woken carrot gets its icon from CarrotAppeared when the animation ends; on a first visit,
    // or without a session, the icon shows at once.
    if (session && session->hasFlag(WOKEN_FLAG)) {
        SwitchOn(appearAnimation.Get());
        PlayClip(appearSound, 0.33f, 0.33f, true);
        After(1.8f, [this] { PlayClip(hatSound, 0.5f, 0.0f, true); });
        return;
    }
    SwitchOn(firstApperAnimation.Get());
    PlayClip(appearSound, 0.33f, 0.33f, true);
    ShowIcon(true);
}

void SingingCarrot::WakeUp() {
    if (BasicAnimation* appear = appearAnimation.Get()) {
        SwitchOn(appear);
        // Has to follow SwitchOn, which restarts the animation from its first frame. The matching
        // sprite is then set directly, provided the animation has that many frames.
        appear->SetIndex(WAKE_UP_FRAME);
        if (WAKE_UP_FRAME < static_cast<int32_t>(appear->animationParts.size()))
            appear->SetSprite(appear->animationParts[static_cast<size_t>(WAKE_UP_FRAME)]);
    }
    After(1.2f, [this] { PlayClip(hatSound, 0.75f, 0.0f, true); });
}

// Follows both a docking with a woken carrot and WakeUp, since both play the appear animation.
void SingingCarrot::CarrotAppeared() {
    SwitchOn(idleAnim.Get());
    ShowIcon(false);
}

void SingingCarrot::LoopMiniCarrots() { SwitchOn(miniCarrotsLoop.Get()); }

void SingingCarrot::StartBowIdle() { SwitchOn(afterBowIdleAnim.Get()); }

void SingingCarrot::StartIdleAnim() {}

}  // namespace velmora

/*
 * Gives the sea events their feedback and module wear without holding any state of its own. The
 * toast, audio, effect and message services are looked up at each call, and when one is absent its
 * part is skipped, so the harvesting rules run on regardless. WearModule ties the pieces together:
 * it wears the ship's module, announces a break and then signals the use.
 */
#include "seamap/events/HarvestEffects.h"

#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "seamap/MapWindow.h"
#include "seamap/events/MapRandomEvent.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

void HarvestEffects::Notice(const std::string& key, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(TranslationHandler::Translate(key), positive, false);
}

void HarvestEffects::ModuleNotice(const std::string& key, ShipData::SHIP_ADDON module) {
    const ShipData::ModulePurchaseRequirements* requirements = ShipData::GetModuleRequirements(module);
    // A module without requirements gives an empty name, and the notice is still shown.
    const std::string name = requirements ? TranslationHandler::Translate(requirements->name) : std::string();
    if (ToastPanel* toast = ToastPanel::activeToastPanel())
        toast->Show(UiText::Format(TranslationHandler::Translate(key), {name}), false, false);
}

void HarvestEffects::FlyToShip(MapRandomEvent& from, const std::string& goodKey) {
    MusicHandler* handler = MusicHandler::currentHandler();
    MusicHolder* clips = MusicHolder::instance();
    if (handler && clips && clips->chargeUpParticleCollisionSound)
        handler->PlayAudio(clips->chargeUpParticleCollisionSound, 1.0f, 1.0f, 1.0f);
    EffectDirector* director = EffectDirector::activeDirector;
    MapWindow* window = from.Window();
    // Checked after the sound, so the landing is heard even when no picture can fly.
    if (!director || !window || !window->shipImage) return;
    engine::SpritePtr sprite;
    if (ResourceLoader* catalogue = ResourceLoader::activeLoader) {
        const ResourceLoader::Resource* entry = catalogue->GetResource(goodKey);
        // An unknown good or one without an icon leaves the sprite empty, and the flight is
        // started all the same.
        if (entry && !entry->icon.empty()) sprite = engine::SpriteRegistry::Find(entry->icon);
    }
    director->LoadToShip(director->gainedGoods, window->mainCanvas ? window->mainCanvas->GetGameObject() : nullptr,
                         from.GetGameObject(), window->shipImage->GetGameObject(), sprite, 1, "");
}

bool HarvestEffects::WearModule(ShipData& ship, ShipData::SHIP_ADDON module, float wear) {
    const ShipData::ModuleUseResponse response = ship.takeModuleDurability(module, wear);
    const bool broke = response.brokenModule != ShipData::SHIP_ADDON::NONE;
    // Names the module the ship reports as broken, not the kind that was asked for.
    if (broke) ModuleNotice("module_broke", response.brokenModule);
    // Sent after the wear, so a listener that reads the ship finds the new durability.
    ModuleUsed();
    return broke;
}

void HarvestEffects::ModuleUsed() {
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(ShipData::FUEL_CHANNEL, ObserverEngine::ObserverMessage(ShipData::MODULE_USAGE_KEY));
}

void HarvestEffects::PlayThrottled(const std::vector<engine::AudioClipPtr>& clips, float& lastPlayed, float interval) {
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (now - lastPlayed <= interval) return;
    // Stored before the handler is looked up, so a call without a handler also uses up the
    // interval. With an interval of 10 and a last play at 100, a call at 110 is dropped and one at
    // 110.5 goes through.
    lastPlayed = now;
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->PlayRandomizedAudio(clips, 1.0f, 1.0f, 1.0f);
}

}  // namespace velmora

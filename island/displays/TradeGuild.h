#pragma once
// The trade guild's display: the uncle's mailbox stands beside it once one has been built there,
// with its new-mail marker.
#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BuildingInteractionIcon;
class TradeGuildTileStruct;

class TradeGuild : public engine::Component, public ObserverEngine::ObserverListener {
public:
    void Refresh();
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    BuildingInteractionIcon* icon = nullptr;
    // Found when the display starts; none when the record is of another kind.
    TradeGuildTileStruct* tile = nullptr;
    engine::GameObject* mailbox = nullptr;

protected:
    void Start() override;
};

}  // namespace velmora

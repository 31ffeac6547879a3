/*
 * Holds the installed world services in a function-local static, which is built on first use,
 * whatever the start-up order.
 */
#include "core/SessionWorld.h"

namespace velmora {

namespace {
std::unique_ptr<SessionWorld>& Installed() {
    static std::unique_ptr<SessionWorld> world;
    return world;
}
}  // namespace

void SessionWorld::Install(std::unique_ptr<SessionWorld> world) { Installed() = std::move(world); }

SessionWorld* SessionWorld::Get() { return Installed().get(); }

}  // namespace velmora

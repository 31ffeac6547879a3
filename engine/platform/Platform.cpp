/*
 * Keeps a quit flag and a lifetime counter as process-wide atomics, and opens the log file inside
 * the data folder.
 */
#include "engine/platform/Platform.h"

#include <atomic>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Atomic so a signal handler or another thread may ask to quit.
std::atomic<bool> quitRequested{false};

}  // namespace

void Platform::RequestQuit() { quitRequested.store(true); }
bool Platform::QuitRequested() { return quitRequested.load(); }
void Platform::ClearQuitRequest() { quitRequested.store(false); }

namespace {
std::atomic<long> lifetime{0};
}  // namespace

void Platform::BeginLifetime() {
    // A quit left over from an earlier lifetime would otherwise end the new one at once.
    ClearQuitRequest();
    lifetime.fetch_add(1);
}

long Platform::Lifetime() { return lifetime.load(); }

bool Platform::OpenLogFile() {
    const auto path = DataFolder::Resolve(kLogFileName);
    // The path is tested first, so an unresolved one is not dereferenced.
    if (!path || !Log::OpenFile(path->string())) {
        Log::Warning(std::string("Platform.OpenLogFile: cannot open ") + kLogFileName);
        return false;
    }
    return true;
}

}  // namespace engine

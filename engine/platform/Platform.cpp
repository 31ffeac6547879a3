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

bool Platform::OpenLogFile() {
    const auto path = DataFolder::Resolve(kLogFileName);
    if (!path || !Log::OpenFile(path->string())) {
        Log::Warning(std::string("Platform.OpenLogFile: cannot open ") + kLogFileName);
        return false;
    }
    return true;
}

}  // namespace engine

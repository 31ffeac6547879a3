/*
 * Checks an address, then passes a two-element argv to a replaceable spawner kept in a
 * function-local static. The default spawner starts the process and leaves a detached thread to
 * wait for it, so Open does not block on the browser.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

UrlOpener::Spawner& CurrentSpawner() {
    static UrlOpener::Spawner spawner = UrlOpener::SpawnDetached;
    return spawner;
}

// Only text is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    for (char c : url) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener.Open: refused to open \"" + std::string(url) + "\" (only http and https addresses)");
        return false;
    }
    if (!CurrentSpawner()({"xdg-open", std::string(url)})) {
        Log::Warning("UrlOpener.Open: could not start xdg-open for " + std::string(url));
        return false;
    }
    return true;
}

void UrlOpener::SetSpawner(Spawner spawner) {
    // An empty function restores the default, since calling an empty std::function throws.
    CurrentSpawner() = spawner ? std::move(spawner) : Spawner(SpawnDetached);
}

bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call; the array must end with a
    // null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap the child so it does not linger as a zombie; xdg-open returns once the browser runs.
    std::thread([pid] {
        int status = 0;
        // Waits again when a signal interrupts the call; the exit status is discarded.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine

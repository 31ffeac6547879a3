/*
 * Passes each line to the listeners and then, if its level reaches the minimum, to stderr and an
 * optional file. The state sits behind one recursive mutex that is held for a whole Write, so
 * lines from different threads come out one after another and listeners run under the lock. A slow
 * listener therefore holds up other threads that log.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Lines come from the main thread and from workers (the save).
    std::recursive_mutex lock;
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    std::FILE* file = nullptr;
    std::map<int, Log::Listener> listeners;
    // Ids count up and are not handed out again, so a late RemoveListener cannot hit a newer
    // listener.
    int nextId = 1;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // Recursive: a listener may log, or remove itself while being called (hence the copy).
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    std::map<int, Listener> listeners = s.listeners;
    // Listeners hear levels below the minimum too. One that is removed by another during this loop
    // is still called, as the copy keeps it.
    for (auto& [id, listener] : listeners) listener(level, line);
    if (level < s.minimum) return;
    if (s.console) {
        // The precision limits the output to the view's length, since a string_view need not end
        // in a null character.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
        // Flushed line by line, so that what was logged before a crash is in the file.
        std::fflush(s.file);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.minimum = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.console = enabled;
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    // An empty path just stops logging to a file and counts as success.
    if (path.empty()) return true;
    // Appends to what is there. On failure the pointer stays null, and the previous file is
    // already closed.
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    // An unknown or already removed id does nothing.
    s.listeners.erase(id);
}

}  // namespace engine

#pragma once
// The debug log: info, warning and error lines to stderr and, once a file is opened, to a log file.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Lines below this level are dropped (the console stays quiet in tests unless asked).
    static void SetMinimumLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    // Opens (appends to) a log file; an empty path closes it.
    static bool OpenFile(const std::string& path);

    // A listener sees every line whatever the level filter; tests use it to check log text.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine

/*
 * Registers a listener with the log on construction and removes it on destruction, keeping an
 * owned copy of each line it is handed, in arrival order, for the query methods to scan.
 */
#pragma once
// Records log lines while alive; used by tests to check what was logged.
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The registered lambda holds this object's address, and a copied id would make two
    // destructors remove the same listener.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    int Count(std::string_view text) const {
        int n = 0;
        // Whole lines must match here, while Contains takes fragments.
        for (const auto& l : lines_) n += l.text == text ? 1 : 0;
        return n;
    }
    bool Contains(std::string_view fragment) const {
        for (const auto& l : lines_) {
            if (l.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

private:
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace engine

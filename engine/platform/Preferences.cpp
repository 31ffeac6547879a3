/*
 * Holds all preferences in one typed map that lives in a function-local static. The getters,
 * setters, deletes and Save reach it through Loaded, which reads the file on first use and again
 * once the data folder's generation has changed. Setters and deletes touch only the map; Save
 * turns the whole map into escaped text. Load does the reverse into a temporary map and keeps the
 * result only if the entire file parses.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// File format: a header line, then one entry per line: type letter, tab, key, tab, value.
// Tabs, line breaks and backslashes inside keys and strings are escaped.
constexpr std::string_view kHeader = "velmora-preferences 1";

using Value = std::variant<std::string, int32_t, float>;

struct PreferenceState {
    // The transparent std::less<> lets lookups take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    int generation = -1;
};

PreferenceState& State() {
    static PreferenceState state;
    return state;
}

// Tabs and line breaks separate fields and entries, so a raw one inside a key would make ParseLine
// split in the wrong place. Backslash is escaped too, so that Unescape can tell a literal one from
// the start of an escape.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none
        // and is refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12x" parses as 12 but stops at the x, so it is refused.
    // Empty text and out-of-range numbers arrive here as an error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// In "s", tab, "name", tab, "Bob" the key starts at index 2, the second tab is found at 6, and the
// value runs from 7. Any malformed part gives nullopt, which makes Load reject the file.
std::optional<std::pair<std::string, Value>> ParseLine(std::string_view line) {
    if (line.size() < 3 || line[1] != '\t') return std::nullopt;
    const size_t tab = line.find('\t', 2);
    if (tab == std::string_view::npos) return std::nullopt;
    auto key = Unescape(line.substr(2, tab - 2));
    const std::string_view raw = line.substr(tab + 1);
    if (!key || key->empty()) return std::nullopt;
    switch (line[0]) {
        case 's':
            if (auto s = Unescape(raw)) return std::pair{std::move(*key), Value(std::move(*s))};
            break;
        case 'i':
            if (auto i = ParseNumber<int32_t>(raw)) return std::pair{std::move(*key), Value(*i)};
            break;
        case 'f':
            if (auto f = ParseNumber<float>(raw)) return std::pair{std::move(*key), Value(*f)};
            break;
        default: break;
    }
    return std::nullopt;
}

void Load(PreferenceState& s) {
    s.values.clear();
    // Marked as loaded before anything is read, so a missing or corrupt file counts as loaded too;
    // otherwise each later access would read it and warn again.
    s.loaded = true;
    s.generation = DataFolder::Generation();
    if (!Files::Exists(Preferences::kFileName)) return;
    std::string error;
    const auto bytes = Files::ReadAll(Preferences::kFileName, &error);
    if (!bytes) {
        Log::Warning("Preferences.Load: " + error + "; starting with empty preferences");
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Entries gather in a local map, so a bad line halfway through leaves the preferences empty
    // instead of partly filled.
    std::map<std::string, Value, std::less<>> values;
    size_t pos = 0;
    int lineNumber = 0;
    bool bad = false;
    while (pos < text.size() && !bad) {
        size_t end = text.find('\n', pos);
        // A last line without a line break runs to the end of the text; pos then passes the size
        // and the loop ends.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The first line must equal the header exactly; after the increment the counter holds the
        // 1-based number that the warning prints.
        if (lineNumber++ == 0) {
            bad = line != kHeader;
            continue;
        }
        if (line.empty()) continue;
        auto entry = ParseLine(line);
        if (!entry) {
            bad = true;
            break;
        }
        // When a key appears twice, the later line wins.
        values.insert_or_assign(std::move(entry->first), std::move(entry->second));
    }
    // The counter is still 0 only when the file has no bytes, which is treated as corrupt because
    // even an empty save writes the header.
    if (bad || lineNumber == 0) {
        Log::Warning("Preferences.Load: " + std::string(Preferences::kFileName) + " is corrupt (line " +
                     std::to_string(lineNumber) + "); starting with empty preferences");
        return;
    }
    s.values = std::move(values);
}

PreferenceState& Loaded() {
    PreferenceState& s = State();
    // A new generation means another folder, so the map is replaced, along with changes that were
    // not saved.
    if (!s.loaded || s.generation != DataFolder::Generation()) Load(s);
    return s;
}

// Gives a pointer into the map, or nullptr when the key is missing or holds another type. The
// pointer lasts only until the entry is erased or overwritten or the map is reloaded, so the
// getters copy the value at once.
template <typename T>
const T* Find(std::string_view key) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value value) {
    if (key.empty()) return;  // an empty key could not be read back from the file
    // Replaces the type as well as the value: after SetInt on a key that held a string, GetString
    // gives its fallback.
    Loaded().values.insert_or_assign(std::string(key), std::move(value));
}

// std::to_chars ignores the locale and writes a float in the shortest form that reads back as the
// same value, which is what ParseNumber relies on. The buffer has ample room for either number
// type.
template <typename T>
std::string FormatNumber(T v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Loaded().values.count(key) != 0; }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int32_t value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    const auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void Preferences::DeleteAll() { Loaded().values.clear(); }

bool Preferences::Save() {
    std::string text(kHeader);
    text += '\n';
    // The map is ordered by key, so equal contents produce an identical file.
    for (const auto& [key, value] : Loaded().values) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            text += "s\t" + Escape(key) + "\t" + Escape(*s);
        } else if (const auto* i = std::get_if<int32_t>(&value)) {
            text += "i\t" + Escape(key) + "\t" + FormatNumber(*i);
        } else {
            text += "f\t" + Escape(key) + "\t" + FormatNumber(std::get<float>(value));
        }
        text += '\n';
    }
    std::string error;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // On failure the map is untouched, so Save can be called again.
    if (!Files::WriteAtomic(kFileName, std::span(bytes, text.size()), &error)) {
        Log::Warning("Preferences.Save: " + error);
        return false;
    }
    return true;
}

// Calls Load directly because Loaded would skip the read while the generation is unchanged.
void Preferences::Reload() { Load(State()); }

}  // namespace engine

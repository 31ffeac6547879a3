/*
 * Maps layer names to draw positions through one list shared by the whole program. Set replaces
 * the list and raises the revision, so an index stored from IndexOf is good only while Revision
 * still returns the same number.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
    int revision = 1;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
    State& s = GetState();
    // A list that places "Default" itself keeps that place; {"Back", "Front"} becomes {"Default",
    // "Back", "Front"}, which shifts both names up by one.
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    s.names = std::move(namesBackToFront);
    // Names warned about under the old list may warn once more under the new one.
    s.warned.clear();
    ++s.revision;
}

const std::vector<std::string>& SortingLayers::Names() { return GetState().names; }

int SortingLayers::IndexOf(std::string_view name) {
    State& s = GetState();
    for (size_t i = 0; i < s.names.size(); ++i) {
        if (s.names[i] == name) return static_cast<int>(i);
    }
    // insert reports true only for a name not yet in the set, so a repeated lookup logs once.
    if (s.warned.insert(std::string(name)).second) {
        Log::Warning("SortingLayers.IndexOf: unknown sorting layer " + std::string(name) + "; drawing on Default");
    }
    const auto def = std::find(s.names.begin(), s.names.end(), "Default");
    return static_cast<int>(def - s.names.begin());
}

int SortingLayers::Revision() { return GetState().revision; }

}  // namespace engine

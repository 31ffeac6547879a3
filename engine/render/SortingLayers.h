#pragma once
// The named sorting layers of world renderers, back to front. "Default" always exists; a name
// that is not in the list draws on "Default" (warned once per name).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list (back to front); "Default" is added at the front when missing.
    static void Set(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& Names();
    // Position of the layer in the list, or that of "Default" for an unknown name.
    static int IndexOf(std::string_view name);
    // Bumped whenever the list changes, so renderers can keep their resolved index.
    static int Revision();
};

}  // namespace engine

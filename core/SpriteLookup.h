#pragma once
// Catalogues of scene data name their pictures by path; until the renderer draws them, a sprite is
// its name, and the renderer supplies the check that the picture can be loaded.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"

namespace velmora {

class SpriteLookup {
public:
    using Loader = std::function<bool(const std::string& spritePath)>;

    // folder + path when it loads (or when there is no loader to ask); otherwise "" and the
    // information line failureLine + path.
    static std::string Resolve(std::string_view folder, const std::string& path, const Loader& loader,
                               std::string_view failureLine) {
        std::string sprite = std::string(folder) + path;
        if (!loader || loader(sprite)) return sprite;
        engine::Log::Info(std::string(failureLine) + path);
        return {};
    }
};

}  // namespace velmora

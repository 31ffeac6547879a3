#pragma once
// Sprites by name, drawn as SVG under the art folder (assets/art/<area>/<name>.svg) and
// rasterised on first use at the display scale into textures of the current render device.
//
// A sprite is asked for by its path below the art folder ("icons/resources/res_wood") or, when
// that is unique, by its bare file name ("res_wood"). A file name ending in "_b<N>"
// ("panel_parchment_b24") is a nine-slice piece with a border of N layout pixels on every side.
// The SVG root may carry data-pivot="x y" (0..1 from the bottom-left; default centre).
// A name with no picture gives a magenta checker placeholder, warned about once per name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

class SpriteRegistry {
public:
    // Never empty: a placeholder when there is no such picture.
    static SpritePtr Get(std::string_view name);
    // Nothing, silently, when there is no such picture.
    static SpritePtr Find(std::string_view name);
    static bool Exists(std::string_view name);
    // Every sprite path below the art folder, sorted.
    static std::vector<std::string> Names();

    // Layout pixels to texels; pictures are rasterised again when it changes.
    static void SetScale(float scale);
    static float Scale();
    static void SetPixelsPerUnit(float pixelsPerUnit);
    static float PixelsPerUnit();
    // The folder searched (default: the game's assets/art); clears everything loaded.
    static void SetArtRoot(std::string folder);
    static const std::string& ArtRoot();
    // Drops every loaded sprite and the name index.
    static void Clear();

    // For <sprite name="..."> in labels: the picture of that name, if there is one.
    static std::optional<InlineSprite> ResolveInline(std::string_view name);
    // Makes ResolveInline the default resolver of every label.
    static void InstallTextSprites();
};

}  // namespace engine

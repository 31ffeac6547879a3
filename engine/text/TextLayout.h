#pragma once
// Lays out (rich) text into a TextMesh: wrapping at spaces (long words break anywhere),
// alignment, line spacing, optional auto size. A TextLayout object belongs to one label and keeps
// its last mesh, rebuilding only when the text, the settings or the render device change, so
// an unchanged label costs nothing per frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSettings.h"

namespace engine {

// A picture for <sprite name="...">: the texture, the part of it shown and its width/height.
struct InlineSprite {
    const Texture* texture = nullptr;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};
    float aspect = 1.0f;
};
using InlineSpriteResolver = std::function<std::optional<InlineSprite>(std::string_view name)>;

class TextLayout {
public:
    // Without a resolver the default one (set by the sprite registry or the game) is asked.
    static TextMesh Build(std::string_view text, const TextSettings& settings,
                          const InlineSpriteResolver& resolver = {});
    // Preferred width and height as laid out with these settings (widest line, all lines).
    static PointF Measure(std::string_view text, const TextSettings& settings,
                          const InlineSpriteResolver& resolver = {});
    static void SetDefaultSpriteResolver(InlineSpriteResolver resolver);

    const TextMesh& Update(std::string_view text, const TextSettings& settings);
    // A resolver of this label's own; set it before Update.
    void SetSpriteResolver(InlineSpriteResolver resolver);
    void Invalidate() { valid_ = false; }
    const TextMesh& Mesh() const { return mesh_; }
    // How many times this label was laid out (tests check the cache holds).
    int BuildCount() const { return buildCount_; }

private:
    std::string text_;
    TextSettings settings_;
    uint32_t generation_ = 0;
    bool valid_ = false;
    TextMesh mesh_;
    InlineSpriteResolver resolver_;
    int buildCount_ = 0;
};

}  // namespace engine

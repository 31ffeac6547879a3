#pragma once
// A texture owned by a render device: RGBA8 pixels (row by row, top row first, straight alpha)
// kept on the CPU side too, so the game can change them per frame (fog of war), read them back
// (cover pictures) and the device can derive tinted copies without shaders.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter { Point, Linear };

class Texture {
public:
    Texture(int width, int height, TextureFilter filter);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

    // The current pixels, Width() * Height() * 4 bytes.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Replaces every pixel; false (and nothing changes) when the size is not Width*Height*4.
    bool Update(std::span<const uint8_t> rgba);
    // Replaces a sub-rectangle given as w*h*4 bytes; false when it does not fit inside.
    bool UpdateRect(int x, int y, int w, int h, std::span<const uint8_t> rgba);
    // Counts uploads, so tests can see a runtime texture was pushed again.
    int Version() const { return version_; }

    // A name for log lines (the sprite or font it came from).
    const std::string& DebugName() const { return debugName_; }
    void SetDebugName(std::string name) { debugName_ = std::move(name); }

protected:
    // Device hooks: push the given rows of Pixels() to the native texture / apply the filter.
    virtual void Upload(int x, int y, int w, int h) = 0;
    virtual void ApplyFilter() {}
    // Called before the pixels change, while Pixels() still holds the old ones.
    virtual void BeforeChange() {}
    std::vector<uint8_t>& MutablePixels() { return pixels_; }

private:
    int width_;
    int height_;
    TextureFilter filter_;
    int version_ = 0;
    std::vector<uint8_t> pixels_;
    std::string debugName_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine

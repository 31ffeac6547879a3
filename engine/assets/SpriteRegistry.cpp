/*
 * Turns sprite names into shared sprites, rasterising each SVG on first request and keeping the
 * results in one static state. Get and Find take the same route: drop what an older render device
 * made, build the name index if needed, reduce the name to its path key, then use the cache or
 * load. They differ only in what a missing picture yields. Changing the scale or the pixels per
 * unit empties the cache but keeps the index, while Clear drops both. No lock guards the state, so
 * calls must not overlap between threads.
 */
#include "engine/assets/SpriteRegistry.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/SvgRasterizer.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct State {
    std::string root = std::string(VELMORA_ASSET_DIR) + "/art";
    float scale = 1.0f;
    float pixelsPerUnit = 100.0f;
    uint32_t generation = 0;
    bool indexed = false;
    std::map<std::string, std::string, std::less<>> byPath;  // "area/name" -> file
    std::map<std::string, std::string, std::less<>> byBare;   // "name" -> "area/name"
    std::map<std::string, SpritePtr, std::less<>> loaded;
    // Survives a cache drop, so a missing name is not reported again after a rescale or a device
    // change; Clear forgets it.
    std::set<std::string, std::less<>> warned;
    TexturePtr placeholderTexture;
};

State& GetState() {
    static State state;
    return state;
}

void DropLoaded(State& s) {
    s.loaded.clear();
    s.placeholderTexture.reset();
}

// Textures belong to the device that made them, so a new generation number empties the cache. A
// caller still holding an older SpritePtr keeps that old sprite and has to ask again.
void CheckDevice(State& s) {
    const uint32_t generation = Graphics::DeviceGeneration();
    if (generation == s.generation) return;
    s.generation = generation;
    DropLoaded(s);
}

void Index(State& s) {
    if (s.indexed) return;
    // Set before the folder check, so a missing folder is warned about once and not searched for
    // again until Clear.
    s.indexed = true;
    std::error_code ec;
    if (!fs::is_directory(s.root, ec)) {
        Log::Warning("SpriteRegistry: art folder " + s.root + " not found");
        return;
    }
    std::vector<fs::path> files;
    // With the error_code overloads a failed step ends the walk instead of throwing, and the files
    // found so far are still indexed.
    for (auto it = fs::recursive_directory_iterator(s.root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".svg") files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting fixes which file a shared bare name means: with
    // a/x.svg and b/x.svg, "x" stands for "a/x".
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The file icons/res_wood.svg gets the key "icons/res_wood", with forward slashes on every
        // platform to match what Normalise produces.
        std::string rel = fs::relative(file, s.root, ec).replace_extension().generic_string();
        const std::string bare = file.stem().string();
        if (auto [it, inserted] = s.byBare.emplace(bare, rel); !inserted) {
            Log::Warning("SpriteRegistry: sprite name " + bare + " is used by " + it->second + " and " + rel +
                         "; ask for it by its path");
        }
        s.byPath.emplace(std::move(rel), file.string());
    }
}

// Brings a requested name to the form of the index keys: "/icons/gold.svg" becomes "icons/gold".
// Letter case is kept, so it has to match the file.
std::string Normalise(std::string_view name) {
    std::string n(name);
    std::replace(n.begin(), n.end(), '\\', '/');
    while (!n.empty() && n.front() == '/') n.erase(n.begin());
    if (n.size() > 4 && n.ends_with(".svg")) n.resize(n.size() - 4);
    return n;
}

// Border from a trailing "_b<N>" in the file name.
Sprite::Border BorderFromName(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view stem = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The last mark counts, so "panel_b2_b24" gives 24. In "icon_big" the rest is "ig", which is
    // not all digits, so there is no border.
    const size_t mark = stem.rfind("_b");
    if (mark == std::string_view::npos || mark + 2 >= stem.size()) return {};
    const std::string_view digits = stem.substr(mark + 2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return {};
    }
    const float n = static_cast<float>(std::stoi(std::string(digits)));
    return {n, n, n, n};
}

Vector2 PivotFromFile(const std::string& file) {
    pugi::xml_document doc;
    // Only the root element's attributes are needed.
    if (!doc.load_file(file.c_str(), pugi::parse_minimal)) return {0.5f, 0.5f};
    const pugi::xml_attribute attr = doc.document_element().attribute("data-pivot");
    if (!attr) return {0.5f, 0.5f};
    std::istringstream in(attr.value());
    Vector2 pivot{0.5f, 0.5f};
    // Both numbers must parse, separated by white space; otherwise a half-read pivot is thrown
    // away for the centre.
    if (!(in >> pivot.x >> pivot.y)) return {0.5f, 0.5f};
    return pivot;
}

TexturePtr PlaceholderTexture(State& s) {
    if (s.placeholderTexture) return s.placeholderTexture;
    constexpr int size = 64;
    std::vector<uint8_t> px(size * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Whole-number division makes squares of 8 texels: (0,0) is magenta, (8,0) black and
            // (8,8) magenta again.
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* p = px.data() + (y * size + x) * 4;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    s.placeholderTexture = Graphics::Device().CreateTexture(size, size, px, TextureFilter::Point);
    if (s.placeholderTexture) s.placeholderTexture->SetDebugName("placeholder");
    return s.placeholderTexture;
}

SpritePtr Load(State& s, const std::string& path, const std::string& file) {
    const auto image = SvgRasterizer::Rasterize(file, s.scale);
    if (!image) return nullptr;
    TexturePtr texture = Graphics::Device().CreateTexture(image->width, image->height, image->rgba, TextureFilter::Linear);
    if (!texture) return nullptr;
    texture->SetDebugName(path);
    const auto own = SvgRasterizer::IntrinsicSize(file);
    // The layout size does not depend on the scale: a 40x20 picture at scale 2 has an 80x40
    // texture but still measures 40x20.
    const Vector2 size = own ? Vector2{own->width, own->height}
                             : Vector2{static_cast<float>(image->width) / s.scale, static_cast<float>(image->height) / s.scale};
    const RectF rect{0, 0, static_cast<float>(image->width), static_cast<float>(image->height)};
    return std::make_shared<Sprite>(path, std::move(texture), rect, size, PivotFromFile(file), s.pixelsPerUnit,
                                    BorderFromName(path));
}

SpritePtr Lookup(std::string_view name, bool warn) {
    State& s = GetState();
    CheckDevice(s);
    Index(s);
    // One sprite object per picture, however it was asked for.
    std::string key = Normalise(name);
    // An exact path wins over a bare name. A bare name is swapped for its full path, so both
    // spellings share one cache entry.
    if (!s.byPath.contains(key)) {
        if (auto bare = s.byBare.find(key); bare != s.byBare.end()) key = bare->second;
    }
    if (auto it = s.loaded.find(key); it != s.loaded.end()) {
        // A placeholder cached by an earlier Get must stay hidden from Find, which reports the
        // picture as missing.
        if (!it->second->IsPlaceholder() || warn) return it->second;
        return nullptr;
    }
    const std::string& path = key;
    const auto file = s.byPath.find(path);
    SpritePtr sprite = file != s.byPath.end() ? Load(s, path, file->second) : nullptr;
    if (!sprite) {
        // A miss through Find is not cached, so a picture that fails to load is tried again on the
        // next call.
        if (!warn) return nullptr;
        if (s.warned.insert(key).second) Log::Warning("SpriteRegistry.Get: missing sprite " + key);
        auto placeholder = std::make_shared<Sprite>(key, PlaceholderTexture(s), RectF{0, 0, 64, 64}, Vector2{64, 64},
                                                    Vector2{0.5f, 0.5f}, s.pixelsPerUnit);
        placeholder->MarkPlaceholder();
        sprite = std::move(placeholder);
    }
    s.loaded.emplace(key, sprite);
    return sprite;
}

}  // namespace

SpritePtr SpriteRegistry::Get(std::string_view name) { return Lookup(name, true); }

SpritePtr SpriteRegistry::Find(std::string_view name) { return Lookup(name, false); }

bool SpriteRegistry::Exists(std::string_view name) {
    State& s = GetState();
    Index(s);
    const std::string key = Normalise(name);
    return s.byPath.contains(key) || s.byBare.contains(key);
}

std::vector<std::string> SpriteRegistry::Names() {
    State& s = GetState();
    Index(s);
    std::vector<std::string> names;
    for (const auto& [path, file] : s.byPath) names.push_back(path);
    return names;
}

void SpriteRegistry::SetScale(float scale) {
    State& s = GetState();
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    // An unchanged scale keeps the cache.
    if (!(scale > 0.0f) || scale == s.scale) return;
    s.scale = scale;
    DropLoaded(s);
}

float SpriteRegistry::Scale() { return GetState().scale; }

void SpriteRegistry::SetPixelsPerUnit(float pixelsPerUnit) {
    State& s = GetState();
    if (!(pixelsPerUnit > 0.0f) || pixelsPerUnit == s.pixelsPerUnit) return;
    s.pixelsPerUnit = pixelsPerUnit;
    DropLoaded(s);
}

float SpriteRegistry::PixelsPerUnit() { return GetState().pixelsPerUnit; }

void SpriteRegistry::SetArtRoot(std::string folder) {
    Clear();
    GetState().root = std::move(folder);
}

const std::string& SpriteRegistry::ArtRoot() { return GetState().root; }

void SpriteRegistry::Clear() {
    State& s = GetState();
    DropLoaded(s);
    s.byPath.clear();
    s.byBare.clear();
    s.warned.clear();
    s.indexed = false;
}

std::optional<InlineSprite> SpriteRegistry::ResolveInline(std::string_view name) {
    const SpritePtr sprite = Find(name);
    if (!sprite || !sprite->GetTexture() || sprite->Height() <= 0.0f) return std::nullopt;
    // The last value is width over height, 2 for a 40x20 picture. The texture pointer does not own
    // anything; the cached sprite keeps the texture alive until the cache is dropped.
    return InlineSprite{sprite->GetTexture().get(), sprite->UvRect(), sprite->Width() / sprite->Height()};
}

void SpriteRegistry::InstallTextSprites() {
    TextLayout::SetDefaultSpriteResolver([](std::string_view name) { return ResolveInline(name); });
}

}  // namespace engine

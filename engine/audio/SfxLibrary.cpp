/*
 * Loads XML sound recipes into recipes_ and turns them into clips when they are first asked for.
 * LoadFile and LoadText parse their input and hand it to LoadDocument, which reads each layer
 * through ReadLayer and stores the finished recipe with Add. Get renders a stored recipe once and
 * keeps the result in clips_ under the same name. Add drops the clip of the name it stores, so the
 * two maps stay in step.
 */
#include "engine/audio/SfxLibrary.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "engine/audio/SfxSynth.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Times and levels from the file; a negative or non-number falls back to the default.
float NonNegative(const pugi::xml_node& node, const char* name, float fallback) {
    const float value = node.attribute(name).as_float(fallback);
    // The isfinite test is needed as well as the sign test, because positive infinity would pass
    // value >= 0.
    return std::isfinite(value) && value >= 0.0f ? value : fallback;
}

bool ReadLayer(const pugi::xml_node& node, const std::string& sound, SfxRecipe::Layer& layer) {
    const std::string wave = node.attribute("wave").as_string("sine");
    if (!ParseWaveform(wave, layer.wave)) {
        Log::Warning("SfxLibrary.Load: unknown wave '" + wave + "' in sound " + sound);
        return false;
    }
    layer.startFrequency = NonNegative(node, "from", layer.startFrequency);
    // Falls back to the start frequency read just above, so the order matters: a layer with only
    // from="988" holds 988 Hz instead of sweeping towards 440.
    layer.endFrequency = NonNegative(node, "to", layer.startFrequency);
    layer.volume = std::min(NonNegative(node, "volume", layer.volume), 1.0f);
    layer.delay = NonNegative(node, "delay", layer.delay);
    layer.duty = NonNegative(node, "duty", layer.duty);
    SfxRecipe::Envelope& e = layer.envelope;
    e.attack = NonNegative(node, "attack", e.attack);
    e.decay = NonNegative(node, "decay", e.decay);
    e.sustain = std::min(NonNegative(node, "sustain", e.sustain), 1.0f);
    e.hold = NonNegative(node, "hold", e.hold);
    e.release = NonNegative(node, "release", e.release);
    return true;
}

}  // namespace

std::string SfxLibrary::DefaultPath() { return std::string(VELMORA_ASSET_DIR) + "/audio/sfx.xml"; }

SfxLibrary& SfxLibrary::Shared() {
    // The lambda runs once, on the first call. Its load result is not kept, so a failed read
    // leaves an empty library that is not read again.
    static SfxLibrary library = [] {
        SfxLibrary loaded;
        loaded.LoadFile(DefaultPath());
        return loaded;
    }();
    return library;
}

bool SfxLibrary::LoadFile(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        Log::Warning("SfxLibrary.LoadFile: cannot read " + path + ": " + result.description());
        return false;
    }
    return LoadDocument(doc, path);
}

bool SfxLibrary::LoadText(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_string(xml.c_str());
    if (!result) {
        Log::Warning(std::string("SfxLibrary.LoadText: cannot read the recipes: ") + result.description());
        return false;
    }
    return LoadDocument(doc, "text");
}

bool SfxLibrary::LoadDocument(const pugi::xml_document& doc, const std::string& source) {
    const pugi::xml_node root = doc.child("sounds");
    if (!root) {
        Log::Warning("SfxLibrary.Load: no <sounds> root in " + source);
        return false;
    }
    for (const pugi::xml_node& node : root.children("sound")) {
        SfxRecipe recipe;
        recipe.name = node.attribute("name").as_string();
        if (recipe.name.empty()) {
            Log::Warning("SfxLibrary.Load: a sound without a name in " + source);
            continue;
        }
        recipe.seed = node.attribute("seed").as_uint(1);
        for (const pugi::xml_node& layerNode : node.children("layer")) {
            SfxRecipe::Layer layer;
            // A refused layer costs only itself; a sound that loses all its layers is still
            // stored, with an empty list.
            if (ReadLayer(layerNode, recipe.name, layer)) recipe.layers.push_back(layer);
        }
        Add(std::move(recipe));
    }
    return true;
}

void SfxLibrary::Add(SfxRecipe recipe) {
    // Forget the clip made from an earlier recipe of this name, or Get would keep returning the
    // old sound.
    clips_.erase(recipe.name);
    std::string name = recipe.name;
    recipes_[name] = std::move(recipe);
}

// The pointer goes into the map's own node, so adding other names leaves it valid, while Add with
// the same name overwrites the recipe it points to.
const SfxRecipe* SfxLibrary::Find(const std::string& name) const {
    const auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : &it->second;
}

// Names come out sorted, as the map keeps its keys in order.
std::vector<std::string> SfxLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes_) names.push_back(name);
    return names;
}

AudioClipPtr SfxLibrary::Get(const std::string& name) {
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    const SfxRecipe* recipe = Find(name);
    if (!recipe) {
        // A miss is not remembered, so each request for an unknown name warns again.
        Log::Warning("SfxLibrary.Get: no sound named " + name);
        return nullptr;
    }
    AudioClipPtr clip = SfxSynth::Render(*recipe);
    clips_[name] = clip;
    return clip;
}

}  // namespace engine

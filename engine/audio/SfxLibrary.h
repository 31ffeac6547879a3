#pragma once
// The effect recipes of the game, read from a data file and rendered on first use.
//
// The file is XML: <sounds><sound name="coin" seed="3"><layer wave="square" from="988" to="988"
// volume="0.3" delay="0" duty="0.5" attack="0.002" decay="0.08" sustain="0.2" hold="0"
// release="0.1"/>...</sound>...</sounds>. Missing attributes take SfxRecipe's defaults.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxRecipe.h"

namespace pugi {
class xml_document;
}

namespace engine {

class SfxLibrary {
public:
    // assets/audio/sfx.xml of the game's asset folder.
    static std::string DefaultPath();
    // The game's recipes, read from DefaultPath on first use.
    static SfxLibrary& Shared();

    // Adds the recipes of a file or text (a later recipe of the same name replaces the earlier);
    // false with a warning when it cannot be read. Bad layers are skipped with a warning.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& xml);

    void Add(SfxRecipe recipe);
    const SfxRecipe* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

    // The rendered clip, made once per name; null with a warning for an unknown name.
    AudioClipPtr Get(const std::string& name);

private:
    bool LoadDocument(const pugi::xml_document& doc, const std::string& source);

    std::map<std::string, SfxRecipe> recipes_;
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine

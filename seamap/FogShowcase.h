#pragma once
// A small sea map under fog, uncovered along the ship's past route, with the ship sailing on and
// clearing the fog ahead of it, for screenshot runs:
//   velmora --screenshot fog.png --scene seamap_fog --frames 40
namespace velmora {

class FogShowcase {
public:
    static constexpr const char* kSceneName = "seamap_fog";
    static void Register();
};

}  // namespace velmora

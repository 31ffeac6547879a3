#pragma once
// What the dialogue box needs of a character portrait: show the picture of a character key, or
// switch it off for the empty key. The island scene's portrait implements it.
#include <string>

namespace velmora {

class CharacterPortraitView {
public:
    virtual void Show(const std::string& key) = 0;

protected:
    ~CharacterPortraitView() = default;
};

}  // namespace velmora

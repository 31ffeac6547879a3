#pragma once
// A small designed mansion of four parts on its island, every layer in use, for screenshot runs:
//   velmora --screenshot mansion.png --scene island_mansion --frames 10
namespace velmora {

class MansionShowcase {
public:
    static void Register();
};

}  // namespace velmora

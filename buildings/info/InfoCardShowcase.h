#pragma once
// A scene that lays out every building info card, filled with sample records, over a plain sea
// for screenshot runs:
//   velmora --screenshot cards.png --scene buildings_cards --frames 10
namespace velmora {

class InfoCardShowcase {
public:
    static void Register();
};

}  // namespace velmora

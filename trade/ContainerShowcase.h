#pragma once
// A scene of a ship's hold beside a trade post's stock, with the hint of a selected good and
// its quantity slider, for screenshot runs:
//   velmora --screenshot containers.png --scene trade_containers --frames 30
namespace velmora {

class ContainerShowcase {
public:
    static void Register();
};

}  // namespace velmora

#pragma once
// The objects, sizes, pictures and wiring of the end screens and the credits. Paths below the
// canvas:
//   DefeatMenu/Panel/{Header,Message,Back/Text}      VictoryMenu/Panel/{Header,Message,Back/Text}
//   CampaignVictoryMenu/Panel/{Frame/Picture,Caption} CreditsMenu/Panel/{Header,Viewport/Text,Close}
// The victory screen's fireworks are copies of the template "effects/firework".
#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace velmora {

class CampaignVictoryMenu;
class CreditsMenu;
class DefeatMenu;
class EndScreens;
class VictoryMenu;

class EndScreenLayout {
public:
    static constexpr const char* FIREWORK_TEMPLATE = "effects/firework";

    // The ending's slides in order: picture (empty for none) and caption key.
    struct Slide {
        const char* picture;
        const char* textKey;
    };
    static const std::vector<Slide>& EndingSlides();

    static void RegisterTemplates();
    static DefeatMenu* BuildDefeatMenu(engine::Canvas* canvas);
    static VictoryMenu* BuildVictoryMenu(engine::Canvas* canvas);
    static CampaignVictoryMenu* BuildCampaignVictoryMenu(engine::Canvas* canvas);
    static CreditsMenu* BuildCreditsMenu(engine::Canvas* canvas);
    // The defeat and victory screens with the component that opens them for the goal logic, on
    // an object "EndScreens" under the canvas.
    static EndScreens* BuildEndScreens(engine::Canvas* canvas);
};

}  // namespace velmora

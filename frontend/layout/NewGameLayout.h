#pragma once
// The objects, sizes, pictures and wiring of the main menu's three game panels. Paths below the
// canvas:
//   SessionChoiceMenu/Panel/{Title,Slot0..2/{Header,Summary},Erase0..2,Close}
//   ModeSetupMenu/Panel/{Title,Goal,GoalBack,GoalNext,Description,Length,LengthBack,LengthNext,
//                        Tutorial,Start,Back}
//   SandboxSetupMenu/Panel/{Title,Ship,Gold,Upkeep (each with <name>Back, <name>Next),
//                           Prices,PricesToggle,FreeFastForward,FreeFastForwardToggle,Start,Back}
// The buttons show their values: Goal, Length, Tutorial, Ship, Gold and Upkeep captions are the
// panels' labels.
namespace engine {
class Canvas;
}

namespace velmora {

class SessionChoiceMenu;

class NewGameLayout {
public:
    // The slot panel with the mode and sandbox panels it leads to, all hidden.
    static SessionChoiceMenu* Build(engine::Canvas* canvas);
};

}  // namespace velmora

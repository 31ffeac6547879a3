#pragma once

namespace engine {

// The family of a game pad, for button hints; the order matches the game's own pad type list.
enum class PadType { Xbox, PS4, Switch, SwitchLeftJoycon, SwitchRightJoycon, Other };

}  // namespace engine

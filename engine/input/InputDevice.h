#pragma once

namespace engine {

// The device the player touched last; None until the first key, click or pad press.
enum class InputDevice { None, MouseKeyboard, Gamepad };

}  // namespace engine

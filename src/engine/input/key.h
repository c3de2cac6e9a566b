#pragma once

namespace engine {

/// Keys by their place on the keyboard, and mouse buttons.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Tab, Enter, Escape, Back, Shift, Control,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

}  // namespace engine

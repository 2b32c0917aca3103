/*
 * Names the keys that Keyboard uses to index its state. Values count up from None at zero, so
 * inserting a key shifts the value of each one after it.
 */
#pragma once

namespace Platform {

enum class KeyCode {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadEnter,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftBracket,
    RightBracket,
    // The device's Home and Menu keys.
    Home,
    Menu,
};

}  // namespace Platform

#pragma once

#include <memory>
#include <string>

#include "platform/input/TouchScreenKeyboard.h"
#include "platform/tasks/Task.h"
#include "ui/KeyboardInput_Mobile.h"

namespace Corvane::UI {

// Opens the on-screen keyboard and reports the typed text frame by frame and at the end. The task
// runs on a scene component of the caller, so it stops with that component; `callback` and
// `update` must hold their targets weakly when they can outlive them.
class KeyboardInput {
public:
    static Platform::Task GetKeyboardInput(KeyboardInput_Mobile::Done callback, KeyboardInput_Mobile::Update update, int maxLength,
                                           const std::string& initialText,
                                           Platform::TouchScreenKeyboard::Kind type = Platform::TouchScreenKeyboard::Kind::Default,
                                           bool autocorretion = true, bool multiline = false, bool secure = false, bool alert = false);
    static void CloseKeyboard();

    // Characters of a UTF-8 text: its first maxChars, and the text without its last one.
    static std::string FirstCharacters(const std::string& text, int maxChars);
    static std::string WithoutLastCharacter(const std::string& text);

    // Forgets the implementation and its keyboard. Tests call it in tear-down.
    static void Release() { m_impl.reset(); }

private:
    static KeyboardInput_Mobile& Impl();
    static inline std::unique_ptr<KeyboardInput_Mobile> m_impl;
};

}  // namespace Corvane::UI

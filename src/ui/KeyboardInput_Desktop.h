#pragma once

#include <string>

#include "platform/tasks/Task.h"
#include "ui/KeyboardInput_Mobile.h"

namespace Corvane::UI {

// Typed text from the physical keyboard, with the on-screen keyboard's contract: Return or keypad
// Enter ends, Escape cancels, Backspace takes the last character back.
class KeyboardInput_Desktop {
public:
    static Platform::Task GetKeyboardInput(KeyboardInput_Mobile::Done callback, KeyboardInput_Mobile::Update update, int maxLength);
};

}  // namespace Corvane::UI

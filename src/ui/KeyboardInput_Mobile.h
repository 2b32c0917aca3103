#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/TouchScreenKeyboard.h"
#include "platform/tasks/Task.h"

namespace Corvane::UI {

// Typed text through the on-screen keyboard. One keyboard is open at a time: a second request while
// one is open makes both tasks follow the newer keyboard.
class KeyboardInput_Mobile {
public:
    using Done = std::function<void(const std::string& text, bool canceled)>;
    using Update = std::function<void(const std::string& text)>;

    // Each frame while the keyboard is open: its text, cut back to maxLength characters (a
    // negative maxLength sets no limit), trimmed, to `update`; once it closes (done, cancelled or
    // closed), the text of the frame before and whether it was cancelled to `callback`, once.
    Platform::Task GetKeyboardInput(Done callback, Update update, int maxLength, std::string initialText,
                                    Platform::TouchScreenKeyboard::Kind type, bool autocorretion, bool multiline, bool secure, bool alert);
    void CloseKeyboard();

private:
    std::shared_ptr<Platform::TouchScreenKeyboard> m_keyboard;
};

}  // namespace Corvane::UI

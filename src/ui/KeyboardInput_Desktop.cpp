/*
 * Polls the physical keyboard in a coroutine, one pass per resume, and gathers the typed
 * characters until an ending key is released. The trimmed text goes to update as it grows and to
 * callback at the end.
 */
#include "ui/KeyboardInput_Desktop.h"

#include "platform/input/Keyboard.h"
#include "ui/InputValidationHelper.h"
#include "ui/KeyboardInput.h"

namespace Corvane::UI {

using Platform::KeyCode;
using Platform::Keyboard;

Platform::Task KeyboardInput_Desktop::GetKeyboardInput(KeyboardInput_Mobile::Done callback, KeyboardInput_Mobile::Update update,
                                                       int maxLength) {
    std::string text;
    bool afterBackspace = false;
    while (true) {
        if (!afterBackspace) {
            const bool escape = Keyboard::GetKeyUp(KeyCode::Escape);
            if (Keyboard::GetKeyUp(KeyCode::Return) || Keyboard::GetKeyUp(KeyCode::KeypadEnter) || escape) {
                // On Escape the text typed so far is still handed over, with the flag true, so the
                // receiver decides whether to drop it.
                if (callback) callback(InputValidationHelper::Trim(text), escape);
                co_return;
            }
            if (Keyboard::GetKeyDown(KeyCode::Backspace) && !text.empty()) {
                text = KeyboardInput::WithoutLastCharacter(text);
                afterBackspace = true;
                co_yield nullptr;
                continue;
            }
        }
        afterBackspace = false;
        // The limit is applied after appending, so a burst of input is cut to the characters that
        // still fit.
        text = KeyboardInput::FirstCharacters(text + Keyboard::InputString(), maxLength);
        if (update) update(InputValidationHelper::Trim(text));
        co_yield nullptr;
    }
}

}  // namespace Corvane::UI

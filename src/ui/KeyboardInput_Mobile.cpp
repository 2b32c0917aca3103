/*
 * Follows an on-screen keyboard from a coroutine: open it, copy and limit its text on each pass,
 * and report once when it closes. The open keyboard is shared through m_keyboard, which a later
 * request or CloseKeyboard changes under a running task.
 */
#include "ui/KeyboardInput_Mobile.h"

#include "ui/InputValidationHelper.h"
#include "ui/KeyboardInput.h"

namespace Corvane::UI {

using Platform::TouchScreenKeyboard;

Platform::Task KeyboardInput_Mobile::GetKeyboardInput(Done callback, Update update, int maxLength, std::string initialText,
                                                      TouchScreenKeyboard::Kind type, bool autocorretion, bool multiline, bool secure,
                                                      bool alert) {
    bool canceled = false;
    m_keyboard = TouchScreenKeyboard::Open(initialText, type, autocorretion, multiline, secure, alert);
    // The keyboard this task reads: the newest one while one is open, else the last it saw.
    std::shared_ptr<TouchScreenKeyboard> followed = m_keyboard;
    std::string text;
    bool first = true;
    while (true) {
        if (m_keyboard) followed = m_keyboard;
        // The first pass skips the closed test, so the initial text is read and reported to update
        // at least once.
        if (!first) {
            const bool closed = !followed || !followed->Active() || followed->GetStatus() == TouchScreenKeyboard::Status::Done ||
                                followed->GetStatus() == TouchScreenKeyboard::Status::Canceled;
            if (closed) {
                canceled = followed && followed->WasCanceled();
                if (callback) callback(InputValidationHelper::Trim(text), canceled);
                co_return;
            }
        }
        first = false;
        text = followed->Text;
        const std::string cut = KeyboardInput::FirstCharacters(text, maxLength);
        // The cut text is a prefix, so comparing sizes is enough to see a change. It is written
        // back so that the keyboard shows what is kept.
        if (cut.size() != text.size()) {
            text = cut;
            followed->Text = text;
        }
        if (update) update(InputValidationHelper::Trim(text));
        co_yield nullptr;
    }
}

// A running task still holds the keyboard in its own pointer after the reset, sees it inactive on
// its next pass and reports the end.
void KeyboardInput_Mobile::CloseKeyboard() {
    if (m_keyboard) m_keyboard->SetActive(false);
    m_keyboard.reset();
}

}  // namespace Corvane::UI

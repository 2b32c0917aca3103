/*
 * Static front of the on-screen keyboard: requests and closes go to one shared
 * KeyboardInput_Mobile, made on first use. The two text functions cut UTF-8 between characters and
 * are used by the keyboard tasks.
 */
#include "ui/KeyboardInput.h"

#include "ui/InputValidationHelper.h"

namespace Corvane::UI {

// After Release the next call makes a fresh object, so don't keep the returned reference across a
// Release.
KeyboardInput_Mobile& KeyboardInput::Impl() {
    if (!m_impl) m_impl = std::make_unique<KeyboardInput_Mobile>();
    return *m_impl;
}

Platform::Task KeyboardInput::GetKeyboardInput(KeyboardInput_Mobile::Done callback, KeyboardInput_Mobile::Update update, int maxLength,
                                               const std::string& initialText, Platform::TouchScreenKeyboard::Kind type, bool autocorretion,
                                               bool multiline, bool secure, bool alert) {
    return Impl().GetKeyboardInput(std::move(callback), std::move(update), maxLength, initialText, type, autocorretion, multiline, secure,
                                   alert);
}

void KeyboardInput::CloseKeyboard() { Impl().CloseKeyboard(); }

// Cuts where the next character would start: "né!" with maxChars 2 stops at byte 3 and gives "né".
// A negative maxChars sets no limit.
std::string KeyboardInput::FirstCharacters(const std::string& text, int maxChars) {
    if (maxChars < 0) return text;
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == maxChars) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

// Steps back over continuation bytes to the byte that starts the last character, so "né" loses two
// bytes and becomes "n". An empty text stays empty.
std::string KeyboardInput::WithoutLastCharacter(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) break;
    }
    return text.substr(0, end);
}

}  // namespace Corvane::UI

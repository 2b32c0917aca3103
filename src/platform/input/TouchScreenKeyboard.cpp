/*
 * Opens keyboards as shared handles and lets a driver finish them. The last one is remembered
 * weakly, so Last gives null once its holders let go.
 */
#include "platform/input/TouchScreenKeyboard.h"

namespace Platform {

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, Kind kind, bool autocorrection, bool multiline,
                                                               bool secure, bool alert) {
    (void)autocorrection, (void)alert;
    auto keyboard = std::make_shared<TouchScreenKeyboard>();
    keyboard->Text = text;
    keyboard->OpenedKind = kind;
    keyboard->Multiline = multiline;
    keyboard->Secure = secure;
    last_ = keyboard;
    return keyboard;
}

// Both endings change the state but leave Text as it stands, so a reader must check the status.
void TouchScreenKeyboard::Submit() {
    status_ = Status::Done;
    active_ = false;
}

void TouchScreenKeyboard::Cancel() {
    status_ = Status::Canceled;
    active_ = false;
}

}  // namespace Platform

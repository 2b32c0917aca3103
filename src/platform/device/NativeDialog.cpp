/*
 * Keeps the open dialogs in one process-wide list: showing appends, answering takes the front one
 * and calls its callback, and releasing drops the rest without calling theirs.
 */
#include "platform/device/NativeDialog.h"

#include <utility>

namespace Platform {

namespace {

std::vector<NativeDialog::Shown>& Dialogs() {
    static std::vector<NativeDialog::Shown> dialogs;
    return dialogs;
}

}  // namespace

void NativeDialog::Show(std::string title, std::string message, std::vector<std::string> buttons, std::function<void(int button)> answered) {
    Dialogs().push_back(Shown{std::move(title), std::move(message), std::move(buttons), std::move(answered)});
}

const std::vector<NativeDialog::Shown>& NativeDialog::Open() { return Dialogs(); }

bool NativeDialog::Answer(int button) {
    auto& dialogs = Dialogs();
    if (dialogs.empty()) return false;
    // Moved out and erased before the callback runs, so a callback that shows or answers another
    // dialog works on a list already without this one.
    Shown shown = std::move(dialogs.front());
    dialogs.erase(dialogs.begin());
    if (shown.Answered) shown.Answered(button);
    return true;
}

void NativeDialog::Release() { Dialogs().clear(); }

}  // namespace Platform

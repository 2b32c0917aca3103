#pragma once

#include <string>

#include "platform/ui/Input.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// A message entry: while the message is only white space the confirm button stays deactivated and
// shows the blank-text warning when pressed; the input is emptied when the popup has closed.
//
// Lifetime contract: it listens to its input's changes from Setup until it is destroyed.
class MultilineInputPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Input> MessageInput;

    void Setup(int maxLength, const std::string& blankTextWarning);
    void OnChange();
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _blankTextWarning;
    Platform::ObjectRef<Platform::UI::Input> _listened;
    int _subscription = 0;
};

}  // namespace Corvane::UI

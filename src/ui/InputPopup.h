#pragma once

#include <string>

#include "platform/ui/Input.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// A one-line text entry: leading white space never stays in the input, and confirming trims the
// text at both ends before it reports; the opener reads Text in its result callback.
//
// Lifetime contract: it listens to its input's changes from its opening until it is destroyed.
class InputPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Input> Input;
    std::string Text;

    void StartOpeningPanel() override;
    void Confirm() override;
    void OnChangeInput();
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::UI::Input> _listened;
    int _subscription = 0;
};

}  // namespace Corvane::UI

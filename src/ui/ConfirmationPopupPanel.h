#pragma once

#include "core/collections/Callback.h"
#include "ui/BasePanel.h"

namespace Corvane::UI {

// A panel with a confirm and a cancel, off the popup stack (the name-input panels derive from it):
// each press raises its list, newest registration first; nothing animates or closes here.
class ConfirmationPopupPanel : public BasePanel {
public:
    Callback<> OnConfirm{1, false};
    Callback<> OnCancel{1, false};

    virtual void Confirm() { OnConfirm.Call(); }
    virtual void Cancel() { OnCancel.Call(); }
};

}  // namespace Corvane::UI

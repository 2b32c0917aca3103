#pragma once

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social {

// The account-link button shown beside the first-start name panel: opens the first-start
// account-link popup through the name panel.
class AccountLinkButtonPanel : public UI::GenericConfirmationPopup {
public:
    void AccountLinkButtonClick();
};

}  // namespace Corvane::Social

#pragma once

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social::Settings {

// The credits: all of it is content of its template; its buttons only report to the opener.
class GameCreditsPopup : public UI::GenericConfirmationPopup {
public:
    void StartOpeningPanel() override { BasePanel::StartOpeningPanel(); }
};

}  // namespace Corvane::Social::Settings

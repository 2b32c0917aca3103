#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The gameplay screen's panel: it tells whoever listens when the player enters the gameplay screen
// (its opening starts) and when the player has left it (its closing has finished).
class InGamePanel : public UI::BasePanel {
public:
    Callback<> OnEnterGameplay{1, false};
    Callback<> OnLeavingGameplay{1, false};

    // The scene's panel, looked up on first use and kept; looked up again once the kept one is gone.
    static InGamePanel* Instance();

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;

private:
    static inline Platform::ObjectRef<InGamePanel> instance;
};

}  // namespace Corvane::GUI::Panels

#pragma once

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The offer of an exclusive minion: confirming asks the server for it once, and its answer plays the
// chest opening in the epic cage, then the rewards list; a refusal ends the offer for the run and
// opens no error popup. Its cancel button does nothing; the back
// button closes it, and the offer comes back at the lair's next set-up.
//
// Lifetime contract: the request's answer holds nothing of the popup, which has closed by then.
class MultiplayerSpecialOfferPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr const char* ChestModel = "Cage-Epic";

    void Confirm() override;
    void StartClosingPanel() override;
    bool Requested() const { return _requested; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _requested = false;
};

}  // namespace Corvane::Multiplayer::GUI::Panels

#pragma once

#include <memory>

#include "app/localization/LocalizeLabel.h"
#include "net/records/player/PlayerModel.h"
#include "platform/engine/ObjectRef.h"
#include "player/platform/CVSocial.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social {

// Opened in the settings when a login belongs to another player: link the login to the current
// player after all, look at the other player (whose inspection can import it), or cancel. The
// opener's load callback sets linkedPlayer and social before any button can act.
class AccountLinkWarning : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> CancelButtonLocalizeLabel;
    std::shared_ptr<POCO::PlayerModel> linkedPlayer;
    std::shared_ptr<CVSocial> social;

    void StartOpeningPanel() override;
    void LinkToThisDevice();
    void ShowPlayer();
    void Cancel() override;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void LinkAccountResult();
    void InspectPopupLoaded(UI::GenericConfirmationPopup* popup);
    // One link request at a time: a second press while it runs sends nothing.
    bool _linking = false;
};

}  // namespace Corvane::Social

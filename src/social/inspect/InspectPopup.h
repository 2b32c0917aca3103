#pragma once

#include <memory>
#include <string>

#include "net/records/player/PlayerModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "player/platform/CVSocial.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IInspectPopup.h"

namespace Corvane::Social {

// Another player's profile as the server describes it: name and a level line, and, when opened
// from account linking, the import button, which moves the shown account onto this device. The
// account-link popups set parentPopup (closed with it after an import) and social (the flow's type
// and id) once it is loaded. Answers reach the popup only while it exists.
//
// Built so far: the profile lines and the import; the friend and guild buttons, the boss list and
// the model view are not.
class InspectPopup : public UI::GenericConfirmationPopup, public UI::IInspectPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> PlayerNameLabel;
    Platform::ObjectRef<Platform::UI::Label> PlayerLevelGuildLabel;
    Platform::ObjectRef<Platform::GameObject> FriendButton;
    Platform::ObjectRef<Platform::GameObject> GuildButton;
    Platform::ObjectRef<Platform::GameObject> ImportButton;

    Platform::ObjectRef<UI::GenericConfirmationPopup> parentPopup;
    std::shared_ptr<CVSocial> social;

    void Setup(const std::string& inspectPlayerId, SourceInpect source, int inspectBossId) override;
    void ImportPlayerButton();

    SourceInpect Source() const { return _source; }
    // The shown player; none until the server has answered.
    const POCO::PlayerModel* InspectedPlayer() const { return _inspectedPlayer.get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Inspected(const std::shared_ptr<POCO::PlayerModel>& player);
    void InspectFailed();
    void TransferAccountResult();

    std::shared_ptr<POCO::PlayerModel> _inspectedPlayer;
    SourceInpect _source = SourceInpect::Friends;
    int _preSelectBossId = 0;
    bool _importing = false;
};

}  // namespace Corvane::Social

#pragma once

#include <memory>
#include <string>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkType.h"
#include "net/records/player/PlayerModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "player/platform/CVSocial.h"
#include "social/settings/AccountLinkFlow.h"
#include "social/settings/AccountLinkIds.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social {

// The account-link popup: ties the player's account to the social network, the games service
// (Google, Game Center) or another device through a one-time code, unties it, and finds the account
// a login or a code already belongs to so that it can be taken over on this device. One class serves
// the settings template (NewPlayer clear, no result callback: it stays open after a link) and the
// first-start template (NewPlayer set: no player exists yet, its opener closes it).
//
// One flow at a time: from a button press until its login, look-up or link has answered, further
// presses are ignored, so a second flow cannot rewrite the running flow's type and id and link or
// move another account. Every answer reaches the panel only while it exists.
class AccountLinkPanel : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::GameObject> GoogleButton;
    Platform::ObjectRef<Platform::GameObject> GameCenterButton;
    Platform::ObjectRef<Platform::UI::Label> LinkDeviceLabel;
    Platform::ObjectRef<Platform::UI::Label> GenerateCodeLabel;
    Platform::ObjectRef<Platform::UI::Label> FacebookLabel;
    Platform::ObjectRef<Platform::UI::Label> GoogleLabel;
    Platform::ObjectRef<Platform::UI::Label> GameCenterLabel;
    bool NewPlayer = false;

    // What the settings popup's account button calls: opens the settings template.
    static void OpenFromSettings();
    // The type's member name, as analytics and the login failure text show it.
    static const char* TypeName(POCO::AccountLinkType type);

    void LinkFacebook();
    void LinkGoogle();
    void LinkGameCenter();
    void LinkDevice();
    void GenerateDeviceCode();
    void Cancel() override;
    void SetupLabels();

    // This opening's account-link service; shared with the warning and inspection popups of its flow.
    const std::shared_ptr<CVSocial>& SocialService() const { return social; }
    bool FlowRunning() const { return _flow.Running(); }

    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    AccountLinkIds Ids() const;
    void LinkAccount(const std::string& accountId, POCO::AccountLinkType type);
    void CallLinkAccount();
    void OnSuccess(const CVSocialAthenticationInfo& info);
    void OnFail(POCO::AccountLinkType type);
    void AccountPlayerResult(const std::shared_ptr<POCO::PlayerModel>& linkedPlayer);
    void LinkDeviceResult(bool isConfirmed, UI::GenericConfirmationPopup* popup);
    void GenerateDeviceCodeResult(const std::shared_ptr<POCO::AccountLinkDeviceCode>& deviceCode);
    void LinkAccountResult();
    void InspectPopupLoaded(UI::GenericConfirmationPopup* popup);
    void OpenInspectPopup(const std::string& playerId);
    // A one-button popup of the flow: the localised title of the key, the text as given.
    void SimplePopup(const std::string& titleKey, const std::string& text);

    std::shared_ptr<CVSocial> social;
    AccountLinkFlow _flow;
};

}  // namespace Corvane::Social

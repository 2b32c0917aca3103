/*
 * Runs the account-link popup: linking an outside account after a login, unlinking it, and linking
 * through a device code. _flow lets one such operation run at a time: a button method calls Begin,
 * and the flow finishes through End or with the last popup it opened. A login passes from
 * Authenticate to OnSuccess and a look-up of the account's player, whose AccountPlayerResult
 * chooses the link request or a popup. The account type and id in hand live in the shared CVSocial
 * object, which is also handed to the warning and inspect popups.
 */
#include "social/settings/AccountLinkPanel.h"

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/FacebookManager.h"
#include "social/settings/AccountLinkDevicePanel.h"
#include "social/settings/AccountLinkWarning.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkIds.h"
#include "social/settings/AccountLookup.h"
#include "ui/IInspectPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

namespace {

using POCO::AccountLinkType;
using Text = Localization::LocalizationUtil;

constexpr const char* AnalyticsName = "Account Link - General";

void LinkAnalytics(const char* key, AccountLinkType type) {
    Analytics::CVAnalytics::CustomEvent(AnalyticsName, key, AccountLinkPanel::TypeName(type), Network::Service::CVAnalyticsEventType::Design, true);
}

// Every ShowLoader needs a HideLoader: LinkAccount shows the overlay for a login, and OnSuccess or
// OnFail hides it.
void ShowLoader() {
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
}

void HideLoader() {
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
}

}  // namespace

void AccountLinkPanel::OpenFromSettings() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->OpenAccountLinkConfigPopup(nullptr, nullptr);
}

// The names go into analytics and into the login-failed text as they are, without localization.
const char* AccountLinkPanel::TypeName(AccountLinkType type) {
    switch (type) {
        case AccountLinkType::Device: return "Device";
        case AccountLinkType::Facebook: return "Facebook";
        case AccountLinkType::Google: return "Google";
        case AccountLinkType::GameCenter: return "GameCenter";
    }
    // Reached for a value outside the enum.
    return "Device";
}

void AccountLinkPanel::OnEnable() {
    GenericConfirmationPopup::OnEnable();
    // Once per opening: every opening is a new instance of the template.
    if (social) return;
    // Login answers come back through these two listeners; OnDestroy takes them off again.
    social = std::make_shared<CVSocial>();
    social->OnSuccess.Register(::Callback<const CVSocialAthenticationInfo&>::ActionType(this, &AccountLinkPanel::OnSuccess));
    social->OnFail.Register(::Callback<AccountLinkType>::ActionType(this, &AccountLinkPanel::OnFail));
    SetupLabels();
}

void AccountLinkPanel::OnDestroy() {
    // The service may outlive the panel in a popup of its flow; it must not call back here.
    if (social) {
        // Must name the same panel and method as the registration in OnEnable.
        social->OnSuccess.Unregister(::Callback<const CVSocialAthenticationInfo&>::ActionType(this, &AccountLinkPanel::OnSuccess));
        social->OnFail.Unregister(::Callback<AccountLinkType>::ActionType(this, &AccountLinkPanel::OnFail));
    }
    GenericConfirmationPopup::OnDestroy();
}

void AccountLinkPanel::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    GoogleButton = map.Map(GoogleButton);
    GameCenterButton = map.Map(GameCenterButton);
    LinkDeviceLabel = map.Map(LinkDeviceLabel);
    GenerateCodeLabel = map.Map(GenerateCodeLabel);
    FacebookLabel = map.Map(FacebookLabel);
    GoogleLabel = map.Map(GoogleLabel);
    GameCenterLabel = map.Map(GameCenterLabel);
    // The copied pointer still leads to the template's service. Left in place, it would make
    // OnEnable return early, and the clone would register no listeners of its own.
    social.reset();
}

AccountLinkIds AccountLinkPanel::Ids() const {
    // At first start no player exists: whatever record the handler holds, no account is linked yet.
    return NewPlayer ? AccountLinkIds{} : AccountLinkIds::OfCurrentPlayer();
}

void AccountLinkPanel::SetupLabels() {
    // At first start the labels keep the texts of the template.
    if (NewPlayer) return;
    const AccountLinkIds ids = Ids();
    // An empty id means not linked, so the label offers the login; any other id makes it offer the
    // logout.
    auto set = [](Platform::UI::Label* label, const std::string& id, const char* login, const char* logout) {
        if (label != nullptr) label->SetText(Text::MainText(id.empty() ? login : logout));
    };
    set(FacebookLabel.Get(), ids.Facebook, "AccountLinkLoginFacebook", "AccountLinkLogoutFacebook");
    const Platform::GameObject* google = GoogleButton.Get();
    // The label of a hidden button is left alone.
    if (google != nullptr && google->ActiveSelf()) set(GoogleLabel.Get(), ids.Google, "AccountLinkLoginGoogle", "AccountLinkLogoutGoogle");
    const Platform::GameObject* gameCenter = GameCenterButton.Get();
    if (gameCenter != nullptr && gameCenter->ActiveSelf()) {
        set(GameCenterLabel.Get(), ids.GameCenter, "AccountLinkLoginGameCenter", "AccountLinkLogoutGameCenter");
    }
}

// The stored id decides the direction of a press: empty starts a login to link, anything else
// unlinks.
void AccountLinkPanel::LinkFacebook() { LinkAccount(Ids().Facebook, AccountLinkType::Facebook); }
void AccountLinkPanel::LinkGoogle() { LinkAccount(Ids().Google, AccountLinkType::Google); }
void AccountLinkPanel::LinkGameCenter() { LinkAccount(Ids().GameCenter, AccountLinkType::GameCenter); }

void AccountLinkPanel::LinkAccount(const std::string& accountId, AccountLinkType type) {
    // Begin comes last on purpose: if it ran without a service, the flow would stay marked as
    // running with nothing to end it.
    if (!social || !_flow.Begin()) return;
    if (accountId.empty()) {
        ShowLoader();
        LinkAnalytics("LinkAccount", type);
        // The answer arrives in OnSuccess or OnFail; the flow keeps waiting until then.
        social->Authenticate(type);
        return;
    }
    // Unlinking needs no login. The link request brings its own overlay, so none is shown here: an
    // overlay shown without a hide to follow would stay up for good.
    LinkAnalytics("UnlinkAccount", type);
    // A type with an empty id is the unlink request. LinkAccountResult reads the same pair again
    // to tell an unlink from a link.
    social->SetAthenticationInfo({type, std::string()});
    CallLinkAccount();
}

void AccountLinkPanel::CallLinkAccount() {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    if (service == nullptr || !social) {
        // The caller has already begun the flow. Without this End, later presses would be refused.
        _flow.End();
        return;
    }
    const CVSocialAthenticationInfo& info = social->AthenticationInfo();
    // At first start the player id sent here is empty, since Ids returns no ids then.
    service->LinkAccount(Ids().PlayerId, info.Type, info.Id,
                         Network::Service::RequestCallback<>(this, &AccountLinkPanel::LinkAccountResult));
}

// The login is done but the flow is not: it stays in its waiting state for the look-up that
// follows.
void AccountLinkPanel::OnSuccess(const CVSocialAthenticationInfo& info) {
    HideLoader();
    LinkAnalytics("Authenticated", info.Type);
    social->RetrieveAccountPlayer(
        ::Assets::Scripts::Service::PlayerService::Answer<POCO::PlayerModel>(this, &AccountLinkPanel::AccountPlayerResult));
}

void AccountLinkPanel::OnFail(AccountLinkType type) {
    LinkAnalytics("AuthenticationFailed", type);
    HideLoader();
    if (type == AccountLinkType::Facebook) {
        // The social network's manager has shown its own error.
        _flow.End();
        return;
    }
    const std::string text = Util::TextFormat::Format(Text::MainText("AccountLinkLoginFailedDescription"), {TypeName(type)});
    // The flow goes on in the message popup, so another press is refused until the player has
    // closed it.
    SimplePopup("AccountLinkLoginFailedTitle", text);
}

void AccountLinkPanel::GenerateDeviceCode() {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    // As in LinkAccount, Begin is tried after the other checks so that an early return leaves no
    // flow running.
    if (!social || service == nullptr || !_flow.Begin()) return;
    social->GenerateDeviceCode(Players::PlayerHandler::UniqueDeviceId(),
                               ::Assets::Scripts::Service::PlayerService::Answer<POCO::AccountLinkDeviceCode>(
                                   this, &AccountLinkPanel::GenerateDeviceCodeResult));
}

void AccountLinkPanel::GenerateDeviceCodeResult(const std::shared_ptr<POCO::AccountLinkDeviceCode>& deviceCode) {
    // The code is shown exactly as the server sent it.
    const std::string code = deviceCode ? deviceCode->Code.value_or(std::string()) : std::string();
    // Opens for a missing answer or code as well, with an empty text; the flow thereby moves from
    // waiting for the server to following the popup.
    SimplePopup("AccountLinkGeneratedCodeTitle", code);
}

// The popup can outlive this panel, so its callbacks hold a reference that turns null. In that
// case the callback closes the popup itself, because LinkDeviceResult can no longer do it.
void AccountLinkPanel::LinkDevice() {
    if (!_flow.Begin()) return;
    Platform::ObjectRef<AccountLinkPanel> self(this);
    _flow.Open([self](UI::PopupHandler& popups, UI::PopupHandler::PopupAction opened) {
        popups.OpenAccountLinkDevicePopup(
            [self](bool isConfirmed, UI::GenericConfirmationPopup* popup) {
                if (AccountLinkPanel* panel = self.Get()) {
                    panel->LinkDeviceResult(isConfirmed, popup);
                } else if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
                    handler->ClosePopup(popup);
                }
            },
            std::move(opened));
    });
}

void AccountLinkPanel::LinkDeviceResult(bool isConfirmed, UI::GenericConfirmationPopup* popup) {
    // A popup of another class yields an empty code and is merely closed.
    const auto* entry = dynamic_cast<AccountLinkDevicePanel*>(popup);
    const std::string code = entry != nullptr ? entry->Code : std::string();
    // When the entry is cancelled or empty, no End is needed: the flow finishes with the popup
    // closed below.
    if (isConfirmed && !code.empty() && social) {
        // The look-up keeps the flow running until it answers.
        _flow.Wait();
        social->RetrievePlayerByCode(
            code, ::Assets::Scripts::Service::PlayerService::Answer<POCO::PlayerModel>(this, &AccountLinkPanel::AccountPlayerResult));
    }
    // Comes after Wait: once the popup has gone, the waiting state is all that keeps the flow
    // running during the look-up.
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(popup);
}

// Receives both look-ups, the one after a login and the one by device code. A null player and a
// player without an id both count as not found.
void AccountLinkPanel::AccountPlayerResult(const std::shared_ptr<POCO::PlayerModel>& linkedPlayer) {
    const std::string foundId = linkedPlayer ? linkedPlayer->Id.value_or(std::string()) : std::string();
    const AccountLinkType type = social ? social->AthenticationInfo().Type : AccountLinkType::Device;
    switch (AccountLookup::Of(NewPlayer, !foundId.empty(), type)) {
        case AccountLookup::Outcome::NotFound:
            SimplePopup("AccountLinkPlayerNotFoundTitle", Text::MainText("AccountLinkPlayerNotFoundDescription"));
            return;
        case AccountLookup::Outcome::LinkAtOnce:
            // The flow is still waiting here and ends when the link request answers.
            CallLinkAccount();
            return;
        case AccountLookup::Outcome::Warning: {
            Platform::ObjectRef<AccountLinkPanel> self(this);
            auto found = linkedPlayer;
            std::shared_ptr<CVSocial> flowSocial = social;
            _flow.Open([self, found, flowSocial](UI::PopupHandler& popups, UI::PopupHandler::PopupAction opened) {
                popups.OpenAccountLinkWarningPopup(
                    [self](bool, UI::GenericConfirmationPopup*) {
                        // The linked ids may have changed while the warning was up, so the labels
                        // are worked out again.
                        if (AccountLinkPanel* panel = self.Get()) panel->SetupLabels();
                    },
                    [found, flowSocial, opened = std::move(opened)](UI::GenericConfirmationPopup* popup) {
                        // The found player and the service are handed over before opened runs, so
                        // the warning has them by the time the flow starts to follow it.
                        if (auto* warning = dynamic_cast<AccountLinkWarning*>(popup)) {
                            warning->linkedPlayer = found;
                            warning->social = flowSocial;
                        }
                        // Hands the popup to the flow. Without this call the waiting state would
                        // stay set and Begin would refuse later presses.
                        opened(popup);
                    });
            });
            return;
        }
        case AccountLookup::Outcome::Inspect:
            OpenInspectPopup(foundId);
            return;
    }
}

void AccountLinkPanel::OpenInspectPopup(const std::string& playerId) {
    Platform::ObjectRef<AccountLinkPanel> self(this);
    _flow.Open([self, playerId](UI::PopupHandler& popups, UI::PopupHandler::PopupAction opened) {
        popups.OpenInspectPopup(
            playerId, UI::IInspectPopup::SourceInpect::AccountLink, {},
            [](bool, UI::GenericConfirmationPopup* popup) {
                if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            },
            [self, opened = std::move(opened)](UI::GenericConfirmationPopup* popup) {
                // If the panel has gone, the popup gets no parent or service from it, but opened
                // is still called.
                if (AccountLinkPanel* panel = self.Get()) panel->InspectPopupLoaded(popup);
                opened(popup);
            },
            0);
    });
}

// Gives the inspect popup this panel as its parent and the same service, so both work on one
// account type and id.
void AccountLinkPanel::InspectPopupLoaded(UI::GenericConfirmationPopup* popup) {
    if (auto* inspect = dynamic_cast<InspectPopup*>(popup)) {
        inspect->parentPopup = Platform::ObjectRef<UI::GenericConfirmationPopup>(this);
        inspect->social = social;
    }
}

// Answers links and unlinks alike; the id in the service's info tells them apart. The flow is
// ended first, so the early return below cannot leave it running.
void AccountLinkPanel::LinkAccountResult() {
    _flow.End();
    if (!social) return;
    const CVSocialAthenticationInfo& info = social->AthenticationInfo();
    // Comes before SetupLabels, which reads the ids back from the player. After an unlink the id
    // is empty, so the label returns to the login text.
    AccountLinkIds::Store(info.Type, info.Id);
    if (info.Type == AccountLinkType::Facebook) {
        FacebookManager& facebook = FacebookManager::Instance();
        // For example, {Facebook, ""} logs the manager out, while {Facebook, "42"} makes it log in
        // again.
        if (info.Id.empty()) {
            facebook.Logout();
        } else {
            // This login only refreshes the manager's id; the server has the link already.
            facebook.updateDatabase = false;
            // The flag is set back whether or not the login worked, as the result is ignored.
            facebook.Login([](bool) { FacebookManager::Instance().updateDatabase = true; });
        }
    }
    SetupLabels();
    GenericConfirmationPopup::Confirm();
}

void AccountLinkPanel::Cancel() {
    // A press during the popup's animation is ignored, so one cancel is not handled twice while it
    // plays.
    if (IsAnimating()) return;
    // An opener with a result callback closes the popup in it; closing here as well would close
    // whatever popup lies beneath once this one has gone.
    const bool openerCloses = static_cast<bool>(Callback);
    GenericConfirmationPopup::Cancel();
    if (!openerCloses) {
        if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
    }
    // At first start there is no player to return to, so cancelling leads on to the popup that
    // creates one.
    if (NewPlayer) {
        if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->OpenCreatePlayerPopup();
    }
}

// The title is a localization key, but the text is shown as given, which lets a device code pass
// through unchanged. The strings are resolved first and captured by value, so the opener depends
// on nothing in the panel.
void AccountLinkPanel::SimplePopup(const std::string& titleKey, const std::string& text) {
    const std::string title = Text::MainText(titleKey);
    const std::string button = Text::MainText("GenericOk");
    _flow.Open([title, text, button](UI::PopupHandler& popups, UI::PopupHandler::PopupAction opened) {
        popups.OpenSimplePopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                // Closing the popup is also what ends the flow, since the flow follows it until it
                // has gone.
                if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            },
            title, text, button, {}, std::move(opened));
    });
}

}  // namespace Corvane::Social

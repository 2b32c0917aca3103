#include "AccountLinkRoad.h"

#include <memory>
#include <string>

#include "Autopilot.h"
#include "RoadScripts.h"
#include "net/records/player/PlayerModel.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVSocial.h"
#include "social/inspect/InspectPopup.h"
#include "social/notifications/NotificationIcon.h"
#include "social/settings/AccountLinkDevicePanel.h"
#include "social/settings/AccountLinkPanel.h"
#include "social/settings/GameSettingsPopup.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The titles of the notices this part meets, as the text table and the inspection write them.
constexpr const char* CodeTitle = "Your device code";
constexpr const char* RestartTitle = "Restart Game";

Corvane::UI::GenericConfirmationPopup* AccountLinkTopPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr ? handler->CurrentPopup() : nullptr;
}

// The top popup, open and still, when it is a P.
template <class P>
P* AccountLinkTop() {
    auto* popup = dynamic_cast<P*>(AccountLinkTopPopup());
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

std::string TopTitle() {
    const auto* popup = AccountLinkTopPopup();
    return popup != nullptr && popup->PopupTitle ? popup->PopupTitle->PlainText() : std::string();
}

// What the part carries from stage to stage: the code the server made, the player it offered, and
// the second look-up's answer.
struct Move {
    std::string Code;
    std::string PlayerId;
    std::string PlayerName;
    bool Typed = false;
    bool HoldRestart = false;
    std::shared_ptr<Corvane::Social::CVSocial> Again;
    bool AgainAnswered = false;
    std::string AgainFound;
};

}  // namespace

void AccountLinkRoad::Add(Road& road) {
    auto move = std::make_shared<Move>();
    RoadStage hub = RoadScripts::Tap("back to the social hub for the account link", "SocialButton", 300,
                                     [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens");
    auto atHub = hub.Done;
    hub.Done = [atHub, logging = &road](std::string& waiting) {
        if (!atHub(waiting)) return false;
        // The guild badge: lit by a stored guild badge, or for a guild's leader by waiting join requests.
        const auto* badge = Platform::GameObject::Find("GuildBadge");
        const auto* icon = badge != nullptr ? badge->GetComponent<Corvane::Notifications::NotificationIcon>() : nullptr;
        const bool lit = icon != nullptr && icon->NotificationSprite && icon->NotificationSprite->Enabled() &&
                         icon->GetTransform()->LocalScale() != Platform::Vector3::zero;
        logging->Log().Line("guild", std::string("the hub's guild badge is ") + (icon == nullptr ? "absent" : lit ? "lit" : "dark"));
        return true;
    };
    road.Add(std::move(hub));
    road.Add(RoadScripts::Tap("open the settings for the account link", "GameSettingsButton", 300,
                              [] { return AccountLinkTop<Corvane::Social::Settings::GameSettingsPopup>() != nullptr; }, "the settings to open"));
    road.Add(RoadScripts::Tap("open the account link", "AccountLinkButton", 300,
                              [] { return AccountLinkTop<Corvane::Social::AccountLinkPanel>() != nullptr; }, "the account link to open"));

    // The code is read while its notice shows; the runner's player answers the notice.
    RoadStage generate = RoadScripts::Tap("make a device code", "GenerateCodeButton", 300,
                                          [move] {
                                              const auto* popup = AccountLinkTopPopup();
                                              if (move->Code.empty() && popup != nullptr && TopTitle() == CodeTitle &&
                                                  popup->PopupDescription) {
                                                  move->Code = popup->PopupDescription->PlainText();
                                              }
                                              return !move->Code.empty() && AccountLinkTop<Corvane::Social::AccountLinkPanel>() != nullptr;
                                          },
                                          "the code's notice to show and be answered");
    generate.ExpectedPopups = {CodeTitle};
    auto generated = generate.Done;
    generate.Done = [generated, logging = &road, move](std::string& waiting) {
        if (!generated(waiting)) return false;
        // The code is the server's random draw: the log masks it with the server's marks.
        logging->Log().Line("account", "the server made the code " + RoadLog::Server(move->Code) + " of " +
                                           std::to_string(move->Code.size()) + " letters");
        return true;
    };
    road.Add(std::move(generate));

    // From here the game plays on a second device, which enters the code.
    RoadStage enter = RoadScripts::Tap("a second device enters the code", "LinkDeviceButton", 600,
                                       [move] {
                                           if (auto* entry = AccountLinkTop<Corvane::Social::AccountLinkDevicePanel>(); entry != nullptr && !move->Typed) {
                                               if (auto* field = entry->CodeInput.Get()) {
                                                   field->Type(move->Code);
                                                   move->Typed = true;
                                               }
                                           }
                                           const auto* inspect = AccountLinkTop<Corvane::Social::InspectPopup>();
                                           if (inspect == nullptr || inspect->InspectedPlayer() == nullptr) return false;
                                           move->PlayerId = inspect->InspectedPlayer()->Id.value_or(std::string());
                                           move->PlayerName = inspect->PlayerNameLabel ? inspect->PlayerNameLabel->PlainText() : std::string();
                                           return true;
                                       },
                                       "the code to be typed, confirmed and its player shown");
    // The entry's title is empty; the runner's player confirms it once the code is typed.
    enter.ExpectedPopups = {""};
    auto enterBegin = enter.Begin;
    enter.Begin = [enterBegin] {
        Corvane::Players::PlayerHandler::SetUniqueDeviceId(SecondDevice);
        return enterBegin ? enterBegin() : std::string();
    };
    auto entered = enter.Done;
    enter.Done = [entered, logging = &road, move](std::string& waiting) {
        if (!entered(waiting)) return false;
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        const std::string own = handler != nullptr && handler->Player ? handler->Player->Id : std::string();
        if (move->PlayerId.empty() || move->PlayerId != own) {
            logging->Fail("the code offered the player '" + move->PlayerId + "', not the one that made it");
            return false;
        }
        logging->Log().Line("account", "on the second device the code finds " + move->PlayerName);
        return true;
    };
    road.Add(std::move(enter));

    // The restart notice is held open while the code is tried again: its answer quits the game.
    RoadStage import = RoadScripts::TapFound(
        "import the player", "ImportButton",
        []() -> Platform::GameObject* {
            auto* inspect = AccountLinkTop<Corvane::Social::InspectPopup>();
            return inspect != nullptr ? inspect->ImportButton.Get() : nullptr;
        },
        600, [] { return TopTitle() == RestartTitle; }, "\"transfer_account\" to be answered and the restart notice to show");
    auto importBegin = import.Begin;
    import.Begin = [importBegin, move] {
        move->HoldRestart = true;
        Autopilot::Holds = [move](const std::string& title) { return move->HoldRestart && title == RestartTitle; };
        return importBegin ? importBegin() : std::string();
    };
    auto imported = import.Done;
    import.Done = [imported, logging = &road](std::string& waiting) {
        if (!imported(waiting)) return false;
        logging->Log().Line("account", std::string("the import succeeded: the notice says '") + RestartTitle + "'");
        return true;
    };
    road.Add(std::move(import));

    // A second import with the same code: its look-up, as the device's entry sends it, must find
    // nobody, so no import button ever shows.
    RoadStage again;
    again.Name = "the code is entered a second time";
    again.FrameBudget = 300;
    again.Begin = [move] {
        move->Again = std::make_shared<Corvane::Social::CVSocial>();
        // The answer lands in the shared state, which lives as long as either side needs it.
        move->Again->RetrievePlayerByCode(move->Code, [move](const std::shared_ptr<POCO::PlayerModel>& found) {
            move->AgainAnswered = true;
            move->AgainFound = found && found->Id ? *found->Id : std::string();
        });
        return std::string();
    };
    again.Done = [move, logging = &road](std::string& waiting) {
        waiting = "\"retrieve_account_player\" to be answered";
        if (!move->AgainAnswered) return false;
        if (!move->AgainFound.empty()) {
            logging->Fail("the spent code still offers the player '" + move->AgainFound + "'");
            return false;
        }
        logging->Log().Line("account", "the code entered a second time finds no player: the second import is refused");
        move->HoldRestart = false;
        return true;
    };
    road.Add(std::move(again));

    RoadStage restart;
    restart.Name = "answer the restart notice";
    restart.FrameBudget = 300;
    restart.ExpectedPopups = {RestartTitle};
    restart.Done = [](std::string& waiting) {
        waiting = "the restart notice to be answered and the game to quit";
        if (!Platform::Application::QuitRequested()) return false;
        Autopilot::Holds = nullptr;
        return true;
    };
    road.Add(std::move(restart));
}

/*
 * Takes a player from SDK start to a linked account with imported friends, as a chain of
 * asynchronous steps: Initialize, Login, GetFacebookId, UpdateFacebookId, GetFacebookFriends,
 * AddFacebookFriends. Each step starts the next from its callback and hands on one shared
 * completion, so the caller hears a single result for the whole chain. The overloads taking a
 * callback open a new operation, while those taking a completion continue a running one. All steps
 * share the stored social id, and a path that ends early must report the completion itself.
 */
#include "player/platform/FacebookManager.h"

#include "player/PlayerTexts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/util/TextFormat.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/log/LogSink.h"
#include "platform/services/SocialNetwork.h"
#include "player/IPlayerPopups.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/FriendModelExtensionMethods.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/DDNAHelper.h"

namespace Corvane::Social {
namespace {

using Assets::Scripts::Service::PlayerService;
using Network::Service::BusinessErrors;
using Network::Service::CVAnalyticsEventType;
using Network::Service::RequestServices;
using Platform::SocialNetwork;

// The overlay is optional, so both helpers do nothing when none is installed. A step that shows it
// must hide it on each way out, including the callback's error paths.
void ShowOverlay() {
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Show();
}

void HideOverlay() {
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Hide();
}

// Counts one occurrence under the shared category; TextEvent sends a text value under the same
// category instead, for steps with several outcomes.
void Event(const char* key) {
    Analytics::CVAnalytics::CustomEvent("Facebook - General", key, 1.0f, CVAnalyticsEventType::Design, true);
}

void TextEvent(const char* key, const char* value) {
    Analytics::CVAnalytics::CustomEvent("Facebook - General", key, value, CVAnalyticsEventType::Design, true);
}

// The "id" of a graph answer; none when the answer is no object or has none.
std::optional<std::string> IdOf(const SocialNetwork::QueryResult& result) {
    // The final false turns parse exceptions off: malformed text gives a discarded value, which is
    // not an object and so ends as "no id" on the next line.
    const auto json = nlohmann::json::parse(result.ResultJson, nullptr, false);
    if (!json.is_object() || !json.contains("id")) return std::nullopt;
    const auto& id = json["id"];
    if (id.is_string()) return id.get<std::string>();
    // Ids are compared as text throughout, so a numeric answer such as {"id":42} becomes "42" and
    // matches a stored "42". A fraction, null or nested value counts as no id.
    if (id.is_number_integer()) return std::to_string(id.get<long long>());
    return std::nullopt;
}

}  // namespace

FacebookManager& FacebookManager::Instance() {
    // SDK callbacks below capture a bare this, which relies on this object living until the
    // program ends. Release resets its contents and does not destroy it.
    static FacebookManager instance;
    return instance;
}

void FacebookManager::Release() {
    FacebookManager& manager = Instance();
    manager.OnLogin.Clear();
    manager.OnLogout.Clear();
    manager._facebookId.clear();
    manager.updateDatabase = true;
    // Only the record of the operation is dropped. A callback that still holds the completion can
    // report through it later.
    manager._inProgress.reset();
}

void FacebookManager::SetFacebookId(std::string id) {
    // The id is stored before either event is raised, so a listener that asks for FacebookId()
    // gets the new value.
    _facebookId = std::move(id);
    if (_facebookId.empty()) {
        OnLogout.Call();
    } else {
        OnLogin.Call();
    }
}

// The title and text are keys looked up in PlayerTexts, unlike ConfirmPopup, which takes a
// finished title and text and only its button labels as keys.
void FacebookManager::SimplePopup(const char* title, const char* text, std::function<void()> closed) {
    int opened = 0;
    if (RequestServices::Popups != nullptr) {
        // The id stays 0 when no popup service is installed or the popup was refused, and the
        // check at the end then runs closed directly. Callers can thus put their completion report
        // into closed and rely on it either way.
        opened = RequestServices::Popups->OpenSimplePopup(
            [closed](bool, int popupId) {
                if (closed) closed();
                if (RequestServices::Popups != nullptr) RequestServices::Popups->ClosePopup(popupId);
            },
            Players::PlayerTexts::Main(title), Players::PlayerTexts::Main(text), Players::PlayerTexts::Main("GenericOk"), "", false, true);
    }
    // A popup the interface refused still ends the operation.
    if (opened == 0 && closed) closed();
}

void FacebookManager::ConfirmPopup(const std::string& title, const std::string& text, const char* confirmKey,
                                   const char* cancelKey, std::function<void(bool)> answered) {
    int opened = 0;
    if (Players::IPlayerPopups* popups = Players::IPlayerPopups::Current) {
        // The popup service is looked up again inside the answer, since it may have been replaced
        // or removed while the question was open.
        opened = popups->OpenConfirmPopup(
            [answered](bool confirmed, int popupId) {
                if (Players::IPlayerPopups::Current != nullptr) Players::IPlayerPopups::Current->ClosePopup(popupId);
                if (answered) answered(confirmed);
            },
            title, text, confirmKey, cancelKey);
    }
    // No question could be asked, so the answer is no. For an account switch this means that the
    // held id is never replaced without the player's consent.
    if (opened == 0 && answered) answered(false);
}

// Needs a non-empty _facebookId, because it forms the query path; UpdateFacebookId checks that
// before coming here. The new id is copied into the callbacks, as the caller's string is gone by
// the time they run.
void FacebookManager::AskToSwitchAccount(const std::string& id, CompletionPtr completion) {
    // The question names the social user the account holds now, when the network can tell.
    SocialNetwork::GraphQuery("/" + _facebookId + "?fields=name", [this, id, completion](const SocialNetwork::QueryResult& result) {
        std::optional<std::string> name;
        // A failed query or an answer without a text name is not an error here: the question is
        // still asked, with the wording that has no name in it.
        if (result.Error.empty()) {
            const auto json = nlohmann::json::parse(result.ResultJson, nullptr, false);
            if (json.is_object() && json.contains("name") && json["name"].is_string()) name = json["name"].get<std::string>();
        }
        const std::string text = name ? Util::TextFormat::Format(Players::PlayerTexts::Main("FacebookConectionErrorDescriptionName"), {*name})
                                      : Players::PlayerTexts::Main("FacebookConectionErrorDescription");
        ConfirmPopup(Players::PlayerTexts::Main("FacebookConectionButton"), text, "GenericConfirm", "GenericCancel",
                     [this, id, completion](bool confirmed) {
                         if (!confirmed) {
                             // After a no, the device session belongs to a social user the account
                             // does not hold, so it is ended. The stored id and the server link
                             // stay as they were.
                             SocialNetwork::LogOut();
                             completion->Report(false);
                             return;
                         }
                         TextEvent("UpdateFacebookId", "SwitchedAccountFacebookIdForNewOne");
                         // Passing true skips the check for a differing id. With false the old id
                         // would still be found stored and the same question would come up again.
                         UpdateFacebookId(id, [completion](bool switched) { completion->Report(switched); }, true);
                     });
    });
}

FacebookManager::CompletionPtr FacebookManager::Begin(OperationCallback callback) {
    auto completion = std::make_shared<Completion>(std::move(callback));
    // Only a weak reference is kept; the pending callbacks own the completion. If they are all
    // dropped without reporting, it expires and the operation counts as over. A newer operation
    // replaces the record, but the older one still reports to its own caller.
    _inProgress = completion;
    return completion;
}

bool FacebookManager::OperationInProgress() const {
    const auto current = _inProgress.lock();
    return current != nullptr && !current->Reported();
}

void FacebookManager::OnApplicationPause(bool pauseStatus) {
    // AutoInitialization begins an operation of its own, which would replace the record of the one
    // running, for example a login that sent the game to the background. Hence it waits until
    // nothing is under way.
    if (pauseStatus || OperationInProgress()) return;
    AutoInitialization([](bool) {});
}

void FacebookManager::AutoInitialization(OperationCallback callback) {
    auto completion = Begin(std::move(callback));
    // With the SDK already up, only the app activation is repeated. The stored id is not seeded
    // again, so no login or logout event is raised on this path.
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
        completion->Report(false);
        return;
    }
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Seeding comes before Init because the callback compares the device's social user with this
    // id. Without a player the id is empty and OnLogout is raised.
    SetFacebookId(player != nullptr ? player->FacebookId : std::string());
    Platform::Debug::Log("Facebook AutoInitialization Called");
    SocialNetwork::Init([this, completion] {
        SocialNetwork::ActivateApp();
        if (!SocialNetwork::IsInitialized() || !SocialNetwork::IsLoggedIn()) {
            completion->Report(false);
            return;
        }
        SocialNetwork::GraphQuery("/me?fields=id", [this, completion](const SocialNetwork::QueryResult& result) {
            if (!result.Error.empty()) {
                completion->Report(false);
                return;
            }
            // The device is logged in as another social user than the player's: log it out and keep
            // the player's own id.
            if (IdOf(result).value_or(std::string()) != _facebookId) SocialNetwork::LogOut();
            // True means that the query was answered, not that the session was kept. With a stored
            // id of "11" and a device user "22" the session is logged out and true is still
            // reported.
            completion->Report(true);
        });
    });
}

// With logIn false the result only tells whether the SDK is ready; with logIn true it is the
// result of the whole login chain, since the same completion goes on into Login.
void FacebookManager::Initialize(OperationCallback operationCallback, bool logIn) {
    Platform::Debug::Log("Facebook Initialize");
    auto completion = Begin(std::move(operationCallback));
    if (SocialNetwork::IsInitialized()) {
        if (logIn) {
            Login(completion);
        } else {
            completion->Report(true);
        }
        return;
    }
    ShowOverlay();
    SocialNetwork::Init([this, completion, logIn] {
        HideOverlay();
        if (!logIn) {
            completion->Report(SocialNetwork::IsInitialized());
            return;
        }
        Event("Initialize");
        Login(completion);
    });
}

void FacebookManager::Login(OperationCallback operationCallback) {
    Login(Begin(std::move(operationCallback)));
}

void FacebookManager::Login(CompletionPtr completion) {
    Platform::Debug::Log("Facebook Login");
    // An existing session skips the permission dialog and goes straight to reading the id, so a
    // repeated login does not ask the player again.
    if (SocialNetwork::IsLoggedIn()) {
        GetFacebookId(completion);
        return;
    }
    ShowOverlay();
    SocialNetwork::LogInWithReadPermissions({"public_profile"}, [this, completion](const SocialNetwork::LoginResult& r) {
        HideOverlay();
        if (!r.Error.empty()) {
            // The report waits until the player has closed the message, so the operation stays in
            // progress while it is on screen.
            SimplePopup("FacebookLoginError", "FacebookLoginErrorDescription", [completion] { completion->Report(false); });
            return;
        }
        if (r.Cancelled) {
            SimplePopup("FacebookLoginCancelled", "FacebookLoginTryAgain", [completion] { completion->Report(false); });
            return;
        }
        Event("Login");
        GetFacebookId(completion);
    });
}

void FacebookManager::GetFacebookId(OperationCallback operationCallback) {
    GetFacebookId(Begin(std::move(operationCallback)));
}

void FacebookManager::GetFacebookId(CompletionPtr completion) {
    Platform::Debug::Log("GetFacebookId");
    ShowOverlay();
    SocialNetwork::GraphQuery("/me?fields=id", [this, completion](const SocialNetwork::QueryResult& result) {
        HideOverlay();
        // A failed query and an answer without a usable id are treated alike: both end in the same
        // message and a false result.
        const auto id = result.Error.empty() ? IdOf(result) : std::nullopt;
        if (!id) {
            SimplePopup("FacebookGenericError", "FacebookGenericErrorDescription", [completion] { completion->Report(false); });
            return;
        }
        Event("GetFacebookId");
        // In local-only mode the chain ends here: the server is not told, the player's model is
        // unchanged and no friends are read.
        if (!updateDatabase) {
            SetFacebookId(*id);
            completion->Report(true);
            return;
        }
        const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (player == nullptr || player->Id.empty()) {
            completion->Report(false);
            return;
        }
        // UpdateFacebookId wraps this lambda in a completion of its own, so the outer one remains
        // the operation in progress. The friends are read only after the link succeeded, and the
        // outer result is then that of the import: a false can follow an id that is already
        // linked.
        UpdateFacebookId(
            *id,
            [this, completion](bool linked) {
                if (!linked) {
                    completion->Report(false);
                    return;
                }
                GetFacebookFriends(completion);
            },
            false);
    });
}

void FacebookManager::GetFacebookFriends(OperationCallback operationCallback) {
    GetFacebookFriends(Begin(std::move(operationCallback)));
}

void FacebookManager::GetFacebookFriends(CompletionPtr completion) {
    Platform::Debug::Log("GetFacebookFriends");
    ShowOverlay();
    SocialNetwork::GraphQuery("/me/friends?fields=id", [this, completion](const SocialNetwork::QueryResult& result) {
        Platform::Debug::Log("GetFacebookFriendsCallback");
        HideOverlay();
        // A query error is turned into a null value and malformed text into a discarded one.
        // Neither is an object, so both fall through to the retry question below.
        const auto json = result.Error.empty() ? nlohmann::json::parse(result.ResultJson, nullptr, false)
                                               : nlohmann::json();
        if (json.is_object()) {
            Event("GetFacebookFriends");
            const auto data = json.find("data");
            // An object without "data" passes on a null value, which AddFacebookFriends rejects as
            // not being a list. That case reports false without offering a retry.
            AddFacebookFriends(data != json.end() ? *data : nlohmann::json(), completion);
            return;
        }
        int opened = 0;
        if (Players::IPlayerPopups* popups = Players::IPlayerPopups::Current) {
            opened = popups->OpenConfirmPopup(
                [this, completion](bool again, int popupId) {
                    if (Players::IPlayerPopups::Current != nullptr) Players::IPlayerPopups::Current->ClosePopup(popupId);
                    if (again) {
                        // The retry carries the same completion, so the caller hears nothing of
                        // the failed attempts, only the final outcome.
                        GetFacebookFriends(completion);
                    } else {
                        completion->Report(false);
                    }
                },
                Players::PlayerTexts::Main("FacebookGenericError"), Players::PlayerTexts::Main("FacebookGenericErrorDescription"), "GenericYes",
                "GenericNo");
        }
        if (opened == 0) completion->Report(false);
    });
}

void FacebookManager::AddFacebookFriends(const nlohmann::json& dataResults, CompletionPtr completion) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Without a list (or a player to hold the friends) there is nothing to import, and the caller
    // still hears that the import did not happen.
    if (!dataResults.is_array() || player == nullptr) {
        completion->Report(false);
        return;
    }
    // Shown only after the early return above, which therefore has nothing to hide.
    ShowOverlay();
    std::vector<std::string> ids;
    for (const auto& entry : dataResults) {
        if (!entry.is_object() || !entry.contains("id")) continue;
        const auto& value = entry["id"];
        // The social ids of the friends are not written to the log.
        const std::string id = value.is_string() ? value.get<std::string>() : value.dump();
        // Leaves out people who are already friends: for ids "7" and "9", with a friend whose
        // FacebookId is "7", only "9" is sent. The f && test skips empty entries in the friend
        // list.
        const bool known = std::any_of(player->Friends.begin(), player->Friends.end(),
                                       [&](const auto& f) { return f && f->FacebookId == id; });
        if (!known) ids.push_back(id);
    }
    // Nobody new is a success, not a failure. No request goes out, so the overlay has to be taken
    // down here.
    if (ids.empty()) {
        completion->Report(true);
        HideOverlay();
        return;
    }
    PlayerService::Instance()->AddFacebookFriends(
        player->Id, ids,
        [completion](const std::shared_ptr<POCO::PlayerModelList>& answer) {
            // The player is fetched anew instead of using the pointer from above, which may no
            // longer be the current one when the answer arrives.
            if (Players::Player* loaded = Players::PlayerHandler::CurrentPlayer(); loaded != nullptr && answer && answer->Players) {
                for (const auto& record : *answer->Players) {
                    if (!record) continue;
                    const std::string id = record->Id.value_or("");
                    // A new friend must not remain listed as a pending request. The id list
                    // decides whether there is anything to remove; the entity is then searched by
                    // its own id, so the two lists need not have the same order.
                    const auto leave = [&](std::vector<std::string>& requestIds,
                                           std::vector<std::shared_ptr<Players::Friend>>& entities) {
                        const auto at = std::find(requestIds.begin(), requestIds.end(), id);
                        if (at == requestIds.end()) return;
                        requestIds.erase(at);
                        const auto entity = std::find_if(entities.begin(), entities.end(),
                                                         [&](const auto& f) { return f && f->Id == id; });
                        if (entity != entities.end()) entities.erase(entity);
                    };
                    leave(loaded->FriendsRequestReceived, loaded->FriendsRequestReceivedEntities);
                    leave(loaded->FriendsRequestSent, loaded->FriendsRequestSentEntities);
                    auto added = Players::FriendModelExtensionMethods::GetFriend(record);
                    const int index = loaded->GetFriendIndexByPlayerId(id);
                    // A player who is already a friend has the entry replaced in place. This
                    // avoids a second entry and leaves FriendIds and the friend analytics
                    // untouched.
                    if (index >= 0) {
                        loaded->Friends[static_cast<std::size_t>(index)] = std::move(added);
                        continue;
                    }
                    Analytics::CVAnalytics::CustomEvent("Friends - General", "AddedFromFacebook", 1.0f,
                                                        CVAnalyticsEventType::Design, true);
                    Analytics::CVAnalytics::CustomEvent("Friends - General", "AddedSource", "Facebook",
                                                        CVAnalyticsEventType::Design, true);
                    Analytics::DDNAHelper::FriendRequest(Analytics::DDNAFriendRequestStatus::Accepted,
                                                         Analytics::DDNAFriendAddedSource::Facebook);
                    // Friends and FriendIds grow together; adding to only one would make the two
                    // lists disagree.
                    loaded->Friends.push_back(std::move(added));
                    loaded->FriendIds.push_back(id);
                }
            }
            completion->Report(true);
            HideOverlay();
        },
        true);
}

void FacebookManager::UpdateFacebookId(std::optional<std::string> facebookId, OperationCallback callback,
                                       bool ignoreVerifications) {
    Platform::Debug::Log("UpdateFacebookId");
    // This completion is not made through Begin, so an update inside a login does not displace the
    // login as the operation in progress.
    auto completion = std::make_shared<Completion>(std::move(callback));
    const std::string id = facebookId.value_or(std::string());
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) {
        completion->Report(false);
        return;
    }
    // Only a stored id that differs from the new one leads to the question. Held "11" and new "22"
    // asks; nothing held, or "11" again, goes straight to the server.
    if (!ignoreVerifications && !_facebookId.empty() && _facebookId != id) {
        TextEvent("UpdateFacebookId", "AccountAlreadyHasFacebookId");
        AskToSwitchAccount(id, completion);
        return;
    }
    // An unlink sends no id at all, not an empty one.
    PlayerService::Instance()->UpdateFacebookId(
        player->Id, facebookId,
        [this, id, completion] {
            TextEvent("UpdateFacebookId", "Success");
            // Must come before SetFacebookId: the flag tells whether an id was held earlier, and
            // reading it afterwards would describe the new id.
            Analytics::DDNAHelper::UpdateFacebookAccount(Analytics::DDNAUpdateFacebookIdResult::Success,
                                                         !_facebookId.empty());
            // For an unlink id is empty, so this raises OnLogout; for a link it raises OnLogin.
            // The event is raised before the player's model gets the id on the next line, so
            // listeners should read the id from the manager.
            SetFacebookId(id);
            if (Players::Player* loaded = Players::PlayerHandler::CurrentPlayer()) loaded->FacebookId = id;
            completion->Report(true);
        },
        [this, completion](BusinessErrors error) {
            // Other business errors go to the shared error popup, if there is one. The stored id
            // and the model change only in the success callback, so here they keep their old
            // values.
            if (error != BusinessErrors::FacebookAccountAlreadyLinked) {
                if (RequestServices::ErrorPopups != nullptr) RequestServices::ErrorPopups->ShowBusinessErrorPopupAndQuit(error);
                completion->Report(false);
                return;
            }
            TextEvent("UpdateFacebookId", "AnotherAccountAlreadyHasFacebookId");
            Analytics::DDNAHelper::UpdateFacebookAccount(
                Analytics::DDNAUpdateFacebookIdResult::AnotherAccountAlreadyHasFacebookId, !_facebookId.empty());
            // Another account owns this social user: whatever the player answers, this account stays
            // without it.
            ConfirmPopup(Players::PlayerTexts::Main("FacebookAlreadyAssociatedTitle"),
                         Players::PlayerTexts::Main("FacebookAlreadyAssociatedDescription"), "GenericYes", "GenericNo",
                         [this, completion](bool yes) {
                             // Both answers end the same way and differ only in the message. The
                             // logout sits in the closing callback, which SimplePopup also runs
                             // when it could not open, so the session is ended either way.
                             SimplePopup("FacebookOperationFailed",
                                         yes ? "FacebookOperationFailedMultipleAccounts" : "FacebookOperationFailedNotAssociated",
                                         [completion] {
                                             SocialNetwork::LogOut();
                                             completion->Report(false);
                                         });
                         });
        },
        true);
}

void FacebookManager::Logout(OperationCallback callback) {
    Event("Logout");
    Analytics::DDNAHelper::FacebookLogout();
    SocialNetwork::LogOut();
    // An unlink has the empty id, which differs from any held one, so without true the player
    // would be asked about switching accounts. The network session is already closed by now,
    // whatever the server answers.
    UpdateFacebookId(std::nullopt, std::move(callback), true);
}

// Ends only the device's network session: the stored id, the server link and the player's model
// stay, and no event is sent.
void FacebookManager::Logout() {
    if (SocialNetwork::IsInitialized() && SocialNetwork::IsLoggedIn()) SocialNetwork::LogOut();
}

void FacebookManager::AppInvite(OperationCallback callback) {
    // Answers at once without beginning an operation, so OperationInProgress is unaffected. An
    // empty callback is accepted.
    if (callback) callback(false);
}

}  // namespace Corvane::Social

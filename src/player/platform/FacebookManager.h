#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/collections/Callback.h"

namespace Corvane::Social {

// The game's one gateway to the social network: initialise the SDK, log the player in, read the
// social user id and link it to the player's account on the server, and log out. Every operation
// reports to its own callback exactly once, whatever the SDK or the server answer (a popup that
// cannot open, a refused link, a cancelled login included), so a second operation never silences
// the first. The social user id is never written to the log. Main thread only.
class FacebookManager {
public:
    using OperationCallback = std::function<void(bool succeeded)>;

    // The one manager, made on first use and kept for the run (SDK callbacks may reach it at any
    // time). Release empties it for the next test.
    static FacebookManager& Instance();
    static void Release();

    const std::string& FacebookId() const { return _facebookId; }
    // Raises OnLogout for an empty id, OnLogin otherwise, on every set.
    void SetFacebookId(std::string id);

    Callback<> OnLogin{1, false};
    Callback<> OnLogout{1, false};
    // A login links the id on the server when set; otherwise it only keeps the id here.
    bool updateDatabase = true;

    // After a player load: seeds the id from the player and initialises the SDK quietly. Reports
    // false when the SDK was already initialised or nobody is logged in.
    void AutoInitialization(OperationCallback callback);
    void Initialize(OperationCallback operationCallback, bool logIn);
    void Login(OperationCallback operationCallback);
    void GetFacebookId(OperationCallback operationCallback);
    // Links (or, with no id, unlinks) the social id to the player on the server.
    void UpdateFacebookId(std::optional<std::string> facebookId, OperationCallback callback, bool ignoreVerifications);
    void Logout(OperationCallback callback);
    void Logout();
    // Reads the player's social network friends and makes those not yet friends game friends
    // through the server; reports true once the friends are in the model.
    void GetFacebookFriends(OperationCallback operationCallback);
    // Invitations are not offered: reports false.
    void AppInvite(OperationCallback callback);
    // Back from the background with nothing under way: the quiet initialisation runs again.
    void OnApplicationPause(bool pauseStatus);
    // Whether the last operation begun has not reported yet (one that can no longer report is over).
    bool OperationInProgress() const;

private:
    // One operation's completion: called at most once.
    class Completion {
    public:
        explicit Completion(OperationCallback callback) : callback_(std::move(callback)) {}
        void Report(bool succeeded) {
            reported_ = true;
            auto callback = std::exchange(callback_, nullptr);
            if (callback) callback(succeeded);
        }

        bool Reported() const { return reported_; }

    private:
        OperationCallback callback_;
        bool reported_ = false;
    };
    using CompletionPtr = std::shared_ptr<Completion>;

    // A new operation's completion, remembered as the one in progress.
    CompletionPtr Begin(OperationCallback callback);
    void Login(CompletionPtr completion);
    void GetFacebookId(CompletionPtr completion);
    void GetFacebookFriends(CompletionPtr completion);
    void AddFacebookFriends(const nlohmann::json& dataResults, CompletionPtr completion);
    void SimplePopup(const char* title, const char* text, std::function<void()> closed);
    // A yes/no question through the player's popups, closed before its answer is acted on; a popup
    // the interface refused answers no.
    void ConfirmPopup(const std::string& title, const std::string& text, const char* confirmKey, const char* cancelKey,
                      std::function<void(bool)> answered);
    // The account holds another social user's id: the player is asked whether to switch it to `id`.
    void AskToSwitchAccount(const std::string& id, CompletionPtr completion);

    std::string _facebookId;
    std::weak_ptr<Completion> _inProgress;
};

}  // namespace Corvane::Social

#include "platform/services/SocialNetwork.h"

#include <deque>
#include <utility>

namespace Platform {
namespace {

struct Record {
    bool Initialized = false;
    bool LoggedIn = false;
    std::optional<bool> InitAnswer;
    std::deque<std::function<void()>> Inits;
    std::deque<std::function<void(const SocialNetwork::LoginResult&)>> Logins;
    std::deque<std::function<void(const SocialNetwork::FriendsResult&)>> Friends;
    std::vector<SocialNetwork::AppEvent> Events;
    std::deque<std::function<void(const SocialNetwork::QueryResult&)>> QueryWaits;
    std::vector<std::string> Queries;
    int ActivateCalls = 0;
    int InitCalls = 0, LoginCalls = 0, LogOutCalls = 0, FriendsCalls = 0;
};

Record& State() {
    static Record record;
    return record;
}

// Takes the oldest waiting callback out before calling it, so a callback may ask again.
template <class Queue>
auto TakeFront(Queue& queue) {
    auto front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

void SocialNetwork::Init(std::function<void()> completed) {
    ++State().InitCalls;
    if (State().InitAnswer) {
        State().Initialized = *State().InitAnswer;
        if (completed) completed();
        return;
    }
    State().Inits.push_back(std::move(completed));
}

bool SocialNetwork::IsInitialized() { return State().Initialized; }

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string>, std::function<void(const LoginResult&)> completed) {
    ++State().LoginCalls;
    State().Logins.push_back(std::move(completed));
}

bool SocialNetwork::IsLoggedIn() { return State().LoggedIn; }

void SocialNetwork::LogOut() {
    ++State().LogOutCalls;
    State().LoggedIn = false;
}

void SocialNetwork::RequestFriends(std::function<void(const FriendsResult&)> completed) {
    ++State().FriendsCalls;
    State().Friends.push_back(std::move(completed));
}

void SocialNetwork::ActivateApp() { ++State().ActivateCalls; }

void SocialNetwork::GraphQuery(std::string path, std::function<void(const QueryResult&)> completed) {
    State().Queries.push_back(std::move(path));
    State().QueryWaits.push_back(std::move(completed));
}

bool SocialNetwork::CompleteQuery(const QueryResult& result) {
    if (State().QueryWaits.empty()) return false;
    auto completed = TakeFront(State().QueryWaits);
    if (completed) completed(result);
    return true;
}

void SocialNetwork::SetLoggedIn(bool loggedIn) { State().LoggedIn = loggedIn; }
int SocialNetwork::ActivateCalls() { return State().ActivateCalls; }
const std::vector<std::string>& SocialNetwork::Queries() { return State().Queries; }

void SocialNetwork::LogAppEvent(std::string name, std::optional<float> valueToSum, std::string key,
                                std::string parameter) {
    State().Events.push_back({std::move(name), valueToSum, std::move(key), std::move(parameter)});
}

bool SocialNetwork::CompleteInit(bool initialized) {
    if (State().Inits.empty()) return false;
    State().Initialized = initialized;
    auto completed = TakeFront(State().Inits);
    if (completed) completed();
    return true;
}

bool SocialNetwork::CompleteLogin(const LoginResult& result) {
    if (State().Logins.empty()) return false;
    State().LoggedIn = result.Success;
    auto completed = TakeFront(State().Logins);
    if (completed) completed(result);
    return true;
}

bool SocialNetwork::CompleteFriends(const FriendsResult& result) {
    if (State().Friends.empty()) return false;
    auto completed = TakeFront(State().Friends);
    if (completed) completed(result);
    return true;
}

void SocialNetwork::AnswerInitAtOnce(bool initialized) { State().InitAnswer = initialized; }

int SocialNetwork::InitCalls() { return State().InitCalls; }
int SocialNetwork::LoginCalls() { return State().LoginCalls; }
int SocialNetwork::LogOutCalls() { return State().LogOutCalls; }
int SocialNetwork::FriendsCalls() { return State().FriendsCalls; }
std::size_t SocialNetwork::WaitingInits() { return State().Inits.size(); }
std::size_t SocialNetwork::WaitingLogins() { return State().Logins.size(); }
const std::vector<SocialNetwork::AppEvent>& SocialNetwork::AppEvents() { return State().Events; }

void SocialNetwork::Release() { State() = Record{}; }

}  // namespace Platform

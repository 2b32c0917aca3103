/*
 * Holds requests to the social network as queued callbacks in one process-wide record until they
 * are answered. Init, LogInWithReadPermissions, RequestFriends and GraphQuery each count or record
 * the call and append its callback to a queue of their own. The matching Complete... method takes
 * the oldest callback from that queue, updates the flags where needed and runs it. Init alone can
 * skip the wait, when an answer has been set beforehand.
 */
#include "platform/services/SocialNetwork.h"

#include <deque>
#include <utility>

namespace Platform {
namespace {

struct SocialRecord {
    bool Initialized = false;
    bool LoggedIn = false;
    // Without a value, Init waits for CompleteInit; with one, that value answers each Init at
    // once.
    std::optional<bool> InitAnswer;
    std::deque<std::function<void()>> Inits;
    std::deque<std::function<void(const SocialNetwork::LoginResult&)>> Logins;
    std::deque<std::function<void(const SocialNetwork::FriendsResult&)>> Friends;
    std::vector<SocialNetwork::AppEvent> Events;
    std::deque<std::function<void(const SocialNetwork::QueryResult&)>> QueryWaits;
    // Keeps the paths after their queries are answered, unlike QueryWaits: after two queries and
    // one answer the sizes are 2 and 1.
    std::vector<std::string> Queries;
    int ActivateCalls = 0;
    int InitCalls = 0, LoginCalls = 0, LogOutCalls = 0, FriendsCalls = 0;
};

SocialRecord& SocialState() {
    static SocialRecord record;
    return record;
}

// Takes the oldest waiting callback out before calling it, so a callback may ask again.
template <class Queue>
auto TakeFront(Queue& queue) {
    // The queue must not be empty, as front() on an empty deque is undefined; the callers check
    // this first.
    auto front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

void SocialNetwork::Init(std::function<void()> completed) {
    ++SocialState().InitCalls;
    if (SocialState().InitAnswer) {
        // Set before the callback runs, so that the callback already sees the result through
        // IsInitialized.
        SocialState().Initialized = *SocialState().InitAnswer;
        if (completed) completed();
        return;
    }
    // An empty callback is queued as well, so it still takes its turn and uses up one answer.
    SocialState().Inits.push_back(std::move(completed));
}

bool SocialNetwork::IsInitialized() { return SocialState().Initialized; }

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string>, std::function<void(const LoginResult&)> completed) {
    ++SocialState().LoginCalls;
    SocialState().Logins.push_back(std::move(completed));
}

bool SocialNetwork::IsLoggedIn() { return SocialState().LoggedIn; }

// Logins still waiting stay queued, and a successful answer to one of them sets the flag again.
void SocialNetwork::LogOut() {
    ++SocialState().LogOutCalls;
    SocialState().LoggedIn = false;
}

void SocialNetwork::RequestFriends(std::function<void(const FriendsResult&)> completed) {
    ++SocialState().FriendsCalls;
    SocialState().Friends.push_back(std::move(completed));
}

void SocialNetwork::ActivateApp() { ++SocialState().ActivateCalls; }

void SocialNetwork::GraphQuery(std::string path, std::function<void(const QueryResult&)> completed) {
    SocialState().Queries.push_back(std::move(path));
    SocialState().QueryWaits.push_back(std::move(completed));
}

bool SocialNetwork::CompleteQuery(const QueryResult& result) {
    if (SocialState().QueryWaits.empty()) return false;
    auto completed = TakeFront(SocialState().QueryWaits);
    if (completed) completed(result);
    return true;
}

void SocialNetwork::SetLoggedIn(bool loggedIn) { SocialState().LoggedIn = loggedIn; }
int SocialNetwork::ActivateCalls() { return SocialState().ActivateCalls; }
const std::vector<std::string>& SocialNetwork::Queries() { return SocialState().Queries; }

void SocialNetwork::LogAppEvent(std::string name, std::optional<float> valueToSum, std::string key,
                                std::string parameter) {
    SocialState().Events.push_back({std::move(name), valueToSum, std::move(key), std::move(parameter)});
}

bool SocialNetwork::CompleteInit(bool initialized) {
    if (SocialState().Inits.empty()) return false;
    SocialState().Initialized = initialized;
    auto completed = TakeFront(SocialState().Inits);
    if (completed) completed();
    return true;
}

bool SocialNetwork::CompleteLogin(const LoginResult& result) {
    if (SocialState().Logins.empty()) return false;
    // An answer without success also clears the flag of a user who was logged in before.
    SocialState().LoggedIn = result.Success;
    auto completed = TakeFront(SocialState().Logins);
    if (completed) completed(result);
    return true;
}

bool SocialNetwork::CompleteFriends(const FriendsResult& result) {
    if (SocialState().Friends.empty()) return false;
    auto completed = TakeFront(SocialState().Friends);
    if (completed) completed(result);
    return true;
}

// Inits that already wait are not answered by this; they still need CompleteInit.
void SocialNetwork::AnswerInitAtOnce(bool initialized) { SocialState().InitAnswer = initialized; }

int SocialNetwork::InitCalls() { return SocialState().InitCalls; }
int SocialNetwork::LoginCalls() { return SocialState().LoginCalls; }
int SocialNetwork::LogOutCalls() { return SocialState().LogOutCalls; }
int SocialNetwork::FriendsCalls() { return SocialState().FriendsCalls; }
std::size_t SocialNetwork::WaitingInits() { return SocialState().Inits.size(); }
std::size_t SocialNetwork::WaitingLogins() { return SocialState().Logins.size(); }
const std::vector<SocialNetwork::AppEvent>& SocialNetwork::AppEvents() { return SocialState().Events; }

// Callbacks still waiting are destroyed without being called.
void SocialNetwork::Release() { SocialState() = SocialRecord{}; }

}  // namespace Platform

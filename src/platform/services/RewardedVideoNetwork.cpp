#include "platform/services/RewardedVideoNetwork.h"

#include <utility>

namespace Platform {
namespace {

struct Record {
    bool Initialized = false;
    bool Available = false;
    std::string Unit;
    std::string LastPlacement;
    std::vector<std::string> Shown;
    RewardedVideoNetwork::Listener Listener;
    int InitCalls = 0;
};

Record& State() {
    static Record record;
    return record;
}

}  // namespace

void RewardedVideoNetwork::Init(const std::string&, const std::string& unit) {
    ++State().InitCalls;
    State().Initialized = true;
    State().Unit = unit;
}

bool RewardedVideoNetwork::IsInitialized() { return State().Initialized; }
const std::string& RewardedVideoNetwork::Unit() { return State().Unit; }
bool RewardedVideoNetwork::IsAvailable(const std::string&) { return State().Initialized && State().Available; }

void RewardedVideoNetwork::Show(const std::string& placement) {
    State().Shown.push_back(placement);
    State().LastPlacement = placement;
}

void RewardedVideoNetwork::SetListener(Listener listener) { State().Listener = std::move(listener); }
bool RewardedVideoNetwork::HasListener() { return static_cast<bool>(State().Listener); }
void RewardedVideoNetwork::SetAvailable(bool available) { State().Available = available; }

void RewardedVideoNetwork::Raise(Outcome outcome) {
    // A copy: the listener may replace itself while it runs.
    Listener listener = State().Listener;
    if (listener) listener(outcome, State().LastPlacement);
}

const std::vector<std::string>& RewardedVideoNetwork::Shown() { return State().Shown; }
int RewardedVideoNetwork::InitCalls() { return State().InitCalls; }
void RewardedVideoNetwork::Release() { State() = Record{}; }

}  // namespace Platform

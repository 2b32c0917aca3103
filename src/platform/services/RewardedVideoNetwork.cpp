/*
 * Keeps the state of the rewarded videos in one process-wide record that the static methods share.
 * IsAvailable can answer true only after Init. Show merely notes the placement; Raise later hands
 * an outcome to the listener together with the placement shown last.
 */
#include "platform/services/RewardedVideoNetwork.h"

#include <utility>

namespace Platform {
namespace {

struct VideoRecord {
    bool Initialized = false;
    bool Available = false;
    std::string Unit;
    std::string LastPlacement;
    std::vector<std::string> Shown;
    RewardedVideoNetwork::Listener Listener;
    int InitCalls = 0;
};

// Built on first use, so it is ready whenever the first call comes.
VideoRecord& VideoState() {
    static VideoRecord record;
    return record;
}

}  // namespace

void RewardedVideoNetwork::Init(const std::string&, const std::string& unit) {
    ++VideoState().InitCalls;
    VideoState().Initialized = true;
    VideoState().Unit = unit;
}

bool RewardedVideoNetwork::IsInitialized() { return VideoState().Initialized; }
const std::string& RewardedVideoNetwork::Unit() { return VideoState().Unit; }
// The placement is ignored: one flag serves them all, and it counts only once Init has run.
bool RewardedVideoNetwork::IsAvailable(const std::string&) {
    return VideoState().Initialized && VideoState().Available;
}

void RewardedVideoNetwork::Show(const std::string& placement) {
    VideoState().Shown.push_back(placement);
    VideoState().LastPlacement = placement;
}

void RewardedVideoNetwork::SetListener(Listener listener) { VideoState().Listener = std::move(listener); }
bool RewardedVideoNetwork::HasListener() { return static_cast<bool>(VideoState().Listener); }
void RewardedVideoNetwork::SetAvailable(bool available) {
    VideoState().Available = available;
    Raise(available ? Outcome::Available : Outcome::Unavailable);
}

void RewardedVideoNetwork::Raise(Outcome outcome) {
    // A copy: the listener may replace itself while it runs.
    Listener listener = VideoState().Listener;
    // The placement is empty when nothing has been shown yet.
    if (listener) listener(outcome, VideoState().LastPlacement);
}

const std::vector<std::string>& RewardedVideoNetwork::Shown() { return VideoState().Shown; }
int RewardedVideoNetwork::InitCalls() { return VideoState().InitCalls; }
// Drops the listener and the counters too, so Init and SetListener are needed again.
void RewardedVideoNetwork::Release() { VideoState() = VideoRecord{}; }

}  // namespace Platform

/*
 * Simulates named playlist controllers, each with a current clip and a volume that can fade. Awake
 * enters a controller in a shared registry and OnDestroy takes it out, so name lookup and stepping
 * see just those in between. Requests are journaled through AudioManager, whose StepFrame calls
 * StepAll to move the fades.
 */
#include "platform/audio/PlaylistController.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioManager.h"
#include "platform/engine/Time.h"

namespace Platform::Audio {

namespace {
// Holds plain pointers in waking order without owning them, so each controller must leave before
// it is destroyed.
std::vector<PlaylistController*>& Registry() {
    static std::vector<PlaylistController*> all;
    return all;
}

void Journal(AudioCall::Kind kind, const std::string& name, const std::string& detail, float volume, float seconds) {
    AudioCall call;
    call.Op = kind;
    call.Name = name;
    call.Detail = detail;
    call.Volume = volume;
    call.Seconds = seconds;
    call.Time = Time::time();
    AudioManager::Record(call);
}
}  // namespace

void PlaylistController::Awake() {
    // A name set beforehand wins; otherwise the controller takes the one from Name().
    if (ControllerName.empty()) ControllerName = Name();
    Registry().push_back(this);
    registered_ = true;
}

void PlaylistController::OnDestroy() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

PlaylistController* PlaylistController::InstanceByName(std::string_view name) {
    for (PlaylistController* p : Registry()) {
        // When names repeat, the controller that woke first is returned.
        if (p->ControllerName == name) return p;
    }
    return nullptr;
}

const std::vector<PlaylistController*>& PlaylistController::Instances() { return Registry(); }

// The request is journaled whether or not the clip exists. An unknown name returns false and
// leaves the current clip as it was.
bool PlaylistController::TriggerPlaylistClip(std::string_view clipName) {
    Journal(AudioCall::Kind::PlaylistTrigger, ControllerName, std::string(clipName), playlistVolume_, 0.0f);
    for (const auto& clip : Clips) {
        if (clip.Name == clipName) {
            currentClip_ = clip.Name;
            return true;
        }
    }
    return false;
}

void PlaylistController::StopPlaylist() {
    // Journaled before clearing, so that the entry still names the clip being stopped.
    Journal(AudioCall::Kind::PlaylistStop, ControllerName, currentClip_, playlistVolume_, 0.0f);
    currentClip_.clear();
}

void PlaylistController::FadeToVolume(float volume, float seconds) {
    Journal(AudioCall::Kind::PlaylistFade, ControllerName, currentClip_, volume, seconds);
    // The fade advances only through the manager's frame service, so it has to be registered even
    // if no sound was ever played.
    AudioManager::EnsureService();
    if (!std::isfinite(volume)) volume = 0.0f;
    // Written as a negation so that NaN also takes the immediate path, which keeps fadeTime_ above
    // zero for the division in Step.
    if (!(seconds > 0.0f)) {
        playlistVolume_ = volume;
        fading_ = false;
        return;
    }
    fadeFrom_ = playlistVolume_;
    fadeTo_ = volume;
    fadeTime_ = seconds;
    fadeElapsed_ = 0.0f;
    fading_ = true;
}

// Also cancels a running fade, which would otherwise overwrite this volume on the next frame.
void PlaylistController::SetPlaylistVolume(float volume) {
    playlistVolume_ = volume;
    fading_ = false;
}

float PlaylistController::AudibleVolume() const {
    return HasCurrentClip() ? playlistVolume_ * AudioManager::PlaylistMasterVolume() : 0.0f;
}

void PlaylistController::StepAll(float dt) {
    for (PlaylistController* p : Registry()) p->Step(dt);
}

void PlaylistController::Step(float dt) {
    if (!fading_) return;
    fadeElapsed_ += dt;
    // From 1 to 0.5 over 2 seconds, 0.5 elapsed gives k = 0.25 and volume 0.875.
    const float k = std::min(fadeElapsed_ / fadeTime_, 1.0f);
    playlistVolume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
    if (k >= 1.0f) fading_ = false;
}

}  // namespace Platform::Audio

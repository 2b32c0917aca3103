#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundVariationDefinition.h"
#include "platform/engine/Component.h"

namespace Platform::Audio {

// A named music (or ambience) player of the scene: it plays one clip of its list at a time, looping,
// at its own playlist volume times the manager's playlist master volume. It registers under its
// controller name when it wakes up and leaves when destroyed. Fades run on real time, stepped by the
// audio manager's frame service.
class PlaylistController : public Component {
public:
    std::string ControllerName;
    std::vector<SoundVariationDefinition> Clips;

    PlaylistController() = default;
    PlaylistController(const PlaylistController& other)
        : Component(other), ControllerName(other.ControllerName), Clips(other.Clips),
          playlistVolume_(other.playlistVolume_) {}

    void Awake() override;
    void OnDestroy() override;

    static PlaylistController* InstanceByName(std::string_view name);
    static const std::vector<PlaylistController*>& Instances();

    // Empty when nothing plays.
    const std::string& CurrentClipName() const { return currentClip_; }
    bool HasCurrentClip() const { return !currentClip_.empty(); }
    // False (nothing changes) for a clip the list does not hold.
    bool TriggerPlaylistClip(std::string_view clipName);
    void StopPlaylist();
    // At once for 0 seconds or less.
    void FadeToVolume(float volume, float seconds);
    bool IsFading() const { return fading_; }

    float PlaylistVolume() const { return playlistVolume_; }
    void SetPlaylistVolume(float volume);
    // What a listener would hear: playlist volume times the master playlist volume (0 when stopped).
    float AudibleVolume() const;

    static void StepAll(float dt);

private:
    void Step(float dt);

    std::string currentClip_;
    float playlistVolume_ = 1.0f;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
    bool registered_ = false;
};

}  // namespace Platform::Audio

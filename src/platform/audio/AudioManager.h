#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioCall.h"
#include "platform/audio/PlaySoundResult.h"
#include "platform/audio/SoundGroupDefinition.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Platform::Audio {

// The headless audio manager: sound groups by name played in 2D or 3D, their playing variations
// (fade, stop, playing), fades and stops of every instance of a group, named buses, the playlist
// master volume, and a journal of every request for tests. Nothing is heard: a variation "plays"
// for its clip length of real time (until stopped when its group loops), and fades move its volume
// frame by frame. The manager steps itself as an engine frame service from its first use; Release
// forgets everything (tests call it in tear-down).
class AudioManager {
public:
    static constexpr float DefaultFadeOutTime = 0.5f;

    // Adds a group, or replaces one of the same name.
    static void CreateSoundGroup(const SoundGroupDefinition& group);
    // Stops the group's playing variations and forgets it.
    static void DeleteSoundGroup(std::string_view name);
    static bool HasSoundGroup(std::string_view name);

    // A group that does not exist plays nothing (SoundPlayed false, empty variation, warning logged).
    // `variationName` picks a variation; empty takes the group's variations in turn. A missing pitch
    // leaves the clip's own (1).
    static PlaySoundResult PlaySound(std::string_view group, float volumePercentage = 1.0f,
                                     std::optional<float> pitch = std::nullopt, float delaySeconds = 0.0f,
                                     std::string_view variationName = {});
    static PlaySoundResult PlaySound3DAtVector3(std::string_view group, const Vector3& position,
                                                float volumePercentage = 1.0f,
                                                std::optional<float> pitch = std::nullopt, float delaySeconds = 0.0f,
                                                std::string_view variationName = {});
    // At the transform's position when it starts; it does not move with it.
    static PlaySoundResult PlaySound3DAtTransform(std::string_view group, Transform* at, float volumePercentage = 1.0f,
                                                  std::optional<float> pitch = std::nullopt,
                                                  float delaySeconds = 0.0f, std::string_view variationName = {});
    // Moves with the transform while it lives; stays where it was last when the transform goes.
    static PlaySoundResult PlaySound3DFollowTransform(std::string_view group, Transform* follow,
                                                      float volumePercentage = 1.0f,
                                                      std::optional<float> pitch = std::nullopt,
                                                      float delaySeconds = 0.0f, std::string_view variationName = {});

    static void FadeOutAllOfSound(std::string_view group, float seconds);
    static void StopAllOfSound(std::string_view group);
    static bool IsSoundGroupPlaying(std::string_view group);
    static int PlayingCount(std::string_view group);
    static std::vector<VariationHandle> PlayingVariations(std::string_view group);

    // Unknown buses read as 1.
    static void SetBusVolume(std::string_view bus, float volume);
    static float GetBusVolume(std::string_view bus);
    // Stops every playing variation of the groups routed to the bus.
    static void StopBus(std::string_view bus);
    static float PlaylistMasterVolume();
    static void SetPlaylistMasterVolume(float volume);

    static inline bool RecordJournal = true;
    static const std::vector<AudioCall>& Journal();
    static void ClearJournal();
    // Entries of one kind, in order.
    static std::vector<AudioCall> JournalOf(AudioCall::Kind kind);
    // How often the game asked to play the group, refused requests (no such group) included.
    static int CountOf(std::string_view group);
    static void Record(AudioCall call);

    static void Release();
    // Adds the frame service (again after an engine reset); every request does it itself.
    static void EnsureService();
    // One frame of real time; the frame service calls it.
    static void StepFrame();

private:
    friend class VariationHandle;
    static PlaySoundResult Play(AudioCall::Kind kind, std::string_view group, float volumePercentage,
                                std::optional<float> pitch, float delaySeconds, std::string_view variationName,
                                const Vector3& position, Transform* transform);
};

}  // namespace Platform::Audio

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "level/presentation/sound/AmbienceList.h"
#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "level/presentation/sound/MultiplayerSoundType.h"
#include "level/presentation/sound/MusicList.h"
#include "level/presentation/sound/ScheduledSoundEnumerator.h"
#include "level/presentation/sound/TimedSoundComponent.h"
#include "platform/audio/PlaySoundResult.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace Platform {
class Transform;
namespace UI {
class Slider;
}
}  // namespace Platform
namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Sound {
class SoundListAsset;
}

namespace Corvane::Gameplay::Sound {

// The one door through which gameplay, effects and screens play sounds: music and ambience
// playlists, the stored volumes, one-shot and looping 3D sounds, fades and scheduled sounds.
class SoundUtil {
public:
    using ScheduledSoundEnumerator = Sound::ScheduledSoundEnumerator;

    static constexpr std::string_view MUSICS = "Playlist-Musics";
    static constexpr std::string_view AMBIENCES = "Playlist-Ambiences";
    static constexpr std::string_view MusicVolumeKey = "musicVolume";
    static constexpr std::string_view SfxVolumeKey = "sfxVolume";
    static constexpr std::string_view SfxBus = "SFX";
    static constexpr float StopPlaylistFadeSeconds = 0.5f;

    // The volume each playlist controller had when the boot scene started; absent until set up.
    static inline std::optional<std::unordered_map<std::string, float>> DefaultPlaylistVolumes;

    // Where the music and ambience names are mapped to clips; the registry's sound list when unset.
    static inline const Corvane::Sound::SoundListAsset* SoundListOverride = nullptr;

    static void SetupPlaylistDefaultVolumes();
    static void SetupSoundVolumes();
    static float StoredMusicVolume();
    static float StoredSfxVolume();
    static float GetDefaultVolumeOfPlaylist(std::string_view playlistName);
    // Shows the stored volumes on the settings' two sliders; either may be absent.
    static void UpdateSoundSliders(Platform::UI::Slider* musicSlider, Platform::UI::Slider* sfxSlider);

    // Nothing when the clip already plays; a missing controller or an unmapped value is logged and
    // changes nothing.
    static void PlayMusicIfDifferent(std::string_view playlistName, Corvane::Sound::MusicList music);
    static void PlayAmbienceIfDifferent(std::string_view playlistName, Corvane::Sound::AmbienceList ambience);
    // Fades the playlist out over 0.5 s, stops it and puts it back at its default volume. The work runs
    // on the persistent host, so a caller that goes away half-way does not leave the playlist muted;
    // the returned task waits for it.
    static Platform::Task StopPlaylist(std::string playlistControllerName);

    static void Play3DSoundAtPositionAndForget(std::string_view soundGroup, const Platform::Vector3& position);
    static void Play3DSoundAtTransformAndForget(std::string_view soundGroup, Platform::Transform* at);
    // `variation` is empty when nothing could be played.
    static void Play3DSoundAtTransformLoop(Platform::Audio::VariationHandle& variation, std::string_view soundGroup,
                                           Platform::Transform* follow);
    static void FadeOutSoundGroupNow(const Platform::Audio::VariationHandle& variation);
    // Fades to silence over the time, then stops it, on the game's task scheduler.
    static void FadeOutSoundGroup(const Platform::Audio::VariationHandle& variation, float fadeOutTime);

    // The volume percentage of the player-against-player skill sounds.
    static constexpr float SkillVolume = 1.0f;
    // Plays a skill's sound group in 2D: at `basePitch`, times the unit's attack-speed ratio unless
    // `ignoreAutoPitch`; nothing when no group is named, or when `isNotPlaying` and the group already
    // plays. A ratio that makes the pitch non-finite (or not positive) plays at the base pitch, and a
    // base pitch that is itself unusable at 1. The skill side picks the group and pitch from its
    // definitions.
    static Platform::Audio::PlaySoundResult PlaySkillSound(std::string_view soundGroup, float basePitch,
                                                           float attackSpeedRatio, bool ignoreAutoPitch,
                                                           bool isNotPlaying);

    // A skill's automatic sound in the slot of `type`: pitched by the unit's attack speed for the two
    // cast slots, at the definition's own pitch for the others. Empty without a group, outside the
    // list, or for a slot that names no sound group.
    static Platform::Audio::PlaySoundResult PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                                                      Corvane::Sound::MultiplayerSoundType type, bool isNotPlaying);
    // A skill's own sound by its number, under the same conditions.
    static Platform::Audio::PlaySoundResult PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                                                      int index, bool ignoreAutoPitch, bool isNotPlaying);
    // Every playing instance of the automatic sound's group fades out over `duration`, or stops at once.
    static void FadeOutSound(const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                             Corvane::Sound::MultiplayerSoundType type, float duration);
    static void StopSound(const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                          Corvane::Sound::MultiplayerSoundType type);

    // The schedule of one timed sound as a task of its own (waits made per use).
    static Platform::Task PlayScheduledSound(TimedSoundComponent sound);

    static void Release();

private:
    static const Corvane::Sound::SoundListAsset* SoundList();
    static const Corvane::Sound::MultiplayerSoundDefinition* AutoSound(
        const Corvane::Sound::MultiplayerSkillSoundGroup* group, Corvane::Sound::MultiplayerSoundType type);
    static Platform::Audio::PlaySoundResult PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSoundDefinition* sound,
                                                      bool ignoreAutoPitch, bool isNotPlaying);
    static void PlayIfDifferent(std::string_view playlistName, const std::string* clip, std::string_view what);
    static Platform::Task RunFadeOutSoundGroup(Platform::Audio::VariationHandle variation, float fadeOutTime);
    static Platform::Task RunStopPlaylist(std::string playlistControllerName);
};

}  // namespace Corvane::Gameplay::Sound

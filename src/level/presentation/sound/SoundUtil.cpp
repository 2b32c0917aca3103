/*
 * Plays, pitches, fades and stops the game's music, ambience and effect sounds through the audio
 * manager and playlist controllers. Music requests go from an enum value through the sound list to
 * a clip name, and then to a named controller. Skill sounds go from a slot or index to a
 * definition, and then through one pitch calculation. Default playlist volumes are the shared
 * state: they are recorded once by SetupPlaylistDefaultVolumes and read back when a faded playlist
 * is restored.
 */
#include "level/presentation/sound/SoundUtil.h"

#include <cmath>

#include "core/loop/CVWaitForSeconds.h"
#include "core/loop/CoroutineUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ComponentEventUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/presentation/sound/SoundListAsset.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/PlaylistController.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Sound {

using Platform::Audio::AudioManager;
using Platform::Audio::PlaylistController;

// Records the volumes as they stand at the call and replaces an earlier record, so it should run
// before any playlist is faded.
void SoundUtil::SetupPlaylistDefaultVolumes() {
    DefaultPlaylistVolumes.emplace();
    for (PlaylistController* p : PlaylistController::Instances()) {
        (*DefaultPlaylistVolumes)[p->ControllerName] = p->PlaylistVolume();
    }
}

// Full volume is the default until the player has stored a setting.
float SoundUtil::StoredMusicVolume() { return Platform::PlayerPrefs::GetFloat(MusicVolumeKey, 1.0f); }
float SoundUtil::StoredSfxVolume() { return Platform::PlayerPrefs::GetFloat(SfxVolumeKey, 1.0f); }

void SoundUtil::SetupSoundVolumes() {
    AudioManager::SetPlaylistMasterVolume(StoredMusicVolume());
    AudioManager::SetBusVolume(SfxBus, StoredSfxVolume());
}

// Falls back to 1 both before the volumes were recorded and for a controller that was not there at
// that time.
float SoundUtil::GetDefaultVolumeOfPlaylist(std::string_view playlistName) {
    if (!DefaultPlaylistVolumes) return 1.0f;
    auto it = DefaultPlaylistVolumes->find(std::string(playlistName));
    return it == DefaultPlaylistVolumes->end() ? 1.0f : it->second;
}

void SoundUtil::UpdateSoundSliders(Platform::UI::Slider* musicSlider, Platform::UI::Slider* sfxSlider) {
    if (musicSlider != nullptr) musicSlider->SetValue(StoredMusicVolume());
    if (sfxSlider != nullptr) sfxSlider->SetValue(StoredSfxVolume());
}

// An override wins over the configuration asset. The result is null when there is no holder or the
// asset is not loaded.
const Corvane::Sound::SoundListAsset* SoundUtil::SoundList() {
    if (SoundListOverride != nullptr) return SoundListOverride;
    Corvane::Utils::ConfigAssetHolder* holder = Corvane::Util::Alias::Holder.Get();
    return holder != nullptr ? holder->Get<Corvane::Sound::SoundListAsset>().get() : nullptr;
}

void SoundUtil::PlayIfDifferent(std::string_view playlistName, const std::string* clip, std::string_view what) {
    if (clip == nullptr) {
        Platform::Debug::LogError("SoundUtil: no clip is mapped for " + std::string(what));
        return;
    }
    PlaylistController* controller = PlaylistController::InstanceByName(playlistName);
    if (controller == nullptr) {
        Platform::Debug::LogError("SoundUtil: no playlist controller named " + std::string(playlistName));
        return;
    }
    // A clip that is already current is not triggered again, so repeated requests leave it playing
    // undisturbed.
    if (controller->HasCurrentClip() && controller->CurrentClipName() == *clip) return;
    controller->TriggerPlaylistClip(*clip);
}

void SoundUtil::PlayMusicIfDifferent(std::string_view playlistName, Corvane::Sound::MusicList music) {
    const Corvane::Sound::SoundListAsset* list = SoundList();
    const std::string* clip = nullptr;
    // A missing list and an unmapped value both leave clip null, which PlayIfDifferent logs
    // instead of playing.
    if (list != nullptr && list->MusicList.ContainsKey(music)) clip = &list->MusicList.Item(music);
    PlayIfDifferent(playlistName, clip, "music " + std::to_string(static_cast<int>(music)));
}

void SoundUtil::PlayAmbienceIfDifferent(std::string_view playlistName, Corvane::Sound::AmbienceList ambience) {
    const Corvane::Sound::SoundListAsset* list = SoundList();
    const std::string* clip = nullptr;
    if (list != nullptr && list->AmbienceList.ContainsKey(ambience)) clip = &list->AmbienceList.Item(ambience);
    PlayIfDifferent(playlistName, clip, "ambience " + std::to_string(static_cast<int>(ambience)));
}

// The name is taken by value because the coroutine uses it again after the wait, when a caller's
// string could be gone.
Platform::Task SoundUtil::RunStopPlaylist(std::string playlistControllerName) {
    if (PlaylistController* c = PlaylistController::InstanceByName(playlistControllerName)) {
        c->FadeToVolume(0.0f, StopPlaylistFadeSeconds);
    }
    co_yield Platform::WaitForSeconds{StopPlaylistFadeSeconds};
    // Looked up again: the controller may have gone with its scene meanwhile.
    if (PlaylistController* c = PlaylistController::InstanceByName(playlistControllerName)) {
        c->StopPlaylist();
        // The fade left the controller at volume 0; without restoring it, the next clip on this
        // playlist would be silent.
        c->FadeToVolume(GetDefaultVolumeOfPlaylist(playlistControllerName), 0.0f);
    }
}

Platform::Task SoundUtil::StopPlaylist(std::string playlistControllerName) {
    // The work runs as a task of its own through Execute; this one only yields its handle.
    Platform::TaskHandle work = Corvane::Util::ComponentEventUtil::Execute(RunStopPlaylist(std::move(playlistControllerName)));
    co_yield work;
}

void SoundUtil::Play3DSoundAtPositionAndForget(std::string_view soundGroup, const Platform::Vector3& position) {
    AudioManager::PlaySound3DAtVector3(soundGroup, position);
}

void SoundUtil::Play3DSoundAtTransformAndForget(std::string_view soundGroup, Platform::Transform* at) {
    AudioManager::PlaySound3DAtTransform(soundGroup, at);
}

// Despite its name it does not make a sound loop; it plays the group following the transform and
// hands back the variation, so that the caller can end it.
void SoundUtil::Play3DSoundAtTransformLoop(Platform::Audio::VariationHandle& variation, std::string_view soundGroup,
                                           Platform::Transform* follow) {
    Platform::Audio::PlaySoundResult result = AudioManager::PlaySound3DFollowTransform(soundGroup, follow);
    variation = result.ActingVariation;
}

void SoundUtil::FadeOutSoundGroupNow(const Platform::Audio::VariationHandle& variation) { variation.FadeOutNow(); }

// The variation is copied into the coroutine, so the caller's handle need not outlive the fade.
// Fading only brings the volume to 0; the stop after the wait ends the sound.
Platform::Task SoundUtil::RunFadeOutSoundGroup(Platform::Audio::VariationHandle variation, float fadeOutTime) {
    variation.FadeToVolume(0.0f, fadeOutTime);
    Tasks::CVWaitForSeconds wait(fadeOutTime);
    co_yield wait;
    variation.Stop();
}

void SoundUtil::FadeOutSoundGroup(const Platform::Audio::VariationHandle& variation, float fadeOutTime) {
    if (!Tasks::CoroutineUtil::IsSetUp()) {
        // Without the scheduler there is nobody to finish the fade: stop it now rather than never.
        variation.Stop();
        return;
    }
    Tasks::CoroutineUtil::StartCVCoroutine(RunFadeOutSoundGroup(variation, fadeOutTime));
}

// Works out the pitch as base times attack speed ratio, so base 1.2 at ratio 1.5 plays at 1.8, or
// at 1.2 with ignoreAutoPitch. A base that is zero, negative or not finite counts as 1, and an
// unusable product falls back to the base, so ratio 0 also gives 1.2.
Platform::Audio::PlaySoundResult SoundUtil::PlaySkillSound(std::string_view soundGroup, float basePitch,
                                                           float attackSpeedRatio, bool ignoreAutoPitch,
                                                           bool isNotPlaying) {
    if (soundGroup.empty()) return {};
    // Despite its name, isNotPlaying is a request: play only if the group is not already sounding.
    // An empty result tells the caller that nothing was started.
    if (isNotPlaying && AudioManager::IsSoundGroupPlaying(soundGroup)) return {};
    auto usable = [](float p) { return std::isfinite(p) && p > 0.0f; };
    const float base = usable(basePitch) ? basePitch : 1.0f;
    float pitch = ignoreAutoPitch ? base : base * attackSpeedRatio;
    if (!usable(pitch)) pitch = base;
    return AudioManager::PlaySound(soundGroup, SkillVolume, pitch);
}

const Corvane::Sound::MultiplayerSoundDefinition* SoundUtil::AutoSound(
    const Corvane::Sound::MultiplayerSkillSoundGroup* group, Corvane::Sound::MultiplayerSoundType type) {
    if (group == nullptr) return nullptr;
    const int i = static_cast<int>(type);
    // A group may list fewer sounds than there are slots: with three entries, ON_APPLY (2) is
    // found and ON_END_CAST (3) gives null.
    if (i < 0 || static_cast<std::size_t>(i) >= group->AutoSounds.size()) return nullptr;
    return &group->AutoSounds[static_cast<std::size_t>(i)];
}

Platform::Audio::PlaySoundResult SoundUtil::PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSoundDefinition* sound,
                                                      bool ignoreAutoPitch, bool isNotPlaying) {
    if (sound == nullptr || sound->Sound.empty()) return {};
    // The entity is asked for its attack speed only when the ratio will be used.
    const float ratio = ignoreAutoPitch ? 1.0f : Unit::EntityUtil::GetAttackSpeedRatio(entity);
    return PlaySkillSound(sound->Sound, sound->Pitch, ratio, ignoreAutoPitch, isNotPlaying);
}

Platform::Audio::PlaySoundResult SoundUtil::PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                                                      Corvane::Sound::MultiplayerSoundType type, bool isNotPlaying) {
    using Corvane::Sound::MultiplayerSoundType;
    // Only the two cast slots follow attack speed, so their sounds keep pace with the cast; the
    // other slots play at their base pitch.
    const bool castSlot = type == MultiplayerSoundType::ON_CAST || type == MultiplayerSoundType::ON_SKILL_CAST;
    return PlaySound(entity, AutoSound(group, type), !castSlot, isNotPlaying);
}

// Plays one of the skill's custom sounds; an index outside the list plays nothing. Unlike with the
// automatic slots, the caller decides about the attack speed pitch.
Platform::Audio::PlaySoundResult SoundUtil::PlaySound(Unit::IEntity& entity,
                                                      const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                                                      int index, bool ignoreAutoPitch, bool isNotPlaying) {
    if (group == nullptr || index < 0 || static_cast<std::size_t>(index) >= group->CustomSounds.size()) return {};
    return PlaySound(entity, &group->CustomSounds[static_cast<std::size_t>(index)], ignoreAutoPitch, isNotPlaying);
}

// Works by sound name, with no entity or variation given, so it is not limited to the sound one
// particular unit started.
void SoundUtil::FadeOutSound(const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                             Corvane::Sound::MultiplayerSoundType type, float duration) {
    const Corvane::Sound::MultiplayerSoundDefinition* sound = AutoSound(group, type);
    if (sound != nullptr && !sound->Sound.empty()) AudioManager::FadeOutAllOfSound(sound->Sound, duration);
}

void SoundUtil::StopSound(const Corvane::Sound::MultiplayerSkillSoundGroup* group,
                          Corvane::Sound::MultiplayerSoundType type) {
    const Corvane::Sound::MultiplayerSoundDefinition* sound = AutoSound(group, type);
    if (sound != nullptr && !sound->Sound.empty()) AudioManager::StopAllOfSound(sound->Sound);
}

// Runs the same steps as ScheduledSoundEnumerator, but as a new coroutine with its own copy of the
// sound. With delay 0.5, stop delay 2 and fade 1, a loop starts at 0.5, begins fading at 2.5 and
// stops at 3.5 seconds.
Platform::Task SoundUtil::PlayScheduledSound(TimedSoundComponent sound) {
    {
        Tasks::CVWaitForSeconds wait(sound.SoundDelay);
        co_yield wait;
    }
    // Resolved only after the delay, as the object may have disappeared during it.
    Platform::Transform* at = sound.TransformToPlayAt.Get();
    if (at == nullptr) co_return;
    Platform::Audio::PlaySoundResult played = sound.FollowTransform
                                                  ? AudioManager::PlaySound3DFollowTransform(sound.SoundGroupName, at)
                                                  : AudioManager::PlaySound3DAtTransform(sound.SoundGroupName, at);
    // One-shots end by themselves; only a loop that really started needs the timed fade and stop.
    if (!sound.IsLoop || !played.ActingVariation.IsValid()) co_return;
    {
        Tasks::CVWaitForSeconds wait(sound.SoundDelayToStop);
        co_yield wait;
    }
    played.ActingVariation.FadeToVolume(0.0f, sound.SoundFadeOutTime);
    {
        Tasks::CVWaitForSeconds wait(sound.SoundFadeOutTime);
        co_yield wait;
    }
    played.ActingVariation.Stop();
}

// Drops the recorded volumes, so default volumes read as 1 until the next setup. The override is
// only forgotten, not deleted.
void SoundUtil::Release() {
    DefaultPlaylistVolumes.reset();
    SoundListOverride = nullptr;
}

}  // namespace Corvane::Gameplay::Sound

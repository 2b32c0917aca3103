/*
 * Each instance remembers in created_ the names it added itself, so a group that existed before it
 * woke is not deleted along with it.
 */
#include "platform/audio/SoundGroupCreator.h"

#include "platform/audio/AudioManager.h"

namespace Platform::Audio {

void SoundGroupCreator::Awake() {
    for (const auto& group : Groups) {
        if (AudioManager::HasSoundGroup(group.Name)) continue;
        AudioManager::CreateSoundGroup(group);
        created_.push_back(group.Name);
    }
}

void SoundGroupCreator::OnDestroy() {
    for (const auto& name : created_) AudioManager::DeleteSoundGroup(name);
    created_.clear();
}

}  // namespace Platform::Audio

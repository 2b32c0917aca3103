/*
 * Hands a boss's sound group template to the SoundGroupManager when the component awakes; without
 * a template or a manager, nothing is made.
 */
#include "level/presentation/sound/BossSoundConfiguration.h"

#include "level/presentation/sound/SoundGroupManager.h"

namespace Corvane::Sound {

void BossSoundConfiguration::Awake() {
    Platform::GameObject* templ = SoundGroup.Get();
    if (templ == nullptr) return;
    if (SoundGroupManager* manager = SoundGroupManager::Instance()) manager->InstantiateSoundGroup(templ);
}

void BossSoundConfiguration::RemapReferences(const Platform::CloneMap& map) { SoundGroup = map.Map(SoundGroup); }

}  // namespace Corvane::Sound

/*
 * Finds the scene's manager and lets it clone sound group templates under itself. The template's
 * name alone decides what counts as already made, so two different templates of one name yield a
 * single group.
 */
#include "level/presentation/sound/SoundGroupManager.h"

#include <algorithm>

namespace Corvane::Sound {

SoundGroupManager* SoundGroupManager::Instance() {
    // Searches the scenes again once the remembered manager is gone; null means none was found.
    if (SoundGroupManager* found = _instance->Get()) return found;
    SoundGroupManager* found = Platform::Object::FindObjectOfType<SoundGroupManager>();
    _instance = found;
    return found;
}

void SoundGroupManager::InstantiateSoundGroup(Platform::GameObject* soundGroupTemplate) {
    if (soundGroupTemplate == nullptr) return;
    const std::string& name = soundGroupTemplate->Name();
    if (std::find(_soundGroupNames.begin(), _soundGroupNames.end(), name) != _soundGroupNames.end()) return;
    Platform::GameObject* made = Platform::Object::Instantiate(soundGroupTemplate, GetTransform());
    // A clone copies its template's inactive state, so it is switched on here.
    if (made != nullptr && !made->ActiveSelf()) made->SetActive(true);
    _soundGroupNames.push_back(name);
}

}  // namespace Corvane::Sound

/*
 * Fills a map from picture key to texture name, which the portraits read in their Start. Awake
 * sends the requests and each callback stores its result, at once or later.
 */
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"

#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexture.h"
#include "platform/engine/GameObject.h"

#include <unordered_set>

namespace Corvane::Gameplay::Cutscenes {

std::string CharacterPresentationSpeakerTexturePreload::TextureKey(const std::string& pose) {
    return (CurrentBossRace ? CurrentBossRace() : std::string()) + "-" + pose;
}

void CharacterPresentationSpeakerTexturePreload::Awake() {
    _instance = Platform::ObjectRef<CharacterPresentationSpeakerTexturePreload>(this);
    Textures.clear();
    // Without a loader the map stays empty and the portraits keep their textures.
    if (!LoadMinionTexture) return;
    Platform::ObjectRef<CharacterPresentationSpeakerTexturePreload> self(this);
    // Two portraits of one pose share one request, arrived or not.
    std::unordered_set<std::string> requested;
    for (auto* portrait : GetGameObject()->GetComponentsInChildren<CharacterPresentationSpeakerTexture>(true)) {
        if (portrait->TextureName.empty()) continue;
        // The callback keeps this key, so a picture is filed under the race it was requested for
        // even if the boss changes meanwhile.
        const std::string key = TextureKey(portrait->TextureName);
        // Two "Happy" portraits send one request: the second finds the key in the map or in the
        // requested set.
        if (Textures.contains(key) || !requested.insert(key).second) continue;
        LoadMinionTexture(portrait->TextureName, [self, key](const std::string& texture) {
            if (auto* preload = self.Get()) preload->Textures[key] = texture;
        });
    }
}

void CharacterPresentationSpeakerTexturePreload::OnDestroy() {
    // Another live preload that has taken the slot keeps it.
    if (_instance->Get() == this || _instance->Get() == nullptr) _instance = Platform::ObjectRef<CharacterPresentationSpeakerTexturePreload>();
}

}  // namespace Corvane::Gameplay::Cutscenes

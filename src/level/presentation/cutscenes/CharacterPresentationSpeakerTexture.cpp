/*
 * Looks up the pose's picture in the preload's map, using the key the preload itself builds, and
 * puts its name on the widget.
 */
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexture.h"

#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Cutscenes {

void CharacterPresentationSpeakerTexture::Start() {
    Platform::UI::Texture* widget = UITexture.Get();
    if (TextureName.empty() || widget == nullptr) {
        Platform::Object::Destroy(this);
        return;
    }
    auto* preload = CharacterPresentationSpeakerTexturePreload::Instance();
    if (preload == nullptr) return;
    auto it = preload->Textures.find(CharacterPresentationSpeakerTexturePreload::TextureKey(TextureName));
    // The lookup happens once, in Start, so a picture that arrives afterwards enters the map
    // without changing this widget.
    if (it != preload->Textures.end()) widget->TextureName = it->second;
}

void CharacterPresentationSpeakerTexture::RemapReferences(const Platform::CloneMap& map) { UITexture = map.Map(UITexture); }

}  // namespace Corvane::Gameplay::Cutscenes

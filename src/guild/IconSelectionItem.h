#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::Guild {

// One picture of the icon selection popup: its number, the avatar that shows it and the mark of the
// picked one. A tap raises OnSelect with the entry.
class IconSelectionItem : public Platform::Component {
public:
    Platform::ObjectRef<Players::AvatarComponent> Avatar;
    // Shown on the picked entry only; may be missing.
    Platform::ObjectRef<Platform::GameObject> SelectedMark;
    int IconId = -1;

    ::Callback<IconSelectionItem*> OnSelect{1, false};

    void Setup(int iconId, Players::AvatarType type);
    void SetSelected(bool selected);
    // The texture the entry shows; empty until it has arrived.
    const std::string& Texture() const { return _texture; }
    void Select() { OnSelect.Call(this); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void TextureLoaded(const std::string& texture) { _texture = texture; }

    std::string _texture;
};

}  // namespace Corvane::Guild

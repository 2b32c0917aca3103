/*
 * Ties one picture entry to its avatar: Setup starts the load, and the avatar's OnTextureLoaded
 * later fills in the texture name that is read when the entry is picked.
 */
#include "guild/IconSelectionItem.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void IconSelectionItem::Setup(int iconId, Players::AvatarType type) {
    IconId = iconId;
    _texture.clear();
    SetSelected(false);
    Players::AvatarComponent* avatar = Avatar.Get();
    if (avatar == nullptr) return;
    // Removing the earlier registration first keeps a repeated Setup from leaving two. Registering
    // before avatar->Setup also catches a texture reported during that call.
    avatar->OnTextureLoaded.Unregister({this, &IconSelectionItem::TextureLoaded});
    avatar->OnTextureLoaded.Register({this, &IconSelectionItem::TextureLoaded});
    avatar->Setup(iconId, 0, type);
}

void IconSelectionItem::SetSelected(bool selected) {
    if (Platform::GameObject* mark = SelectedMark.Get()) mark->SetActive(selected);
}

void IconSelectionItem::OnDestroy() {
    if (Players::AvatarComponent* avatar = Avatar.Get()) avatar->OnTextureLoaded.Unregister({this, &IconSelectionItem::TextureLoaded});
}

void IconSelectionItem::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    Avatar = map.Map(Avatar);
    SelectedMark = map.Map(SelectedMark);
    IconId = -1;
    _texture.clear();
}

}  // namespace Corvane::Guild

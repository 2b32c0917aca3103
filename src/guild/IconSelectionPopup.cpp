/*
 * Fills a confirmation popup with avatar pictures and tracks the picked one. Setup clones the
 * template once per id of the chosen list and hooks each entry's OnSelect to SelectIcon, which
 * stores the pick, unlocks the confirm button and moves the mark. The kind last listed is
 * remembered in _listed, and that decides whether Setup rebuilds the entries or reuses them.
 */
#include "guild/IconSelectionPopup.h"

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "guild/IconSelectionItem.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "ui/UIButtonEnhanced.h"
#include "player/HolderAssetRows.h"
#include "player/model/AvatarCollection.h"

namespace Corvane::Guild {

void IconSelectionPopup::Setup(UI::IconType iconType) {
    SelectedIcon = -1;
    SelectedIconTexture.clear();
    // Nothing to confirm until a picture is picked.
    if (UI::UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get()) confirm->DisableBehaviour(false, {});
    for (const auto& ref : _items) {
        if (IconSelectionItem* item = ref.Get()) item->SetSelected(false);
    }
    // Tested only after the pick, the button and the marks are reset, so a second Setup for Player
    // starts unpicked yet instantiates nothing.
    if (iconType == _listed) return;
    ClearItems();
    _listed = iconType;
    // Other kinds have no list here; the previous entries are already destroyed, so the grid stays
    // empty.
    if (iconType != UI::IconType::Player && iconType != UI::IconType::Guild) return;
    std::shared_ptr<Players::AvatarCollection> collection;
    if (Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get()) collection = holder->Get<Players::AvatarCollection>();
    Platform::GameObject* itemTemplate = IconItemTemplate.Get();
    if (!collection || itemTemplate == nullptr) {
        Platform::Debug::LogError("IconSelectionPopup: no avatar collection or no entry template to list the pictures");
        return;
    }
    const bool player = iconType == UI::IconType::Player;
    const Players::AvatarList& list = player ? collection->PlayerAvatars : collection->GuildAvatars;
    Platform::GameObject* grid = IconsGrid.Get() != nullptr ? IconsGrid.Get() : GetGameObject();
    for (const int id : list.Ids) {
        Platform::GameObject* entry = Platform::Object::Instantiate(itemTemplate, &grid->GetTransform());
        entry->SetActive(true);
        auto* item = entry->GetComponent<IconSelectionItem>();
        if (item == nullptr) {
            Platform::Debug::LogError("IconSelectionPopup: the entry template holds no icon entry");
            Platform::Object::Destroy(entry);
            // Every clone comes from the same template, so the remaining ids would fail in the
            // same way.
            return;
        }
        item->OnSelect.Register({this, &IconSelectionPopup::SelectIcon});
        item->Setup(id, player ? Players::AvatarType::Player : Players::AvatarType::Guild);
        _items.emplace_back(item);
    }
    if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
}

void IconSelectionPopup::SelectIcon(IconSelectionItem* item) {
    if (item == nullptr) return;
    SelectedIcon = item->IconId;
    // A copy of what the entry holds at the moment of the tap: empty if its texture has not
    // arrived yet.
    SelectedIconTexture = item->Texture();
    if (UI::UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get()) confirm->ActivateBehaviour(false);
    for (const auto& ref : _items) {
        if (IconSelectionItem* entry = ref.Get()) entry->SetSelected(entry == item);
    }
}

void IconSelectionPopup::ClearItems() {
    for (const auto& ref : _items) {
        if (IconSelectionItem* item = ref.Get()) Platform::Object::Destroy(item->GetGameObject());
    }
    _items.clear();
}

void IconSelectionPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    IconItemTemplate = map.Map(IconItemTemplate);
    IconsGrid = map.Map(IconsGrid);
    _items.clear();
    // With the kind back at None, the clone's next Setup for Player or Guild builds its own
    // entries instead of taking the early return.
    _listed = UI::IconType::None;
    SelectedIcon = -1;
    SelectedIconTexture.clear();
}

}  // namespace Corvane::Guild

#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IIconSelectionPopup.h"

namespace Corvane::Guild {

class IconSelectionItem;

// The pictures a player or a guild may take as its avatar, from the avatar collection, one entry each
// (made from IconItemTemplate under IconsGrid). A tap picks an entry, and only then does the confirm
// button take a tap; the opener reads SelectedIcon (-1 while nothing is picked) and SelectedIconTexture
// once the popup has answered. Opened by the
// popup handler (bundle "popups/iconselection").
//
// Contract: a Setup for the kind already listed keeps its entries and only forgets the pick; another
// kind replaces them.
class IconSelectionPopup : public UI::GenericConfirmationPopup, public UI::IIconSelectionPopup {
public:
    Platform::ObjectRef<Platform::GameObject> IconItemTemplate;
    Platform::ObjectRef<Platform::GameObject> IconsGrid;

    int SelectedIcon = -1;
    std::string SelectedIconTexture;

    void Setup(UI::IconType iconType) override;
    int PickedIcon() const override { return SelectedIcon; }
    void SelectIcon(IconSelectionItem* item);

    UI::IconType Listed() const { return _listed; }
    const std::vector<Platform::ObjectRef<IconSelectionItem>>& Items() const { return _items; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ClearItems();

    std::vector<Platform::ObjectRef<IconSelectionItem>> _items;
    UI::IconType _listed = UI::IconType::None;
};

}  // namespace Corvane::Guild

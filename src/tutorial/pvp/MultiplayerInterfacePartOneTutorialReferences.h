#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Sprite;
}
}  // namespace Platform

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Multiplayer {
class CustomScrollView;
class InventoryList;
class MultiplayerShopPanel;
}  // namespace Corvane::Multiplayer

namespace Corvane::Tutorials {

// The mode lair's widgets its tutorials lift and hook, placed on the mode's lair beforehand: the
// home's edit and quick-play controls, the team editor's parts and the mode's shop. A plain holder.
class MultiplayerInterfacePartOneTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<UI::UIButtonEnhanced> TapToEdit;
    Platform::ObjectRef<Platform::GameObject> EquipSlots;
    Platform::ObjectRef<Platform::GameObject> Party;
    Platform::ObjectRef<Platform::GameObject> QuickplayPanel;
    Platform::ObjectRef<UI::UIButtonEnhanced> BackButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> QuickPlayButton;
    Platform::ObjectRef<Platform::GameObject> MinionPanel;
    Platform::ObjectRef<Multiplayer::CustomScrollView> InventoryScrollView;
    Platform::ObjectRef<Platform::UI::Sprite> SelectedMarker;
    Platform::ObjectRef<Platform::GameObject> CurrentFormationContainer;
    Platform::ObjectRef<Platform::GameObject> SellingContainer;
    Platform::ObjectRef<Platform::GameObject> CompareItemContainer;
    Platform::ObjectRef<Multiplayer::InventoryList> InventoryList;
    Platform::ObjectRef<Multiplayer::MultiplayerShopPanel> ShopPanel;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials

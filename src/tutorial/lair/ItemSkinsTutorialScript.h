#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ItemSkinsTutorialReferences.h"

namespace Corvane::Lair::Items {
class InventoryPanel;
}

namespace Corvane::Tutorials {

// The item skins tutorial of the inventory screen: its step waits for the player to switch the
// screen to the skins; the finish records the tutorial and opens the item skins' offer.
class ItemSkinsTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "ItemSkins_v1";
    static constexpr std::string_view MissingReferences = "Item Skins Tutorial References were not found! They should already be on the scene!";

    // Authored in the template: the step that waits for the switch.
    int ToggleSkinsIndex = 0;

    void SkinsToggled();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void ListenToPanel();
    void StopListening();

    Platform::ObjectRef<ItemSkinsTutorialReferences> _references;
    Platform::ObjectRef<Lair::Items::InventoryPanel> _panel;
    bool _listening = false;
};

}  // namespace Corvane::Tutorials

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/InventoryTutorialReferences.h"
#include "tutorial/lair/LairClosingSteps.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::Lair::Items {
class InventoryPanel;
class ItemSlot;
}
namespace Corvane::Players {
class Player;
}
namespace Corvane::UI {
class CVUIState;
class GenericConfirmationPopup;
class UIButtonEnhanced;
}
namespace Platform::UI {
class ScrollView;
}

namespace Corvane::Tutorials {

// The inventory tutorial: from the lair to the boss's inventory, its frames explained, a piece
// equipped, the inventory grown by a cell paid with rubies the tutorial gives, three junk pieces
// given and sold, then back to the world map and into the next level. All of it runs on the mock
// copy; only the recorded finish reaches the server.
class InventoryTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Inventory_v1";
    static constexpr std::string_view MissingReferences = "Inventory Tutorial References were not found! They should already be on the scene!";
    static constexpr std::string_view WailingCavernsNodeName = "Map-Node-WailingCaverns";
    // The junk pieces' catalogue id and the cells they are given at.
    static constexpr int JunkItemId = 200000;
    static constexpr std::array<int, 3> JunkPositions{3, 4, 7};
    static constexpr int RaisedPanelDepth = 9200;

    int BossButtonTutorialStepIndex = 1;
    int BossFrameTutorialStepIndex = 3;
    int StatsFrameTutorialStepIndex = 4;
    int ItemListTutorialStepIndex = 5;
    int SelectItemTutorialStepIndex = 6;
    int EquipItemTutorialStepIndex = 7;
    int ExpandInventoryTutorialStepIndex = 9;
    int ExpandInventoryConfirmTutorialStepIndex = 10;
    int GiveScrapsTutorialStepIndex = 11;
    int StartSellingTutorialStepIndex = 12;
    int SelectSellingItemsTutorialStepIndex = 13;
    int ConfirmSellingTutorialStepIndex = 14;
    int ConfirmPopupSellingTutorialStepIndex = 15;
    int FinalInventoryStep = 16;
    int BackButtonStep = 17;
    int PlayMapButtonStep = 18;
    int SelectWaillingCavernsStep = 19;
    int PlayButton = 20;

    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;
    // The template's speakers' panel, held with the script; no step reads it.
    Platform::ObjectRef<Platform::GameObject> SpeakersPanel;

    // The rubies the expansion step gave: what the expansion takes; 0 before it.
    int GrantedHard() const { return _unlockingPrice; }
    // The cells the junk pieces were given at.
    const std::vector<int>& JunkCells() const { return _junkCells; }
    int ItemsBeingSold() const { return _itemsBeingSold; }

    void ItemSelected(Lair::Items::ItemSlot* slot);
    void ItemEquipped(Lair::Items::ItemSlot* slot);
    void TriedToExpand();
    void Expanded();
    void SellingStarted();
    void ItemAddedToSale(Lair::Items::ItemSlot* slot);
    void ItemRemovedFromSale(Lair::Items::ItemSlot* slot);
    void SaleConfirmStarted();
    void SaleConfirmed();
    void PopupOpened();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    // The arrow points from under the lair's buttons: it goes with the template, not with them.
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    enum class PanelHook { None, Select, Equip, StartSelling, Sale, ConfirmSale, Confirmed };

    void ListenForSwitch(Platform::GameObject* button, UI::CVUIPanelType expected);
    // The inventory screen's events of the step, once the screen is there (looked for each frame).
    void HookPanel(PanelHook hook);
    Platform::Task WaitForPanel(PanelHook hook);
    void LiftSlot(int step, int position);
    Platform::Task LiftSlotLater(int step, int position, float seconds);
    void Freeze(bool frozen);
    void RaisePanel(bool raised);
    void GiveJunk();
    void GrantThePrice();
    Platform::Task FindThePopup();
    void TakeThePopupsConfirm(UI::GenericConfirmationPopup* popup);
    void GiveThePopupBack();
    void StopListening();
    void StopListeningToPanel();
    void StopListeningToPlayer();

    Platform::ObjectRef<InventoryTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillsReferences;
    Platform::ObjectRef<PlayTutorialReferences> _mapReferences;
    LairClosingSteps _closing{"InventoryTutorialScript"};
    Platform::ObjectRef<Lair::Items::InventoryPanel> _panel;
    PanelHook _panelHook = PanelHook::None;
    bool _listeningToRemovals = false;
    bool _listeningToTry = false;
    bool _listeningToExpansion = false;
    Players::Player* _listenedPlayer = nullptr;
    Platform::ObjectRef<UI::GenericConfirmationPopup> _popup;
    Platform::ObjectRef<UI::UIButtonEnhanced> _popupConfirm;
    Platform::ObjectRef<Platform::GameObject> _popupConfirmParent;
    int _popupConfirmSibling = 0;
    bool _listeningToPopupOpen = false;
    // Scroll views the freeze switched off: only those are switched on again.
    std::vector<Platform::ObjectRef<Platform::UI::ScrollView>> _frozen;
    int _itemsBeingSold = 0;
    int _unlockingPrice = 0;
    bool _granted = false;
    std::vector<int> _junkCells;
    int _originalPanelDepth = 0;
    bool _panelRaised = false;
};

}  // namespace Corvane::Tutorials

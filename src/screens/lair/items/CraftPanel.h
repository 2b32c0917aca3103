#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "items/minerals/CraftingUtil.h"
#include "items/EquipmentElement.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralByTypeDictionary.h"
#include "platform/math/Color.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "screens/lair/LairRequestGate.h"
#include "screens/lair/items/EquipAfterCraftOptions.h"
#include "ui/BasePanel.h"

namespace Corvane::Units::Items {
class ModelEquipmentSwitcher;
}

namespace Corvane::Lair::Items {

class CraftMaterial;
class CraftingItem;
class CraftedItem;

// The crafting screen: the recipe chosen on the schematics screen, a row of alloy slots (the first
// MineralSlots open), and the craft button. The alloy lives on the screen only until the craft
// request; the server's answer starts the crafting sequence, which puts the new piece into the
// inventory, uses up the minerals and then offers to equip the piece. While a craft is in progress
// the screen holds the state machine's transition lock; every way out of the craft (answer,
// refusal, declined or accepted expansion, closing) releases it.
class CraftPanel : public UI::BasePanel {
public:
    using MineralAsset = Minerals::MineralAsset;
    using EquipmentConfig = Units::Items::EquipmentConfig;
    using InventoryItem = Units::Items::InventoryItem;
    using CanAddMineralResult = Units::Items::CanAddMineralResult;

    struct AlloySlot {
        bool Locked = true;
        const MineralAsset* Mineral = nullptr;
    };
    // The look of one element: the glows' colour, their particles' start colour, and the effect
    // played when an item of the element is crafted. The entry of Regular is the neutral look.
    struct CraftGFX {
        Units::Items::EquipmentElement Element = Units::Items::EquipmentElement::Regular;
        Platform::ObjectRef<Platform::GameObject> Particles;
        Platform::Color SpriteColor{1, 1, 1, 1};
        Platform::Color GfxColor{1, 1, 1, 1};
    };

    // The recipe, set by the schematics screen before the panel opens.
    static inline const EquipmentConfig* Equipment = nullptr;

    int AlloySlotCount = 5;
    std::vector<CraftGFX> GFXs;
    // The element the preview shows: a placed rune's, else Regular.
    Units::Items::EquipmentElement PreviewElement = Units::Items::EquipmentElement::Regular;
    float CraftingTime = 2.0f;

    // The minerals the lists are filled from, by kind; the holder's unless a scene gives its own.
    const Minerals::MineralByTypeDictionary* MineralCatalogue = nullptr;
    // Where the alloy slots are on screen, in slot order: a tapped mineral flies there, and a slot
    // object with a `CraftingItem` shows its mineral and lets it be dragged out. A slot without an
    // object takes the mineral at once.
    std::vector<Platform::ObjectRef<Platform::GameObject>> SlotObjects;
    // The filter buttons a mineral going back to the list flies to, one per kind; runes and minerals
    // of no kind go to the rune button. A return without its button lands at once.
    Platform::ObjectRef<Platform::GameObject> FilterDPSButton;
    Platform::ObjectRef<Platform::GameObject> FilterTankButton;
    Platform::ObjectRef<Platform::GameObject> FilterRegenButton;
    Platform::ObjectRef<Platform::GameObject> FilterSpeedButton;
    Platform::ObjectRef<Platform::GameObject> FilterEnhancerButton;
    Platform::ObjectRef<Platform::GameObject> FilterRuneButton;
    // The entries of the mineral list and of the rune list are copies of these (a CraftMaterial each, authored).
    Platform::ObjectRef<Platform::GameObject> CraftMaterialTemplate;
    Platform::ObjectRef<Platform::GameObject> CraftRuneMaterialTemplate;
    Minerals::MineralType CurrentMineralType = Minerals::MineralType::None;

    ::Callback<Minerals::MineralType> OnFilterSelected{1, false};
    ::Callback<> OnStartCrafting{1, false};
    ::Callback<> OnFinishCrafting{1, false};
    ::Callback<> OnSlotsFilled{1, false};
    // Raised when the screen asks its state's parent for the recipes substate.
    ::Callback<> OnOpenRecipes{1, false};

    std::string ButtonLabelKey;
    bool CraftButtonActive = false;
    bool PreviewGlow = false;
    // The recipe's preview; without one the screen only keeps PreviewGlow.
    Platform::ObjectRef<CraftedItem> Preview;
    std::string LastWarning;

    static CraftPanel* Instance() { return _instance.Get(); }

    const std::vector<AlloySlot>& Slots() const { return _slots; }
    int FreeSlots() const { return _freeSlots; }
    int ItemsCount() const { return _itemsCount; }
    int GemsCount() const { return _gemsCount; }
    int RunesCount() const { return _runesCount; }
    bool IsCrafting() const { return _crafting; }
    // Owned copies neither placed in a slot nor flying.
    int AvailableCount(const MineralAsset& mineral) const;
    // Copies of minerals on their way somewhere (a tapped or dragged copy, a return to the list).
    int FlightsInAir() const { return static_cast<int>(_flights.size()); }

    // A mineral dragged onto a slot: placed (a mineral already there goes back) or refused with its
    // warning.
    CanAddMineralResult PlaceMineral(const MineralAsset& mineral, int slotIndex);
    // A tapped mineral goes to the slot the placement order picks.
    CanAddMineralResult TapMineral(const MineralAsset& mineral);
    void RemoveMineral(int slotIndex);
    // The slot's mineral goes back to its list: a copy of the slot flies to its kind's filter button
    // and shrinks away, and the list counts the mineral again when it lands.
    void Unequip(int slotIndex);
    // The filter button a mineral of the kind returns to; may be absent.
    Platform::GameObject* GetSection(Minerals::MineralType type) const;
    void CraftButton();

    // Drags out of an alloy slot (the slot's `CraftingItem` reports them). The dragged copy carries the
    // mineral: it counts in neither the alloy nor the list until it lands, back in its slot or in the
    // list.
    bool CanDragOut(int slotIndex) const;
    const MineralAsset* TakeOut(int slotIndex, Platform::GameObject* clone);
    void PutBack(int slotIndex, const MineralAsset& mineral, Platform::GameObject* clone);
    void ReturnToList(const MineralAsset& mineral, Platform::GameObject* clone);
    // Drags from a list entry: the copy counts as taken from the list while it is held and flying.
    bool CanDragMaterial(const CraftMaterial& entry) const;
    void MaterialDragStarted(const MineralAsset& mineral, Platform::GameObject* clone);
    void MaterialDropped(const MineralAsset& mineral, Platform::GameObject* clone, Platform::GameObject* surface,
                         Platform::GameObject* entry);

    // The lists show the minerals of one kind, runes in their own list (never those of any tier),
    // each with its copies still free to place. Choosing the kind shown again does nothing unless
    // forced.
    void FilterMinerals(Minerals::MineralType type, bool force);
    void FilterIron(bool force) { FilterMinerals(Minerals::MineralType::DPS, force); }
    void FilterTitanium(bool force) { FilterMinerals(Minerals::MineralType::Tank, force); }
    void FilterObsidian(bool force) { FilterMinerals(Minerals::MineralType::Regen, force); }
    void FilterAdamantite(bool force) { FilterMinerals(Minerals::MineralType::Speed, force); }
    void FilterGems(bool force) { FilterMinerals(Minerals::MineralType::Enhancer, force); }
    void FilterRunes(bool force) { FilterMinerals(Minerals::MineralType::Rune, force); }
    const std::vector<Platform::ObjectRef<CraftMaterial>>& CraftMaterials() const { return _craftMaterials; }
    const std::vector<Platform::ObjectRef<CraftMaterial>>& CraftRuneMaterials() const { return _craftRuneMaterials; }
    // A list entry tapped: a copy flies to the slot the placement order picks and lands the mineral.
    void TapMaterial(CraftMaterial* entry);

    // The piece made by the last craft, while its equip offer is open.
    const std::optional<InventoryItem>& Crafted() const { return _crafted; }
    bool EquipRequestInFlight() const { return _equipRequests.InFlight(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;

private:
    // A copy of a mineral in the air. Its landing is reported with the clone; a clone destroyed before
    // it lands is noticed on the next frame, and its mineral is the list's again.
    struct Flight {
        Platform::ObjectRef<Platform::GameObject> Clone;
        int MineralId = 0;
        bool Tapped = false;  // holds `CraftMaterial::IsTweening`
    };

    void SetCrafting(bool crafting);
    // The current state's parent opens the recipes, as after a craft or with no recipe to craft.
    void OpenRecipes();
    void TrackFlight(Platform::GameObject* clone, int mineralId, bool tapped);
    // The flight of the clone has ended (landed or abandoned); false when it was not tracked (the
    // screen reopened meanwhile), so its landing must change nothing.
    bool EndFlight(Platform::GameObject* clone);
    void DropFlights();
    // A mineral back in the slot it was dragged from, without the placement rules it already passed.
    void Restore(int slotIndex, const MineralAsset& mineral);
    void Fill(int slotIndex, const MineralAsset& mineral);
    Platform::GameObject* SlotObject(int slotIndex) const;
    CraftingItem* SlotView(int slotIndex) const;
    // Every alloy slot and the preview take the element's look (tweened); without its entry nothing changes.
    void ShowElement(Units::Items::EquipmentElement element);
    void SetPreviewGlow(bool show);
    Platform::ObjectRef<Units::Items::ModelEquipmentSwitcher> _backgroundBoss;
    // The crafted piece's copy flies from the preview to the boss inventory button, shrinking away.
    void FlyCraftedToInventory(const EquipmentConfig* recipe);
    void RefreshSlotViews();
    // The slot a tapped mineral goes to; -1 when none.
    int TapTarget(const MineralAsset& mineral) const;
    // `held`: copies the caller carries besides those still in the list (a dragged copy).
    CanAddMineralResult CheckPlacement(const MineralAsset& mineral, int slotIndex, int held = 0);
    void RefreshCounts();
    // The minerals of one kind; none when the catalogue has no list for it.
    const std::vector<MineralAsset>* MineralsOfType(Minerals::MineralType type) const;
    void CallCraftingService();
    void SubscribeExpansion();
    void UnsubscribeExpansion();
    void CancelExpand();
    void CraftWhenExpand();
    void CraftAnswered(int instanceId);
    void CraftRefused();
    Platform::Task Crafting(float time, int instanceId);
    void OfferEquip();
    void EquipChosen(EquipAfterCraftOptions option);
    // Gear or skin: into the slot's place, or switched with the piece worn there.
    void EquipCrafted(bool skin);
    void Equipped(const InventoryItem& item, const std::optional<InventoryItem>& old, bool skin);
    void StoreItem();
    void Warn(std::string_view key);
    void ResetSlots(bool locked);
    Units::Items::CraftingPanelState State() const;

    std::vector<AlloySlot> _slots;
    std::vector<Flight> _flights;
    std::vector<Platform::ObjectRef<CraftMaterial>> _craftMaterials;
    std::vector<Platform::ObjectRef<CraftMaterial>> _craftRuneMaterials;
    int _freeSlots = 0;
    int _itemsCount = 0;
    int _gemsCount = 0;
    int _runesCount = 0;
    bool _crafting = false;
    bool _expansionSubscribed = false;
    const EquipmentConfig* _recipe = nullptr;
    std::vector<MineralAsset> _alloyMinerals;
    std::optional<InventoryItem> _crafted;
    LairRequestGate _equipRequests;
    static inline Platform::ObjectRef<CraftPanel> _instance;
};

}  // namespace Corvane::Lair::Items

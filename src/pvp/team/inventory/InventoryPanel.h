#pragma once

#include <optional>
#include <vector>

#include "ui/BasePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/FormationDescription.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/UpgradeDescription.h"

namespace Platform::UI {
class Grid;
class Sprite;
}  // namespace Platform::UI

namespace Corvane::Multiplayer {

class CompareContainerDropSpot;
class CustomScrollView;
class IndexButton;

// The mode's inventory screen, the panel of its state: opening sorts the inventory and lets the
// mediator on the same object set up with no filter; closing leaves through the mediator (the slot
// saved and the batch sent). As the mediator drives it, it shows the select container with the
// selected item's description and its merge preview, the selection marker, the filter highlight, the
// compare container and the party-slot buttons; what it shows is kept, so its widgets (and tests) read
// the same state. Its descriptions are made once, as it is first built, from the screen's three
// templates: a minion, formation and box panel for the selected item and a set for the compared one, at
// most one of each set visible. Its party-slot buttons (one per slot, numbered from "1") and filter
// buttons (each shipped archetype but the debugging ones, then formations, then boxes) are made then too,
// from their templates, which go once they are copied.
class InventoryPanel : public UI::BasePanel {
public:
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    // A merge or box preview in the selected minion's description: the change, before and after.
    struct MergePreview {
        CalculatedMinion Diff;
        CalculatedMinion Before;
        CalculatedMinion After;
        bool FromUpgradeBox = false;
    };

    // The cards of the inventory list in their order; the list reuses them while it scrolls.
    std::vector<Platform::ObjectRef<ItemRenderer>> ListRenderers;
    // What moves the card row.
    Platform::ObjectRef<CustomScrollView> ScrollView;

    Platform::ObjectRef<Platform::GameObject> SelectItemContainer;
    Platform::ObjectRef<Platform::GameObject> CompareItemContainer;
    Platform::ObjectRef<Platform::GameObject> MinionDescriptionTemplate;
    Platform::ObjectRef<Platform::GameObject> FormationDescriptionTemplate;
    Platform::ObjectRef<Platform::GameObject> UpgradeDescriptionTemplate;
    Platform::ObjectRef<Platform::UI::Sprite> FilterHighlightSprite;
    Platform::ObjectRef<Platform::GameObject> FilterTemplate;
    Platform::ObjectRef<Platform::UI::Grid> FilterGrid;
    Platform::ObjectRef<Platform::UI::Grid> SelectPartyGrid;
    Platform::ObjectRef<Platform::GameObject> PartyButtonTemplate;
    // Drawn over the selected card, as the card's sibling, so it follows the row as the card does.
    Platform::ObjectRef<Platform::UI::Sprite> SelectedMarker;
    // The compare tab; leaving the screen closes it.
    Platform::ObjectRef<CompareContainerDropSpot> CompareContainer;

    // Seconds of the highlight's slide to the chosen filter.
    static constexpr float FilterHighlightDuration = 0.2f;

    void BakeAll();
    bool Baked() const { return _baked; }

    void ShowSelectContainer();
    void HideSelectContainer();
    bool SelectContainerShown() const { return _selectContainer; }

    void PutSelectedMarkerAt(ItemRenderer* renderer);
    void HideSelectedMarker();
    ItemRenderer* MarkerAt() const { return _markerAt.Get(); }

    // The selected item's panel of its kind; an empty cell shows none.
    void RenderSelectDescription(const InventoryItem& item);
    const std::optional<InventoryItem>& Description() const { return _description; }

    // The highlight slides along its row to the button; only its x moves.
    void MoveFilterHighlight(FilterButton* button);
    void HideFilterHighlight();
    FilterButton* FilterHighlight() const { return _filterHighlight.Get(); }

    void RenderCompareDescription(const ItemRenderer& item);
    void HideComparedContainer();
    void CloseCompareContainer();
    const std::optional<InventoryItem>& Compared() const { return _compared; }

    // The current slot's button lit, the others dark.
    void UpdateCurrentPartySlots();
    int PartySlotUpdates() const { return _partySlotUpdates; }
    const std::vector<Platform::ObjectRef<FilterButton>>& FilterButtons() const { return _filterButtons; }
    const std::vector<Platform::ObjectRef<IndexButton>>& PartyButtons() const { return _partyButtons; }

    // The previews reach the selected minion's panel once it is made.
    void UpdateMinionDescriptionWithUpgradeBoxDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                                   const CalculatedMinion& after);
    void UpdateMinionDescriptionWithMergeDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                              const CalculatedMinion& after);
    // Before any preview, nothing to hide.
    void HideMinionDescriptionMergeDiff();
    const std::optional<MergePreview>& ShownMergePreview() const { return _mergePreview; }

    MinionDescription* SelectMinionDescription() const { return _selectMinionDescription.Get(); }
    FormationDescription* SelectFormationDescription() const { return _selectFormationDescription.Get(); }
    UpgradeDescription* SelectUpgradeDescription() const { return _selectUpdradeDescription.Get(); }
    MinionDescription* CompareMinionDescription() const { return _compareMinionDescription.Get(); }
    FormationDescription* CompareFormationDescription() const { return _compareFormationDescription.Get(); }
    UpgradeDescription* CompareUpgradeDescription() const { return _compareUpgradeDescrpition.Get(); }
    Platform::GameObject* CurrentSelectDescription() const { return _currentSelectDescription.Get(); }
    Platform::GameObject* CurrentCompareDescription() const { return _currentCompareDescription.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void BakePartyButtons();
    void BakeFilterButtons();

    bool _baked = false;
    bool _selectContainer = false;
    Platform::ObjectRef<ItemRenderer> _markerAt;
    std::optional<InventoryItem> _description;
    Platform::ObjectRef<FilterButton> _filterHighlight;
    std::optional<InventoryItem> _compared;
    int _partySlotUpdates = 0;
    std::optional<MergePreview> _mergePreview;
    std::vector<Platform::ObjectRef<FilterButton>> _filterButtons;
    std::vector<Platform::ObjectRef<IndexButton>> _partyButtons;
    Platform::ObjectRef<MinionDescription> _selectMinionDescription;
    Platform::ObjectRef<FormationDescription> _selectFormationDescription;
    Platform::ObjectRef<UpgradeDescription> _selectUpdradeDescription;
    Platform::ObjectRef<MinionDescription> _compareMinionDescription;
    Platform::ObjectRef<FormationDescription> _compareFormationDescription;
    Platform::ObjectRef<UpgradeDescription> _compareUpgradeDescrpition;
    Platform::ObjectRef<Platform::GameObject> _currentSelectDescription;
    Platform::ObjectRef<Platform::GameObject> _currentCompareDescription;
};

}  // namespace Corvane::Multiplayer

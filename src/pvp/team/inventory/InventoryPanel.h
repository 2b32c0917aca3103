#pragma once

#include <optional>
#include <vector>

#include "ui/BasePanel.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

class CustomScrollView;

// The mode's inventory screen, the panel of its state: opening sorts the inventory and lets the
// mediator on the same object set up with no filter; closing leaves through the mediator (the slot
// saved and the batch sent). As the mediator drives it, it shows the select container with the
// selected item's description and its merge preview, the selection marker, the filter highlight, the
// compare container and the party-slot buttons; what it shows is kept, so its widgets (and tests) read
// the same state.
class InventoryPanel : public UI::BasePanel {
public:
    void StartOpeningPanel() override;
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

    void BakeAll() { _baked = true; }
    bool Baked() const { return _baked; }

    void ShowSelectContainer() { _selectContainer = true; }
    void HideSelectContainer() { _selectContainer = false; }
    bool SelectContainerShown() const { return _selectContainer; }

    void PutSelectedMarkerAt(ItemRenderer* renderer) { _markerAt = renderer; }
    void HideSelectedMarker() { _markerAt = Platform::ObjectRef<ItemRenderer>(); }
    ItemRenderer* MarkerAt() const { return _markerAt.Get(); }

    void RenderSelectDescription(const InventoryItem& item) {
        _description = item;
        _mergePreview.reset();
    }
    const std::optional<InventoryItem>& Description() const { return _description; }

    void MoveFilterHighlight(FilterButton* button) { _filterHighlight = button; }
    void HideFilterHighlight() { _filterHighlight = Platform::ObjectRef<FilterButton>(); }
    FilterButton* FilterHighlight() const { return _filterHighlight.Get(); }

    void RenderCompareDescription(const ItemRenderer& item) { _compared = item.Item(); }
    void HideComparedContainer() { _compared.reset(); }
    void CloseCompareContainer() { _compared.reset(); }
    const std::optional<InventoryItem>& Compared() const { return _compared; }

    void UpdateCurrentPartySlots() { ++_partySlotUpdates; }
    int PartySlotUpdates() const { return _partySlotUpdates; }

    void UpdateMinionDescriptionWithUpgradeBoxDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                                   const CalculatedMinion& after) {
        _mergePreview = MergePreview{diff, before, after, true};
    }
    void UpdateMinionDescriptionWithMergeDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                              const CalculatedMinion& after) {
        _mergePreview = MergePreview{diff, before, after, false};
    }
    // Before any preview, nothing to hide.
    void HideMinionDescriptionMergeDiff() { _mergePreview.reset(); }
    const std::optional<MergePreview>& ShownMergePreview() const { return _mergePreview; }

private:
    bool _baked = false;
    bool _selectContainer = false;
    Platform::ObjectRef<ItemRenderer> _markerAt;
    std::optional<InventoryItem> _description;
    Platform::ObjectRef<FilterButton> _filterHighlight;
    std::optional<InventoryItem> _compared;
    int _partySlotUpdates = 0;
    std::optional<MergePreview> _mergePreview;
};

}  // namespace Corvane::Multiplayer

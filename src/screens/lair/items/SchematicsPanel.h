#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentSetAsset.h"
#include "items/ItemCollectionAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "screens/lair/items/EquipmentFilterSet.h"
#include "screens/lair/items/SchematicSet.h"
#include "screens/lair/items/SchematicsFilterHandler.h"
#include "screens/lair/items/SchematicsFilter.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/widgets/ToggleComponent.h"

namespace Corvane::Lair::Items {

// The schematics screen: the sets that pass the filter bars (race, rank, class, tier) and the two
// toggles (campaign and skin sets), as rows of item slots with their fragment counts. A touched slot
// opens the set popup; the item chosen there opens the craft screen with it (crafting mode) or is
// requested from the guild (guild mode: the screen opened under the lair's social state, where skin
// sets never pass). Rows are made on demand and reused. The row task runs on the job manager and
// always ends by unlocking the filters and the state machine, even when the screen is gone.
class SchematicsPanel : public UI::BasePanel {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;
    using EquipmentConfig = Units::Items::EquipmentConfig;
    using EquipmentSlot = Units::Items::EquipmentSlot;

    ::Callback<const EquipmentSetAsset*, EquipmentSlot, Units::UnitSpec> OnSetSelected{1, false};
    ::Callback<> OnLoadingStarted{1, false};
    ::Callback<> OnLoadingCompleted{1, false};

    Platform::ObjectRef<UI::CVUIState> ParentState;
    // The four filter bars; each shows the filter in use and its touched choice filters again.
    Platform::ObjectRef<SchematicsFilterHandler> RaceFilter;
    Platform::ObjectRef<SchematicsFilterHandler> RankFilter;
    Platform::ObjectRef<SchematicsFilterHandler> ClassFilter;
    Platform::ObjectRef<SchematicsFilterHandler> TierFilter;
    // The campaign sets' and the skin sets' toggles; the skin toggle is locked in guild mode.
    Platform::ObjectRef<UI::ToggleComponent> RegularToggle;
    Platform::ObjectRef<UI::ToggleComponent> SkinToggle;
    // The completed-recipe badge each schematic slot carries a copy of (optional).
    Platform::ObjectRef<Platform::GameObject> SlotBadgeTemplate;
    // The row template (authored): an inactive object with the row's SchematicSet, whose slots are its
    // own SchematicSlot objects, each with its item kind and specialisation. Copied under the panel
    // for each row the list needs.
    Platform::ObjectRef<Platform::GameObject> RowTemplate;
    // The catalogue: the holder's sets and the item collection unless a scene gives its own.
    const std::vector<EquipmentSetAsset>* Sets = nullptr;
    const Units::Items::ItemCollectionAsset* Catalogue = nullptr;
    EquipmentFilterSet CraftEquipmentFilterSet;
    EquipmentFilterSet RequestEquipmentFilterSet;
    // What the bars and toggles show.
    int RaceItem = 0, ClassItem = 0, RankItem = 0, TierItem = 0;
    bool CampaignShown = false, SkinsShown = false, SkinToggleLocked = false;
    // The last touched slot.
    const EquipmentSetAsset* EquipmentSetSelected = nullptr;
    EquipmentSlot EquipmentSlotSelected = EquipmentSlot::None;
    Units::UnitSpec EquipmentSpecSelected = Units::UnitSpec::AnySpec;
    std::vector<const EquipmentSetAsset*> FilteredEquipmentSets;
    // The row the list centres on: the set closest below the boss's level, or the last touched row.
    Platform::ObjectRef<SchematicSet> CenteredRow;

    static SchematicsPanel* Instance() { return _instance.Get(); }
    bool GuildMode() const { return !_canShowItemSkins; }
    EquipmentFilterSet& Filter() { return _canShowItemSkins ? CraftEquipmentFilterSet : RequestEquipmentFilterSet; }
    const std::vector<Platform::ObjectRef<SchematicSet>>& AllSchematicSets() const { return _rows; }
    int ActiveRows() const;
    bool Loading() const { return _loading; }
    // The sets (counted from 1) after which the last filter run waited a frame: 1, 4, 7...
    const std::vector<int>& FramePauses() const { return _pauses; }

    // The bars' item index to the filter value, then a new filter run.
    void SelectRace(int item);
    void SelectClass(int item);
    void SelectRank(int item);
    void SelectTier(int item);
    void SetCampaign(bool on);
    void SetSkins(bool on);
    void FilterList();
    void SelectSet(const EquipmentSetAsset* set, EquipmentSlot slot, Units::UnitSpec unitSpec, SchematicSet* row);
    void DeselectSet();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

private:
    static Platform::Task RowTask(Platform::ObjectRef<SchematicsPanel> self, std::vector<const EquipmentSetAsset*> sets);
    SchematicSet* Row(std::size_t index);
    void ShowFilterSet();
    // The bars' choices reach the panel while it is open.
    void ListenToBars(bool listen);
    void LockBars(bool locked);
    void RegularToggled(int id, UI::ToggleState state);
    void SkinToggled(int id, UI::ToggleState state);
    void Chosen(const EquipmentConfig* chosen);
    void ChooseCenteredRow();

    static inline Platform::ObjectRef<SchematicsPanel> _instance;
    SchematicsFilter _filter;
    std::vector<Platform::ObjectRef<SchematicSet>> _rows;
    std::vector<int> _pauses;
    bool _canShowItemSkins = true;
    bool _loading = false;
    bool _opened = false;
};

}  // namespace Corvane::Lair::Items

/*
 * Lists the equipment sets that match the current filter and leads a tapped slot to crafting or to
 * a guild request. Opening shows the stored filter on the bars, indexes the catalogue, starts
 * listening and builds the list. After that, each bar or toggle change writes to the filter and
 * calls FilterList, which starts RowTask to fill reusable rows over several frames. The _loading
 * flag admits one build at a time, and _opened keeps builds to the time between opening and
 * closing. A tap runs SelectSet, whose popup answers through Chosen.
 */
#include "screens/lair/items/SchematicsPanel.h"

#include <algorithm>
#include <limits>

#include "core/loop/JobManager.h"
#include "items/HolderAssetRows.h"
#include "items/ItemsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/lair/ILairGuild.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Lair::Items {

using Units::UnitClassNew;
using Units::UnitRace;
using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;

namespace {

// The bars' own tables are used, so an index raised by a bar means the same value here.
const auto& RaceItems = SchematicsFilterHandler::RaceItems;
const auto& ClassItems = SchematicsFilterHandler::ClassItems;
const auto& TierItems = SchematicsFilterHandler::TierItems;

// An index outside the table gives its first value, so -1 from the race bar reads as any playable
// race.
template <class T, std::size_t N>
T ItemValue(const T (&items)[N], int item) {
    return item >= 0 && item < static_cast<int>(N) ? items[item] : items[0];
}

template <class T, std::size_t N>
int PanelItemOf(const T (&items)[N], T value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == value) return static_cast<int>(i);
    }
    return 0;
}

EquipmentSource With(EquipmentSource source, EquipmentSource flag, bool on) {
    const int bits = static_cast<int>(source);
    return static_cast<EquipmentSource>(on ? (bits | static_cast<int>(flag)) : (bits & ~static_cast<int>(flag)));
}

// All bits of the flag must be present, so a flag of several bits is not matched by a part of
// them.
bool Has(EquipmentSource source, EquipmentSource flag) {
    return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Bars, toggles and state changes wait while rows are being built.
void LockTransitions(bool locked) {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = locked;
}

}  // namespace

// Both modes start from the current boss's race, class and rank; without a boss those fields keep
// the filter's defaults.
void SchematicsPanel::Awake() {
    _instance = this;
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    EquipmentFilterSet filter;
    filter.UnitType.Controller = Units::UnitController::Player;
    filter.UnitType.Spec = Units::UnitSpec::AnySpec;
    filter.UnitType.Special = Units::UnitSpecial::None;
    if (boss != nullptr) {
        filter.UnitType.Race = boss->UnitType.Race;
        filter.UnitType.Class = boss->UnitType.Class;
        filter.Rank = boss->Rank;
    }
    filter.Tier = EquipmentTier::AnyTier;
    filter.Source = EquipmentSource::Everything;
    CraftEquipmentFilterSet = filter;
    RequestEquipmentFilterSet = filter;
    // The filter passes a set only if it covers all the set's flags, so dropping this one hides
    // every set that carries it.
    RequestEquipmentFilterSet.Source = With(filter.Source, EquipmentSource::Skin, false);
}

void SchematicsPanel::OnEnable() { _instance = this; }

void SchematicsPanel::OnDisable() {
    // Another panel may have registered itself since; its entry must not be cleared.
    if (_instance.Get() == this) _instance = nullptr;
}

void SchematicsPanel::OnDestroy() {
    // The bars and toggles hold callbacks to this panel, which must be gone before it is.
    ListenToBars(false);
    for (auto& ref : _rows) {
        if (auto* row = ref.Get()) row->Release();
    }
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

void SchematicsPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    const auto* state = ParentState.Get();
    // Only the panel's own state and its direct parent are looked at; a social state further up
    // does not count.
    const bool social = state != nullptr && (state->Type == UI::CVUIPanelType::LairSocial ||
                                             (state->ParentState() != nullptr &&
                                              state->ParentState()->Type == UI::CVUIPanelType::LairSocial));
    _canShowItemSkins = !social;
    ShowFilterSet();
}

// When the panel opens, this runs before ListenToBars(true). The choices set below are raised by
// the bars, but do not come back as filter changes or start a build.
void SchematicsPanel::ShowFilterSet() {
    const auto& filter = Filter();
    RaceItem = PanelItemOf(RaceItems, filter.UnitType.Race);
    ClassItem = PanelItemOf(ClassItems, filter.UnitType.Class);
    RankItem = filter.Rank == 1 ? 1 : 0;
    // Relies on the tiers' numbering rather than the table: value 3 gives item 2, while values 0
    // and 1 both give item 0.
    TierItem = std::max(static_cast<int>(filter.Tier) - 1, 0);
    CampaignShown = Has(filter.Source, EquipmentSource::Campaign);
    SkinToggleLocked = GuildMode();
    // In guild mode skins show as off whatever the filter holds, and the toggle appears locked.
    SkinsShown = !SkinToggleLocked && Has(filter.Source, EquipmentSource::Skin);
    if (auto* toggle = RegularToggle.Get()) toggle->SetState(CampaignShown ? UI::ToggleState::ACTIVATED : UI::ToggleState::DISABLED);
    if (auto* toggle = SkinToggle.Get()) {
        toggle->SetState(SkinToggleLocked ? UI::ToggleState::LOCKED
                                          : (SkinsShown ? UI::ToggleState::ACTIVATED : UI::ToggleState::DISABLED));
    }
    // The bars show it without opening, and start closed.
    const std::pair<SchematicsFilterHandler*, int> bars[] = {
        {RaceFilter.Get(), RaceItem}, {RankFilter.Get(), RankItem}, {ClassFilter.Get(), ClassItem}, {TierFilter.Get(), TierItem}};
    for (const auto& [bar, item] : bars) {
        if (bar == nullptr) continue;
        bar->SelectItem(item, false);
        bar->CloseFilter(true);
    }
}

// Each listener is removed before it may be added, so repeated calls never leave two. Keeping the
// method beside its bar ensures that what is removed is exactly what was registered.
void SchematicsPanel::ListenToBars(bool listen) {
    const std::pair<SchematicsFilterHandler*, void (SchematicsPanel::*)(int)> bars[] = {
        {RaceFilter.Get(), &SchematicsPanel::SelectRace},
        {RankFilter.Get(), &SchematicsPanel::SelectRank},
        {ClassFilter.Get(), &SchematicsPanel::SelectClass},
        {TierFilter.Get(), &SchematicsPanel::SelectTier}};
    for (const auto& [bar, choice] : bars) {
        if (bar == nullptr) continue;
        bar->OnSelect.Unregister({this, choice});
        if (listen) bar->OnSelect.Register({this, choice});
    }
    const std::pair<UI::ToggleComponent*, void (SchematicsPanel::*)(int, UI::ToggleState)> toggles[] = {
        {RegularToggle.Get(), &SchematicsPanel::RegularToggled}, {SkinToggle.Get(), &SchematicsPanel::SkinToggled}};
    for (const auto& [toggle, changed] : toggles) {
        if (toggle == nullptr) continue;
        toggle->OnToggleCallback.Unregister({this, changed});
        if (listen) toggle->OnToggleCallback.Register({this, changed});
    }
}

// Any state other than ACTIVATED, LOCKED included, counts as off.
void SchematicsPanel::RegularToggled(int, UI::ToggleState state) { SetCampaign(state == UI::ToggleState::ACTIVATED); }

void SchematicsPanel::SkinToggled(int, UI::ToggleState state) { SetSkins(state == UI::ToggleState::ACTIVATED); }

void SchematicsPanel::LockBars(bool locked) {
    for (auto* bar : {RaceFilter.Get(), RankFilter.Get(), ClassFilter.Get(), TierFilter.Get()}) {
        if (bar != nullptr) bar->LockInteraction = locked;
    }
    for (auto* toggle : {RegularToggle.Get(), SkinToggle.Get()}) {
        if (toggle != nullptr) toggle->LockedInteraction = locked;
    }
}

void SchematicsPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    // Sets and a catalogue assigned beforehand are kept; the configured ones only fill the gaps.
    if (Sets == nullptr) {
        if (auto* holder = Units::Items::ItemsConfig::Holder()) {
            if (auto sets = holder->Get<Units::Items::Slots::AllEquipmentSets>()) Sets = sets.get();
        }
    }
    if (Catalogue == nullptr) Catalogue = Units::Items::ItemsConfig::Items();
    // One catalogue read per opening.
    _filter.Open(Sets, Catalogue);
    // FilterList returns without building until this is set, so it must precede the call at the
    // end.
    _opened = true;
    ListenToBars(true);
    for (auto& ref : _rows) {
        if (auto* row = ref.Get()) {
            // Rows outlive a closing and are used again, so old listeners are cleared before this
            // one is added.
            row->OnSelect.Clear();
            row->OnSelect.Register({this, &SchematicsPanel::SelectSet});
            row->InnerSetup(_filter, false);
        }
    }
    FilterList();
}

void SchematicsPanel::StartClosingPanel() {
    // Closing a bar raises OnClose but not OnSelect, so no filter change comes of it while the
    // listeners are still attached.
    for (auto* bar : {RaceFilter.Get(), RankFilter.Get(), ClassFilter.Get(), TierFilter.Get()}) {
        if (bar != nullptr) bar->CloseFilter(false);
    }
    BasePanel::StartClosingPanel();
    ListenToBars(false);
    for (auto& ref : _rows) {
        if (auto* row = ref.Get()) row->Release();
    }
    // From here on FilterList does nothing until the next opening has finished.
    _opened = false;
}

int SchematicsPanel::ActiveRows() const {
    int active = 0;
    for (const auto& ref : _rows) {
        const auto* row = ref.Get();
        if (row != nullptr && row->GetGameObject()->ActiveSelf()) ++active;
    }
    return active;
}

void SchematicsPanel::SelectRace(int item) {
    Filter().UnitType.Race = ItemValue(RaceItems, item);
    // The shown item is worked out from the stored value, so after an index outside the table it
    // is 0, matching the fallback.
    RaceItem = PanelItemOf(RaceItems, Filter().UnitType.Race);
    FilterList();
}

void SchematicsPanel::SelectClass(int item) {
    Filter().UnitType.Class = ItemValue(ClassItems, item);
    ClassItem = PanelItemOf(ClassItems, Filter().UnitType.Class);
    FilterList();
}

void SchematicsPanel::SelectRank(int item) {
    // Rank and item index coincide here: item 1 is rank 1, and every other item is rank 0.
    Filter().Rank = item == 1 ? 1 : 0;
    RankItem = Filter().Rank;
    FilterList();
}

void SchematicsPanel::SelectTier(int item) {
    Filter().Tier = ItemValue(TierItems, item);
    TierItem = PanelItemOf(TierItems, Filter().Tier);
    FilterList();
}

void SchematicsPanel::SetCampaign(bool on) {
    // Returning before the filter is touched keeps it in step with the list being built.
    if (_loading) return;
    Filter().Source = With(Filter().Source, EquipmentSource::Campaign, on);
    CampaignShown = on;
    FilterList();
}

void SchematicsPanel::SetSkins(bool on) {
    if (_loading || SkinToggleLocked) return;
    Filter().Source = With(Filter().Source, EquipmentSource::Skin, on);
    SkinsShown = on;
    FilterList();
}

void SchematicsPanel::FilterList() {
    if (_loading || !_opened) return;
    FilteredEquipmentSets = _filter.Filter(Filter());
    // Set before the coroutine starts, so a call made from OnLoadingStarted or during the build
    // returns at the check above.
    _loading = true;
    LockTransitions(true);
    LockBars(true);
    OnLoadingStarted.Call();
    auto* jobs = Jobs::JobManager::Instance();
    jobs->StartCoroutine(RowTask(Platform::ObjectRef<SchematicsPanel>(this), FilteredEquipmentSets));
}

// The panel may be destroyed between frames, so it is held by a weak handle and fetched again
// after each pause. The list is taken by value: a later change to FilteredEquipmentSets cannot
// disturb the loop, though the sets it points to must stay alive.
Platform::Task SchematicsPanel::RowTask(Platform::ObjectRef<SchematicsPanel> self,
                                        std::vector<const EquipmentSetAsset*> sets) {
    if (auto* panel = self.Get()) panel->_pauses.clear();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        auto* panel = self.Get();
        // Leaving the loop rather than the coroutine still reaches the unlocking below; the same
        // goes for a row that cannot be made.
        if (panel == nullptr) break;
        auto* row = panel->Row(i);
        if (row == nullptr) break;
        const auto& set = *sets[i];
        row->Release();
        // Rank 1, tier value 3 and set index 4 give "Schematic-Set-124". A skin set is named by
        // its index alone, unless its source is Everything.
        row->GetGameObject()->SetName(
            Has(set.Source, EquipmentSource::Skin) && set.Source != EquipmentSource::Everything
                ? "Schematic-Set-Skin-" + std::to_string(set.SetIndex)
                : "Schematic-Set-" + std::to_string(set.Rank) + std::to_string(static_cast<int>(set.Tier) - 1) +
                      std::to_string(set.SetIndex));
        row->Setup(set, panel->_filter, false);
        row->OnSelect.Register({panel, &SchematicsPanel::SelectSet});
        row->GetGameObject()->SetActive(true);
        // The rows are spread over frames: a frame after the first set and after every third one.
        if (i % 3 == 0) {
            // Records how many rows were ready at each pause: seven sets give 1, 4 and 7.
            panel->_pauses.push_back(static_cast<int>(i) + 1);
            co_yield nullptr;
        }
    }
    // Whatever happened meanwhile, the filters and the state machine are free again.
    LockTransitions(false);
    auto* panel = self.Get();
    if (panel == nullptr) co_return;
    panel->LockBars(false);
    // Surplus rows are hidden, not destroyed, for later lists: five sets after eight leave rows 5
    // to 7 inactive. This comes before the centring, which passes over inactive rows.
    for (std::size_t i = sets.size(); i < panel->_rows.size(); ++i) {
        if (auto* row = panel->_rows[i].Get()) row->GetGameObject()->SetActive(false);
    }
    // Cleared before OnLoadingCompleted, so that a listener can start another build.
    panel->_loading = false;
    panel->ChooseCenteredRow();
    panel->OnLoadingCompleted.Call();
}

// Returns the row at the index, adding rows until it exists: index 2 on an empty list makes three.
// A row whose object has been destroyed is replaced in its place. Null means the template is
// absent or has no schematic set.
SchematicSet* SchematicsPanel::Row(std::size_t index) {
    while (_rows.size() <= index || _rows[index].Get() == nullptr) {
        const Platform::GameObject* look = RowTemplate.Get();
        Platform::GameObject* go = look != nullptr ? Platform::Object::Instantiate(look, &GetGameObject()->GetTransform()) : nullptr;
        auto* row = go != nullptr ? go->GetComponent<SchematicSet>() : nullptr;
        if (row == nullptr) {
            // The useless copy already hangs under this panel and would remain there.
            if (go != nullptr) Platform::Object::Destroy(go);
            Platform::Debug::LogError("SchematicsPanel: no row template with a schematic set to lay the list out from");
            return nullptr;
        }
        go->SetName("Schematic-Set");
        for (const auto& ref : row->Slots) {
            SchematicSlot* slot = ref.Get();
            if (slot == nullptr) continue;
            // Every slot of every row answers to one name, as the lair's tutorials and drivers look it up.
            slot->GetGameObject()->SetName("Schematic-Slot");
            if (auto* badge = SlotBadgeTemplate.Get()) {
                Platform::GameObject* copy = Platform::Object::Instantiate(badge, &slot->GetGameObject()->GetTransform());
                // Activated explicitly, so the copy shows even if the template itself is kept
                // inactive.
                copy->SetActive(true);
                slot->Notification = copy;
            }
        }
        if (_rows.size() <= index) {
            _rows.emplace_back(row);
        } else {
            _rows[index] = row;
        }
    }
    return _rows[index].Get();
}

// The last touched row comes first. Otherwise the visible row with the highest level requirement
// the boss meets is taken: level 12 against requirements 5, 10 and 15 gives differences 7, 2 and
// -3, so 10 wins. Equal requirements keep the earlier row, and if none is met there is no centred
// row.
void SchematicsPanel::ChooseCenteredRow() {
    if (auto* touched = Filter().ChildToCenter.Get()) {
        if (auto* row = touched->GetComponent<SchematicSet>()) {
            CenteredRow = row;
            return;
        }
    }
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const int level = boss != nullptr ? boss->ClampedExperienceLevel() : 0;
    int best = std::numeric_limits<int>::max();
    CenteredRow = nullptr;
    for (const auto& ref : _rows) {
        auto* row = ref.Get();
        if (row == nullptr || !row->GetGameObject()->ActiveSelf() || row->EquipmentSetSO == nullptr) continue;
        const int difference = level - row->EquipmentSetSO->SetLevelRequirement;
        if (difference >= 0 && difference < best) {
            best = difference;
            CenteredRow = row;
        }
    }
}

void SchematicsPanel::SelectSet(const EquipmentSetAsset* set, EquipmentSlot slot, Units::UnitSpec unitSpec,
                                SchematicSet* row) {
    if (slot == EquipmentSlot::None || set == nullptr) return;
    // Remembered in the filter, so the next build centres on this row again.
    Filter().ChildToCenter = row != nullptr ? row->GetGameObject() : nullptr;
    EquipmentSetSelected = set;
    EquipmentSlotSelected = slot;
    EquipmentSpecSelected = unitSpec;
    OnSetSelected.Call(set, slot, unitSpec);
    // The selected-schematic panel opens on the latest choice.
    SchematicSelectedPanel::EquipmentSetSelected = set;
    SchematicSelectedPanel::EquipmentSlotSelected = slot;
    SchematicSelectedPanel::EquipmentSpecSelected = unitSpec;
    SchematicSelectedPanel::EquipmentFilterSet = Filter();
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    // The popup may answer after the panel is gone, so its callback holds only a weak handle.
    Platform::ObjectRef<SchematicsPanel> self(this);
    popups->OpenSetRequest(*set, slot, unitSpec, [self](const EquipmentConfig* chosen) {
        if (auto* panel = self.Get()) panel->Chosen(chosen);
    });
}

void SchematicsPanel::Chosen(const EquipmentConfig* chosen) {
    // The popup closes for every answer; a null choice ends there.
    if (auto* popups = ILairPopups::Current) popups->CloseTop();
    if (chosen == nullptr) return;
    if (GuildMode()) {
        auto* guild = ILairGuild::Current;
        if (guild == nullptr) return;
        // The guild's answer may come after the screen is gone.
        Platform::ObjectRef<UI::CVUIState> parent = ParentState;
        guild->InsertFragmentRequest(chosen->Id, [parent] {
            if (auto* state = parent.Get()) state->OpenSubstate(UI::CVUIPanelType::LairSocialGuild);
            // The request list is stale once the guild took a new one, whether or not its screen opens now.
            if (auto* g = ILairGuild::Current) g->RefreshRequestsOnOpen();
        });
        return;
    }
    // Set before the substate opens, so the craft panel finds its item there.
    CraftPanel::Equipment = chosen;
    if (auto* parent = ParentState.Get()) parent->OpenSubstate(UI::CVUIPanelType::LairCraftItemCraft);
}

void SchematicsPanel::DeselectSet() {
    EquipmentSetSelected = nullptr;
    // None is the slot kind SelectSet turns away, so it can stand for no choice.
    EquipmentSlotSelected = EquipmentSlot::None;
}

}  // namespace Corvane::Lair::Items

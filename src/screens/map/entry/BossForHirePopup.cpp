/*
 * Turns a list of hire records into selectable rows and a view of the chosen boss. Setup stores
 * the records, rebuilds the rows and selects the first; a row tap then goes through SelectBoss,
 * which refreshes the highlight, the boss view and the player handler's HiredBoss. The shared
 * state is _selectedBossIndex and _selectedBoss: an index with no boss means an empty row, and -1
 * means no selection. Opening the panel starts the window's and the slots' listeners; closing or
 * destroying it stops them. Drawing is left to PreLevelBossView and BossWindow.
 */
#include "screens/map/entry/BossForHirePopup.h"

#include "screens/map/entry/IBossForHireRows.h"

#include <algorithm>

#include "core/loop/JobManager.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "net/records/config/BossModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

// The fields are copied one by one into a temporary BossModel, so a field not listed here keeps
// that model's default and does not reach the view. The hire record itself is left unchanged.
std::shared_ptr<Units::Items::BossInformation> BossForHirePopup::GetBossInformation(const POCO::BossForHire& boss) {
    // A hired boss is another player's boss record, shown the way the player's own are built.
    POCO::BossModel model;
    model.Id = boss.BossId;
    model.Name = boss.BossName;
    model.UnitType = boss.UnitType;
    model.Experience = boss.Experience;
    model.EquippedItems = boss.EquippedItems;
    model.EquippedSkins = boss.EquippedSkins;
    model.UnlockedActiveSkills = boss.UnlockedActiveSkills;
    model.EquipedRaceSkills = boss.EquipedRaceSkills;
    model.PassiveSkills = boss.PassiveSkills;
    model.LastRanking = boss.LastRanking;
    model.GuildSkills = boss.GuildSkills;
    return Players::BossModelExtensionMethods::GetBossInformation(model, false);
}

// Built anew on each call, so the view works with the popup's present slots, model and skin flag,
// not with an earlier set.
Entry::PreLevelBossView::Parts BossForHirePopup::ViewParts() {
    return {SkinButtons, SkinIconRotations, SkinButtonContainer, SkinButton, BossStatsHandler, BossCenter,
            BossPlaceholder, EquipmentSlots, SkillsSlots, _bossInstance, _isSkin};
}

void BossForHirePopup::Awake() {
    GenericConfirmationPopup::Awake();
    Instance = this;
}

void BossForHirePopup::Start() {
    if (UI::UIButtonEnhanced* next = NextButton.Get()) next->LongPress = false;
    ButtonBinding::Bind(NextButton, this, [](BossForHirePopup& p) { p.Confirm(); });
    ButtonBinding::Bind(SkinToggleButton, this, [](BossForHirePopup& p) { p.ToggleSkins(); });
}

void BossForHirePopup::OnDestroy() {
    StopTooltipRoutine();
    _bossWindow.StopListening();
    StopListeningToSlots();
    // Only the popup still registered clears Instance: if another copy has woken since, its Awake
    // has taken the place over and must keep it.
    if (Instance.Get() == this) Instance.Reset();
    GenericConfirmationPopup::OnDestroy();
}

void BossForHirePopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    BossListScrollview = map.Map(BossListScrollview);
    BossListGrid = map.Map(BossListGrid);
    // A copy hears its own rows once it makes them.
    _rowClicks.clear();
    BossItemPrefab = map.Map(BossItemPrefab);
    NextButton = map.Map(NextButton);
    BossContainer = map.Map(BossContainer);
    BossContainerBlack = map.Map(BossContainerBlack);
    SkinToggleButton = map.Map(SkinToggleButton);
    ViewParts().RemapReferences(map);
}

void BossForHirePopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    _bossWindow.Hide(WindowParts());
    Entry::PreLevelBossView::FaceViewer(ViewParts());
    // The last function decides whether the window returns after another popup closes: this popup
    // must be next in the stack and a row must be selected. The row for no boss counts too: with
    // two bosses its index is 2, which passes the test.
    _bossWindow.Listen(this, [this] { return WindowParts(); },
                       [this](UI::GenericConfirmationPopup* onTop) { return onTop == this && _selectedBossIndex >= 0; });
    ListenToSlots();
}

void BossForHirePopup::OpenBossWindow() { _bossWindow.Open(WindowParts()); }

void BossForHirePopup::CloseBossWindow() { _bossWindow.Close(WindowParts()); }

void BossForHirePopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    if (_selectedBossIndex >= 0) OpenBossWindow();
}

void BossForHirePopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // A row touched while the popup closes hires nothing.
    UnregisterToBossItemEvents();
    // Stopping the listener next leaves the fade-out running, but keeps a later popup event from
    // opening the window again.
    CloseBossWindow();
    _bossWindow.StopListening();
    Entry::PreLevelBossView::HideTooltips(ViewParts());
    if (auto* tooltips = Followers::Tooltip::TooltipHandler::Instance()) tooltips->RemoveAllFollowers(true);
    StopListeningToSlots();
}

void BossForHirePopup::ListenToSlots() {
    // Dropping earlier registrations first keeps a slot from being registered twice when the panel
    // opens again.
    StopListeningToSlots();
    for (const auto& ref : EquipmentSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) {
            slot->OnShowTooltip.Register({this, &BossForHirePopup::ItemShowTooltip});
            slot->OnHideTooltip.Register({this, &BossForHirePopup::ItemHideTooltip});
            // Remembers the slots registered here, so StopListeningToSlots reaches these even if
            // EquipmentSlots changes in between.
            _tooltipSlots.emplace_back(slot);
        }
    }
}

void BossForHirePopup::StopListeningToSlots() {
    for (const auto& ref : _tooltipSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) {
            slot->OnShowTooltip.Unregister({this, &BossForHirePopup::ItemShowTooltip});
            slot->OnHideTooltip.Unregister({this, &BossForHirePopup::ItemHideTooltip});
        }
    }
    _tooltipSlots.clear();
}

// With 8 unlocked skills and 5 slots the result is 3, so skills 3 to 7 are shown; with 3 unlocked,
// 3 - 5 is negative and is raised to 0.
int BossForHirePopup::FirstShownSkill(int unlockedSkills, int slots) { return std::max(0, unlockedSkills - slots); }

void BossForHirePopup::Setup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses) {
    _inspectedBosses = bosses;
    _bossesForHire = bosses;
    PopulateBossList();
    // Hidden before the selection because SelectBoss sets the toggle just for a real boss; with an
    // empty list or a null first record it would keep its previous visibility.
    Entry::PreLevelBossView::ShowSkinToggle(ViewParts(), false);
    SelectBoss(0, true);
}

void BossForHirePopup::PopulateBossList() {
    // Must run while _bossItems still holds the old rows, because each click id is matched to its
    // button by index.
    UnregisterToBossItemEvents();
    for (auto it = _bossItems.rbegin(); it != _bossItems.rend(); ++it) {
        if (Platform::GameObject* row = it->Get()) Platform::Object::Destroy(row);
    }
    _bossItems.clear();
    // The old index would point into the new list, so it is cleared with the rows; SelectBoss then
    // has no earlier highlight to remove.
    _selectedBossIndex = -1;
    _selectedBoss.reset();
    Platform::UI::Grid* grid = BossListGrid.Get();
    // With no bosses there is not even a row for none: the view is emptied, and the SelectBoss(0,
    // true) in Setup ends at its range check because there are 0 rows.
    if (_bossesForHire.empty()) {
        SelectEmptyBoss();
        return;
    }
    if (grid == nullptr || BossItemPrefab.Get() == nullptr) return;
    // The inclusive bound makes one row more than there are bosses: for two bosses i runs 0, 1, 2,
    // and row 2 is filled with a null record.
    for (std::size_t i = 0; i <= _bossesForHire.size(); ++i) {
        Platform::GameObject* row = Platform::Object::Instantiate(BossItemPrefab.Get(), &grid->GetGameObject()->GetTransform());
        row->SetActive(true);
        _bossItems.emplace_back(row);
        if (Entry::IBossForHireRows* rows = Entry::IBossForHireRows::Current) {
            rows->Fill(*row, i < _bossesForHire.size() ? _bossesForHire[i] : nullptr, static_cast<int>(i));
        }
    }
    RelayList();
    RegisterToBossItemEvents();
}

void BossForHirePopup::RelayList() {
    if (Platform::UI::Grid* grid = BossListGrid.Get()) grid->Reposition();
    if (Platform::UI::ScrollView* list = BossListScrollview.Get()) list->ResetPosition();
}

void BossForHirePopup::UpdateUI() {
    const Platform::ObjectRef<BossForHirePopup> self(this);
    // On the job manager, which outlives the popup: a popup gone by then is not reached.
    Jobs::JobManager::WaitForAndCallback({}, [self] {
        if (BossForHirePopup* popup = self.Get()) popup->RelayList();
    });
}

void BossForHirePopup::RegisterToBossItemEvents() {
    UnregisterToBossItemEvents();
    const Platform::ObjectRef<BossForHirePopup> self(this);
    for (std::size_t i = 0; i < _bossItems.size(); ++i) {
        auto* button = _bossItems[i].Get() != nullptr ? _bossItems[i]->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        if (button == nullptr) {
            // A 0 holds the place of a row without a button, so _rowClicks and _bossItems stay
            // aligned for the unsubscribe loop.
            _rowClicks.push_back(0);
            continue;
        }
        button->LongPress = false;
        const int index = static_cast<int>(i);
        _rowClicks.push_back(button->onClick.Subscribe([self, index] {
            if (BossForHirePopup* popup = self.Get()) popup->SelectBoss(index, false);
        }));
    }
}

void BossForHirePopup::UnregisterToBossItemEvents() {
    for (std::size_t i = 0; i < _rowClicks.size() && i < _bossItems.size(); ++i) {
        auto* button = _bossItems[i].Get() != nullptr ? _bossItems[i]->GetComponent<UI::UIButtonEnhanced>() : nullptr;
        if (button != nullptr && _rowClicks[i] != 0) button->onClick.Unsubscribe(_rowClicks[i]);
    }
    _rowClicks.clear();
}

void BossForHirePopup::SelectBoss(int bossIndex, bool forceUpdate) {
    if (bossIndex >= static_cast<int>(_bossItems.size())) {
        _selectedBossIndex = -1;
        return;
    }
    // A second tap on the selected row does nothing, so its model is not spawned again;
    // forceUpdate passes this check to refresh the same row.
    if (bossIndex == _selectedBossIndex && !forceUpdate) return;
    // On a first selection the old index is -1, which ShowRowSelected ignores.
    if (bossIndex != _selectedBossIndex) ShowRowSelected(_selectedBossIndex, false);
    ShowRowSelected(bossIndex, true);
    if (bossIndex < 0) {
        _selectedBossIndex = -1;
        _selectedBoss.reset();
        if (Lair::BossStatsHandler* stats = BossStatsHandler.Get()) stats->ResetLabels();
        return;
    }
    // Set before the check for an empty row, so that row stays the selected index while
    // _selectedBoss is null.
    _selectedBossIndex = bossIndex;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // The last row stands for no hired boss.
    if (bossIndex >= static_cast<int>(_bossesForHire.size()) || _bossesForHire[static_cast<std::size_t>(bossIndex)] == nullptr) {
        // A null record inside the list takes this path too, not just the row past its end.
        SelectEmptyBoss();
        if (handler != nullptr) handler->HiredBoss = nullptr;
        return;
    }
    const auto& record = _bossesForHire[static_cast<std::size_t>(bossIndex)];
    _selectedBoss = GetBossInformation(*record);
    Entry::PreLevelBossView::ShowStats(ViewParts(), _selectedBoss.get(), nullptr);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
    UpdateSkills();
    // The handler gets the hire record, not the BossInformation built from it for display.
    if (handler != nullptr) handler->HiredBoss = record;
    const bool hasSkins = _selectedBoss->HasAnySkinEquipped();
    Entry::PreLevelBossView::ShowSkinToggle(ViewParts(), hasSkins);
    // _isSkin is kept from row to row: a boss without skins turns it off, and a later boss with
    // skins then shows its equipment until the toggle is used.
    if (_isSkin && !hasSkins) _isSkin = false;
    _bossView.UpdateSkinInterface(ViewParts(), true);
}

void BossForHirePopup::ShowRowSelected(int bossIndex, bool selected) {
    Entry::IBossForHireRows* rows = Entry::IBossForHireRows::Current;
    if (rows == nullptr || bossIndex < 0 || bossIndex >= static_cast<int>(_bossItems.size())) return;
    if (Platform::GameObject* row = _bossItems[static_cast<std::size_t>(bossIndex)].Get()) rows->ShowSelected(*row, selected);
}

void BossForHirePopup::SelectEmptyBoss() {
    _selectedBoss.reset();
    // The toggle keeps the visibility the boss before gave it.
    _bossView.ShowEmpty(ViewParts());
}

void BossForHirePopup::UpdateEquippedItemsInterface() {
    if (_selectedBoss == nullptr) return;
    Entry::PreLevelBossView::ShowEquipment(ViewParts(), _selectedBoss->GetModelEquipsToDisplay(_isSkin), _selectedBoss->ExperienceLevel());
}

void BossForHirePopup::UpdateEquippedItemsVisual(bool useSkin) {
    if (_selectedBoss == nullptr) {
        _bossView.DestroyModel(ViewParts());
        return;
    }
    // The model can arrive after the popup is gone, so the callback holds it weakly. It returns
    // true only when a living popup has taken the model as its _bossInstance.
    const Platform::ObjectRef<BossForHirePopup> self(this);
    _bossView.SpawnModel(ViewParts(), *_selectedBoss, _selectedBoss->GetModelEquipsToDisplay(useSkin),
                         Entry::PreLevelBossView::PanelRenderQueue(*this), [self](Platform::GameObject* model) {
                             BossForHirePopup* popup = self.Get();
                             if (popup == nullptr) return false;
                             popup->_bossInstance = model;
                             return true;
                         });
}

void BossForHirePopup::UpdateSkills() {
    if (_selectedBoss == nullptr) {
        Entry::PreLevelBossView::ShowSkills(ViewParts(), {}, 0);
        return;
    }
    const auto& skills = _selectedBoss->UnlockedActiveSkills;
    // The view receives the whole skill list and the index to start from, not a shortened copy.
    Entry::PreLevelBossView::ShowSkills(ViewParts(), skills, static_cast<std::size_t>(FirstShownSkill(static_cast<int>(skills.size()), ShownSkills)));
}

void BossForHirePopup::ToggleSkins() {
    // An empty row has no boss to dress, so _isSkin keeps its value there.
    if (!BossRowSelected()) return;
    _isSkin = !_isSkin;
    _bossView.UpdateSkinInterface(ViewParts(), false);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
}

void BossForHirePopup::Continue() {
    if (BossRowSelected()) OnContinue.Call(_selectedBoss.get());
}

void BossForHirePopup::ItemShowTooltip(Lair::Items::ItemSlot* slot) {
    if (!BossRowSelected() || slot == nullptr) return;
    // The earlier routine must end before its handle is overwritten, since StopTooltipRoutine can
    // reach just the one held in _showTooltipRoutine.
    StopTooltipRoutine();
    _showTooltipRoutine = StartCoroutine(ShowTooltipRoutine(Platform::ObjectRef<Lair::Items::ItemSlot>(slot)));
}

void BossForHirePopup::ItemHideTooltip(Lair::Items::ItemSlot*) { StopTooltipRoutine(); }

void BossForHirePopup::StopTooltipRoutine() {
    if (_showTooltipRoutine.IsNone()) return;
    StopCoroutine(_showTooltipRoutine);
    // An empty handle makes the next stop return at its first check.
    _showTooltipRoutine = {};
}

Platform::Task BossForHirePopup::ShowTooltipRoutine(Platform::ObjectRef<Lair::Items::ItemSlot> slot) {
    // The boss is built again from the selected row's record, as each view of it is; it is ready on
    // the routine's first step, so the tooltip shows at once.
    if (_selectedBossIndex < 0 || _selectedBossIndex >= static_cast<int>(_bossesForHire.size())) co_return;
    // The row for no boss does not get this far: its index equals the list size, which the range
    // check above rejects.
    const auto& record = _bossesForHire[static_cast<std::size_t>(_selectedBossIndex)];
    if (record == nullptr) co_return;
    const std::shared_ptr<Units::Items::BossInformation> information = GetBossInformation(*record);
    if (Lair::Items::ItemSlot* held = slot.Get()) Units::Items::EquipmentUtil::ShowTooltip(*information, *held, _isSkin);
    co_return;
}

}  // namespace Corvane::GUI::Panels

#pragma once

#include <memory>
#include <vector>

#include "core/collections/Callback.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "screens/map/entry/BossWindow.h"
#include "screens/map/entry/PreLevelBossView.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The popup in which the player picks another player's boss to fight beside its own: one row per
// boss for hire and a last row for none. The choice takes effect when a row is selected: the
// player handler's hired boss follows it. The first boss is selected as the popup opens.
//
// Lifetime: each row's tap reaches the popup through a weak handle; the equipment slots' tooltip
// events are registered while the popup is open and removed when it starts closing or is destroyed;
// the tooltip's preparation is a task of the popup and holds its slot weakly.
class BossForHirePopup : public UI::GenericConfirmationPopup {
public:
    static inline Platform::ObjectRef<BossForHirePopup> Instance;
    // The skill slots show at most this many of a boss's unlocked active skills, the last ones.
    static constexpr int ShownSkills = 5;

    // The scrolling list and the grid that holds its rows.
    Platform::ObjectRef<Platform::UI::ScrollView> BossListScrollview;
    Platform::ObjectRef<Platform::UI::Grid> BossListGrid;
    // One row; a tappable enhanced button on the template's object.
    Platform::ObjectRef<Platform::GameObject> BossItemPrefab;
    Platform::ObjectRef<UI::UIButtonEnhanced> NextButton;
    // The boss window (BossContainer and its cover BossContainerBlack); hidden while another popup
    // lies over this one and while no row is selected.
    Entry::BossWindow BossWindow;
    // The window shown by fading its cover out over 0.2 s; hidden by fading it in over 0.1 s, then off.
    void OpenBossWindow();
    void CloseBossWindow();
    // The selected boss's stats, equipment, skills and model, with the equipment/skin toggle.
    Entry::PreLevelBossView BossView;
    // Raised by Continue with the selected boss; nothing listens to it yet.
    ::Callback<const Units::Items::BossInformation*> OnContinue{1, false};

    // The record as a boss of the client: what the view shows of it.
    static std::shared_ptr<Units::Items::BossInformation> GetBossInformation(const POCO::BossForHire& boss);

    void Setup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses);
    void SelectBoss(int bossIndex, bool forceUpdate);
    void PopulateBossList();
    void SelectEmptyBoss();
    void UpdateEquippedItemsInterface();
    void UpdateEquippedItemsVisual(bool useSkin);
    void UpdateSkills();
    void ToggleSkins();
    void Continue();
    // On the next frame the grid lays its rows out again and the list scrolls back to its start.
    void UpdateUI();
    // A row's touch selects it while the popup is open; closing stops hearing the rows.
    void RegisterToBossItemEvents();
    void UnregisterToBossItemEvents();
    // A held equipment slot shows its tooltip for the selected boss; letting go, or another slot held,
    // ends the preparation still running.
    void ItemShowTooltip(Lair::Items::ItemSlot* slot);
    void ItemHideTooltip(Lair::Items::ItemSlot* slot);
    void StopTooltipRoutine();
    bool TooltipRoutineRunning() const { return _showTooltipRoutine.IsRunning(); }
    // The bosses shown, in the server's order.
    const std::vector<std::shared_ptr<POCO::BossForHire>>& InspectedBosses() const { return _inspectedBosses; }
    // The boss of the selected row; none for the last row or no selection.
    const Units::Items::BossInformation* SelectedBoss() const { return _selectedBoss.get(); }

    int SelectedBossIndex() const { return _selectedBossIndex; }
    std::size_t RowCount() const { return _bossItems.size(); }
    Platform::GameObject* Row(std::size_t index) const { return index < _bossItems.size() ? _bossItems[index].Get() : nullptr; }

    // The first of a boss's unlocked active skills the skill slots show: its last `slots` at most.
    static int FirstShownSkill(int unlockedSkills, int slots);

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool BossRowSelected() const { return _selectedBoss != nullptr; }
    void ListenToSlots();
    void StopListeningToSlots();
    void ShowRowSelected(int bossIndex, bool selected);
    Platform::Task ShowTooltipRoutine(Platform::ObjectRef<Lair::Items::ItemSlot> slot);

    std::vector<std::shared_ptr<POCO::BossForHire>> _inspectedBosses;
    std::vector<std::shared_ptr<POCO::BossForHire>> _bossesForHire;
    std::shared_ptr<Units::Items::BossInformation> _selectedBoss;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> _tooltipSlots;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _bossItems;
    // The touch subscription of each row's button, in row order; 0 where none is heard.
    std::vector<int> _rowClicks;
    // Hosted by the popup, so a popup gone takes it along.
    Platform::TaskHandle _showTooltipRoutine;
    void RelayList();
    int _selectedBossIndex = -1;
};

}  // namespace Corvane::GUI::Panels

#pragma once

#include <array>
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

    // The equipment/skin toggle, as the power-up popup's.
    std::array<Platform::ObjectRef<Platform::GameObject>, 2> SkinButtons;
    std::array<float, 2> SkinIconRotations{0.0f, 180.0f};
    Platform::ObjectRef<Platform::GameObject> SkinButtonContainer;
    Platform::ObjectRef<Platform::GameObject> SkinButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> NextButton;

private:
    // The bosses shown, in the server's order, and the list the choice is taken from (the same).
    std::vector<std::shared_ptr<POCO::BossForHire>> _inspectedBosses;
    std::vector<std::shared_ptr<POCO::BossForHire>> _bossesForHire;

public:
    Platform::ObjectRef<Lair::BossStatsHandler> BossStatsHandler;

private:
    int _selectedBossIndex = -1;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _bossItems;

public:
    // The boss window (hidden while another popup lies over this one and while no row is selected)
    // and its black cover, whose alpha fades.
    Platform::ObjectRef<Platform::GameObject> BossContainerBlack;
    Platform::ObjectRef<Platform::GameObject> BossContainer;
    Platform::ObjectRef<Platform::GameObject> BossCenter;
    Platform::ObjectRef<Platform::GameObject> BossPlaceholder;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> EquipmentSlots;

private:
    Platform::ObjectRef<Platform::GameObject> _bossInstance;

public:
    // The scrolling list and the grid that holds its rows.
    Platform::ObjectRef<Platform::UI::ScrollView> BossListScrollview;
    Platform::ObjectRef<Platform::UI::Grid> BossListGrid;
    // One row; a tappable enhanced button on the template's object.
    Platform::ObjectRef<Platform::GameObject> BossItemPrefab;
    std::vector<Platform::ObjectRef<Panels::SkillItem>> SkillsSlots;

private:
    // The tooltip's preparation, hosted by the popup, so a popup gone takes it along.
    Platform::TaskHandle _showTooltipRoutine;

public:
    // Raised by Continue with the selected boss; nothing listens to it yet.
    ::Callback<const Units::Items::BossInformation*> OnContinue{1, false};

private:
    bool _isSkin = true;

public:
    // The skin toggle's button, which the popup binds.
    Platform::ObjectRef<UI::UIButtonEnhanced> SkinToggleButton;

    // The window shown by fading its cover out over 0.2 s; hidden by fading it in over 0.1 s, then off.
    void OpenBossWindow();
    void CloseBossWindow();
    Platform::GameObject* BossInstance() const { return _bossInstance.Get(); }
    // Whether the latest model asked for has not arrived yet.
    bool BossModelPending() const { return _bossView.ModelPending(); }
    bool IsSkin() const { return _isSkin; }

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

    Entry::PreLevelBossView::Parts ViewParts();
    Entry::BossWindow::Parts WindowParts() { return {BossContainer, BossContainerBlack}; }
    void RelayList();

    std::shared_ptr<Units::Items::BossInformation> _selectedBoss;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> _tooltipSlots;
    // The touch subscription of each row's button, in row order; 0 where none is heard.
    std::vector<int> _rowClicks;
    // What the boss view and its window leave running: the model asked for last, the toggle's and
    // the window's fades, the popup handler heard.
    Entry::PreLevelBossView _bossView;
    Entry::BossWindow _bossWindow;
};

}  // namespace Corvane::GUI::Panels

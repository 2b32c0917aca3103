#pragma once

#include <memory>

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "screens/lair/BossInfoView.h"
#include "screens/lair/LairRequestGate.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::Lair {

// The boss-selection screen: the focused slot of the pedestal ring, its information box, and the
// buttons that select, create, buy and delete bosses. Slots below the player's unlocked count are
// created bosses or empty; the rest are locked. Buying and deleting change the player's list only on
// the server's answer, and one such request is in flight at a time.
class CharacterSelectionPanel : public UI::BasePanel {
public:
    using BossPtr = std::shared_ptr<Units::Items::BossInformation>;

    Callback<> OnSelectBoss{1, false};
    int SelectedBossSlot = -1;
    BossPtr SelectedBoss;
    Platform::ObjectRef<UI::CVUIState> ParentState;
    // What the box shows for the focused slot.
    BossInfoView Infos;
    bool RankUpButtonShown = false;
    std::string RankUpIcon;
    // Where the delete button slid to (0 in view, -300 out of view) and the arrows' looks.
    float DeleteButtonY = -300.0f;
    bool LeftArrowEnabled = false;
    bool RightArrowEnabled = false;
    // Page dots, one per slot.
    int NavSlotCount = 6;

    static CharacterSelectionPanel* Instance() { return _instance.Get(); }

    BossPtr SelectBoss(int index, bool overrideChecks);
    void SelectButton();
    void DeleteButton();
    void BuySlotButton();
    void OnGameSettingsClick();
    void LeftNavButton();
    void RightNavButton();
    void NavButton(int slot);
    void ShowRankUpButton() { RankUpButtonShown = true; }
    void HideRankUpButton() { RankUpButtonShown = false; }
    void OnOpenBossRankUpPopup();
    bool RequestInFlight() const { return _requests.InFlight(); }
    bool SelectPressed() const { return _selecteButtonPressed; }

    void Awake() override;
    void StartOpeningPanel() override;
    void OnDestroy() override;

private:
    Platform::Task SelectTask(int index);
    void Deleted(int bossId, std::string bossName);
    void BuySlot(int charged, int vipPoints);
    void SlotBought(int charged, int vipPoints);
    Platform::Task OpenGateLater(int slot);
    void PadBosses();

    bool _selecteButtonPressed = false;
    LairRequestGate _requests;
    static inline Platform::ObjectRef<CharacterSelectionPanel> _instance;
};

}  // namespace Corvane::Lair

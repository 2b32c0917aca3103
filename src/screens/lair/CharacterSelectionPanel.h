#pragma once

#include <memory>

#include <initializer_list>

#include "app/localization/LabelGroup.h"
#include "core/collections/Callback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"
#include "platform/tasks/Task.h"
#include "screens/lair/BossInfoView.h"
#include "screens/lair/CharacterSelectionBossInfos.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/lair/LairRequestGate.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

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
    // The lair top bar, which shows the focused boss after sliding its boss area out and in.
    Platform::ObjectRef<InformationBarHandler> BarHandler;
    // What the box shows for the focused slot, and the box that shows it.
    BossInfoView Infos;
    Platform::ObjectRef<CharacterSelectionBossInfos> BossInfos;
    // The badge the rank-up button offers: the next rank's.
    std::string RankUpIcon;
    // Where the delete button slid to (0 in view, -300 out of view) and the arrows' looks.
    float DeleteButtonY = -300.0f;
    bool LeftArrowEnabled = false;
    bool RightArrowEnabled = false;
    // Page dots, one per slot.
    int NavSlotCount = 6;
    // The scene's widgets, each optional: the delete button slid in and out, the arrows and page dots
    // faded (an arrow's touch area follows its look).
    Platform::ObjectRef<Platform::GameObject> DeleteBossButton;
    Platform::ObjectRef<Platform::UI::Sprite> NavLeftArrow;
    Platform::ObjectRef<Platform::UI::Sprite> NavRightArrow;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> NavSlots;
    // The rank-up button and its parts, each optional: its header and value labels and its frame scale
    // in and out together, its icon shows the next rank's badge, and its effect object plays while it
    // is shown.
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonRankUp;
    Platform::ObjectRef<Localization::LabelGroup> LabelHeaderRankUp;
    Platform::ObjectRef<Localization::LabelGroup> LabelValueRankUp;
    Platform::ObjectRef<Platform::UI::Sprite> IconRankUp;
    Platform::ObjectRef<Platform::UI::Sprite> ButtonFrame;
    Platform::ObjectRef<Platform::GameObject> ButtonGFX;
    // Set as the button starts hiding, cleared once its opening has played.
    bool RankUpButtonHide = false;
    Platform::Tweening::TweenHandle RankUpButtonOpeningAnimation;
    Platform::Tweening::TweenHandle RankUpButtonClosingAnimation;
    // The rank-up button takes presses once its opening has played.
    bool RankUpButtonEnabled = false;
    static constexpr float FadeSeconds = 0.2f;
    // The pooled effect played at a gate when its slot is bought (0: none).
    int UnlockSlotGfx = 0;
    static constexpr const char* SlotUnlockSound = "Slot-Unlock";

    static CharacterSelectionPanel* Instance() { return _instance.Get(); }

    BossPtr SelectBoss(int index, bool overrideChecks);
    void SelectButton();
    void DeleteButton();
    void BuySlotButton();
    void OnGameSettingsClick();
    void LeftNavButton();
    void RightNavButton();
    void NavButton(int slot);
    void NavButtonOne() { NavButton(0); }
    void NavButtonTwo() { NavButton(1); }
    void NavButtonThree() { NavButton(2); }
    void NavButtonFour() { NavButton(3); }
    void NavButtonFive() { NavButton(4); }
    void NavButtonSix() { NavButton(5); }
    void ShowRankUpButton();
    void HideRankUpButton();
    void OnOpenBossRankUpPopup();
    // After a rank-up's show: a second later the camera turns to the boss and its badge pops.
    void ShowRankedUp(int index, BossPtr boss);
    // The box of a boss; with `rankUp` the rank badge pops (scaled from 8 back to 1).
    void UpdateBossInformations(const BossPtr& boss, bool rankUp);
    int RankBadgePops = 0;
    bool RequestInFlight() const { return _requests.InFlight(); }
    bool SelectPressed() const { return _selecteButtonPressed; }

    void Awake() override;
    void StartOpeningPanel() override;
    void OnDestroy() override;

private:
    Platform::Task SelectTask(int index);
    void Deleted(int bossId, std::string bossName);
    void BuySlot(int charged, int vipPoints);
    // The server took the rubies: the player's records take the slot whether or not the screen is
    // still there; the screen then shows it if it is.
    static void BookBoughtSlot(int charged, int vipPoints);
    void SlotBought();
    Platform::Task OpenGateLater(int slot);
    Platform::Task RankedUpLater(int index, BossPtr boss);
    void PadBosses();
    void FadeNavigation(int index);
    // The parts scaled together to `scale` over 0.1 s after a 0.1 s wait, in the order given.
    Platform::Tweening::TweenHandle ScaleRankUpParts(std::initializer_list<Platform::Component*> parts, float scale);

    bool _selecteButtonPressed = false;
    LairRequestGate _requests;
    static inline Platform::ObjectRef<CharacterSelectionPanel> _instance;
};

}  // namespace Corvane::Lair

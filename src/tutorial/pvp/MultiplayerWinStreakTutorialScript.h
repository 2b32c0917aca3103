#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/CVUIPanelType.h"

namespace Platform {
class GameObject;
namespace UI {
class Widget;
}
}  // namespace Platform

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Corvane::UI {
class CVUIStateMachine;
class GenericConfirmationPopup;
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {
class MultiplayerHomePanel;
class QuickplayChestSlot;
namespace GUI::Panels {
class TimedChestInfoPopup;
}
}  // namespace Corvane::Multiplayer

namespace Corvane::Tutorials {

// The mode's win-streak tutorial, on the home: the streak explained, a tutorial quick-play match
// fought from the lifted fight button, and, back home, the chest the win left in slot 0 walked
// through: its popup, its unlock (staged here with the chest's whole opening time and a free
// open-now price) and its opening at once, which the server starts and collects. Records `WinStreak`.
//
// Lifetime contract: every button hook holds the script weakly and the buttons' own actions are
// given back when the script goes; the chest requests and popups answer through weak handles, so a
// script gone while one is in flight is never reached.
class MultiplayerWinStreakTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";
    static constexpr std::int32_t SLOT_ID = 0;
    // The wins-to-chest count at which the next win brings the chest the tutorial teaches.
    static constexpr int WinsBeforeTheChest = 2;

    int ShowStreaksStep = 0;
    int ClickFightButtonStep = 1;
    int OpenCagePopupStep = 2;
    int UnlockCageStep = 3;
    int OpenCageStep = 4;
    bool PlayAnotherTutorial = false;
    Platform::ObjectRef<Platform::UI::Widget> RightMidAnchor;
    // RightMidAnchor's right anchor on a notched screen.
    static constexpr int NotchedScreenRightOffset = -375;
    Platform::ObjectRef<Platform::GameObject> GenericArrow;
    std::string AnalyticsTutorialName = "WinStreak";

    void OnEnterState(UI::CVUIPanelType state);
    void OnFakeUnlockChest();
    void OnFakeCollectChest();

    Multiplayer::MultiplayerHomePanel* HomePanel() const { return _homePanel.Get(); }
    Multiplayer::GUI::Panels::TimedChestInfoPopup* ChestPopup() const { return _timedChestInfoPopup.Get(); }
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    struct Hooked {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        std::vector<Platform::EngineEvent<>::Entry> Own;
        int Id = 0;
    };

    void OnEnterStep();
    void OnExitStep();
    void OnFightButton();
    void SetupFakeChest();
    void ShowCurrentStep();
    void HideWinStreakStep();
    void LiftChestSlot();
    Platform::Task FindChestSlot(int step);
    void HookButton(UI::UIButtonEnhanced* button, int step);
    void Pressed(int step, int id);
    void OpenChestPopup();
    void ChestPopupOpened(UI::GenericConfirmationPopup* popup);
    void ChestOpeningStarted();
    void ChestCollected(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content);
    void OpenRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content);
    void RewardsClosed();
    Multiplayer::QuickplayChestSlot* ChestSlot() const;
    void StopListening();

    Platform::ObjectRef<Multiplayer::MultiplayerHomePanel> _homePanel;
    Platform::ObjectRef<Multiplayer::GUI::Panels::TimedChestInfoPopup> _timedChestInfoPopup;
    Platform::ObjectRef<UI::UIButtonEnhanced> _chestSlotButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> _unlockButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> _openNowButton;
    Platform::ObjectRef<MultiplayerFirstFightTutorialReferences> _referencesFirstFight;
    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    std::string _analyticsSpecificEventName;
    std::vector<Hooked> _hooked;
    bool _listeningToStates = false;
    bool _collecting = false;
    bool _finished = false;
};

}  // namespace Corvane::Tutorials

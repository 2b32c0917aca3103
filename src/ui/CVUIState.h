#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::UI {

class BasePanel;
class CVUIPopup;

// One state of a scene's interface tree: its panel, at most one open substate, and a stack of popup
// states. Entering opens the panel and enters the current substate; exiting closes both; a substate
// switch exits the old one and enters the new one. Every step is counted, a state never starts a
// change while one runs, and every step raises events. CurrentState is the state entered last.
class CVUIState : public Platform::Component {
public:
    CVUIPanelType Type = CVUIPanelType::None;
    Platform::ObjectRef<BasePanel> Panel;
    std::vector<CVUIStateTransition> SubStateList;
    std::vector<Platform::ObjectRef<CVUIPopup>> PopupList;
    bool OverrideBackState = false;
    bool IsSceneChange = false;
    Platform::ObjectRef<CVUIState> ParentToReceiveBackStateCall;
    CVUIPanelType StateToCallOnBack = CVUIPanelType::None;

    Callback<> OnEnterStateStart{1, false};
    Callback<> OnEnterStateFinish{1, false};
    Callback<> OnExitStateStart{1, false};
    Callback<> OnExitStateFinish{1, false};
    Callback<CVUIPanelType, CVUIPanelType> OnSwitchingOutSubstateStart{1, false};
    Callback<CVUIPanelType, CVUIPanelType> OnSwitchingOutSubstateFinish{1, false};
    Callback<CVUIPanelType, CVUIPanelType> OnSwitchingInSubstateStart{1, false};
    Callback<CVUIPanelType, CVUIPanelType> OnSwitchingInSubstateFinish{1, false};
    Callback<> OnOpenPopupStart{1, false};
    Callback<> OnOpenPopupFinish{1, false};
    Callback<> OnClosePopupStart{1, false};
    Callback<> OnClosePopupFinish{1, false};
    Callback<CVUIPanelType> OnBackFromState{1, false};

    static CVUIState* CurrentState() { return _currentState.Get(); }
    static inline std::vector<CVUIPanelType> ForcedChildsToOpen;
    // What the level tells the interface, installed by the composition root (absent: no): whether
    // currency flights play (no substate opens, the back button does nothing and no popup takes a
    // cancel meanwhile), and whether the running level has been won (its pause substate no longer
    // opens).
    static inline bool (*CurrencyFlightsPlaying)() = nullptr;
    static inline bool (*LevelWon)() = nullptr;
    // Run first by every Back, before its refusals: a running tutorial may put its own display back
    // (the first boss's tutorial its race step). Installed by the composition root; absent: nothing.
    static inline void (*TutorialDisplayOnBack)() = nullptr;

    CVUIState* ParentState() const { return _parentState.Get(); }
    int CurrentSubstateIndex() const { return _currentSubstateIndex; }
    CVUIState* CurrentSubstate() const;
    bool HasRunningTasks() const { return _runningTasks >= 1 || _innerLock; }
    std::size_t OpenPopupCount() const { return _openPopups.size(); }

    virtual void EnterState(CVUIState* parentState);
    void ExitState();
    bool OpenSubstate(CVUIPanelType stateType);
    void OpenPopup(CVUIPanelType stateType);
    void ClosePopup();
    void Back();
    void EnterStateStart() { OnEnterStateStart.Call(); }
    virtual void OpenPanel();

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // Forgets the static current state and forced children (tests call it in tear-down).
    static void ResetStatics();

protected:
    int _initialSubstate = 0;
    // For a state whose panel comes later (loaded first): entering waits between the two.
    void HoldEntering() { ++_runningTasks; }
    void ReleaseEntering();
    bool SubstateIsSelf(int index) const;
    // For states that choose their substate later: entering with the panel alone, and entering the
    // substate at an index afterwards (its end raises the enter-finish events once more).
    void EnterPanelOnly(CVUIState* parentState);
    void EnterSubstateAt(int index);

private:
    void BeginEntering(CVUIState* parentState);
    void EnterCurrentSubstate();
    void PanelOpened();
    void PanelClosed(BasePanel* panel);
    void SubstateEntered();
    void SubstateExited();
    void EnterFinishCheck();
    void ExitFinishCheck();
    void SwitchOutFinished();
    void SwitchInEntered();
    void AfterSwitchOut();
    Platform::Task DelayedSwitchIn(float delay);
    void PopupOpened();
    void PopupCloseStarted();
    void RetryClosePopup();
    bool Blocked() const;
    int IndexOf(CVUIPanelType type) const;

    Platform::ObjectRef<CVUIState> _parentState;
    int _currentSubstateIndex = -1;
    int _previousSubstateIndex = -1;
    int _nextSubstateIndex = -1;
    int _runningTasks = 0;
    bool _innerLock = false;
    // Which finish the counted tasks lead to.
    enum class Phase { None, Entering, Exiting, SwitchingOut, SwitchingIn, OpeningPopup };
    Phase _phase = Phase::None;
    std::vector<Platform::ObjectRef<CVUIPopup>> _openPopups;
    int _nextPopupIndex = -1;
    Platform::ObjectRef<CVUIPopup> _popupBeingClosed;
    static inline Platform::ObjectRef<CVUIState> _currentState;
};

}  // namespace Corvane::UI

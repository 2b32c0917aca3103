/*
 * Moves one interface state through entering, exiting and substate switches. A step that finishes
 * later registers a listener, adds one to _runningTasks and takes it off in its handler; the
 * finish check then acts only at zero and in the matching phase. A switch runs from OpenSubstate
 * through SubstateExited, AfterSwitchOut and DelayedSwitchIn to SwitchInEntered, with three
 * substate indexes carrying the old and new entry. Popups share the same count while they open, so
 * an opening popup also holds off state changes. Back picks what to undo and climbs to the parent
 * when nothing is left here.
 */
#include "ui/CVUIState.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PendencyManager.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

using Action0 = Callback<>::ActionType;

namespace {

bool PopupsAnimating() {
    const PopupHandler* handler = PopupHandler::Instance();
    return handler != nullptr && handler->IsAnimating();
}

CVUIStateMachine* Machine() { return CVUIStateMachine::Instance(); }

}  // namespace

void CVUIState::ResetStatics() {
    _currentState.Reset();
    ForcedChildsToOpen.clear();
}

// An entry with no target, or with this state as target, stands for the state's own panel shown
// alone. An index out of range is not such an entry and gives false.
bool CVUIState::SubstateIsSelf(int index) const {
    if (index < 0 || index >= static_cast<int>(SubStateList.size())) return false;
    const CVUIState* target = SubStateList[static_cast<std::size_t>(index)].TargetState.Get();
    return target == nullptr || target == this;
}

// Null has two meanings here, no valid index or an entry without a separate substate; callers that
// must tell them apart ask SubstateIsSelf as well, as OpenSubstate does.
CVUIState* CVUIState::CurrentSubstate() const {
    if (_currentSubstateIndex < 0 || _currentSubstateIndex >= static_cast<int>(SubStateList.size())) return nullptr;
    if (SubstateIsSelf(_currentSubstateIndex)) return nullptr;
    return SubStateList[static_cast<std::size_t>(_currentSubstateIndex)].TargetState.Get();
}

// Entries whose target is missing are skipped, and the first match wins when a type is listed
// twice.
int CVUIState::IndexOf(CVUIPanelType type) const {
    for (std::size_t i = 0; i < SubStateList.size(); ++i) {
        const CVUIState* target = SubStateList[i].TargetState.Get();
        if (target != nullptr && target->Type == type) return static_cast<int>(i);
    }
    return -1;
}

void CVUIState::EnterState(CVUIState* parentState) {
    if (CVUIStateMachine::IsLocked() || _runningTasks > 0) return;
    if (!SubStateList.empty()) _currentSubstateIndex = _initialSubstate;
    // The first forced type that is among this state's substates overrides the initial one and is
    // used up. With types A and B in the list and only B known here, B is chosen and A stays for a
    // state entered later. The loop must stop after the erase, which invalidates its iterator.
    for (auto it = ForcedChildsToOpen.begin(); it != ForcedChildsToOpen.end(); ++it) {
        const int index = IndexOf(*it);
        if (index < 0) continue;
        _currentSubstateIndex = index;
        ForcedChildsToOpen.erase(it);
        break;
    }
    BeginEntering(parentState);
    EnterCurrentSubstate();
    --_runningTasks;
    EnterFinishCheck();
}

void CVUIState::EnterPanelOnly(CVUIState* parentState) {
    if (CVUIStateMachine::IsLocked() || _runningTasks > 0) return;
    BeginEntering(parentState);
    --_runningTasks;
    EnterFinishCheck();
}

// Enters a substate after the state's own entry, under a hold of its own. The index is not checked
// here: one out of range enters nothing, and the finish check still follows.
void CVUIState::EnterSubstateAt(int index) {
    if (SubStateList.empty()) return;
    _currentSubstateIndex = index;
    _phase = Phase::Entering;
    ++_runningTasks;
    EnterCurrentSubstate();
    --_runningTasks;
    EnterFinishCheck();
}

void CVUIState::BeginEntering(CVUIState* parentState) {
    GetGameObject()->SetActive(true);
    OnEnterStateStart.Call();
    if (CVUIStateMachine* m = Machine()) {
        if (CVUIStateMachine::EnterStateStartObserver) CVUIStateMachine::EnterStateStartObserver(Type);
        m->OnEnterStateStart.Call(Type);
    }
    // Set before the substate is entered, so the deepest state ends up as the current one: the
    // parent first, then its child overwrites it.
    _currentState = this;
    _parentState = parentState;
    _phase = Phase::Entering;
    // Held across the synchronous part, so that a step finishing at once cannot end the entry early.
    ++_runningTasks;
    OpenPanel();
}

void CVUIState::EnterCurrentSubstate() {
    if (SubStateList.empty() || SubstateIsSelf(0)) return;
    if (CVUIState* sub = CurrentSubstate()) {
        sub->OnEnterStateFinish.Register(Action0(this, &CVUIState::SubstateEntered));
        ++_runningTasks;
        sub->EnterState(this);
    }
}

void CVUIState::OpenPanel() {
    BasePanel* panel = Panel.Get();
    if (panel == nullptr) return;
    panel->OnOpenPanelFinish.Register(Action0(this, &CVUIState::PanelOpened));
    ++_runningTasks;
    panel->OpenPanel();
}

void CVUIState::ReleaseEntering() {
    --_runningTasks;
    EnterFinishCheck();
}

void CVUIState::PanelOpened() {
    if (BasePanel* panel = Panel.Get()) panel->OnOpenPanelFinish.Unregister(Action0(this, &CVUIState::PanelOpened));
    --_runningTasks;
    EnterFinishCheck();
}

void CVUIState::SubstateEntered() {
    // The event does not say which substate raised it, so the listener is taken off all entries.
    for (const auto& t : SubStateList) {
        if (CVUIState* s = t.TargetState.Get()) s->OnEnterStateFinish.Unregister(Action0(this, &CVUIState::SubstateEntered));
    }
    --_runningTasks;
    // The same handler serves a plain entry and a switch; the phase tells which of the two goes
    // on.
    if (_phase == Phase::SwitchingIn) {
        SwitchInEntered();
        return;
    }
    EnterFinishCheck();
}

void CVUIState::EnterFinishCheck() {
    if (_runningTasks != 0 || _phase != Phase::Entering) return;
    // Cleared before the events, so that a change started by a listener keeps the phase it sets.
    _phase = Phase::None;
    OnEnterStateFinish.Call();
    if (CVUIStateMachine* m = Machine()) m->OnEnterStateEnd.Call(Type);
}

void CVUIState::ExitState() {
    if (PopupsAnimating() || CVUIStateMachine::IsLocked() || _runningTasks > 0) return;
    OnExitStateStart.Call();
    if (CVUIStateMachine* m = Machine()) m->OnExitStateStart.Call(Type);
    _phase = Phase::Exiting;
    // A hold for the length of this method. With a panel and a substate the count goes 1, 2, 3,
    // drops to 2 at the end, and the two finish handlers bring it to 0; if both finish inside
    // their calls, the last check here ends the exit.
    ++_runningTasks;
    if (BasePanel* panel = Panel.Get()) {
        ++_runningTasks;
        panel->OnClosePanelFinish.Register(Callback<BasePanel*>::ActionType(this, &CVUIState::PanelClosed));
        panel->ClosePanel();
    }
    if (!(_currentSubstateIndex == 0 && SubstateIsSelf(0)) && _currentSubstateIndex != -1) {
        if (CVUIState* sub = CurrentSubstate()) {
            sub->OnExitStateFinish.Register(Action0(this, &CVUIState::SubstateExited));
            ++_runningTasks;
            sub->ExitState();
        }
    }
    --_runningTasks;
    ExitFinishCheck();
}

void CVUIState::PanelClosed(BasePanel* panel) {
    panel->OnClosePanelFinish.Unregister(Callback<BasePanel*>::ActionType(this, &CVUIState::PanelClosed));
    --_runningTasks;
    ExitFinishCheck();
}

void CVUIState::SubstateExited() {
    for (const auto& t : SubStateList) {
        if (CVUIState* s = t.TargetState.Get()) s->OnExitStateFinish.Unregister(Action0(this, &CVUIState::SubstateExited));
    }
    --_runningTasks;
    if (_phase == Phase::SwitchingOut) {
        AfterSwitchOut();
        return;
    }
    ExitFinishCheck();
}

void CVUIState::ExitFinishCheck() {
    if (_runningTasks != 0 || _phase != Phase::Exiting) return;
    _phase = Phase::None;
    OnExitStateFinish.Call();
    if (CVUIStateMachine* m = Machine()) m->OnExitStateEnd.Call(Type);
    GetGameObject()->SetActive(false);
}

bool CVUIState::Blocked() const {
    return PopupsAnimating() || CVUIStateMachine::IsLocked() || _runningTasks > 0;
}

// Starts a switch to another substate. True means the request went on to the pendency check, which
// may still turn it down; false means it was refused here and nothing changed.
bool CVUIState::OpenSubstate(CVUIPanelType stateType) {
    if (PopupsAnimating() || (CurrencyFlightsPlaying != nullptr && CurrencyFlightsPlaying())) return false;
    if (stateType == CVUIPanelType::GameplayPauseState && LevelWon != nullptr && LevelWon()) return false;
    if (Blocked()) return false;
    const int index = IndexOf(stateType);
    if (index < 0 || _currentSubstateIndex == -1) return false;
    const CVUIState* current = CurrentSubstate();
    const bool currentIsSelf = SubstateIsSelf(_currentSubstateIndex);
    if (!currentIsSelf) {
        if (current == nullptr || current->Type == stateType || current->HasRunningTasks()) return false;
    }
    if (currentIsSelf && index == _currentSubstateIndex) return false;
    // HasRunningTasks reports the state busy from here until the switch has ended or the check
    // says no, even in stretches where _runningTasks is 0.
    _innerLock = true;
    // The answer may find the state gone, so the lambda keeps a reference and looks it up again
    // instead of using this.
    Platform::ObjectRef<CVUIState> self(this);
    PendencyManager::Check([self, index, stateType](bool go) {
        CVUIState* s = self.Get();
        if (s == nullptr) return;
        if (!go) {
            s->_innerLock = false;
            return;
        }
        s->_nextSubstateIndex = index;
        // Leaving the state's own panel has no substate to exit, so the out half is skipped, along
        // with its start event and fade-in.
        if (s->SubstateIsSelf(s->_currentSubstateIndex)) {
            s->AfterSwitchOut();
            return;
        }
        CVUIState* sub = s->CurrentSubstate();
        s->OnSwitchingOutSubstateStart.Call(sub->Type, stateType);
        if (s->SubStateList[static_cast<std::size_t>(index)].UseBlackFade) {
            if (CVUIStateMachine* m = Machine()) m->StartFadeBlackIn(0.3f, 0.2f);
        }
        // The phase must stand before ExitState, because the exit may end inside the call and
        // SubstateExited chooses its path by it.
        s->_phase = Phase::SwitchingOut;
        sub->OnExitStateFinish.Register(Action0(s, &CVUIState::SubstateExited));
        ++s->_runningTasks;
        sub->ExitState();
    });
    return true;
}

// The turning point of a switch. Going from entry 0 to entry 2 leaves previous at 0, current at 2
// and next at -1; SwitchInEntered still needs previous for its event.
void CVUIState::AfterSwitchOut() {
    if (_runningTasks != 0) return;
    _phase = Phase::None;
    const CVUIState* from = CurrentSubstate();
    const CVUIState* to = SubStateList[static_cast<std::size_t>(_nextSubstateIndex)].TargetState.Get();
    OnSwitchingOutSubstateFinish.Call(from != nullptr ? from->Type : CVUIPanelType::None,
                                      to != nullptr ? to->Type : Type);
    _previousSubstateIndex = _currentSubstateIndex;
    _currentSubstateIndex = _nextSubstateIndex;
    _nextSubstateIndex = -1;
    const float delay = SubStateList[static_cast<std::size_t>(_currentSubstateIndex)].Delay;
    // Counts the wait itself, so other changes are refused during the delay; DelayedSwitchIn gives
    // it back once it resumes.
    ++_runningTasks;
    _phase = Phase::SwitchingIn;
    if (StartCoroutine(DelayedSwitchIn(delay)).IsNone()) {
        // The state's object is off: nothing could wait; the switch goes on now.
        --_runningTasks;
        _phase = Phase::None;
        _innerLock = false;
    }
}

Platform::Task CVUIState::DelayedSwitchIn(float delay) {
    // Waits in real time, so a change of time scale does not stretch it; a delay of 0 or less goes
    // straight on without yielding.
    if (delay > 0.0f) co_yield Platform::WaitForSecondsRealtime{delay};
    --_runningTasks;
    const CVUIStateTransition& entry = SubStateList[static_cast<std::size_t>(_currentSubstateIndex)];
    if (entry.UseBlackFade) {
        if (CVUIStateMachine* m = Machine()) m->StartFadeBlackOut(0.3f, 0.2f);
    }
    const CVUIState* previous = nullptr;
    if (_previousSubstateIndex >= 0 && !SubstateIsSelf(_previousSubstateIndex)) {
        previous = SubStateList[static_cast<std::size_t>(_previousSubstateIndex)].TargetState.Get();
    }
    const CVUIPanelType fromType = previous != nullptr ? previous->Type : CVUIPanelType::None;
    CVUIState* next = CurrentSubstate();
    if (next == nullptr) {
        // The state's own panel alone: it is the state shown again, as if entered anew, so the
        // screens that reach the tree through the current state find it and not the substate left.
        _currentState = this;
        OnSwitchingInSubstateStart.Call(fromType, Type);
        SwitchInEntered();
        co_return;
    }
    next->OnEnterStateFinish.Register(Action0(this, &CVUIState::SubstateEntered));
    ++_runningTasks;
    next->EnterState(this);
    OnSwitchingInSubstateStart.Call(fromType, next->Type);
}

// Ends a switch, reached from SubstateEntered or directly when the own panel is the goal. The
// finish event is raised before the lock is lifted, so HasRunningTasks is still true for its
// listeners.
void CVUIState::SwitchInEntered() {
    if (_runningTasks != 0) return;
    _phase = Phase::None;
    const CVUIState* previous = nullptr;
    if (_previousSubstateIndex >= 0 && !SubstateIsSelf(_previousSubstateIndex)) {
        previous = SubStateList[static_cast<std::size_t>(_previousSubstateIndex)].TargetState.Get();
    }
    const CVUIState* next = CurrentSubstate();
    OnSwitchingInSubstateFinish.Call(previous != nullptr ? previous->Type : CVUIPanelType::None,
                                     next != nullptr ? next->Type : Type);
    _previousSubstateIndex = -1;
    _innerLock = false;
}

void CVUIState::OpenPopup(CVUIPanelType stateType) {
    if (Blocked()) return;
    int index = -1;
    for (std::size_t i = 0; i < PopupList.size(); ++i) {
        if (const CVUIPopup* p = PopupList[i].Get(); p != nullptr && p->Type == stateType) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) return;
    _nextPopupIndex = index;
    CVUIPopup* popup = PopupList[static_cast<std::size_t>(index)].Get();
    OnOpenPopupStart.Call();
    // On the stack before it opens, so a ClosePopup during the opening finds it and can queue the
    // close.
    _openPopups.emplace_back(popup);
    popup->OnOpenPopupFinish.Register(Action0(this, &CVUIState::PopupOpened));
    ++_runningTasks;
    popup->OpenPopup(this);
}

void CVUIState::PopupOpened() {
    for (auto& ref : PopupList) {
        if (CVUIPopup* p = ref.Get()) p->OnOpenPopupFinish.Unregister(Action0(this, &CVUIState::PopupOpened));
    }
    _nextPopupIndex = -1;
    --_runningTasks;
    if (_runningTasks == 0) OnOpenPopupFinish.Call();
}

void CVUIState::ClosePopup() {
    if (PopupsAnimating() || _openPopups.empty()) return;
    CVUIPopup* top = _openPopups.back().Get();
    // A popup destroyed while open only leaves its slot, which this call removes without events;
    // the next call reaches the one below.
    if (top == nullptr) {
        _openPopups.pop_back();
        return;
    }
    if (top->HasRunningTasks()) {
        // Still opening: the close is kept and made once the popup has opened, instead of taking the
        // popup off the stack while it refuses and leaving the state busy.
        top->OnOpenPopupFinish.Register(Action0(this, &CVUIState::RetryClosePopup));
        return;
    }
    OnClosePopupStart.Call();
    _openPopups.pop_back();
    _popupBeingClosed = top;
    top->OnClosePopupStart.Register(Action0(this, &CVUIState::PopupCloseStarted));
    top->ClosePopup();
    // Raised as soon as the popup's ClosePopup returns; the popup's own OnClosePopupFinish is the
    // event that waits for its panel.
    OnClosePopupFinish.Call();
}

// Taken off before the new attempt, so a queued close does not also close the popup after a later
// opening.
void CVUIState::RetryClosePopup() {
    for (auto& ref : PopupList) {
        if (CVUIPopup* p = ref.Get()) p->OnOpenPopupFinish.Unregister(Action0(this, &CVUIState::RetryClosePopup));
    }
    ClosePopup();
}

void CVUIState::PopupCloseStarted() {
    if (CVUIPopup* p = _popupBeingClosed.Get()) p->OnClosePopupStart.Unregister(Action0(this, &CVUIState::PopupCloseStarted));
    _popupBeingClosed.Reset();
}

// Undoes one step, in a fixed order: the override if set, else the top popup, else a return to the
// initial substate, else the parent's Back, and last the state machine's. A set override ends the
// search even when it has no receiver to call.
void CVUIState::Back() {
    if (TutorialDisplayOnBack != nullptr) TutorialDisplayOnBack();
    if (PopupsAnimating() || CVUIStateMachine::IsLocked()) return;
    if (const CVUIStateMachine* m = Machine(); m != nullptr && m->IsAnimating()) return;
    if (const CVUIState* current = CurrentState(); current != nullptr && current->HasRunningTasks()) return;
    if (_runningTasks > 0) return;
    OnBackFromState.Call(Type);
    if (OverrideBackState) {
        if (IsSceneChange) {
            if (CVUIStateMachine* m = Machine()) m->OpenState(StateToCallOnBack);
        } else if (CVUIState* receiver = ParentToReceiveBackStateCall.Get()) {
            receiver->OpenSubstate(StateToCallOnBack);
        }
        return;
    }
    if (!_openPopups.empty()) {
        ClosePopup();
        return;
    }
    if (!SubStateList.empty() && _currentSubstateIndex != 0) {
        const CVUIState* initial = SubStateList[static_cast<std::size_t>(_initialSubstate)].TargetState.Get();
        OpenSubstate(initial != nullptr ? initial->Type : Type);
        return;
    }
    if (CVUIState* parent = ParentState()) {
        parent->Back();
        return;
    }
    if (CVUIStateMachine* m = Machine()) m->Back();
}

// Substates and popups can outlive this state; a listener left on them would call a destroyed
// object.
void CVUIState::OnDestroy() {
    if (BasePanel* panel = Panel.Get()) {
        panel->OnOpenPanelFinish.Unregister(Action0(this, &CVUIState::PanelOpened));
        panel->OnClosePanelFinish.Unregister(Callback<BasePanel*>::ActionType(this, &CVUIState::PanelClosed));
    }
    for (const auto& t : SubStateList) {
        if (CVUIState* s = t.TargetState.Get(); s != nullptr && s != this) {
            s->OnEnterStateFinish.Unregister(Action0(this, &CVUIState::SubstateEntered));
            s->OnExitStateFinish.Unregister(Action0(this, &CVUIState::SubstateExited));
        }
    }
    for (auto& ref : PopupList) {
        if (CVUIPopup* p = ref.Get()) {
            p->OnOpenPopupFinish.Unregister(Action0(this, &CVUIState::PopupOpened));
            p->OnOpenPopupFinish.Unregister(Action0(this, &CVUIState::RetryClosePopup));
            p->OnClosePopupStart.Unregister(Action0(this, &CVUIState::PopupCloseStarted));
        }
    }
}

void CVUIState::RemapReferences(const Platform::CloneMap& map) {
    Panel = map.Map(Panel);
    for (auto& t : SubStateList) t.TargetState = map.Map(t.TargetState);
    for (auto& p : PopupList) p = map.Map(p);
    ParentToReceiveBackStateCall = map.Map(ParentToReceiveBackStateCall);
    // Run-time links, not authored ones: a clone starts with no parent and an empty stack instead
    // of pointing at the original's popups.
    _parentState.Reset();
    _openPopups.clear();
}

}  // namespace Corvane::UI

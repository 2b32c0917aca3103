/*
 * Runs one popup's open and close, each as a start event, an optional panel step and a finish
 * event. OpenPopup and ClosePopup listen to the panel for one finish, and PanelOpened and
 * PanelClosed take that listener off again and bring the shared count back down. While the count
 * is above zero both entry points refuse, so a close cannot start during an open. The game object
 * is switched on before opening and off only after the close has finished.
 */
#include "ui/CVUIPopup.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"

namespace Corvane::UI {

CVUIState* CVUIPopup::ParentState() const { return _parentState.Get(); }

void CVUIPopup::OpenPopup(CVUIState* parent) {
    if (_runningTasks >= 1) {
        if (DebugOn) Platform::Debug::Log("There are still running tasks. Unable to enter state " + ToString(Type) + ".");
        return;
    }
    GetGameObject()->SetActive(true);
    OnOpenPopupStart.Call();
    _parentState = parent;
    BasePanel* panel = Panel.Get();
    if (panel == nullptr) {
        OnOpenPopupFinish.Call();
        return;
    }
    panel->OnOpenPanelFinish.Register(Callback<>::ActionType(this, &CVUIPopup::PanelOpened));
    // Counted before the panel is asked, so a panel that finishes inside OpenPanel takes the count
    // 0, 1, 0 and not below zero.
    ++_runningTasks;
    panel->OpenPanel();
    if (DebugOn) Platform::Debug::Log("OpenPanel in " + ToString(Type) + " +1: " + std::to_string(_runningTasks));
}

void CVUIPopup::PanelOpened() {
    if (BasePanel* panel = Panel.Get()) panel->OnOpenPanelFinish.Unregister(Callback<>::ActionType(this, &CVUIPopup::PanelOpened));
    --_runningTasks;
    if (DebugOn) Platform::Debug::Log("FinishOpeningPanel in " + ToString(Type) + " -1: " + std::to_string(_runningTasks));
    if (_runningTasks == 0) OnOpenPopupFinish.Call();
}

void CVUIPopup::ClosePopup() {
    if (_runningTasks >= 1) {
        if (DebugOn) Platform::Debug::Log("There are still running tasks. Unable to exit state " + ToString(Type) + ".");
        return;
    }
    OnClosePopupStart.Call();
    BasePanel* panel = Panel.Get();
    // Without a panel nothing has to be waited for, so the finish event and the switch-off follow
    // at once.
    if (panel == nullptr) {
        OnClosePopupFinish.Call();
        GetGameObject()->SetActive(false);
        return;
    }
    panel->OnClosePanelFinish.Register(Callback<BasePanel*>::ActionType(this, &CVUIPopup::PanelClosed));
    ++_runningTasks;
    panel->ClosePanel();
    if (DebugOn) Platform::Debug::Log("ClosePanel in " + ToString(Type) + " +1: " + std::to_string(_runningTasks));
}

void CVUIPopup::PanelClosed(BasePanel* panel) {
    panel->OnClosePanelFinish.Unregister(Callback<BasePanel*>::ActionType(this, &CVUIPopup::PanelClosed));
    --_runningTasks;
    if (DebugOn) Platform::Debug::Log("FinishClosingPanel in " + ToString(Type) + " -1: " + std::to_string(_runningTasks));
    if (_runningTasks == 0) {
        // Listeners hear the finish while the object is still active.
        OnClosePopupFinish.Call();
        GetGameObject()->SetActive(false);
    }
}

// The panel may outlive this popup, so both listeners go, whichever was registered.
void CVUIPopup::OnDestroy() {
    if (BasePanel* panel = Panel.Get()) {
        panel->OnOpenPanelFinish.Unregister(Callback<>::ActionType(this, &CVUIPopup::PanelOpened));
        panel->OnClosePanelFinish.Unregister(Callback<BasePanel*>::ActionType(this, &CVUIPopup::PanelClosed));
    }
}

void CVUIPopup::RemapReferences(const Platform::CloneMap& map) {
    Panel = map.Map(Panel);
    _parentState = map.Map(_parentState);
}

}  // namespace Corvane::UI

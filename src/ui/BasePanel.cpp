/*
 * Counts the running parts of a panel's opening or closing and runs the matching finish operation
 * when the count returns to zero. Begin records which finish is due, takes a task of its own,
 * fires the start event so that listeners can add tasks, then starts the sounds and a one-frame
 * wait. Each StartTask needs one CompleteTask, or the panel stays busy.
 */
#include "ui/BasePanel.h"

#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::UI {

void BasePanel::StartTask() { ++_runningTasks; }

void BasePanel::CompleteTask() {
    // A surplus completion is ignored, so the count can't go negative and swallow a later task.
    if (_runningTasks <= 0) return;
    if (--_runningTasks == 0) RunFinish();
}

void BasePanel::RunFinish() {
    const Finish finish = _completeTasksCallback;
    // Cleared before the finish runs, so an opening or closing begun from a finish event keeps its
    // own value.
    _completeTasksCallback = Finish::None;
    if (finish == Finish::Opening) FinishOpeningPanel();
    if (finish == Finish::Closing) FinishClosingPanel();
}

void BasePanel::StartCounted(Platform::Task task) {
    StartTask();
    if (StartCoroutine(std::move(task)).IsNone()) CompleteTask();
}

void BasePanel::Begin(Finish finish) {
    _completeTasksCallback = finish;
    // Held until OneFrame completes it, so a sound or listener that completes at once can't bring
    // on the finish early.
    StartTask();
    const bool opening = finish == Finish::Opening;
    if (opening) {
        OnOpenPanelStart.Call();
    } else {
        OnClosePanelStart.Call();
    }
    for (const GuiSound& sound : Sounds) {
        if (sound.OnStart == opening) StartCounted(PlaySound(sound));
    }
    // The opening itself: one frame.
    if (StartCoroutine(OneFrame()).IsNone()) CompleteTask();
}

bool BasePanel::OverAScreenStillShown() const {
    const Platform::Transform* parent = GetGameObject()->GetTransform().Parent();
    return parent != nullptr && parent->GetGameObject()->ActiveInHierarchy();
}

void BasePanel::StartOpeningPanel() { Begin(Finish::Opening); }

void BasePanel::StartClosingPanel() { Begin(Finish::Closing); }

void BasePanel::FinishOpeningPanel() { OnOpenPanelFinish.Call(); }

void BasePanel::FinishClosingPanel() { OnClosePanelFinish.Call(this); }

Platform::Task BasePanel::OneFrame() {
    co_yield nullptr;
    CompleteTask();
}

Platform::Task BasePanel::PlaySound(GuiSound sound) {
    if (sound.StartingDelay > 0.0f) co_yield Platform::WaitForSecondsRealtime{sound.StartingDelay};
    Platform::Audio::AudioManager::PlaySound(sound.SoundGroupName, 1.0f);
    CompleteTask();
}

void BasePanel::OnDestroy() {
    _runningTasks = 0;
    _completeTasksCallback = Finish::None;
}

}  // namespace Corvane::UI

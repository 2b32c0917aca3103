#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "ui/GuiSound.h"

namespace Corvane::UI {

// Every screen, popup and overlay. Opening or closing is a set of counted tasks: the opening itself
// (one frame), one per sound and one per animation that starts with it; when the last completes the
// finish operation runs and its event tells the owner. A panel is busy (IsAnimating) meanwhile, and
// owners wait for the finish event rather than for time.
class BasePanel : public Platform::Component {
public:
    std::vector<GuiSound> Sounds;

    Callback<> OnOpenPanelStart{1, false};
    Callback<> OnOpenPanelFinish{1, false};
    Callback<> OnClosePanelStart{1, false};
    Callback<BasePanel*> OnClosePanelFinish{1, false};

    void OpenPanel() { StartOpeningPanel(); }
    void ClosePanel() { StartClosingPanel(); }

    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual void StartOpeningPanel();
    virtual void FinishOpeningPanel();
    virtual void StartClosingPanel();
    virtual void FinishClosingPanel();

    void StartTask();
    void CompleteTask();
    bool IsAnimating() const { return _runningTasks > 0; }
    int RunningTasks() const { return _runningTasks; }

    void OnDestroy() override;

protected:
    // A screen that closes over a screen still shown hands what it borrowed back to that screen; one that
    // goes with the whole screen behind it leaves the rest to that screen, which tidies up as it goes.
    bool OverAScreenStillShown() const;

private:
    enum class Finish { None, Opening, Closing };
    void Begin(Finish finish);
    void RunFinish();
    Platform::Task OneFrame();
    Platform::Task PlaySound(GuiSound sound);
    // Starts a counted wait on this panel; one that cannot run (the panel is inactive) completes at once,
    // so the panel never stays busy for good.
    void StartCounted(Platform::Task task);

    Finish _completeTasksCallback = Finish::None;
    int _runningTasks = 0;
};

}  // namespace Corvane::UI

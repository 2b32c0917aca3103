#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

class BasePanel;
class CVUIState;

// A popup state: a panel shown above its UI state, opened and closed on its own task count.
class CVUIPopup : public Platform::Component {
public:
    bool DebugOn = false;
    CVUIPanelType Type = CVUIPanelType::None;
    Platform::ObjectRef<BasePanel> Panel;

    Callback<> OnOpenPopupStart{1, false};
    Callback<> OnOpenPopupFinish{1, false};
    Callback<> OnClosePopupStart{1, false};
    Callback<> OnClosePopupFinish{1, false};

    void OpenPopup(CVUIState* parent);
    void ClosePopup();
    bool HasRunningTasks() const { return _runningTasks > 0; }
    CVUIState* ParentState() const;

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void PanelOpened();
    void PanelClosed(BasePanel* panel);

    Platform::ObjectRef<CVUIState> _parentState;
    int _runningTasks = 0;
};

}  // namespace Corvane::UI

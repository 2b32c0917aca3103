#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "ui/widgets/GenericHudTweener.h"

namespace Corvane::Lair {

// A lair panel that slides in and out with the HUD tweener on its object; the finish steps run when
// the tween has had its time, and at once when the object has no tweener.
class BossPanelsBase : public Platform::Component {
public:
    int OpenedCount = 0;
    int ClosedCount = 0;

    void OpenPanel();
    void ClosePanel();
    virtual void FinishOpeningPanel() { ++OpenedCount; }
    virtual void FinishClosingPanel() { ++ClosedCount; }

private:
    Platform::Task FinishAfter(float seconds, bool opening);
    Platform::ObjectRef<UI::GenericHudTweener> _hudTweener;
};

}  // namespace Corvane::Lair

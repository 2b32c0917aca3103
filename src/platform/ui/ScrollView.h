#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace Platform::UI {

// A scrolled area: how far its content has moved and in which directions it may move.
class ScrollView : public Component {
public:
    bool CanMoveHorizontally = false;
    bool CanMoveVertically = true;
    float ScrollX = 0.0f;
    float ScrollY = 0.0f;

    // Whether a finger drags the content now; letting go raises OnDragFinished.
    bool IsDragging() const { return dragging_; }
    void SetDragging(bool dragging) {
        const bool finished = dragging_ && !dragging;
        dragging_ = dragging;
        if (finished) OnDragFinished.Raise();
    }
    EngineEvent<> OnDragFinished;

    void ResetPosition() {
        ScrollX = 0.0f;
        ScrollY = 0.0f;
    }

private:
    bool dragging_ = false;
};

}  // namespace Platform::UI

#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// A scrolled area: how far its content has moved and in which directions it may move.
class ScrollView : public Component {
public:
    bool CanMoveHorizontally = false;
    bool CanMoveVertically = true;
    float ScrollX = 0.0f;
    float ScrollY = 0.0f;

    void ResetPosition() {
        ScrollX = 0.0f;
        ScrollY = 0.0f;
    }
};

}  // namespace Platform::UI

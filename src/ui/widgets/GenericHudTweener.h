#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "ui/widgets/HudBlock.h"

namespace Corvane::UI {

// Slides groups of HUD transforms out of and back into the screen. The set-up (first frame or first
// slide) takes each transform's position as inside and puts it outside: the HUD starts hidden. A slide
// kills each transform's running tween where it is and tweens it to the other side; IsRunning holds
// from the slide's start until the first of its tweens completes.
class GenericHudTweener : public Platform::Component {
public:
    std::vector<HudBlock> HudBlocks;
    bool IsRunning = false;
    float TweenTime = 0.0f;

    void Start() override { Setup(); }
    void TweenIn(float tweenDuration, Platform::Tweening::Ease ease);
    void TweenOut(float tweenDuration, Platform::Tweening::Ease ease);
    // Puts every transform at its outside position.
    void Relocate();
    bool IsStarted() const { return isStarted; }

private:
    void Setup();
    void Slide(bool in, float duration, Platform::Tweening::Ease ease);

    bool isStarted = false;
};

}  // namespace Corvane::UI

#pragma once

#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"

namespace Platform::UI {

class Panel;
class Widget;

// Tween shortcuts on widgets and panels. Each tween is registered under its widget (the target key)
// and dies with it; an absent widget gives the none handle. Sizes move in whole pixels.
class WidgetTweens {
public:
    static Tweening::TweenHandle Alpha(Widget* widget, float end, float duration);
    static Tweening::TweenHandle Alpha(Panel* panel, float end, float duration);
    static Tweening::TweenHandle Colour(Widget* widget, Color end, float duration);
    static Tweening::TweenHandle Width(Widget* widget, int end, float duration);
    static Tweening::TweenHandle Height(Widget* widget, int end, float duration);
};

}  // namespace Platform::UI

/*
 * Builds tweens that read and write one property of a widget or panel. The public methods differ
 * in the label, getter and setter they hand to Make, which wraps the two around an ObjectRef and
 * creates the tween through Tweens::To. The getter and setter look the target up again on each
 * call instead of holding a raw pointer.
 */
#include "platform/ui/WidgetTweens.h"

#include "platform/engine/ObjectRef.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

using Tweening::TweenHandle;
using Tweening::Tweens;

namespace {

template <class Target, class T, class Get, class Set>
TweenHandle Make(Target* target, const char* kind, T end, float duration, Get get, Set set) {
    if (target == nullptr) return {};
    ObjectRef<Target> ref(target);
    // A target that is gone reads as T{}, 0 for a float, so a late call returns a value instead of
    // touching a dead object.
    auto getter = [ref, get]() -> T {
        Target* t = ref.Get();
        return t != nullptr ? get(*t) : T{};
    };
    auto setter = [ref, set](const T& v) {
        if (Target* t = ref.Get()) set(*t, v);
    };
    TweenHandle h = Tweens::To<T>(getter, setter, end, duration, kind);
    h.SetTarget(target).SetLink(target);
    return h;
}

}  // namespace

TweenHandle WidgetTweens::Alpha(Widget* widget, float end, float duration) {
    return Make(widget, "WidgetAlpha", end, duration, [](Widget& w) { return w.Alpha(); },
                [](Widget& w, float v) { w.SetAlpha(v); });
}

TweenHandle WidgetTweens::Alpha(Panel* panel, float end, float duration) {
    return Make(panel, "PanelAlpha", end, duration, [](Panel& p) { return p.Alpha; },
                [](Panel& p, float v) { p.Alpha = v; });
}

TweenHandle WidgetTweens::Colour(Widget* widget, Color end, float duration) {
    return Make(widget, "WidgetColor", end, duration, [](Widget& w) { return w.GetColor(); },
                [](Widget& w, const Color& v) { w.SetColor(v); });
}

// Whole pixels: the tween runs on a float and each step writes the nearest integer.
TweenHandle WidgetTweens::Width(Widget* widget, int end, float duration) {
    // The end is cast so that T becomes float, the type the setter takes. Going from 10 to 11, a
    // step at 10.4 writes 10 and one at 10.6 writes 11.
    return Make(widget, "WidgetWidth", static_cast<float>(end), duration,
                [](Widget& w) { return static_cast<float>(w.Width()); },
                [](Widget& w, float v) { w.SetWidth(Mathf::RoundToInt(v)); });
}

TweenHandle WidgetTweens::Height(Widget* widget, int end, float duration) {
    return Make(widget, "WidgetHeight", static_cast<float>(end), duration,
                [](Widget& w) { return static_cast<float>(w.Height()); },
                [](Widget& w, float v) { w.SetHeight(Mathf::RoundToInt(v)); });
}

}  // namespace Platform::UI

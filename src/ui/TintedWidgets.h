#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Widget.h"

namespace Corvane::UI {

// The widgets a button tints: every widget of its object and below (inactive ones too, in hierarchy
// order, at most 255), their rest colours, and one colour tween slot each. A state colour over a rest
// colour is the rest colour times clamp(tint x 2) with the rest alpha kept; with override colours the
// tint replaces the colour.
class TintedWidgets {
public:
    void Gather(const Platform::GameObject* root, const Platform::UI::Widget* exclude);
    std::vector<Platform::Color> Tinted(const Platform::Color& tint, bool overrideColors) const;
    static Platform::Color Tint(const Platform::Color& rest, const Platform::Color& tint, bool overrideColors);

    std::size_t Count() const { return _widgets.size(); }
    Platform::UI::Widget* At(std::size_t i) const { return _widgets[i].Get(); }
    std::vector<Platform::Color>& Rest() { return _rest; }
    // Tweens each widget to its colour of `colours`; `settle` sets up every tween it starts.
    template <class F>
    void TweenTo(const std::vector<Platform::Color>& colours, float duration, F settle);
    // Tweens widget i alone to the colour, in place of its running tween.
    template <class F>
    void TweenOne(std::size_t i, const Platform::Color& colour, float duration, F settle);
    // Gives a widget of the set a new rest colour; false for a widget outside it. `wasAtRest` tells
    // whether the widget showed its old rest colour.
    bool SetRest(const Platform::UI::Widget* widget, const Platform::Color& colour, bool& wasAtRest, std::size_t& index);
    void Kill();
    void Remap(const Platform::CloneMap& map);
    int IndexOf(const Platform::UI::Widget* widget) const;
    Platform::Tweening::TweenHandle& TweenAt(std::size_t i) { return _tweens[i]; }

private:
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> _widgets;
    std::vector<Platform::Color> _rest;
    std::vector<Platform::Tweening::TweenHandle> _tweens;
};

}  // namespace Corvane::UI

#include "platform/ui/WidgetTweens.h"

namespace Corvane::UI {

template <class F>
void TintedWidgets::TweenTo(const std::vector<Platform::Color>& colours, float duration, F settle) {
    for (std::size_t i = 0; i < _widgets.size() && i < colours.size(); ++i) {
        Platform::UI::Widget* w = _widgets[i].Get();
        if (w == nullptr) continue;
        _tweens[i] = Platform::UI::WidgetTweens::Colour(w, colours[i], duration);
        settle(_tweens[i]);
    }
}

template <class F>
void TintedWidgets::TweenOne(std::size_t i, const Platform::Color& colour, float duration, F settle) {
    if (i >= _widgets.size()) return;
    Platform::UI::Widget* w = _widgets[i].Get();
    if (w == nullptr) return;
    _tweens[i].Kill();
    _tweens[i] = Platform::UI::WidgetTweens::Colour(w, colour, duration);
    settle(_tweens[i]);
}

}  // namespace Corvane::UI

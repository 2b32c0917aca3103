/*
 * Keeps the widgets of a button, their rest colours and their tween slots in three parallel lists,
 * where one index means the same widget. Gather fills them, Tinted derives a state's colours from
 * the rest list, and SetRest replaces a single rest colour.
 */
#include "ui/TintedWidgets.h"

#include "core/util/ExtensionMethods.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

Platform::Color TintedWidgets::Tint(const Platform::Color& rest, const Platform::Color& tint, bool overrideColors) {
    if (overrideColors) return tint;
    // Doubling makes 0.5 the neutral tint: 0.5 gives a factor of 1 and leaves the rest colour,
    // while 0.25 turns a rest red of 0.8 into 0.4.
    const Platform::Color c =
        Utils::ExtensionMethods::Clamp(Platform::Color(tint.r * 2.0f, tint.g * 2.0f, tint.b * 2.0f, tint.a * 2.0f));
    return Platform::Color(rest.r * c.r, rest.g * c.g, rest.b * c.b, rest.a);
}

void TintedWidgets::Gather(const Platform::GameObject* root, const Platform::UI::Widget* exclude) {
    for (Platform::UI::Widget* w : root->GetComponentsInChildren<Platform::UI::Widget>(true)) {
        if (w == exclude) continue;
        // Indexes are 8-bit counters: at most 255 widgets take the tint.
        if (_widgets.size() == 255) break;
        _widgets.emplace_back(w);
        _rest.push_back(w->GetColor());
    }
    _tweens.resize(_widgets.size());
}

std::vector<Platform::Color> TintedWidgets::Tinted(const Platform::Color& tint, bool overrideColors) const {
    std::vector<Platform::Color> colours;
    colours.reserve(_rest.size());
    for (const auto& rest : _rest) colours.push_back(Tint(rest, tint, overrideColors));
    return colours;
}

void TintedWidgets::Kill() {
    for (auto& t : _tweens) t.Kill();
}

void TintedWidgets::Remap(const Platform::CloneMap& map) {
    for (auto& w : _widgets) w = map.Map(w);
}

int TintedWidgets::IndexOf(const Platform::UI::Widget* widget) const {
    for (std::size_t i = 0; i < _widgets.size(); ++i) {
        if (_widgets[i].Get() == widget) return static_cast<int>(i);
    }
    return -1;
}

bool TintedWidgets::SetRest(const Platform::UI::Widget* widget, const Platform::Color& colour, bool& wasAtRest, std::size_t& index) {
    // A null widget must not reach IndexOf, where it would match an entry whose widget is gone.
    const int i = widget != nullptr ? IndexOf(widget) : -1;
    if (i < 0) return false;
    index = static_cast<std::size_t>(i);
    // Compared before the overwrite, since the old rest colour is what the widget may be showing.
    wasAtRest = widget->GetColor() == _rest[index];
    _rest[index] = colour;
    return true;
}

}  // namespace Corvane::UI

/*
 * Binds an icon, a filter and a click action to a button, and passes the button's clicks on to
 * that action with itself as the argument.
 */
#include "pvp/team/inventory/FilterButton.h"

#include "platform/engine/CloneMap.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

void FilterButton::Setup(const std::string& icon, const MultiplayerFilter& filter, std::function<void(FilterButton*)> onClick) {
    if (Platform::UI::Sprite* sprite = Icon.Get()) sprite->SpriteName = icon;
    Filter = filter;
    _onClick = std::move(onClick);
    UI::UIButtonEnhanced* button = Button.Get();
    // Setup may run again: icon, filter and action are replaced, while the first subscription
    // stays, since a second one would run the action twice per click.
    if (button == nullptr || _subscription != 0) return;
    // Held weakly: the button may outlive this component on its object.
    Platform::ObjectRef<FilterButton> self(this);
    _subscription = button->onClick.Subscribe([self] {
        if (FilterButton* b = self.Get()) b->Handle_Click();
    });
}

void FilterButton::Handle_Click() {
    if (_onClick) _onClick(this);
}

void FilterButton::OnDestroy() {
    if (UI::UIButtonEnhanced* button = Button.Get(); button != nullptr && _subscription != 0) button->onClick.Unsubscribe(_subscription);
    // Zero means not subscribed.
    _subscription = 0;
}

void FilterButton::RemapReferences(const Platform::CloneMap& map) {
    Icon = map.Map(Icon);
    Button = map.Map(Button);
}

}  // namespace Corvane::Multiplayer

#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Platform::UI {
class Sprite;
}  // namespace Platform::UI
namespace Corvane::UI {
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {

// A filter button of the inventory screen: the filter a tap applies (or, tapped again, clears). Its
// filter is fixed once it is set up; the button's clicks reach it only while it stands.
class FilterButton : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    MultiplayerFilter Filter;

    void Setup(const std::string& icon, const MultiplayerFilter& filter, std::function<void(FilterButton*)> onClick);
    // Without an action the click is ignored.
    void Handle_Click();

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::function<void(FilterButton*)> _onClick;
    int _subscription = 0;
};

}  // namespace Corvane::Multiplayer

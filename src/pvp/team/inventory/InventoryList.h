#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/ItemRendererList.h"

namespace Platform::UI {
class Widget;
}
namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Multiplayer {

class CustomScrollView;

// The inventory row: from the scroll position it picks which stretch of the player's inventory
// the cards show, rotating the cards so that each item keeps its card while the row scrolls by
// one (only the card leaving one end is re-pointed), and fades the jump-to-end button in while the
// row is away from its end.
class InventoryList : public Platform::Component {
public:
    // The jump button shows from this far before the end, fully from twice as far.
    static constexpr float JumpRampDistance = 200.0f;

    Platform::ObjectRef<ItemRendererList> List;
    Platform::ObjectRef<Platform::Transform> ScrollContainer;
    Platform::ObjectRef<CustomScrollView> ScrollView;
    Platform::ObjectRef<UI::UIButtonEnhanced> JumpToEndButton;
    int Offset = 0;
    int ItemsOnScreen = 0;
    float JumpToEndDuration = 0.5f;
    float JumpToEndLerpSpeed = 0.2f;

    void Start() override;
    void LateUpdate() override;

    bool HasMoreItemsToShow() const;
    float GetMaxPos() const { return _startScrollPosition.x; }
    float GetMinPos() const;
    void RenderItems();
    void ClickJumpToEnd();

    // The first item the cards show at scroll position x: t runs from 0 at x0 to 1 at the end; the
    // rounding leans down near the start, up near the end, and is half-even in between.
    static int OffsetAt(float x, float x0, float minPos, int count, int cards);
    // The jump button's opacity target at scroll position x.
    static float JumpRamp(float x, float minPos, bool hasMoreItems);

    bool IsSetup() const { return _isSetup; }
    // Cycle k: the cards as Setup made them, rotated by k.
    const std::vector<ItemRendererList::Cards>& Cycles() const { return _cycles; }
    bool JumpToEndDisabled() const { return _isJumpToEndDisabled; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    // The player's inventory list itself, which the filter refills in place.
    const std::vector<InventoryItem>& CurrentItems() const;
    void UpdateJumpButton();

    std::vector<ItemRendererList::Cards> _cycles;
    bool _isSetup = false;
    Platform::Vector3 _startScrollPosition;
    Platform::ObjectRef<Platform::UI::Widget> _jumpToEndWidget;
    bool _isJumpToEndDisabled = false;
    int _jumpSubscription = 0;
};

}  // namespace Corvane::Multiplayer

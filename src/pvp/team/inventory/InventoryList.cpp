/*
 * Turns the scroll position into the stretch of inventory the cards show. Start draws the first
 * items, notes the container's resting position and prepares one rotated card order per card;
 * until that has run, LateUpdate does nothing. After that each LateUpdate clamps the container,
 * picks an offset and the matching card order, has the list draw, and then fades the jump button
 * from the same position. The list is handed pointers into _cycles, so that vector must not be
 * resized while the list uses them.
 */
#include "pvp/team/inventory/InventoryList.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

using Platform::Mathf;

void InventoryList::RemapReferences(const Platform::CloneMap& map) {
    List = map.Map(List);
    ScrollContainer = map.Map(ScrollContainer);
    ScrollView = map.Map(ScrollView);
    JumpToEndButton = map.Map(JumpToEndButton);
}

// Returns a reference, so the case without a player or inventory needs an empty list that outlives
// the call.
const std::vector<InventoryItem>& InventoryList::CurrentItems() const {
    static const std::vector<InventoryItem> none;
    const auto* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr && player->MultiplayerInventory != nullptr ? player->MultiplayerInventory->Inventory : none;
}

void InventoryList::Start() {
    ItemRendererList* list = List.Get();
    if (list == nullptr) return;
    list->Setup();
    list->DrawFirstItems(CurrentItems(), Offset);
    if (Platform::Transform* container = ScrollContainer.Get()) _startScrollPosition = container->LocalPosition();
    const ItemRendererList::Cards& made = list->MadeCards();
    const std::size_t n = made.size();
    _cycles.assign(n, {});
    for (std::size_t k = 0; k < n; ++k) {
        _cycles[k].reserve(n);
        // With 4 cards, cycle 1 is 1, 2, 3, 0. At offset 5 the row uses cycle 5 % 4 = 1, so item 5
        // is on card 1, the card it also has at offset 4.
        for (std::size_t j = 0; j < n; ++j) _cycles[k].push_back(made[(k + j) % n]);
    }
    _isSetup = true;
    // The screen's marker looks for the selected item among these cards.
    if (auto* panel = GetGameObject()->GetComponentInParent<InventoryPanel>(true)) panel->ListRenderers = made;
    if (UI::UIButtonEnhanced* button = JumpToEndButton.Get()) {
        _jumpToEndWidget = button->GetGameObject()->GetComponent<Platform::UI::Widget>();
        const Platform::ObjectRef<InventoryList> self(this);
        _jumpSubscription = button->onClick.Subscribe([self] {
            if (InventoryList* row = self.Get()) row->ClickJumpToEnd();
        });
    }
}

bool InventoryList::HasMoreItemsToShow() const { return static_cast<int>(CurrentItems().size()) > ItemsOnScreen; }

float InventoryList::GetMinPos() const {
    const ItemRendererList* list = List.Get();
    const float spacing = list != nullptr ? list->Spacing : 0.0f;
    // The scroll position that brings the last item to where the first one started: with a spacing
    // of 100, 10 items and a start at 0 it is 100 - 1000 = -900.
    return spacing - static_cast<float>(CurrentItems().size()) * spacing - _startScrollPosition.x;
}

int InventoryList::OffsetAt(float x, float x0, float minPos, int count, int cards) {
    // Equal ends would divide by zero, so they count as the row's end.
    float t = minPos == x0 ? 1.0f : (x - x0) / (minPos - x0);
    t = Mathf::Clamp01(t);
    // With 20 items on 8 cards the offset runs from 0 to 12: t = 0.3 gives 3.6 and shows from item
    // 3, t = 0.7 gives 8.4 and shows from item 9.
    const float v = t * static_cast<float>(count - cards);
    if (t < 0.33f) return Mathf::FloorToInt(v);
    if (t > 0.66f) return Mathf::CeilToInt(v);
    return Mathf::RoundToInt(v);
}

float InventoryList::JumpRamp(float x, float minPos, bool hasMoreItems) {
    if (!hasMoreItems) return 0.0f;
    // With minPos at -900 the ramp is 0 up to x = -700, 0.5 at -600 and 1 from -500 on.
    return Mathf::Clamp01((x - (minPos + JumpRampDistance)) / JumpRampDistance);
}

void InventoryList::RenderItems() {
    ItemRendererList* list = List.Get();
    Platform::Transform* container = ScrollContainer.Get();
    if (!_isSetup || list == nullptr || container == nullptr) return;
    const auto& items = CurrentItems();
    const int count = static_cast<int>(items.size());
    const int cards = static_cast<int>(_cycles.size());
    float x = container->LocalPosition().x;
    const float x0 = _startScrollPosition.x;
    if (HasMoreItemsToShow()) {
        // std::clamp needs its lower bound not above the upper one, hence the min with x0.
        x = std::clamp(x, std::min(GetMinPos(), x0), x0);
        Platform::Vector3 position = container->LocalPosition();
        position.x = x;
        container->SetLocalPosition(position);
    }
    // A row without cards shows nothing and has no cycles to pick from.
    if (cards == 0) return;
    if (count > cards) {
        const int offset = OffsetAt(x, x0, GetMinPos(), count, cards);
        list->Renderers = &_cycles[static_cast<std::size_t>(offset % cards)];
        Offset = std::clamp(offset, 0, std::max(0, count - cards));
    } else {
        // The cards suffice for all items, so the order they were made in serves and nothing
        // rotates.
        Offset = 0;
        list->Renderers = &_cycles[0];
    }
    list->RenderItems(items, Offset);
}

void InventoryList::UpdateJumpButton() {
    Platform::UI::Widget* widget = _jumpToEndWidget.Get();
    UI::UIButtonEnhanced* button = JumpToEndButton.Get();
    const Platform::Transform* container = ScrollContainer.Get();
    if (widget == nullptr || button == nullptr || container == nullptr) return;
    const float ramp = JumpRamp(container->LocalPosition().x, GetMinPos(), HasMoreItemsToShow());
    // The flag makes the button change state only when the ramp crosses zero, not on each frame.
    if (ramp <= 0.0f && !_isJumpToEndDisabled) {
        button->DisableBehaviour(false, "");
        _isJumpToEndDisabled = true;
    } else if (ramp > 0.0f && _isJumpToEndDisabled) {
        button->ActivateBehaviour(false);
        // Starts the fade from nothing, whatever alpha the activation left.
        widget->SetAlpha(0.0f);
        _isJumpToEndDisabled = false;
    }
    const float target = _isJumpToEndDisabled ? 0.0f : ramp;
    // Closes a fixed share of the gap per call: at 0.2 and a target of 1, alpha goes 0, 0.2, 0.36,
    // 0.488.
    widget->SetAlpha(widget->Alpha() + (target - widget->Alpha()) * JumpToEndLerpSpeed);
}

void InventoryList::LateUpdate() {
    if (!_isSetup) return;
    RenderItems();
    UpdateJumpButton();
}

void InventoryList::ClickJumpToEnd() {
    if (CustomScrollView* view = ScrollView.Get()) view->JumpToEnd(JumpToEndDuration);
}

}  // namespace Corvane::Multiplayer

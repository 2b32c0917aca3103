/*
 * Ties a tooltip to a held press: OnPress(true) opens it and OnPress(false) removes it. _tooltip
 * is the one tooltip the node holds at a time, and release, replacement and destruction all clear
 * it through DeactiveToolTip. A press at the wrong moment switches the touch area off instead, and
 * the TurnBoxOn coroutine brings it back.
 */
#include "pvp/ui/MinionStatsTooltipShow.h"

#include "level/presentation/followers/tooltip/MultiplayerStatsTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Multiplayer::GUI {

namespace {
bool Dragging() {
    const UI::UIDragDropUtils* drags = UI::UIDragDropUtils::Instance();
    return drags != nullptr && drags->CheckIfObjectIsBeingDrag();
}
}  // namespace

void MinionStatsTooltipShow::OnEnable() {
    // Fetched here, so before the first enable _boxCol is empty and TakesPresses answers false.
    _boxCol = GetGameObject()->GetComponent<Platform::UI::TouchArea>();
    if (Platform::UI::Widget* widget = Widget.Get()) widget->Depth = 1;
}

void MinionStatsTooltipShow::OnDisable() {
    if (Platform::UI::Widget* widget = Widget.Get()) widget->Depth = -1;
}

void MinionStatsTooltipShow::OnDestroy() {
    // A node gone while pressed leaves no tooltip following it.
    DeactiveToolTip();
}

MinionStatsTooltipShow::Follower* MinionStatsTooltipShow::Shown() const { return _tooltip.Get(); }

bool MinionStatsTooltipShow::TakesPresses() const {
    const Platform::UI::TouchArea* area = _boxCol.Get();
    return area != nullptr && area->Enabled();
}

void MinionStatsTooltipShow::OnPress(bool pressed) {
    if (pressed) {
        ActiveTooltip();
    } else {
        DeactiveToolTip();
    }
}

void MinionStatsTooltipShow::ActiveTooltip() {
    Platform::UI::TouchArea* area = _boxCol.Get();
    // Only a node with an enabled area backs off; with the area missing or off, the call goes on
    // and replaces the tooltip.
    if (area != nullptr && area->Enabled() && (Dragging() || _tooltip.Get() != nullptr)) {
        area->SetEnabled(false);
        StartCoroutine(TurnBoxOn());
        return;
    }
    // The one release that ends the press removes one tooltip: a shown one goes before the next.
    DeactiveToolTip();
    if (auto* handler = Followers::Tooltip::TooltipHandler::Instance()) {
        _tooltip = handler->ShowMultiplayerStatsTooltipFollower(GetGameObject(), Offset, false);
    }
}

void MinionStatsTooltipShow::DeactiveToolTip() {
    Follower* tooltip = _tooltip.Get();
    if (tooltip == nullptr) return;
    if (auto* handler = Followers::Tooltip::TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, false);
    // Dropped even when there is no handler, so the next call finds nothing to remove.
    _tooltip.Reset();
}

Platform::Task MinionStatsTooltipShow::TurnBoxOn() {
    while (Dragging()) co_yield nullptr;
    // Looked up again after the wait, as the area may have gone in the meantime.
    if (Platform::UI::TouchArea* area = _boxCol.Get()) area->SetEnabled(true);
}

void MinionStatsTooltipShow::RemapReferences(const Platform::CloneMap& map) { Widget = map.Map(Widget); }

}  // namespace Corvane::Multiplayer::GUI

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ITouchReceiver.h"

namespace Platform::UI {
class TouchArea;
class Widget;
}  // namespace Platform::UI
namespace Corvane::Followers::Tooltip {
class MultiplayerStatsTooltipFollower;
}  // namespace Corvane::Followers::Tooltip

namespace Corvane::Multiplayer::GUI {

// Shows the minion-stats tooltip next to its node while the node is pressed. A press during a card's
// drag, or while its tooltip still shows, shows nothing: the node's touch area goes off until the
// first frame without a drag, so a finger dragging over it cannot open one.
class MinionStatsTooltipShow : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using Follower = Followers::Tooltip::MultiplayerStatsTooltipFollower;

    Platform::Vector3 Offset{};
    // Drawn above its neighbours while enabled, below them while not.
    Platform::ObjectRef<Platform::UI::Widget> Widget;

    void ActiveTooltip();
    void DeactiveToolTip();
    Follower* Shown() const;
    bool TakesPresses() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPress(bool pressed) override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task TurnBoxOn();

    Platform::ObjectRef<Follower> _tooltip;
    Platform::ObjectRef<Platform::UI::TouchArea> _boxCol;
};

}  // namespace Corvane::Multiplayer::GUI

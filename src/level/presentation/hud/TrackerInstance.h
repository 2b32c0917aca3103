#pragma once

#include <cstdint>

#include "core/collections/IdHolder.h"
#include "level/presentation/Tracker.h"
#include "level/presentation/hud/TrackerType.h"
#include "level/presentation/hud/UIFollowerInstance.h"
#include "level/presentation/hud/VisibilityState.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {

// The tracker controller's record of one tracker; pooled.
class TrackerInstance : public Utils::IdHolder {
public:
    TrackerType Type = TrackerType::Small;
    UIFollowers::UIFollowerInstance* FollowerInstance = nullptr;
    Platform::ObjectRef<Trackers::Tracker> Tracker;
    Misc::VisibilityState Visibility = Misc::VisibilityState::Visible;
    // Which registration the record serves; a new one for each registration.
    std::uint32_t Registration = 0;
};

}  // namespace Corvane::Gameplay::UI::InGame::Trackers

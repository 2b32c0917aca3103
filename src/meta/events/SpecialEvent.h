#pragma once

#include <memory>

#include "level/flow/scene/SoccerAsset.h"
#include "meta/events/SpecialEventDescriptionAsset.h"

namespace Corvane::SpecialEvents {

// A level bound to its special event's configuration: a soccer event or a descriptive one (at most
// one of the two; neither is a configuration of another kind).
struct SpecialEvent {
    int LevelId = 0;
    std::shared_ptr<const Level::SoccerAsset> Soccer;
    std::shared_ptr<const SpecialEventDescriptionAsset> Description;
};

}  // namespace Corvane::SpecialEvents

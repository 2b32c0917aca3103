#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {

// A pooled screen-edge tracker widget; keyed by its template's UniqueId.
class Tracker : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
};

}  // namespace Corvane::Gameplay::UI::InGame::Trackers

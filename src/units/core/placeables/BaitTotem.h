#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Placeables {

// A pooled bait totem; keyed by its template's UniqueId.
class BaitTotem : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
};

}  // namespace Corvane::Gameplay::Placeables

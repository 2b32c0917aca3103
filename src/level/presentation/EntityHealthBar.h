#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// A pooled health bar widget; keyed by its template's UniqueId.
class EntityHealthBar : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar

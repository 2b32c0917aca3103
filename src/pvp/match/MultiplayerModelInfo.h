#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Platform {
class Animator;
}
namespace Corvane::Gameplay::Unit::Movement {
class RootMotionTransferer;
}
namespace Corvane::Gameplay::Unit::Components {
class DummyReferencesComponent;
}

namespace Corvane::Multiplayer {

// The record on every minion model: where its animator, root-motion follower and attachment points
// are, and its size. Keyed by its template's UniqueId.
class MultiplayerModelInfo : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    Platform::Animator* Animator = nullptr;
    Gameplay::Unit::Movement::RootMotionTransferer* RootMotionTransferer = nullptr;
    Gameplay::Unit::Components::DummyReferencesComponent* DummyReferences = nullptr;
    float Diameter = 0.0f;
};

}  // namespace Corvane::Multiplayer

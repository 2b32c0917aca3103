#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>
#include <vector>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"
#include "units/core/skills/SkillAnimation.h"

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
// are, its size, and the timelines of its animations (clip, length, event times, by animation name),
// which the skills put on the unit take for their cast animations of the same name. Keyed by its
// template's UniqueId.
class MultiplayerModelInfo : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::Model;
    Platform::Animator* Animator = nullptr;
    Gameplay::Unit::Movement::RootMotionTransferer* RootMotionTransferer = nullptr;
    Gameplay::Unit::Components::DummyReferencesComponent* DummyReferences = nullptr;
    float Diameter = 0.0f;
    std::vector<Gameplay::Unit::Skills::SkillAnimation> SkillAnimations;

    // Each animation of the list takes the clip, length and events of this model's animation of the
    // same name; one the model lacks keeps its own.
    void TakeSkillAnimations(std::vector<Gameplay::Unit::Skills::SkillAnimation>& animations) const;
    void TakeSkillAnimation(Gameplay::Unit::Skills::SkillAnimation& animation) const;
};

}  // namespace Corvane::Multiplayer

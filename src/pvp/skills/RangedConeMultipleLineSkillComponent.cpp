#include "pvp/skills/RangedConeMultipleLineSkillComponent.h"

#include <algorithm>

#include "platform/math/Quaternion.h"

namespace Corvane::Multiplayer {

void RangedConeMultipleLineSkillComponent::SubBake(const MultiplayerModelInfo*) { BakeLines(std::max(ProjectileQuantity, 0) * 2, 1); }

void RangedConeMultipleLineSkillComponent::SubStartSkillCast() { _castPosition = OwnPosition(); }

void RangedConeMultipleLineSkillComponent::Apply() {
    if (_casterTransform == nullptr) return;
    Platform::Transform& caster = *_casterTransform;
    _fanSource = ShotSource();
    const Platform::Quaternion facing = caster.Rotation();
    const auto turn = [&caster](float degrees) { caster.SetRotation(caster.Rotation() * Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::up)); };
    turn(MaxAngle / 2.0f);
    // One shot has no step to take: it flies at the fan's first edge.
    const float step = ProjectileQuantity > 1 ? MaxAngle / static_cast<float>(ProjectileQuantity - 1) : 0.0f;
    for (int i = 0; i < ProjectileQuantity; ++i) {
        Shoot(caster.Forward(), BasicDefinition.Attack.Range + RangeOffset);
        turn(-step);
    }
    caster.SetRotation(facing);
}

bool RangedConeMultipleLineSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    // A line flies straight from the fan's source: its facing is the way from there.
    Platform::Vector3 heading = projectilePosition - _fanSource;
    heading.y = 0.0f;
    const Platform::Vector3 ahead = heading.sqrMagnitude() > 0.0f ? heading.normalized() * ForwardOffset : Platform::Vector3{};
    return Pierce(projectilePosition + ahead, _castPosition, hitByThisLine);
}

}  // namespace Corvane::Multiplayer

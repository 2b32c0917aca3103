/*
 * Starts a cast only with a target, shoots one line from Apply and leaves the striking to Pierce.
 */
#include "pvp/skills/LineProjectileSkillComponent.h"

namespace Corvane::Multiplayer {

void LineProjectileSkillComponent::SubBake(const MultiplayerModelInfo*) { BakeLines(1, 1); }

void LineProjectileSkillComponent::SubStartSkillCast() {
    if (CurrentTarget() == nullptr) {
        CancelCast();
        return;
    }
    // Stored on the skill, not on the line: Pierce gets this value until the next cast with a
    // target replaces it.
    _castPosition = OwnPosition();
}

void LineProjectileSkillComponent::Apply() {
    if (_casterTransform != nullptr) Shoot(_casterTransform->Forward(), BasicDefinition.Attack.Range);
}

bool LineProjectileSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    return Pierce(projectilePosition, _castPosition, hitByThisLine);
}

}  // namespace Corvane::Multiplayer

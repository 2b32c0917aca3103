#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Multiplayer {

// Where a battle skill is cast from: the point at attack range from the target on the line towards the
// caster (or at minimum range when the caster stands too close, or the caster's own place when it is
// within the band), kept inside the arena for the MaxRange chooser; the closest of a list; and the
// facing of the choice screen's two teams.
class MultiplayerPositionUtil {
public:
    // Beyond this distance from the arena's origin a MaxRange position is taken to the target's other side.
    static constexpr float ArenaRadius = 13.5f;
    using Chooser = Gameplay::Unit::Skills::SkillCastPositionChooserType;

    static Platform::Vector3 GestBestPositionToCastMultiplayer(Gameplay::Unit::IEntity& caster, Gameplay::Unit::IEntity& target, float attackRange,
                                                              float minimumRange, Chooser chooser);
    static Platform::Vector3 GetPosition(Platform::Vector3 casterPosition, Platform::Vector3 targetPosition, float attackRange,
                                         float minimumRange, Chooser chooser);
    // A hexed unit's flight from its target: GetPosition's point with the MaxRange chooser, but beyond
    // the arena's edge the scaled direction less the target's coordinates.
    static Platform::Vector3 GetHexFlightPosition(Platform::Vector3 casterPosition, Platform::Vector3 targetPosition, float attackRange,
                                                  float minimumRange);
    static float GetDistanceBetweenVectors(Platform::Vector3 a, Platform::Vector3 b) { return Platform::Vector3::Distance(a, b); }
    static bool DistanceIsLesserOrEqual(Platform::Vector3 a, Platform::Vector3 b, float distance) {
        return GetDistanceBetweenVectors(a, b) <= distance;
    }
    // The entry nearest the transform (the earliest of equal ones); none for an empty list.
    static Platform::Transform* GetTheClosestEnemy(const Platform::Transform& transform, std::span<Platform::Transform* const> transforms);
    using Party = std::vector<Platform::Transform*>;
    // Each of the first party turns to look at its closest of the second; when this was not yet the
    // second party's turn, the second then turns to its closest of the first. True when a party is
    // missing or empty (nothing turned, so a caller tries again), false once they have turned. Gone
    // entries (null) neither turn nor are looked at.
    static bool UpdateMinionsRotationOnChooseScreen(const Party* partyToUpdate, const Party* partyToCompare, bool isUpdatantingTheSecondList);

private:
    static Platform::Vector3 Position(Platform::Vector3 caster, Platform::Vector3 target, float attackRange, float minimumRange, Chooser chooser,
                                      bool flight);
};

}  // namespace Corvane::Multiplayer

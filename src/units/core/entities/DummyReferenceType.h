/*
 * Numbers the attachment points that a DummyReferencePair ties to transforms; the values are
 * written out, so reordering the lines changes none.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class DummyReferenceType : std::int32_t {
    DummyHead = 0,
    DummyTorso = 1,
    DummyFoot = 2,
    DummyProjectile = 3,
    DummyHealthBar = 4,
    DummyDialogue = 5,
    DummyModel = 6,
    DummyShadow = 7,
    DummyProjectileTarget = 8,
    DummyCarryPosition = 9,
    DummyGroundPosition = 10,
    DummyLeftHand = 11,
};

}  // namespace Corvane::Gameplay::Unit

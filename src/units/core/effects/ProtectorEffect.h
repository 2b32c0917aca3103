#pragma once

namespace Corvane::Gameplay::Unit {

// Another unit protects the receiver: hits on it count as indirect while the protector lives. A
// Duration of 0 or less has no end time.
struct ProtectorEffect {
    float Duration = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit

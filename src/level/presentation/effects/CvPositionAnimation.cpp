/*
 * Reads and writes the position in the one space that Local selects, so a stage starts and ends in
 * the same space.
 */
#include "level/presentation/effects/CvPositionAnimation.h"

#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gfx {

void CvPositionAnimation::ClearAnimation() {
    // The value remembered at creation is a local position, so a world-space animation does not
    // write it back.
    if (Local) GetTransform()->SetLocalPosition(_original);
}
Platform::Vector3 CvPositionAnimation::Read() const {
    return Local ? GetTransform()->LocalPosition() : GetTransform()->Position();
}
void CvPositionAnimation::Write(const Platform::Vector3& value) {
    if (Local) GetTransform()->SetLocalPosition(value);
    else GetTransform()->SetPosition(value);
}
Platform::Vector3 CvPositionAnimation::CreationValue() const { return GetTransform()->LocalPosition(); }

}  // namespace Corvane::Gameplay::Gfx

/*
 * Reads and writes Euler angles in the space that Local selects; the remembered angles are local
 * ones, so only a local animation restores them.
 */
#include "level/presentation/effects/CvRotationAnimation.h"

#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gfx {

void CvRotationAnimation::ClearAnimation() {
    if (Local) GetTransform()->SetLocalEulerAngles(_original);
}
Platform::Vector3 CvRotationAnimation::Read() const {
    return Local ? GetTransform()->LocalEulerAngles() : GetTransform()->EulerAngles();
}
// The angles arrive as plain numbers: from 350 toward 10, halfway is 180, not 0.
void CvRotationAnimation::Write(const Platform::Vector3& value) {
    if (Local) GetTransform()->SetLocalEulerAngles(value);
    else GetTransform()->SetEulerAngles(value);
}
Platform::Vector3 CvRotationAnimation::CreationValue() const { return GetTransform()->LocalEulerAngles(); }

}  // namespace Corvane::Gameplay::Gfx

/*
 * Works on the local scale throughout, so the remembered value can be restored in every case. With
 * IsMultiplier, a start of 2 and a target of 1.5 head for 3.
 */
#include "level/presentation/effects/CvScaleAnimation.h"

#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gfx {

void CvScaleAnimation::ClearAnimation() { GetTransform()->SetLocalScale(_original); }
Platform::Vector3 CvScaleAnimation::Read() const { return GetTransform()->LocalScale(); }
void CvScaleAnimation::Write(const Platform::Vector3& value) { GetTransform()->SetLocalScale(value); }
Platform::Vector3 CvScaleAnimation::CreationValue() const { return GetTransform()->LocalScale(); }

}  // namespace Corvane::Gameplay::Gfx

/*
 * Narrows the renderer lookup to the trail renderer on the same object, passing over other kinds
 * there.
 */
#include "level/presentation/effects/CvTrailUvAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace Corvane::Gameplay::Gfx {

Platform::Renderer* CvTrailUvAnimation::FindRenderer() const {
    return GetGameObject()->GetComponent<Platform::TrailRenderer>();
}

}  // namespace Corvane::Gameplay::Gfx

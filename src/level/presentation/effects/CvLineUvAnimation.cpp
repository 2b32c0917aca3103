/*
 * Narrows the renderer lookup to the line renderer on the same object, passing over other kinds
 * there.
 */
#include "level/presentation/effects/CvLineUvAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Corvane::Gameplay::Gfx {

Platform::Renderer* CvLineUvAnimation::FindRenderer() const {
    return GetGameObject()->GetComponent<Platform::LineRenderer>();
}

}  // namespace Corvane::Gameplay::Gfx

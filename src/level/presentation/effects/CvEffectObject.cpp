/*
 * Fading out switches the object off at once, without any wait.
 */
#include "level/presentation/effects/CvEffectObject.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

void CvEffectObject::FadeOut() { GetGameObject()->SetActive(false); }

}  // namespace Corvane::Gameplay::Gfx

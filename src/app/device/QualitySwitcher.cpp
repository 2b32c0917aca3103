/*
 * Destroys the component's object on waking unless PossibleQualities holds all bits of the global
 * quality: 6 keeps 2 but not 1.
 */
#include "app/device/QualitySwitcher.h"

#include "app/Global.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Device {

void QualitySwitcher::Awake() {
    const Gameplay::Gfx::GraphicsQuality quality = Global::GraphicsQuality;
    if ((PossibleQualities & quality) != quality) Platform::Object::Destroy(GetGameObject());
}

}  // namespace Corvane::Device

/*
 * Fills an empty Camera reference from its own object on the T key; one already set stays.
 */
#include "level/presentation/effects/CreateRender.h"

#include "platform/input/Keyboard.h"

namespace Corvane::Gameplay::Gfx {

void CreateRender::Update() {
    if (Platform::Keyboard::GetKeyDown(Platform::KeyCode::T) && !Camera) Camera = GetGameObject()->GetComponent<Platform::Camera>();
}

}  // namespace Corvane::Gameplay::Gfx

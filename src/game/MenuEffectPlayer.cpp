/*
 * Forwards the two menu calls to the SimpleGFXHandler on the effect object; an object without that
 * component is left alone, with no error.
 */
#include "game/MenuEffectPlayer.h"

#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

void MenuEffectPlayer::Initialise(Platform::GameObject& effect) {
    if (auto* handler = effect.GetComponent<Gameplay::Gfx::SimpleGFXHandler>()) handler->Init();
}

void MenuEffectPlayer::Play(Platform::GameObject& effect) {
    if (auto* handler = effect.GetComponent<Gameplay::Gfx::SimpleGFXHandler>()) handler->Play();
}

}  // namespace Corvane::Game

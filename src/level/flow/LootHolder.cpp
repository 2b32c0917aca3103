/*
 * Prepares a copied chest: its animator and open effect follow the clone map, and the effect is
 * initialised if set.
 */
#include "level/flow/LootHolder.h"

#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

// The two pickup effect templates are not mapped here.
void LootHolder::RemapReferences(const Platform::CloneMap& map) {
    AnimationController = map.Map(AnimationController);
    OpenGfx = map.Map(OpenGfx);
}

void LootHolder::InstantiateSetup() {
    if (auto* open = OpenGfx.Get()) open->Init();
}

}  // namespace Corvane::Gameplay::Level

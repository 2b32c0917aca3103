/*
 * Repoints every transition's target through the clone map, keeping delay and fade settings.
 */
#include "ui/CVUISceneState.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void CVUISceneState::RemapReferences(const Platform::CloneMap& map) {
    for (auto& t : Transitions) t.TargetState = map.Map(t.TargetState);
}

}  // namespace Corvane::UI

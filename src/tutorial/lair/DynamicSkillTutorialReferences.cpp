/*
 * Passes both object references through the clone map, so that a cloned component refers to the
 * objects mapped for it.
 */
#include "tutorial/lair/DynamicSkillTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void DynamicSkillTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    SkillButtonReference = map.Map(SkillButtonReference);
    BallArrowReference = map.Map(BallArrowReference);
}

}  // namespace Corvane::Tutorials

#include "tutorial/lair/ClassSkillsTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void ClassSkillsTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    BackButton = map.Map(BackButton);
}

}  // namespace Corvane::Tutorials

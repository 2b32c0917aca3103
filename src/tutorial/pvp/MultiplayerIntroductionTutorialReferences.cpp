/*
 * Translates the component's one object reference through the clone map when the objects around it
 * are cloned.
 */
#include "tutorial/pvp/MultiplayerIntroductionTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void MultiplayerIntroductionTutorialReferences::RemapReferences(const Platform::CloneMap& map) { MultiplayerButton = map.Map(MultiplayerButton); }

}  // namespace Corvane::Tutorials

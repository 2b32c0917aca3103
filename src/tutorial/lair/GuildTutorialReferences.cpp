/*
 * Runs the single guild button reference through the clone map and stores what comes back.
 */
#include "tutorial/lair/GuildTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void GuildTutorialReferences::RemapReferences(const Platform::CloneMap& map) { GuildButton = map.Map(GuildButton); }

}  // namespace Corvane::Tutorials

/*
 * Passes the held button container through the clone map, so a cloned component's reference
 * follows the copy.
 */
#include "tutorial/lair/ItemSkinsTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void ItemSkinsTutorialReferences::RemapReferences(const Platform::CloneMap& map) { ItemSkinsButtonContainer = map.Map(ItemSkinsButtonContainer); }

}  // namespace Corvane::Tutorials

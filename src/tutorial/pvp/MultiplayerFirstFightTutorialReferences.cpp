/*
 * Maps the holder's four button references through the clone map, so that a cloned holder refers
 * to the buttons cloned along with it.
 */
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

void MultiplayerFirstFightTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    BackButton = map.Map(BackButton);
    EndBattleButton = map.Map(EndBattleButton);
    ChooseFightButton = map.Map(ChooseFightButton);
    ChooseSkipButton = map.Map(ChooseSkipButton);
}

}  // namespace Corvane::Tutorials

/*
 * Passes each of the holder's five references through the clone map and stores the result, so a
 * reference added to the class needs its own line here.
 */
#include "tutorial/lair/MineralIntroductionTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void MineralIntroductionTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    WailingCavernsButton = map.Map(WailingCavernsButton);
    QuestLootHolder = map.Map(QuestLootHolder);
    QuestLootPanel = map.Map(QuestLootPanel);
    PlayButton = map.Map(PlayButton);
}

}  // namespace Corvane::Tutorials

#include "tutorial/lair/PlayAgainTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void PlayAgainTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    WailingCavernsButton = map.Map(WailingCavernsButton);
    QuestDescriptionHolder = map.Map(QuestDescriptionHolder);
    QuestDescriptionPanel = map.Map(QuestDescriptionPanel);
    PlayButton = map.Map(PlayButton);
}

}  // namespace Corvane::Tutorials

/*
 * Holds the lair parts that the world-map tutorial raises, finds the first location's node by name
 * when it is first asked for, and points the references at a clone's own parts.
 */
#include "tutorial/lair/PlayTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

Platform::GameObject* PlayTutorialReferences::HowlingWoodsButton() {
    if (!_howlingWoodsButton) _howlingWoodsButton = Platform::GameObject::Find(HowlingWoodsNodeName);
    return _howlingWoodsButton.Get();
}

void PlayTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    QuestDescriptionHolder = map.Map(QuestDescriptionHolder);
    QuestDescriptionPanel = map.Map(QuestDescriptionPanel);
    QuestLootHolder = map.Map(QuestLootHolder);
    PlayButton = map.Map(PlayButton);
    // Dropped rather than mapped: the clone looks its node up by name.
    _howlingWoodsButton.Reset();
}

}  // namespace Corvane::Tutorials

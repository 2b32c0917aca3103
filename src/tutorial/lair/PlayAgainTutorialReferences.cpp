/*
 * Keeps the tutorial's scene references, one of which, the map node, is filled in by LinkMapNode
 * from a newly made map, while the others are only remapped here.
 */
#include "tutorial/lair/PlayAgainTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

void PlayAgainTutorialReferences::LinkMapNode(Platform::GameObject& map) {
    Platform::Transform* node = map.GetTransform().Find(WailingCavernsNodeName);
    if (node == nullptr) return;
    for (PlayAgainTutorialReferences* references : Platform::Object::FindObjectsOfType<PlayAgainTutorialReferences>()) {
        // A holder that already has a node keeps it: with two holders, one of them linked, only
        // the other takes this map's node.
        if (!references->WailingCavernsButton) references->WailingCavernsButton = node->GetGameObject();
    }
}

void PlayAgainTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    WailingCavernsButton = map.Map(WailingCavernsButton);
    QuestDescriptionHolder = map.Map(QuestDescriptionHolder);
    QuestDescriptionPanel = map.Map(QuestDescriptionPanel);
    PlayButton = map.Map(PlayButton);
}

}  // namespace Corvane::Tutorials

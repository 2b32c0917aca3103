/*
 * Supplies the scene objects of the tutorial, looking up the map node by name when first asked and
 * caching it.
 */
#include "tutorial/lair/OptionalObjectivesTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Corvane::Tutorials {

Platform::GameObject* OptionalObjectivesTutorialReferences::CursedChapelNode() {
    // Null is returned while the node is missing, and the next call searches again, so callers can
    // poll.
    if (!_cursedChapelNode) _cursedChapelNode = Platform::GameObject::Find(CursedChapelNodeName);
    return _cursedChapelNode.Get();
}

void OptionalObjectivesTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    QuestDescriptionHolder = map.Map(QuestDescriptionHolder);
    QuestDescriptionPanel = map.Map(QuestDescriptionPanel);
    PlayButton = map.Map(PlayButton);
    // The cached node is dropped rather than mapped; the next CursedChapelNode call finds it by
    // name.
    _cursedChapelNode.Reset();
}

}  // namespace Corvane::Tutorials

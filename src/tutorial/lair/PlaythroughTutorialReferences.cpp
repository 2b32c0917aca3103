/*
 * Finds the playthrough strip's buttons by their place in the table and keeps them, so the lookup
 * through TableChild runs again only while no button is kept.
 */
#include "tutorial/lair/PlaythroughTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Tutorials {

Platform::GameObject* PlaythroughTutorialReferences::TableChild(int index) {
    Platform::GameObject* table = Platform::GameObject::Find(ButtonTableName);
    // Negative indexes are refused before the cast, which would turn them into huge ones; with
    // three children, index 3 gives null and index 2 the last child.
    if (table == nullptr || index < 0 || static_cast<std::size_t>(index) >= table->GetTransform().ChildCount()) return nullptr;
    Platform::Transform* child = table->GetTransform().GetChild(static_cast<std::size_t>(index));
    return child != nullptr ? child->GetGameObject() : nullptr;
}

Platform::GameObject* PlaythroughTutorialReferences::NormalButton() {
    if (!_normalButton) _normalButton = TableChild(NormalButtonIndex);
    return _normalButton.Get();
}

Platform::GameObject* PlaythroughTutorialReferences::PlaythroughButton() {
    if (!_playthroughButton) _playthroughButton = TableChild(PlaythroughButtonIndex);
    return _playthroughButton.Get();
}

void PlaythroughTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    // The found buttons are forgotten, so a clone searches afresh.
    _normalButton.Reset();
    _playthroughButton.Reset();
}

}  // namespace Corvane::Tutorials

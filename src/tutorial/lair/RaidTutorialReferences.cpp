/*
 * Finds the raid tutorial's two map nodes by name through one shared helper and remaps the placed
 * buttons.
 */
#include "tutorial/lair/RaidTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

namespace {

Platform::GameObject* FoundOnce(Platform::ObjectRef<Platform::GameObject>& kept, const char* name) {
    // A node destroyed since reads as null here, so it is searched for again.
    if (Platform::GameObject* object = kept.Get()) return object;
    Platform::GameObject* found = Platform::GameObject::Find(name);
    // A miss is not stored, so the next call searches again.
    if (found != nullptr) kept = found;
    return found;
}

}  // namespace

Platform::GameObject* RaidTutorialReferences::CursedChapel() { return FoundOnce(_cursedChapel, CursedChapelName); }

Platform::GameObject* RaidTutorialReferences::WailingCaverns() { return FoundOnce(_wailingCaverns, WailingCavernsName); }

void RaidTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    MapButton = map.Map(MapButton);
    PlayRaidButton = map.Map(PlayRaidButton);
}

}  // namespace Corvane::Tutorials

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's parts the raid tutorial lifts above its dim, placed on the lair screen beforehand; the
// map's level nodes are made with the map, so they are found by name when first asked for.
class RaidTutorialReferences : public Platform::Component {
public:
    static constexpr const char* CursedChapelName = "Map-Node-DeadMines";
    static constexpr const char* WailingCavernsName = "Map-Node-WailingCaverns";

    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> PlayRaidButton;

    // Found once and kept; looked for again while the map has not made it yet.
    Platform::GameObject* CursedChapel();
    Platform::GameObject* WailingCaverns();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::GameObject> _cursedChapel;
    Platform::ObjectRef<Platform::GameObject> _wailingCaverns;
};

}  // namespace Corvane::Tutorials

#pragma once

#include <string>
#include <vector>

#include "level/LevelSceneObjects.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Sound {

// Makes the sound groups of creator templates on demand, once per template name, and keeps them
// (as its children) for as long as it lives.
class SoundGroupManager : public Platform::Component {
public:
    SoundGroupManager() = default;
    SoundGroupManager(const SoundGroupManager& other) : Platform::Component(other) {}

    // The manager of the loaded scenes, found once and remembered; never created.
    static SoundGroupManager* Instance();

    void InstantiateSoundGroup(Platform::GameObject* soundGroupTemplate);
    const std::vector<std::string>& SoundGroupNames() const { return _soundGroupNames; }

private:
    std::vector<std::string> _soundGroupNames;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::SoundGroupManager> _instance{};
};

}  // namespace Corvane::Sound

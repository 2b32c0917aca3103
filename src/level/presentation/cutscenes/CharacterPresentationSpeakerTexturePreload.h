#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "level/LevelSceneObjects.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Cutscenes {

// Requests, as it is created, the portrait pictures of every speaker portrait below it (inactive ones
// included), once per picture key, ahead of the portraits' first frame. A picture's key is the
// current boss's race name, a hyphen and the pose ("Squid-Happy").
//
// Lifetime contract: a picture that arrives after the preload is gone reaches nothing.
class CharacterPresentationSpeakerTexturePreload : public Platform::Component {
public:
    // Picture key to the loaded texture's name.
    std::unordered_map<std::string, std::string> Textures;

    // The race name of the loaded player's current boss; empty without one. Installed above.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::CurrentBossRace> CurrentBossRace{};
    // Loads the minion picture of a pose for the current boss and hands its texture name on
    // (possibly later; never when it is missing). Installed above.
    using TextureLoader = std::function<void(const std::string& pose, std::function<void(const std::string&)> loaded)>;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LoadMinionTexture> LoadMinionTexture{};

    static CharacterPresentationSpeakerTexturePreload* Instance() { return _instance->Get(); }
    static std::string TextureKey(const std::string& pose);

    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::SpeakerTexturePreload> _instance{};
};

}  // namespace Corvane::Gameplay::Cutscenes

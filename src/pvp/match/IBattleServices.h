#pragma once

#include <memory>
#include <string_view>

namespace Platform {
class GameObject;
class SceneTemplate;
class Transform;
}  // namespace Platform
namespace Corvane::Utils {
class PlaceholdersGroupReferences;
}
namespace Corvane::Gameplay::Unit::Skills {
class IUnitSkillComponent;
}

namespace Corvane::Multiplayer {

// What a battle asks of the arena it is fought in: its cell positions (by formation cell number),
// the parent of the units' health bars. The game's arena scene answers; a test gives its own.
class IArenaHost {
public:
    virtual ~IArenaHost() = default;
    // The group of the arena's cell placeholders, indexed by formation cell number (none without one).
    virtual Utils::PlaceholdersGroupReferences* Cells() = 0;
    virtual Platform::GameObject* HealthBarsParent() = 0;
};

// The minions' models and skills, from the mode's bundles.
class IMinionAssets {
public:
    virtual ~IMinionAssets() = default;
    // The model template of a minion model id (none when the models bundle lacks it).
    virtual const Platform::SceneTemplate* GetModel(int modelId) = 0;
    // A new copy of the skill asset of that name, for one unit (none when the skills bundle lacks it).
    virtual std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view assetName) = 0;
    // The model template of that asset name of the models bundle (none when it lacks it).
    virtual const Platform::SceneTemplate* GetModelNamed(std::string_view assetName) {
        (void)assetName;
        return nullptr;
    }
    // Whether a request for that model has been answered (the models the game ships are on disk and
    // answer at once); a loader waits frame by frame until it has, then asks GetModelNamed.
    virtual bool ModelArrived(std::string_view assetName) {
        (void)assetName;
        return true;
    }
};

// Told once when a battle has ended, with its result (true when the player won).
class IBattleReport {
public:
    virtual ~IBattleReport() = default;
    virtual void BattleEnded(bool won) = 0;
};

}  // namespace Corvane::Multiplayer

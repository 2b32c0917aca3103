#pragma once

#include <functional>
#include <string>

#include "level/flow/spawn/AuthoredBossRecord.h"
#include "level/flow/spawn/BossBuildRecord.h"
#include "level/LevelSeams.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Level {

// How a boss's model is dressed: the player's boss (with skins and ranked-reward visuals) or another
// player's boss (hired or guild).
enum class BossDressKind { PlayerBoss, OtherBoss };

// What the dressed model offers the boss: its animator and the projectile points of the three
// specialisations (any may be missing).
struct BossModelParts {
    Platform::Animator* Animator = nullptr;
    Platform::Transform* ProjectileDummySpec1Override = nullptr;
    Platform::Transform* ProjectileDummySpec2Override = nullptr;
    Platform::Transform* ProjectileDummySpec3Override = nullptr;
    // Where the boss's lines are spoken from: the model's "DummyDialogue", beside its drawn parts.
    Platform::Transform* DialoguePoint = nullptr;
    // Where the boss holds what it carries: the carry point its model's equipment switcher links.
    Platform::Transform* CarryDummy = nullptr;
};

// What the boss spawn points need of the boss records, their model templates and the dressing of
// models, which live in layers above the level. The composition root installs the implementation as
// Current; without one no boss is built and an error is logged.
//
// Contract: LoadModelTemplate and Dress may answer at once or on a later frame, on the main thread;
// the spawn points guard their answers themselves, so an answer reaching a destroyed spawn point or
// model is dropped. A dressing answers exactly once unless its model is destroyed first.
class IBossBuildSource {
public:
    virtual ~IBossBuildSource() = default;
    // The player's current boss, or false when no player is loaded.
    virtual bool CurrentBoss(BossBuildRecord& record) = 0;
    // The current boss's hired boss, or false when it has none.
    virtual bool HiredBoss(BossBuildRecord& record) = 0;
    // A boss a level authors (a guild raid's), or false when it cannot be read; a source without
    // boss records builds none.
    virtual bool AuthoredBoss(const AuthoredBossRecord& authored, BossBuildRecord& record) {
        (void)authored;
        (void)record;
        return false;
    }
    // The unit configuration's boss template (or the minion template that plays a boss).
    virtual const Unit::Bosses::Boss* BossTemplate(bool minion) = 0;
    // Starts loading the model template of the record's unit type; arrived gets null when it is missing.
    virtual void LoadModelTemplate(const BossBuildRecord& record, std::function<void(const Platform::GameObject*)> arrived) = 0;
    // Dresses the model with the record's equipment on the named render layer, puts the model and its
    // children on that layer and resets its local placement; complete runs when every part arrived.
    virtual BossModelParts Dress(Platform::GameObject& model, const BossBuildRecord& record, const std::string& layer, BossDressKind kind,
                                 std::function<void()> complete) = 0;
    // Layer and reset only, for a minion that plays the boss (no equipment, no completion report).
    virtual BossModelParts PlaceUndressed(Platform::GameObject& model, const std::string& layer) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::BossBuildSource> Current{};
};

}  // namespace Corvane::Gameplay::Level

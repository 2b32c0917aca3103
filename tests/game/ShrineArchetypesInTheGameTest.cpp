// The Sunken Shrine's archetype levels as the world map offers them (the holder's locations): each
// played in the game's own level scene by the player's boss under the auto-fight, every NPC archetype
// of the level met there and each of its skills seen acting (being cast, or its cooldown running), the
// spawn points' walks (companion, roaming, forced route) and the cart's rider on its seat, the
// summoned skeletons' single strike, no unit left walking on one spot (a channel that ends gives the
// unit back the walk it had), no load error of the level's content, and the level won.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "support/LevelPlayFixture.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/GoToForcedTargetComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/GuardRangedSeekerUnit.h"
#include "units/npc/archetypes/MeleeBasicBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicSuicideAttack.h"
#include "units/npc/archetypes/MeleeMoveAoEJumpExplodeUnit.h"
#include "units/npc/archetypes/MeleeMoveLineUnit.h"
#include "units/npc/archetypes/MinionBombUnit.h"
#include "units/npc/archetypes/NecromancerBoss.h"
#include "units/npc/archetypes/RangedCastedLineUnit.h"
#include "units/npc/archetypes/RangedExplosiveUnit.h"
#include "units/npc/archetypes/RangedInstantRayHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffUnit.h"
#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/archetypes/RangedLineMultipleLineAboveUnit.h"
#include "units/npc/archetypes/RangedSeekerCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/archetypes/StationaryAreaHealUnit.h"
#include "units/npc/archetypes/VehicleUnit.h"
#include "units/npc/movement/CompanionComponent.h"
#include "units/npc/movement/WanderComponent.h"

namespace {

using namespace Corvane;
using namespace Corvane::Gameplay::Unit::Npc;
using Gameplay::Unit::Entity;

// An archetype by its name, told apart by its exact class.
struct Archetype {
    const char* Name;
    // True only for a unit whose dynamic class is the named one.
    std::function<bool(Entity&)> Is;
};
template <class T>
Archetype Of(const char* name) {
    // Comparing typeid through the reference looks at the object's real class, so a unit of a
    // class derived from T does not count as T. A dynamic_cast would accept it and let one
    // archetype stand in for another.
    return {name, [](Entity& e) { return typeid(e) == typeid(T); }};
}

// One row of the table: a level's id, which also seeds its random generators, and the archetypes
// that must be met in it.
struct ShrineLevel {
    int Id;
    std::vector<Archetype> Archetypes;
};

// The table is built once, on the first call, and shared by reference. An archetype may stand in
// several rows, as RangedSeekerUnit does in 1203 and 1204; it must then be met in each, since
// every level starts with an empty record.
const std::vector<ShrineLevel>& ShrineLevels() {
    static const std::vector<ShrineLevel> levels = {
        {1203,
         {Of<MeleeBasicHealerUnit>("MeleeBasicHealerUnit"), Of<MeleeBasicSelfBuffUnit>("MeleeBasicSelfBuffUnit"),
          Of<MeleeBasicHealerSelfBuffUnit>("MeleeBasicHealerSelfBuffUnit"), Of<GuardMeleeBasicUnit>("GuardMeleeBasicUnit"),
          Of<MinionBombUnit>("MinionBombUnit"), Of<MeleeBasicMoveAoEUnit>("MeleeBasicMoveAoEUnit"),
          Of<MeleeMoveAoEJumpExplodeUnit>("MeleeMoveAoEJumpExplodeUnit"), Of<VehicleUnit>("VehicleUnit"),
          Of<MeleeMoveLineUnit>("MeleeMoveLineUnit"), Of<MeleeBasicHealerCastedLineUnit>("MeleeBasicHealerCastedLineUnit"),
          Of<MeleeBasicHealerSelfBuffCastedLineUnit>("MeleeBasicHealerSelfBuffCastedLineUnit"),
          Of<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit"),
          Of<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit>("MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit"),
          Of<MeleeBasicBlinkExplodeUnit>("MeleeBasicBlinkExplodeUnit"), Of<MeleeBasicSelfBuffBlinkExplodeUnit>("MeleeBasicSelfBuffBlinkExplodeUnit"),
          Of<MeleeBasicRangedSeekerDotSelfBuffUnit>("MeleeBasicRangedSeekerDotSelfBuffUnit"),
          Of<MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit>("MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit"),
          Of<MeleeBasicSelfBuffMoveAoEUnit>("MeleeBasicSelfBuffMoveAoEUnit"), Of<StationaryAreaHealUnit>("StationaryAreaHealUnit"),
          Of<RangedSeekerUnit>("RangedSeekerUnit")}},
        {1204,
         {Of<GuardRangedSeekerUnit>("GuardRangedSeekerUnit"), Of<RangedSeekerSelfBuffUnit>("RangedSeekerSelfBuffUnit"),
          Of<RangedSeekerHealerUnit>("RangedSeekerHealerUnit"), Of<RangedSeekerHealerSelfBuffUnit>("RangedSeekerHealerSelfBuffUnit"),
          Of<RangedSeekerPlaceBombUnit>("RangedSeekerPlaceBombUnit"), Of<RangedSeekerSelfBuffPlaceBombUnit>("RangedSeekerSelfBuffPlaceBombUnit"),
          Of<RangedSeekerExplosiveUnit>("RangedSeekerExplosiveUnit"), Of<RangedExplosiveUnit>("RangedExplosiveUnit"),
          Of<RangedSeekerMultipleUnit>("RangedSeekerMultipleUnit"), Of<RangedSeekerMultipleSelfBuffUnit>("RangedSeekerMultipleSelfBuffUnit"),
          Of<RangedSeekerMultipleExplosiveUnit>("RangedSeekerMultipleExplosiveUnit"),
          Of<RangedSeekerMultipleSelfBuffExplosiveUnit>("RangedSeekerMultipleSelfBuffExplosiveUnit"),
          Of<RangedSeekerMultipleSelfBuffPlaceBombUnit>("RangedSeekerMultipleSelfBuffPlaceBombUnit"),
          Of<RangedCastedLineUnit>("RangedCastedLineUnit"), Of<RangedLineMultipleLineAboveUnit>("RangedLineMultipleLineAboveUnit"),
          Of<RangedSeekerCastedAreaContinuousUnit>("RangedSeekerCastedAreaContinuousUnit"), Of<RangedSeekerUnit>("RangedSeekerUnit")}},
        {1205,
         {Of<RangedSeekerRayDrainUnit>("RangedSeekerRayDrainUnit"), Of<RangedSeekerRayDrainSummonUnit>("RangedSeekerRayDrainSummonUnit"),
          Of<RangedInstantRayUnit>("RangedInstantRayUnit"), Of<RangedInstantRaySelfBuffUnit>("RangedInstantRaySelfBuffUnit"),
          Of<RangedInstantRaySelfBuffSummonUnit>("RangedInstantRaySelfBuffSummonUnit"),
          Of<RangedSeekerRayDrainCastedAreaContinuousUnit>("RangedSeekerRayDrainCastedAreaContinuousUnit"),
          Of<RangedSeekerRayDrainSummonCastedAreaContinuousUnit>("RangedSeekerRayDrainSummonCastedAreaContinuousUnit"),
          Of<RangedSeekerHealerAreaHealUnit>("RangedSeekerHealerAreaHealUnit"),
          Of<RangedSeekerHealerSelfBuffAreaHealUnit>("RangedSeekerHealerSelfBuffAreaHealUnit"),
          Of<RangedSeekerHealerSelfBuffChainHealUnit>("RangedSeekerHealerSelfBuffChainHealUnit"),
          Of<RangedSeekerHealerSelfBuffChainHealAreaHealUnit>("RangedSeekerHealerSelfBuffChainHealAreaHealUnit"),
          Of<RangedInstantRayHealingSummonUnit>("RangedInstantRayHealingSummonUnit"),
          Of<RangedInstantRaySelfBuffHealingSummonUnit>("RangedInstantRaySelfBuffHealingSummonUnit"),
          Of<RangedInstantRaySelfBuffSummonHealingSummonUnit>("RangedInstantRaySelfBuffSummonHealingSummonUnit"),
          Of<NecromancerBoss>("NecromancerBoss"), Of<StationaryAreaHealUnit>("StationaryAreaHealUnit")}},
    };
    return levels;
}

// What a level showed of its units.
struct Seen {
    // Names of the row's archetypes found active in at least one look.
    std::set<std::string> Met;
    // Per archetype, the skills (by their place in the unit's list) whose cooldown ran at some point.
    std::map<std::string, std::set<std::size_t>> Cast;
    // Rewritten at each look that meets the archetype, so the last unit looked at decides the
    // count. It stays at zero for an archetype that was never met.
    std::map<std::string, std::size_t> SkillCount;
    // These flags only ever go from false to true within a level: one look that finds the thing is
    // enough, even if the unit dies right after.
    bool Companion = false;
    bool Wandering = false;
    bool ForcedRoute = false;
    bool RiderSeated = false;
    bool SuicideSummon = false;
    // Per unit, where it stood when it was last seen walking and the look that saw it there: a walk
    // that leaves a unit on the spot for long is a unit stuck "moving", which chooses nothing again.
    std::map<const Entity*, std::pair<Platform::Vector3, int>> Walking;
    // Serves as the clock for the walking check: the age of a mark is this number less the look
    // stored with it.
    int Looks = 0;
    std::set<std::string> StuckWalking;
};

// The skills a shrine unit carries that its level cannot show acting: the stalker's flee runs to an
// ally of an AI role, and no unit of the game is given a role.
bool CannotAct(const std::string& archetype, std::size_t skill) {
    // The place counts from zero, so 4 is the fifth entry of the unit's SkillsInOrder. If that
    // order changes, this number has to follow it, or the wrong skill is excused.
    return archetype == "MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit" && skill == 4;
}

// The fixture finds a level in the shipped locations and samples its units while it plays. The
// samples only gather into a Seen record; apart from the failures of the level lookup, the judging
// is left to the test once the level is over.
class ShrineArchetypesInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    // Game time a level may take: a few minutes of waves.
    static constexpr float MaxSeconds = 300.0f;

    // Searches the locations in order and returns a copy of the first level with this id, so the
    // result does not depend on how long the loaded asset lives.
    static Level::Level ShippedLevel(int id) {
        auto shipped = Platform::AssetLoader::Load<std::vector<Level::LocationAsset>>("holder", "Locations");
        // An ASSERT cannot be used here, because it returns without a value and this function has
        // to return a level. The check below therefore guards the asset before it is read.
        EXPECT_TRUE(shipped) << shipped.Error;
        if (shipped) {
            for (const Level::LocationAsset& location : *shipped.Asset) {
                for (const Level::Level& level : location.Levels) {
                    if (level.Id == id) return level;
                }
            }
        }
        // Reached both when the asset did not load and when no location has the id. The empty
        // level returned next is meant to be stopped by the caller's check of the id.
        ADD_FAILURE() << "the world map's locations offer no level " << id;
        return {};
    }

    // The looks (one every three frames) a walk may leave a unit on one spot: three seconds.
    static constexpr int StuckLooks = Platform::Mathf::FloatToInt(3.0f / RunnerDt) / 3;

    // Takes one sample of every active unit and merges it into the record. The walking check, the
    // movement components and the archetype checks are independent of each other, so a unit that
    // is in no row can still set a flag or be reported as stuck.
    static void Look(const ShrineLevel& level, Seen& seen) {
        ++seen.Looks;
        for (Entity* unit : Platform::Object::FindObjectsOfType<Entity>()) {
            Platform::GameObject* object = unit->GetGameObject();
            if (object == nullptr || !object->ActiveInHierarchy()) continue;
            // Only an NpcUnit has its movement read here, so stationary units are left out. A dead
            // unit is left out too, as it may lie on its spot without being stuck.
            if (auto* walker = dynamic_cast<NpcUnit*>(unit); walker != nullptr && !Gameplay::Unit::AliveUtil::IsDead(*unit)) {
                const Platform::Vector3 at = unit->GetTransform()->Position();
                auto found = seen.Walking.find(unit);
                if (!Gameplay::Unit::MovementUtil::IsMoving(walker->BasicComponents.Movement)) {
                    // A unit that stops loses its mark, so its next walk starts a new count and
                    // time spent standing is never held against it.
                    seen.Walking.erase(unit);
                } else if (found == seen.Walking.end() || (found->second.first - at).sqrMagnitude() > 1e-6f) {
                    seen.Walking[unit] = {at, seen.Looks};
                } else if (seen.Looks - found->second.second > StuckLooks) {
                    // The names form a set, so a unit that stays stuck for many looks gives one
                    // failure, as do several units of the same name.
                    seen.StuckWalking.insert(object->Name());
                }
            }
            if (object->GetComponent<CompanionComponent>() != nullptr) seen.Companion = true;
            if (object->GetComponent<WanderComponent>() != nullptr) seen.Wandering = true;
            if (object->GetComponent<Gameplay::Unit::Skills::GoToForcedTargetComponent>() != nullptr) seen.ForcedRoute = true;
            if (object->GetComponent<MeleeBasicSuicideAttack>() != nullptr) seen.SuicideSummon = true;
            for (const Archetype& archetype : level.Archetypes) {
                if (!archetype.Is(*unit)) continue;
                seen.Met.insert(archetype.Name);
                // Walking and stationary units share no skill interface used here, so each kind is
                // asked through its own cast. A unit that is neither keeps an empty list, and the
                // test then asks no skill of it.
                std::vector<Gameplay::Unit::IEntityComponent*> skills;
                const Gameplay::Unit::Skills::IUnitSkillComponent* current = nullptr;
                if (auto* walking = dynamic_cast<NpcUnit*>(unit)) {
                    skills = walking->SkillsInOrder();
                    current = walking->BasicComponents.SkillCaster.CurrentSkill;
                }
                if (auto* standing = dynamic_cast<StationaryNpcUnit*>(unit)) {
                    skills = standing->SkillsInOrder();
                    current = standing->BasicComponents.SkillCaster.CurrentSkill;
                }
                // The whole list is counted, including any entry that turns out not to be a skill
                // below. Such an entry could never be marked as cast, so the test would report it.
                seen.SkillCount[archetype.Name] = skills.size();
                // A skill acts while it is the one being cast, and its cooldown runs once it was.
                for (std::size_t i = 0; i < skills.size(); ++i) {
                    auto* skill = dynamic_cast<Gameplay::Unit::Skills::IUnitSkillComponent*>(skills[i]);
                    // Both signs are needed because looks are three frames apart. A cast that
                    // starts and ends between two looks shows only by its cooldown, while a long
                    // channel may show only as the current skill. The null check comes first,
                    // since a unit that casts nothing has a null current skill, which would equal
                    // a failed cast.
                    if (skill != nullptr && (skill->CurrentCooldown() > 0.0f || skill == current)) seen.Cast[archetype.Name].insert(i);
                }
                const Platform::Transform* parent = unit->GetTransform()->Parent();
                // This sits inside the archetype loop, so a rider is noticed only in a level whose
                // row lists RangedSeekerUnit. Taking that entry out of row 1203 would make its
                // seat check fail. A unit without a parent is passed over before the name is read.
                if (typeid(*unit) == typeid(RangedSeekerUnit) && parent != nullptr && parent->GetGameObject()->Name() == "Seat") {
                    seen.RiderSeated = true;
                }
            }
        }
    }
};

// Each row is played from load to release in turn. An EXPECT that fails lets the remaining checks
// and levels run, while a failed ASSERT ends the test and leaves the later levels unplayed.
TEST_F(ShrineArchetypesInTheGameTest, EachArchetypeIsMetInItsShrineLevelItsSkillsActAndTheLevelIsWon) {
    for (const ShrineLevel& row : ShrineLevels()) {
        SCOPED_TRACE("level " + std::to_string(row.Id));
        Level::Level level = ShippedLevel(row.Id);
        // Stops on the empty level that a failed lookup returns, before any scene is loaded with
        // it.
        ASSERT_EQ(level.Id, row.Id);
        // The manager is given the address of this local, so the level must stay in place until
        // its scene has been released at the end of the pass.
        Level::LevelManager::CurrentLevel = &level;
        // A level's fights draw from the game's generator and the engine's: each level seeds both, so
        // that what it plays does not depend on what the tests before it in the process drew.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(row.Id);
        Platform::Random::Engine().SetSeed(row.Id);
        // The log is emptied before the load, so the entries read afterwards belong to this level
        // and not to the one before it.
        Platform::LogSink::Clear();
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        Seen seen;
        // Counted in frames rather than real time, so a slow machine does not shorten the level.
        const int budget = static_cast<int>(MaxSeconds / RunnerDt);
        int frames = 0;
        // The report is asked before each step, so the loop leaves with frames below the budget
        // when the level ends in time. A count equal to the budget means the time was used up.
        for (; frames < budget && !Game::LevelPlayReport::Current().Ended; ++frames) {
            Step(1, RunnerDt);
            // Looks fall on frames 0, 3, 6 and so on, after the step. StuckLooks divides by the
            // same 3; changing one without the other changes how many seconds a unit may stay on
            // one spot.
            if (frames % 3 == 0) Look(row, seen);
        }
        std::string standing;
        for (Entity* unit : Platform::Object::FindObjectsOfType<Entity>()) {
            // Bosses are left out, so the list names the other units still active when the loop
            // ended. It is only printed if the level ran out of time.
            if (unit->GetGameObject()->ActiveInHierarchy() && dynamic_cast<Gameplay::Unit::Bosses::Boss*>(unit) == nullptr) {
                const Platform::Vector3 at = unit->GetTransform()->Position();
                standing += " " + unit->GetGameObject()->Name() + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
            }
        }
        EXPECT_LT(frames, budget) << "the level did not end: " << Game::LevelPlayReport::Current().UnitsKilled << " of "
                                  << Game::LevelPlayReport::Current().UnitsSpawned << " units felled; standing:" << standing;
        for (const auto& entry : Platform::LogSink::Entries()) {
            // Only errors whose text names the shrine's content or the scene loader count against
            // the level; errors from elsewhere in the game do not fail this test.
            const bool ofTheLevel = entry.Message.find("levels/shrine") != std::string::npos || entry.Message.find("LevelSceneLoader") != std::string::npos;
            EXPECT_FALSE(entry.Level == Platform::LogLevel::Error && ofTheLevel) << "the level loads without an error: " << entry.Message;
        }
        for (const Archetype& archetype : row.Archetypes) {
            SCOPED_TRACE(archetype.Name);
            EXPECT_TRUE(seen.Met.count(archetype.Name)) << "never met";
            // Indexing the map with an archetype that was never met adds a zero. Such an archetype
            // therefore gives the single failure "never met", and both this check and the loop
            // below pass it by.
            if (seen.SkillCount[archetype.Name] > 0) {
                EXPECT_FALSE(seen.Cast[archetype.Name].empty()) << "none of its skills was cast";
            }
            // Every skill it carries, each by its place in the unit's list.
            for (std::size_t i = 0; i < seen.SkillCount[archetype.Name]; ++i) {
                // Only the excused place is skipped: for that archetype, places 0 to 3 must still
                // be seen acting.
                if (CannotAct(archetype.Name, i)) continue;
                EXPECT_TRUE(seen.Cast[archetype.Name].count(i)) << "its skill " << i << " never acted";
            }
        }
        for (const std::string& name : seen.StuckWalking) ADD_FAILURE() << name << " stood walking on one spot for three seconds";
        // The flags are gathered in every level but required only where the level's content is
        // expected to set them, so the other rows are not held to these walks.
        if (row.Id == 1203) {
            EXPECT_TRUE(seen.Companion) << "the healer follows the buffer it comes with";
            EXPECT_TRUE(seen.Wandering) << "the whirler roams about its point";
            EXPECT_TRUE(seen.ForcedRoute) << "the charger walks its forced route first";
            EXPECT_TRUE(seen.RiderSeated) << "the cart's archer rides on its seat";
        }
        if (row.Id == 1205) {
            EXPECT_TRUE(seen.SuicideSummon) << "the summoned skeletons strike once and fall";
        }
        // Two more seconds are played before the victory is read. No looks are taken in them, so
        // they add nothing to the record already judged.
        Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
        EXPECT_TRUE(Game::LevelPlayReport::Current().Victory) << "the boss a player brings won the level";
        ExpectTheNextLoadReleasesTheLevel();
        // Comes after the last read of the report. The next level's loop runs only while Ended is
        // false, so a result left over from this level could stop it before its first step.
        Game::LevelPlayReport::Reset();
    }
}

}  // namespace

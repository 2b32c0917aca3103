// The levels' spawn pieces and cutscenes as the world map offers them, each level played by a finger on
// the skill bar with the auto-fight off: Shrine Traps' editing aids gone at the start, its warden felled
// with the first waves, its boss-held area keeping a hero coming, its thrall of the player's race, the
// hired boss kept beside the player's, the warden's words, the mine hero's path line and its cutter, and its optional
// objectives each deciding from what happened; the chapters' first levels opening with their intros
// (one skipped), and the throne's intro and final cutscenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/TimeCondition.h"
#include "level/flow/scene/DelayBaker.h"
#include "level/flow/scene/DropCalculator.h"
#include "level/flow/scene/FixSpawnPointPositions.h"
#include "level/flow/scene/LevelBaker.h"
#include "level/flow/scene/LevelStringBuilder.h"
#include "level/flow/scene/SpawnPointColorHolder.h"
#include "level/flow/scene/SpawnPointGenerator.h"
#include "level/flow/scene/UnitTierBaker.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"
#include "level/presentation/cutscenes/Chapter1IntroCutsceneController.h"
#include "level/presentation/cutscenes/Chapter2IntroCutsceneController.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/ThroneOfDarknessFinalCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessIntroCutsceneController.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnBossSpawn.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnLevelFinish.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnUnitSpawn.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/LineRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "units/core/combat/AliveUtil.h"
#include "platform/pathfinding/Path.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "units/npc/movement/CompanionComponent.h"

namespace {

using namespace Corvane;
using Gameplay::Level::LevelConditionResult;
using Gameplay::Level::SpawnPoint;

class LevelSpawnPiecesAndCutscenesInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void SetUp() override {
        ShippedFirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
        // A device that has not seen the played-once cutscenes yet.
        for (const char* key : PlayedOnceCutscenes) Platform::PlayerPrefs::DeleteKey(key);
    }
    static Gameplay::Cutscenes::CutsceneHandler* Cutscenes() {
        return Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
    }
    static float HealthShare(Gameplay::Unit::Entity& unit) {
        auto* alive = unit.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
        if (alive == nullptr) return 0.0f;
        return alive->Health.CurrentValue / (alive->Health.DefaultValue + alive->Health.ModifierValue);
    }
};

// Shrine Traps with a hired boss: every piece its spawner places is seen acting, and its optional
// objectives decide as what happened in the level says.
TEST_F(LevelSpawnPiecesAndCutscenesInTheGameTest, ShrineTrapsPiecesActAndItsObjectivesDecide) {
    Hire();
    Pick(1202);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    Step(2, Dt);

    // The editing aids: the bakers are gone once the level runs, the holder, generator and fixer stay.
    // The spawn points wake once the hired boss has come too.
    ASSERT_TRUE(StepUntil(5.0f, [] { return Platform::GameObject::Find("TrapWave1") != nullptr; }));
    auto* wave1 = Platform::GameObject::Find("TrapWave1");
    Platform::GameObject* spawner = wave1->GetTransform().Parent()->Parent()->GetGameObject();
    EXPECT_EQ(wave1->GetComponent<Gameplay::Level::DelayBaker>(), nullptr);
    EXPECT_EQ(wave1->GetComponent<Gameplay::Level::LevelBaker>(), nullptr);
    EXPECT_EQ(wave1->GetComponent<Gameplay::Level::UnitTierBaker>(), nullptr);
    EXPECT_EQ(spawner->GetComponent<Gameplay::Level::DropCalculator>(), nullptr);
    EXPECT_NE(spawner->GetComponent<Gameplay::Level::SpawnPointColorHolder>(), nullptr);
    EXPECT_NE(spawner->GetComponent<Gameplay::Level::SpawnPointGenerator>(), nullptr);
    EXPECT_NE(spawner->GetComponent<Gameplay::Level::FixSpawnPointPositions>(), nullptr);
    // The level's text writer's data stays too, pointing at the level's own configuration, pools and
    // its objective spawn point.
    auto* writer = spawner->GetComponent<Gameplay::Level::LevelStringBuilder>();
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->LevelConfig.Get(), spawner->GetComponent<Gameplay::Level::LevelConfig>());
    EXPECT_NE(writer->LevelConfig.Get(), nullptr);
    EXPECT_EQ(writer->ScenePool.Get(), spawner->GetComponent<Gameplay::Pool::Scene::ScenePool>());
    EXPECT_NE(writer->ScenePool.Get(), nullptr);
    ASSERT_EQ(writer->ObjectiveSpawnPointReferences.size(), 1u);
    EXPECT_EQ(writer->ObjectiveSpawnPointReferences[0].Get(), On<Gameplay::Level::ObjectiveSpawnPoint>("TrapWave4"));
    EXPECT_NE(writer->ObjectiveSpawnPointReferences[0].Get(), nullptr);
    // The thrall of the player's race takes the point's place.
    auto* ally = On<SpawnPoint>("TrapAlly");
    ASSERT_NE(ally, nullptr);
    ASSERT_NE(ally->BaseConfig.ToSpawn.Get(), nullptr);
    EXPECT_EQ(ally->BaseConfig.ToSpawn->GetGameObject()->Name(), "DragonThrall") << "a Dragon's thrall";

    // The boss steps back onto the altar, as a player would, before the heroes are upon it.
    if (auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss()) {
        const Platform::Vector3 altar = Platform::GameObject::Find("TrapAltar")->GetTransform().Position();
        TapFloor(altar);
        StepUntil(3.0f, [&] { return (boss->GetTransform()->Position() - altar).magnitude() < 0.5f; });
    }

    auto* warden = On<SpawnPoint>("TrapWave7");
    auto* mined = On<SpawnPoint>("TrapWave2");
    auto* stay = On<SpawnPoint>("TrapWave8");
    ASSERT_TRUE(warden != nullptr && mined != nullptr && stay != nullptr);
    bool groupFell = false, wardenWasAlive = false, wardenAliveAtGroupFall = false, wardenFellWithGroup = false;
    bool wardenSpoke = false, lineDrawn = false, companion = false;
    float bossShare = 1.0f, allyShare = 1.0f;
    int allyDeaths = 0;
    std::map<int, LevelConditionResult> results;
    // The mine hero's cutter stands where it was made while the hero is out, and moves off the walkable
    // area by (-50, -50, -50) once the fallen hero goes back to its pool.
    Platform::ObjectRef<Platform::GameObject> mineHero;
    bool cutterInPlace = false, cutterMovedOff = false;
    const auto watchCutter = [&] {
        Platform::GameObject* hero = mineHero.Get();
        Platform::Transform* cutter = hero != nullptr ? hero->GetTransform().Find("Cutter") : nullptr;
        if (cutter == nullptr) return;
        const Platform::Vector3 at = cutter->LocalPosition();
        if (hero->ActiveInHierarchy() && at.magnitude() < 0.001f) cutterInPlace = true;
        if (cutterInPlace && !hero->ActiveSelf() && (at - Platform::Vector3(-50.0f, -50.0f, -50.0f)).magnitude() < 0.001f) cutterMovedOff = true;
    };
    PlayByTheBar(150.0f, [&] {
        if (mineHero.Get() == nullptr && !mined->SpawnedEntities.empty()) {
            if (auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(mined->SpawnedEntities.front())) mineHero = entity->GetGameObject();
        }
        watchCutter();
        auto* manager = Gameplay::Level::LevelConditionManager::Instance();
        if (manager == nullptr || manager->LevelFinished()) return;
        // What each objective says while the level runs (the end closes those still open).
        for (int id = 120206; id <= 120220; ++id) {
            if (auto* c = Condition(id)) results[id] = c->Result;
        }
        const bool fell = On<SpawnPoint>("TrapWave1")->EntitiesKilled >= 1 && mined->EntitiesKilled >= 1;
        if (fell && !groupFell) {
            groupFell = true;
            wardenAliveAtGroupFall = wardenWasAlive;
            wardenFellWithGroup = warden->SpawnedEntities.empty() && warden->EntitiesKilled >= 1;
        }
        wardenWasAlive = !warden->SpawnedEntities.empty();
        if (!warden->SpawnedEntities.empty()) {
            auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
            if (bubbles != nullptr && bubbles->DialoguesOpen() > 0) wardenSpoke = true;
        }
        for (Platform::LineRenderer* line : Platform::Object::FindObjectsOfType<Platform::LineRenderer>()) {
            if (line->Enabled() && line->PositionCount() >= 2) lineDrawn = true;
        }
        if (auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss()) bossShare = std::min(bossShare, HealthShare(*boss));
        for (const auto& unit : ally->SpawnedEntities) {
            if (auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(unit)) allyShare = std::min(allyShare, HealthShare(*entity));
        }
        allyDeaths = ally->EntitiesKilled;
        if (auto* handler = Players::PlayerHandler::Instance()) {
            if (auto* boss = Gameplay::Unit::Controllers::AIBossController::GetBoss(handler->BossForHireId)) {
                if (boss->GetGameObject()->GetComponent<Gameplay::Unit::Npc::CompanionComponent>() != nullptr) companion = true;
            }
        }
    });
    const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
    ASSERT_TRUE(end.Ended);
    EXPECT_TRUE(end.Victory) << "the traps level stays winnable";
    const double played = end.SimulatedSeconds;
    // A fallen hero lies a while before its pool takes it back.
    StepUntil(10.0f, [&] { watchCutter(); return cutterMovedOff; });

    const struct {
        const char* What;
        bool Seen;
    } pieces[] = {
        {"the warden stood when the first two waves had fallen", groupFell && wardenAliveAtGroupFall},
        {"and fell with them", wardenFellWithGroup},
        {"the boss-held area kept a hero coming", stay->EntitiesKilled >= 1},
        {"the thrall came in", ally->EntitiesKilled + static_cast<int>(ally->SpawnedEntities.size()) >= 1},
        {"the warden's words opened over it", wardenSpoke},
        {"the mine hero's path was drawn", lineDrawn},
        {"the hired boss kept beside the player's", companion},
        {"the mine hero's cutter stood in place while it was out", cutterInPlace},
        {"and moved off the walkable area when the hero went back to its pool", cutterMovedOff},
    };
    for (const auto& row : pieces) EXPECT_TRUE(row.Seen) << row.What;

    const struct {
        int Id;
        const char* What;
        LevelConditionResult Expected;
    } objectives[] = {
        {120206, "the boss kept a quarter of its health", bossShare < 0.25f ? LevelConditionResult::Failed : LevelConditionResult::OnGoing},
        {120207, "the countdown decides nothing", LevelConditionResult::OnGoing},
        {120208, "the 20 s timeout", played >= 21.0 ? LevelConditionResult::Failed : LevelConditionResult::OnGoing},
        {120209, "the first wave felled in time", LevelConditionResult::Completed},
        {120211, "the mined and the warden's points both felled", LevelConditionResult::Completed},
        {120215, "the thrall survived", allyDeaths > 0 ? LevelConditionResult::Failed : LevelConditionResult::OnGoing},
        {120216, "the thrall kept 30% of its health",
         allyDeaths > 0 || allyShare < 0.3f ? LevelConditionResult::Failed : LevelConditionResult::OnGoing},
        {120219, "the altar reached", LevelConditionResult::Completed},
        {120220, "the shrine reached with the thrall alive", LevelConditionResult::Completed},
    };
    for (const auto& row : objectives) {
        ASSERT_EQ(results.count(row.Id), 1u) << row.Id;
        EXPECT_EQ(results[row.Id], row.Expected) << row.Id << ": " << row.What;
    }
    auto* countdown = dynamic_cast<Gameplay::Level::TimeCondition*>(Condition(120207));
    ASSERT_NE(countdown, nullptr);
    EXPECT_LT(countdown->TimeRemaining, 90) << "the countdown ran";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The chapters' first levels: the intro plays when the first hero comes in, once on the device; the
// first chapter's is skipped by a double tap on the cutscene panel, the second's plays to its end.
TEST_F(LevelSpawnPiecesAndCutscenesInTheGameTest, TheChaptersFirstLevelsOpenWithTheirIntros) {
    using Gameplay::Cutscenes::Chapter1IntroCutsceneController;
    using Gameplay::Cutscenes::Chapter2IntroCutsceneController;
    using Gameplay::Cutscenes::CutsceneController;
    using Followers::Dialogue::DialogueFollowerHandler;
    using Followers::Dialogue::DialogueSequenceHandler;
    // Each intro's controller, as its cutscene object carries it: its walker (read as the walk's cue
    // comes) and the waypoint it walks to.
    struct Walk {
        CutsceneController* Controller = nullptr;
        std::function<Gameplay::Unit::Entity*()> Walker;
        Platform::Transform* Waypoint = nullptr;
    };
    const struct {
        int Level;
        const char* Cutscene;
        const char* Key;
        bool Skip;
        // Whether the player's boss walks (else the hero the intro's conversation names first).
        bool BossWalks;
        std::function<Walk(Platform::GameObject&)> Parts;
    } rows[] = {
        {1101, "Chapter1Intro", "Chapter1Intro", true, false,
         [](Platform::GameObject& o) {
             auto* c = o.GetComponent<Chapter1IntroCutsceneController>();
             return c == nullptr ? Walk{} : Walk{c, [c] { return c->Walker(); }, c->WallaceWaypoint.Get()};
         }},
        {1201, "Chapter2Intro", "Chapter2Intro", false, true,
         [](Platform::GameObject& o) {
             auto* c = o.GetComponent<Chapter2IntroCutsceneController>();
             return c == nullptr ? Walk{} : Walk{c, [c] { return c->Walker(); }, c->BossWaypoint.Get()};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Level);
        Game::LevelPlayReport::Reset();
        Pick(row.Level);
        Enter();
        ASSERT_TRUE(StepUntil(8.0f, [&] { auto* s = On<Platform::CutsceneSequence>(row.Cutscene); return s != nullptr && s->IsPlaying(); }))
            << "the intro plays when the first hero comes in";
        auto* intro = On<Platform::CutsceneSequence>(row.Cutscene);
        const Walk walk = row.Parts(*intro->GetGameObject());
        ASSERT_NE(walk.Controller, nullptr) << "the intro's own controller";
        ASSERT_FALSE(walk.Controller->Cameras.empty());
        ASSERT_NE(walk.Waypoint, nullptr);
        ASSERT_FALSE(walk.Controller->DialogueSequences.empty());
        auto* lines = dynamic_cast<DialogueSequenceHandler*>(walk.Controller->DialogueSequences[0].Get());
        ASSERT_NE(lines, nullptr) << "the intro's conversation";
        EXPECT_EQ(Platform::PlayerPrefs::GetInt(row.Key, 0), 1) << "played once on this device";
        const float started = Platform::Time::unscaledTime();
        // The cutscene panel's double tap asks the cutscene player to skip.
        if (row.Skip) {
            EXPECT_TRUE(Cutscenes()->InterruptCutscene(-1));
        }
        bool spoke = false, throughItsCamera = false, sentToItsWaypoint = false;
        Platform::ObjectRef<Gameplay::Unit::Entity> walker;
        float startDistance = -1.0f;
        ASSERT_TRUE(StepUntil(6.0f, [&] {
            auto* bubbles = DialogueFollowerHandler::Instance();
            spoke = spoke || (bubbles != nullptr && bubbles->DialoguesOpen() > 0);
            throughItsCamera = throughItsCamera || (bubbles != nullptr && bubbles->GameCamera() == walk.Controller->Cameras[0].Get());
            if (walker.Get() == nullptr && walk.Walker() != nullptr) {
                walker = walk.Walker();
                startDistance = (walker->GetTransform()->Position() - walk.Waypoint->Position()).magnitude();
            }
            // The walk ends at the walkable point nearest the waypoint.
            auto* movement = walker.Get() != nullptr ? walker->GetEntityComponent<Gameplay::Unit::Components::MovementComponent>(
                                                           Gameplay::Unit::EntityComponentIds::MovementComponent)
                                                     : nullptr;
            const Platform::Pathfinding::Path* path =
                movement == nullptr ? nullptr : movement->CalculatingPath != nullptr ? movement->CalculatingPath : movement->CurrentPath;
            sentToItsWaypoint = sentToItsWaypoint || (path != nullptr && (path->OriginalEndPoint - walk.Waypoint->Position()).sqrMagnitude() < 1.0f);
            return !intro->GetGameObject()->ActiveSelf();
        }));
        if (!row.Skip) {
            EXPECT_TRUE(spoke) << "the intro's conversation opens over its speakers";
        }
        EXPECT_TRUE(throughItsCamera) << "the bubbles follow their speakers as the intro's camera sees them";
        auto* bubbles = DialogueFollowerHandler::Instance();
        ASSERT_NE(bubbles, nullptr);
        EXPECT_EQ(bubbles->GameCamera(), Platform::Camera::Main()) << "and as the game's camera once it ended";
        ASSERT_NE(walker.Get(), nullptr) << "the walker its spawn point brought";
        if (row.BossWalks) {
            EXPECT_EQ(walker.Get(), Gameplay::Unit::Controllers::BossController::PlayerControlledBoss()) << "the player's boss walks";
        } else {
            ASSERT_GT(lines->ActorUnits.size(), 1u);
            EXPECT_EQ(walker.Get(), lines->ActorUnits[1].Get()) << "the hero who speaks first walks";
        }
        EXPECT_TRUE(sentToItsWaypoint) << "the cue sent it to its waypoint";
        if (!row.Skip) {
            const float endDistance = (walker->GetTransform()->Position() - walk.Waypoint->Position()).magnitude();
            EXPECT_LT(endDistance, startDistance - 0.5f) << "it walked towards its waypoint";
        }
        const float lasted = Platform::Time::unscaledTime() - started;
        if (row.Skip) {
            EXPECT_LT(lasted, intro->Duration - 1.0f) << "the double tap skipped it";
        } else {
            EXPECT_GE(lasted, intro->Duration - 0.1f) << "it played to its end";
        }
        PlayByTheBar(150.0f);
        const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
        EXPECT_TRUE(end.Ended && end.Victory);
        EXPECT_EQ(intro->Plays(), 1);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The Throne of Darkness (1105) as the map offers it: its intro plays as the level opens, before the boss
// comes in, and the boss's words open over it once it stands there; the evil boss fought down by the
// finger (its floor tapped, the bar's skills cast), the victory plays the final cutscene, its words, the
// field hidden from 1.5 s to 2.8 s.
TEST_F(LevelSpawnPiecesAndCutscenesInTheGameTest, TheThroneOpensWithItsIntroAndItsVictoryPlaysTheFinalCutscene) {
    Pick(1105);
    Enter();
    ASSERT_TRUE(StepUntil(3.0f, [] { auto* s = On<Platform::CutsceneSequence>("ThroneIntro"); return s != nullptr && s->IsPlaying(); }))
        << "the intro plays as the level opens";
    auto* intro = On<Platform::CutsceneSequence>("ThroneIntro");
    auto* introController = intro->GetGameObject()->GetComponent<Gameplay::Cutscenes::ThroneOfDarknessIntroCutsceneController>();
    ASSERT_NE(introController, nullptr) << "the intro's own controller";
    ASSERT_FALSE(introController->Cameras.empty());
    bool throughItsCamera = false;
    bool bossDuringIntro = false;
    const auto spoke = [] {
        auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
        return bubbles != nullptr && bubbles->DialoguesOpen() > 0;
    };
    ASSERT_TRUE(StepUntil(5.0f, [&] {
        bossDuringIntro = bossDuringIntro || Gameplay::Unit::Controllers::BossController::PlayerControlledBoss() != nullptr;
        auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
        throughItsCamera = throughItsCamera || (bubbles != nullptr && bubbles->GameCamera() == introController->Cameras[0].Get());
        return !intro->GetGameObject()->ActiveSelf();
    }));
    EXPECT_FALSE(bossDuringIntro) << "the boss comes in after the intro";
    EXPECT_TRUE(throughItsCamera) << "its words are placed as its camera sees them";
    EXPECT_EQ(intro->Plays(), 1);
    ASSERT_TRUE(UntilTheBarIsBuilt());
    EXPECT_TRUE(StepUntil(3.0f, spoke)) << "the intro's words open over the boss once it is there";

    Platform::Transform* finalObject = intro->GetTransform()->Parent()->Find("ThroneFinal");
    ASSERT_NE(finalObject, nullptr);
    auto* final = finalObject->GetGameObject()->GetComponent<Platform::CutsceneSequence>();
    ASSERT_NE(final, nullptr);
    ASSERT_NE(finalObject->GetGameObject()->GetComponent<Gameplay::Cutscenes::ThroneOfDarknessFinalCutsceneController>(), nullptr)
        << "the ending's own controller";
    // The evil boss the special encounter holds once it has come, sent below the stage as the field is hidden.
    Platform::ObjectRef<Gameplay::Unit::Encounters::EvilBossUnit> evil;
    Platform::Vector3 evilBefore, evilHidden;
    bool evilSeenHidden = false;
    const Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> boss(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss());
    ASSERT_NE(boss.Get(), nullptr);
    // The final cutscene as it runs, by its own clock: the words, and when the boss was out of sight.
    float hiddenFrom = -1.0f, shownAt = -1.0f;
    bool finalSpoke = false;
    const auto watchFinal = [&] {
        if (evil.Get() == nullptr) evil = Gameplay::Unit::Encounters::EvilBossController::Boss();
        if (!final->IsPlaying()) return;
        finalSpoke = finalSpoke || spoke();
        const bool hidden = boss.Get() != nullptr && !boss->GetGameObject()->ActiveSelf();
        if (hidden && hiddenFrom < 0.0f) {
            hiddenFrom = final->Elapsed();
            if (evil.Get() != nullptr) {
                evilSeenHidden = true;
                evilHidden = evil->GetTransform()->LocalPosition();
            }
        }
        if (!hidden && hiddenFrom < 0.0f && evil.Get() != nullptr) evilBefore = evil->GetTransform()->LocalPosition();
        if (!hidden && hiddenFrom >= 0.0f && shownAt < 0.0f) shownAt = final->Elapsed();
    };
    // The finger, until the final cutscene has played: the floor under the evil boss every two seconds,
    // so that the boss walks up and swings, and each of the bar's skills as soon as its button is ready.
    const auto* skills = Gameplay::UI::Ingame::BossSkillBarHandler::Skills();
    ASSERT_NE(skills, nullptr);
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(300.0f / Dt) && (final->Plays() == 0 || final->IsPlaying()); ++frame) {
        Step(1, Dt);
        watchFinal();
        if (final->Plays() > 0 || Game::LevelPlayReport::Current().Ended) continue;
        Platform::Vector3 at;
        if (frame % 60 == 0 && NearestHero(at)) TapFloor(at);
        if (frame % 30 != 15) continue;
        for (int i = 0; i < skills->Count; ++i) {
            const auto& skill = (*skills)[i];
            auto* item = skill.UI.Get();
            if (item == nullptr || skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
            if (Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) {
                Step(1, Dt);
                if (NearestHero(at)) TapFloor(at);
                break;
            }
        }
    }
    const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
    ASSERT_TRUE(end.Ended);
    EXPECT_TRUE(end.Victory) << "the evil boss fell";
    EXPECT_EQ(final->Plays(), 1) << "the victory plays the final cutscene";
    EXPECT_FALSE(final->IsPlaying()) << "to its end";
    EXPECT_TRUE(finalSpoke) << "its words";
    EXPECT_NEAR(hiddenFrom, 1.5f, 0.1f) << "the field is hidden at 1.5 s";
    EXPECT_NEAR(shownAt, 2.8f, 0.1f) << "and shown again at 2.8 s";
    ASSERT_TRUE(evilSeenHidden) << "the evil boss stands as the field is hidden";
    EXPECT_EQ(evilHidden.y, -1000.0f) << "the evil boss is sent below the stage";
    EXPECT_EQ(evilHidden.x, evilBefore.x) << "where it stood";
    EXPECT_EQ(evilHidden.z, evilBefore.z);
}

// Shrine Traps (1202, the swamp's twelfth level) played by the bar: its warden's lines wait for the
// seventh wave's hero, the point the sequence is triggered by. Once that hero is in, the sequence
// takes it as its speaker 1 and its taunt shows over it for its 2 s; half a second after the taunt
// the boss's answer follows. No line of the sequence shows before the hero came.
TEST_F(LevelSpawnPiecesAndCutscenesInTheGameTest, TheTrapWardensLinesStartWhenTheSeventhWavesHeroComesIn) {
    using Followers::Dialogue::DialogueFollowerHandler;
    using Followers::Dialogue::DialogueSequenceOnUnitSpawn;
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    Level::Level& traps = Swamp.Levels[11];
    ASSERT_EQ(traps.Id, 1202);
    Level::LevelManager::CurrentLevel = &traps;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* lines = Platform::Object::FindObjectOfType<DialogueSequenceOnUnitSpawn>();
    ASSERT_NE(lines, nullptr) << "the traps' spawner carries the warden's lines";
    ASSERT_NE(lines->SequenceTriggerUnit.Get(), nullptr);
    EXPECT_EQ(lines->SequenceTriggerUnit->GetGameObject()->Name(), "TrapWave7");
    float heroAt = -1.0f, tauntAt = -1.0f, answerAt = -1.0f;
    bool tauntOverTheHero = false, earlyLine = false;
    PlayByTheBar(240.0f, [&] {
        const float now = Platform::Time::time();
        Gameplay::Unit::Entity* hero = lines->ActorUnits.size() > 1 ? lines->ActorUnits[1].Get() : nullptr;
        if (hero != nullptr && heroAt < 0.0f) heroAt = now;
        const auto* bubbles = DialogueFollowerHandler::Instance();
        if (bubbles == nullptr) return;
        for (const auto& ref : bubbles->OpenBubbles()) {
            const auto* bubble = ref.Get();
            if (bubble == nullptr || bubble->DialogueText.Get() == nullptr) continue;
            const std::string& text = bubble->DialogueText->Text();
            if (text != "TRAP_WARDEN_TAUNT" && text != "TRAP_BOSS_ANSWERS") continue;
            if (heroAt < 0.0f) earlyLine = true;
            if (text == "TRAP_WARDEN_TAUNT" && tauntAt < 0.0f) {
                tauntAt = now;
                const Platform::GameObject* over = bubble->Target.Get();
                tauntOverTheHero = hero != nullptr && over != nullptr && over->GetTransform().IsChildOf(hero->GetTransform());
            }
            if (text == "TRAP_BOSS_ANSWERS" && answerAt < 0.0f) answerAt = now;
        }
    });
    EXPECT_FALSE(earlyLine) << "no line of the sequence before its hero came";
    ASSERT_GE(heroAt, 0.0f) << "the seventh wave's hero came in";
    ASSERT_GE(tauntAt, heroAt) << "the warden taunted";
    EXPECT_LT(tauntAt - heroAt, 1.0f) << "the taunt follows the hero's arrival";
    EXPECT_TRUE(tauntOverTheHero) << "the taunt shows over the wave's hero";
    ASSERT_GE(answerAt, tauntAt) << "the boss answered";
    EXPECT_NEAR(answerAt - tauntAt, 2.5f, 0.2f) << "the answer comes half a second after the taunt's 2 s";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The swamp's stronger second level (1102) played by the bar by a fresh Warrior, who loses it to its
// champion: the spawner's two conversations, the boss's arrival line 0.1 s after it stands in the level,
// and the first wave's champion's gloat over the loss (its line is not for a win).
TEST_F(LevelSpawnPiecesAndCutscenesInTheGameTest, TheStrongersBossSpeaksAsItComesAndItsChampionGloatsOverTheLoss) {
    using Followers::Dialogue::DialogueFollowerHandler;
    using Followers::Dialogue::DialogueSequenceOnBossSpawn;
    using Followers::Dialogue::DialogueSequenceOnLevelFinish;
    Platform::Audio::AudioManager::ClearJournal();
    Pick(1102);
    Enter();
    ASSERT_TRUE(StepUntil(5.0f, [] { return Gameplay::Unit::Controllers::BossController::PlayerControlledBoss() != nullptr; }))
        << "the boss came in";
    auto* arrival = Platform::Object::FindObjectOfType<DialogueSequenceOnBossSpawn>();
    auto* finish = Platform::Object::FindObjectOfType<DialogueSequenceOnLevelFinish>();
    ASSERT_NE(arrival, nullptr) << "the spawner's line for the boss's arrival";
    ASSERT_NE(finish, nullptr) << "the spawner's line for the level's end";
    EXPECT_FALSE(finish->PlayOnWin);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 0) << "the conversation waits its 0.1 s";
    ASSERT_TRUE(StepUntil(0.3f, [] { return Platform::Audio::AudioManager::CountOf("Boss-Arrives") == 1; })) << "the boss's arrival line";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Champion-Gloats"), 0) << "nothing of the end before it";

    PlayByTheBar(240.0f);
    const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
    ASSERT_TRUE(end.Ended);
    ASSERT_FALSE(end.Victory) << "the champion won";
    ASSERT_TRUE(StepUntil(0.5f, [] { return Platform::Audio::AudioManager::CountOf("Champion-Gloats") == 1; })) << "its gloat over the loss";
    ASSERT_GT(finish->ActorUnits.size(), 1u);
    const Gameplay::Unit::Entity* champion = finish->ActorUnits[1].Get();
    ASSERT_NE(champion, nullptr) << "the first wave's champion speaks";
    const auto* bubbles = DialogueFollowerHandler::Instance();
    ASSERT_NE(bubbles, nullptr);
    std::string overTheChampion, open;
    for (const auto& ref : bubbles->OpenBubbles()) {
        const auto* bubble = ref.Get();
        if (bubble == nullptr || bubble->DialogueText.Get() == nullptr) continue;
        open += " \"" + bubble->DialogueText->Text() + "\"";
        if (bubble->Target.Get() != nullptr && bubble->Target->GetTransform().IsChildOf(champion->GetTransform())) {
            overTheChampion = bubble->DialogueText->Text();
        }
    }
    EXPECT_EQ(overTheChampion, Localization::LocalizationUtil::GetLocalizedText("SWAMP_CHAMPION_GLOATS"))
        << "its gloat shows over the champion; open:" << open;
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 1) << "the arrival is said once";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

}  // namespace

// The mode's two ranged unit classes as the game ships them: their templates from the models bundle
// as the mode's pool reads its unit template, made, baked into an arena battle's scene pool, spawned by the
// battle's unit controller and shooting at enemies there, and released.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assets/CVAssetManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "level/flow/SeekerProjectile.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/hud/HealthBarType.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskScheduler.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/RangedAreaDPSUnit.h"
#include "pvp/match/RangedDPSUnit.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "support/ArenaTeams.h"
#include "support/LevelPlayFixture.h"
#include "units/core/SoundGroup.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace {

using namespace Corvane;
using Game::ArenaScene;
using Game::BattleOutcome;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::Npc::NpcUnit;
using Multiplayer::RangedAreaDPSUnit;
using Multiplayer::RangedDPSUnit;
using Multiplayer::RangedSkillComponent;

// Both classes, by their template's name, with what the shipped content gives each: its shot's asset
// and its unique id; then the ids of the death effect and the sound group both name.
struct Shipped {
    const char* Template;
    const char* ShotAsset;
    int UnitId;
};
constexpr Shipped ShippedUnits[] = {{"RangedDPSUnit", "MinionSteadyShot", 9301}, {"RangedAreaDPSUnit", "HealerBasic", 9302}};
constexpr int DeathGfxId = 7792;
constexpr int SoundGroupId = 9311;
constexpr int SeekerId = 7701;

NpcUnit* UnitOf(Platform::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* single = object->GetComponent<RangedDPSUnit>()) return single;
    return object->GetComponent<RangedAreaDPSUnit>();
}

RangedSkillComponent* ShotOf(NpcUnit* unit) {
    if (auto* single = dynamic_cast<RangedDPSUnit*>(unit)) return &single->RangedAttack;
    if (auto* area = dynamic_cast<RangedAreaDPSUnit*>(unit)) return &area->RangedAreaAttack;
    return nullptr;
}

class RangedUnitsInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ArenaScene::Register();
        ASSERT_TRUE(TestSupport::CacheArenaConfiguration());
        BattleOutcome::Reset();
        // The health bars' bundle, open as the start-up's main bundles leave it.
        Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open("ingame/healthbars");
        ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    }
    void TearDown() override {
        templates.clear();
        ArenaScene::Match.reset();
        Multiplayer::MultiplayerPool::Release();
        LevelPlayFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
    }

    // The template, read from the models bundle as the mode's pool reads its unit template.
    std::shared_ptr<Platform::SceneTemplate> LoadShipped(const std::string& name) {
        auto bundle = Platform::AssetBundle::Open("multiplayer/models");
        EXPECT_NE(bundle, nullptr);
        if (bundle == nullptr) return nullptr;
        auto json = bundle->ReadJson(name);
        EXPECT_TRUE(json) << name << ": " << json.Error;
        if (!json) return nullptr;
        auto parsed = Platform::SceneTemplate::Parse(*json.Asset, name);
        EXPECT_TRUE(parsed.Asset != nullptr) << name << ": " << parsed.Error;
        if (parsed.Asset != nullptr) templates.push_back(parsed.Asset);
        return parsed.Asset;
    }

    // The seeded four against four, begun and fighting by its 120th frame; then every minion of it is
    // stilled, and what it had on its way has landed, so that only what a test adds moves health.
    void BeginAStilledBattle() {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Multiplayer::MultiplayerPool::Setup());
        for (int frame = 0; frame < 120 && !Multiplayer::MultiplayerPool::IsInitialized(); ++frame) Step(1, RunnerDt);
        ASSERT_TRUE(Multiplayer::MultiplayerPool::IsInitialized());
        ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                              TestSupport::ArenaTeam({{2, 201}, {1, 101}, {4, 401}, {3, 301}}, {6, 7, 8, 5}, 11)};
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
        ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
        Step(120, RunnerDt);
        ASSERT_NE(Multiplayer::BattleContext::Current(), nullptr);
        ASSERT_NE(Multiplayer::MultiplayerUnitController::Instance(), nullptr);
        for (auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& unit : *party) {
                if (unit.Get() != nullptr) Gameplay::Unit::StatusUtil::AddStatus(unit.Get()->BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused);
            }
        }
        ASSERT_FALSE(Multiplayer::MultiplayerGameplayManager::BossParty().empty());
        ASSERT_FALSE(Multiplayer::MultiplayerGameplayManager::RivalParty().empty());
        mine = Multiplayer::MultiplayerGameplayManager::BossParty().front().Get()->BasicComponents.Unit.Team;
        theirs = Multiplayer::MultiplayerGameplayManager::RivalParty().front().Get()->BasicComponents.Unit.Team;
        Step(Platform::Mathf::FloatToInt(3.0f / RunnerDt), RunnerDt);
    }

    // A copy from the scene pool, put on the field by the battle's unit controller.
    NpcUnit* Spawn(NpcUnit& prototype, Gameplay::Unit::Teams team, Platform::Vector3 at, bool still) {
        Gameplay::Unit::SpawnEntityOption options;
        options.Position = at;
        options.OverrideTeam = true;
        options.TeamToSet = team;
        options.OverrideUnitLimit = true;
        auto* entity = Multiplayer::MultiplayerUnitController::Instance()->SpawnEntity(prototype, options);
        NpcUnit* unit = entity != nullptr ? UnitOf(entity->GetGameObject()) : nullptr;
        EXPECT_NE(unit, nullptr) << prototype.GetGameObject()->Name();
        if (unit == nullptr) return nullptr;
        if (still) Gameplay::Unit::StatusUtil::AddStatus(unit->BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused);
        return unit;
    }

    // The shipped template, baked into the running battle's scene pool four times over.
    NpcUnit* BakedPrototype(const Shipped& shipped) {
        auto asset = LoadShipped(shipped.Template);
        NpcUnit* prototype = asset != nullptr ? UnitOf(asset->Prototype()) : nullptr;
        if (prototype == nullptr) return nullptr;
        for (int copies = 0; copies < 4; ++copies) prototype->Bake();
        Step(30, RunnerDt);
        return prototype;
    }

    static bool ASeekerFlies() {
        for (const auto* seeker : Platform::Object::FindObjectsOfType<Gameplay::Level::SeekerProjectile>()) {
            if (seeker->GetGameObject()->ActiveSelf()) return true;
        }
        return false;
    }

    static float Health(NpcUnit* unit) { return unit->BasicComponents.Alive.Health.CurrentValue; }

    template <class Kind>
    static int CapacityOf(int uniqueId) {
        auto* pools = ScenePool::Pools<Kind>();
        auto* pool = pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
        return pool != nullptr ? pool->Capacity : 0;
    }

    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    Gameplay::Unit::Teams mine = Gameplay::Unit::Teams::None;
    Gameplay::Unit::Teams theirs = Gameplay::Unit::Teams::None;
};

TEST_F(RangedUnitsInTheGameTest, EachShippedTemplateMakesAUnitThatAddsItsShotAndSetsUpItsPartsAndItsReleaseLetsThemGo) {
    for (const Shipped& shipped : ShippedUnits) {
        SCOPED_TRACE(shipped.Template);
        auto asset = LoadShipped(shipped.Template);
        ASSERT_NE(asset, nullptr);
        NpcUnit* prototype = UnitOf(asset->Prototype());
        ASSERT_NE(prototype, nullptr) << "the template holds its class";
        RangedSkillComponent* shot = ShotOf(prototype);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Name, shipped.ShotAsset);
        EXPECT_NE(shot->Definition.Projectile.Line.Get(), nullptr) << "the shot's projectile ships";
        EXPECT_GT(shot->Definition.Attack.Range, 0.0f);
        EXPECT_NE(prototype->BasicComponents.Alive.DeathGfx.Get(), nullptr);
        EXPECT_EQ(prototype->BasicComponents.Alive.HealthBar.HealthBarType, static_cast<int>(Gameplay::UI::InGame::HealthBar::HealthBarType::Small));
        ASSERT_EQ(prototype->BasicComponents.Sound.SoundGroups.size(), 1u);
        EXPECT_EQ(prototype->BasicComponents.Sound.SoundGroups[0]->UniqueId(), SoundGroupId);
        EXPECT_FALSE(prototype->IsSetUp()) << "a template is never set up";

        Platform::GameObject* copy = Platform::Object::Instantiate(asset->Prototype());
        NpcUnit* unit = UnitOf(copy);
        ASSERT_NE(unit, nullptr);
        EXPECT_FALSE(unit->IsSetUp());
        copy->SetActive(true);
        ASSERT_TRUE(unit->IsSetUp());
        RangedSkillComponent* own = ShotOf(unit);
        const auto& skills = unit->BasicComponents.SkillCaster.Skills;
        EXPECT_NE(std::find(skills.begin(), skills.end(), own), skills.end()) << "its shot is among its skills";
        // The shot's component key: 110 + 2 x its specific id, 0 here.
        EXPECT_TRUE(unit->HasEntityComponent(110));
        for (int basic : {Gameplay::Unit::EntityComponentIds::AliveEntityComponent, Gameplay::Unit::EntityComponentIds::CombatantComponent,
                          Gameplay::Unit::EntityComponentIds::SoundComponent}) {
            EXPECT_TRUE(unit->HasEntityComponent(basic)) << basic;
        }
        EXPECT_FLOAT_EQ(Health(unit), 300.0f) << "level 1 keeps the template's health";

        unit->OnDestroy();
        EXPECT_FALSE(unit->IsSetUp());
        EXPECT_FALSE(unit->HasEntityComponent(110)) << "the release takes the shot out";
        EXPECT_FALSE(unit->HasEntityComponent(Gameplay::Unit::EntityComponentIds::AliveEntityComponent));
        EXPECT_TRUE(unit->BasicComponents.Sound.SoundGroups.empty());
        EXPECT_EQ(prototype->BasicComponents.Sound.SoundGroups.size(), 1u) << "the template keeps its own";
        Platform::Object::Destroy(copy);
        Step();
    }
}

// A template whose shot, death effect or sound group names the wrong thing fails to load, naming the
// field, rather than making a unit that shoots nothing.
TEST_F(RangedUnitsInTheGameTest, ATemplateNamingAShotOfTheOtherKindOrAMissingTemplateFailsNamingTheField) {
    struct Case {
        const char* Type;
        const char* Field;
        nlohmann::json Value;
    };
    const Case cases[] = {
        {"RangedDPSUnit", "RangedAttack", "HealerBasic"},
        {"RangedAreaDPSUnit", "RangedAreaAttack", "MinionSteadyShot"},
        {"RangedDPSUnit", "RangedAttack", "MinionFireball"},
        {"RangedDPSUnit", "DeathGfx", "GFX-Minion-Nothing"},
        {"RangedAreaDPSUnit", "SoundGroups", nlohmann::json::array({"GFX-Minion-Death"})},
        {"RangedAreaDPSUnit", "SoundGroups", "SG-Minion-Ranged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + "." + c.Field);
        nlohmann::json fields = {{"UniqueId", 9399}, {"Health", 10}};
        fields[c.Field] = c.Value;
        const nlohmann::json document = {{"objects", nlohmann::json::array({{{"name", "Bad"}, {"components", nlohmann::json::array({{{"type", c.Type}, {"fields", fields}}})}}})}};
        auto parsed = Platform::SceneTemplate::Parse(document, "Bad");
        EXPECT_EQ(parsed.Asset, nullptr);
        EXPECT_NE(parsed.Error.find(c.Field), std::string::npos) << parsed.Error;
    }
}

// What a bake hands the battle's scene pool: the unit itself with 1 copy, its death effect with 1 copy,
// the health bar of its bar type and each sound group; and (a change of ours) its shot's projectile,
// without which the shot finds nothing to launch.
TEST_F(RangedUnitsInTheGameTest, ABakeInABattlePoolsOneCopyItsDeathEffectItsBarItsSoundGroupAndItsShotsProjectile) {
    BeginAStilledBattle();
    if (HasFatalFailure()) return;
    Gameplay::UI::InGame::HealthBar::EntityHealthBar* bar = nullptr;
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::GetPrefabFromType(Gameplay::UI::InGame::HealthBar::HealthBarType::Small,
                                                                    [&](Gameplay::UI::InGame::HealthBar::EntityHealthBar* found) { bar = found; });
    Step(30, RunnerDt);
    ASSERT_NE(bar, nullptr) << "the shipped bar of its type";
    // The arena's dome pools 8 copies of the same effect for the units it fells; each bake adds its own.
    int deathCopies = CapacityOf<Gameplay::Gfx::PoolableGFXHandler>(DeathGfxId);
    EXPECT_EQ(deathCopies, 8) << "nothing else of the battle than the dome dies with this effect";
    for (const Shipped& shipped : ShippedUnits) {
        SCOPED_TRACE(shipped.Template);
        auto asset = LoadShipped(shipped.Template);
        ASSERT_NE(asset, nullptr);
        NpcUnit* prototype = UnitOf(asset->Prototype());
        ASSERT_NE(prototype, nullptr);
        const int bars = CapacityOf<Gameplay::UI::InGame::HealthBar::EntityHealthBar>(bar->UniqueId());
        const int seekers = CapacityOf<Gameplay::Level::SeekerProjectile>(SeekerId);
        EXPECT_EQ(CapacityOf<Gameplay::Unit::Entity>(shipped.UnitId), 0);
        prototype->Bake();
        Step(30, RunnerDt);
        EXPECT_EQ(CapacityOf<Gameplay::Unit::Entity>(shipped.UnitId), 1) << "1 copy of the unit";
        EXPECT_EQ(CapacityOf<Gameplay::Gfx::PoolableGFXHandler>(DeathGfxId), deathCopies + 1) << "1 copy of its death effect";
        EXPECT_EQ(CapacityOf<Gameplay::UI::InGame::HealthBar::EntityHealthBar>(bar->UniqueId()), bars + 1) << "its bar by type";
        ASSERT_TRUE(ScenePool::SoundGroups != nullptr);
        EXPECT_TRUE(ScenePool::SoundGroups->Contains(SoundGroupId)) << "its sound group";
        EXPECT_GE(CapacityOf<Gameplay::Level::SeekerProjectile>(SeekerId), seekers + 1) << "its shot's projectile";
        deathCopies += 1;
    }
}

// Spawned into the battle by its unit controller, beside enemies that stand still.
TEST_F(RangedUnitsInTheGameTest, TheSingleShotsProjectileLandsOnTheEnemyInRangeAndHurtsItAlone) {
    BeginAStilledBattle();
    if (HasFatalFailure()) return;
    NpcUnit* prototype = BakedPrototype(ShippedUnits[0]);
    ASSERT_NE(prototype, nullptr);
    // From 5 away (its range is 6): the enemy ahead is hit, the one 7 beyond it is not.
    NpcUnit* archer = Spawn(*prototype, mine, {0, 0, -9}, false);
    NpcUnit* near = Spawn(*prototype, theirs, {5, 0, -9}, true);
    NpcUnit* far = Spawn(*prototype, theirs, {12, 0, -9}, true);
    ASSERT_TRUE(archer != nullptr && near != nullptr && far != nullptr);
    const float nearHealth = Health(near);
    const float farHealth = Health(far);
    bool flew = false;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && Health(near) == nearHealth; ++frame) {
        Step(1, RunnerDt);
        flew = flew || ASeekerFlies();
    }
    EXPECT_TRUE(flew) << "a projectile carried the shot";
    EXPECT_LT(Health(near), nearHealth) << "the shot landed";
    EXPECT_FLOAT_EQ(Health(far), farHealth);
    EXPECT_FLOAT_EQ(Health(archer), 300.0f) << "nobody shot back";
    EXPECT_GE(Multiplayer::MultiplayerSkillComponent::CastCounts()["MinionSteadyShot"], 1);
}

TEST_F(RangedUnitsInTheGameTest, TheAreaShotHurtsEveryEnemyInItsCircleAndNoneBeyond) {
    BeginAStilledBattle();
    if (HasFatalFailure()) return;
    NpcUnit* prototype = BakedPrototype(ShippedUnits[1]);
    ASSERT_NE(prototype, nullptr);
    // Its circle's radius is 1.5 and it hurts where the projectile first meets an enemy: two enemies
    // stand on one spot, so that the shot meets them together; a third stands 3.5 beyond them.
    NpcUnit* healer = Spawn(*prototype, mine, {0, 0, 9}, false);
    NpcUnit* a = Spawn(*prototype, theirs, {5, 0, 9}, true);
    NpcUnit* b = Spawn(*prototype, theirs, {5, 0, 9}, true);
    NpcUnit* beyond = Spawn(*prototype, theirs, {5, 0, 12.5f}, true);
    ASSERT_TRUE(healer != nullptr && a != nullptr && b != nullptr && beyond != nullptr);
    const float healthA = Health(a);
    const float healthB = Health(b);
    const float healthBeyond = Health(beyond);
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && Health(a) == healthA && Health(b) == healthB; ++frame) Step(1, RunnerDt);
    EXPECT_LT(Health(a), healthA);
    EXPECT_LT(Health(b), healthB);
    EXPECT_FLOAT_EQ(Health(a), Health(b)) << "one shot, the same damage to each";
    EXPECT_FLOAT_EQ(Health(beyond), healthBeyond) << "beyond the circle";
}

// A shot on its way when the battle is left: the arena and its units go, the projectile with them,
// and nothing of the shot reaches what is gone.
TEST_F(RangedUnitsInTheGameTest, LeavingTheBattleWhileAShotFliesLeavesNothingOfItBehind) {
    BeginAStilledBattle();
    if (HasFatalFailure()) return;
    NpcUnit* prototype = BakedPrototype(ShippedUnits[0]);
    ASSERT_NE(prototype, nullptr);
    NpcUnit* archer = Spawn(*prototype, mine, {0, 0, -9}, false);
    NpcUnit* target = Spawn(*prototype, theirs, {5.5f, 0, -9}, true);
    ASSERT_TRUE(archer != nullptr && target != nullptr);
    bool inFlight = false;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && !inFlight; ++frame) {
        Step(1, RunnerDt);
        inFlight = ASeekerFlies();
    }
    ASSERT_TRUE(inFlight);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(30, RunnerDt);
    EXPECT_EQ(Multiplayer::BattleContext::Current(), nullptr);
    EXPECT_FALSE(ASeekerFlies());
    for (auto* left : Platform::Object::FindObjectsOfType<RangedDPSUnit>()) EXPECT_FALSE(left->IsSetUp()) << "only the template may stay";
}

}  // namespace

// The boss's skills that slow or pull, cast from the level's skill bar as a player casts them, land on
// the heroes the shipped first level sends: the heroes' templates let them be slowed and pulled, so the
// Warrior's combo (by its final hit, at its clip's end-apply) and the Archer's slowing shot leave a
// hero slowed, and the Warrior's pull and the Mage's pulling area catch one and drag it in. With the heroes' former flags (damage and death only)
// none of them lands. Every other skill of the classes' trees, cast the same way from its shipped
// catalogue entry, has its own effect there too: the Mage's orb ring, the hits, the moves, the buffs,
// the root and the turned hero. Every pooled effect a Mage's or an Archer's cast plays (its cast
// flash, the blasts, loops, lines and flashes of its kind) is seen out of the level's pool and back in
// it once its time has passed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/CvAnimatedObject.h"
#include "level/presentation/effects/CvAnimationEffect.h"
#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/CvLineRenderer.h"
#include "level/presentation/effects/CvLineUvAnimation.h"
#include "level/presentation/effects/CvPositionAnimation.h"
#include "level/presentation/effects/CvRotationAnimation.h"
#include "level/presentation/effects/CvScaleAnimation.h"
#include "level/presentation/effects/CvTrailUvAnimation.h"
#include "level/presentation/effects/CvUvAnimation.h"
#include "level/presentation/effects/GFXHide.h"
#include "level/presentation/effects/GFXLineRenderer.h"
#include "level/presentation/effects/LineGfx.h"
#include "level/presentation/effects/MeshNormalRecalculator.h"
#include "level/presentation/effects/ParticleHelper.h"
#include "level/presentation/effects/ParticlePlaygroundSetuper.h"
#include "level/presentation/effects/SimpleUVAnimator.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Touchscreen.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackComponent.h"
#include "units/boss/skills/mage/BossMageOrbSummonComponent.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/skills/SkillCollectionAsset.h"
#include "units/skills/SkillInfos.h"

namespace {

using namespace Corvane;
using Gameplay::UI::Ingame::BossSkillBarHandler;
using Gameplay::UI::Ingame::BossSkillInstance;
using Gameplay::Unit::Controllers::BossController;
using Gameplay::Unit::Skills::IBossSkillComponent;
using Platform::Vector3;

// Each living hero of the level, with its world component.
void ForEachHero(const std::function<void(Gameplay::Unit::IEntity&, Gameplay::Unit::Components::WorldEntityComponent&)>& visit) {
    auto* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr || !Gameplay::Unit::UnitRegister::IsSetup()) return;
    const auto team = boss->UnitComponent.GetTeam();
    Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || unit->GetTeam() == team || Gameplay::Unit::AliveUtil::IsDead(*entity)) return;
        auto* world = entity->GetEntityComponent<Gameplay::Unit::Components::WorldEntityComponent>(
            Gameplay::Unit::EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) return;
        visit(*entity, *world);
    });
}

bool AHeroIsSlowed(IBossSkillComponent&) {
    bool slowed = false;
    ForEachHero([&slowed](Gameplay::Unit::IEntity& hero, Gameplay::Unit::Components::WorldEntityComponent&) {
        auto* status = hero.GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(Gameplay::Unit::EntityComponentIds::StatusComponent);
        slowed = slowed || (status != nullptr && Gameplay::Unit::StatusUtil::HasStatus(*status, Gameplay::Unit::EntityStatus::Slowed));
    });
    return slowed;
}

bool TheBossPullsAHero(IBossSkillComponent& skill) {
    auto* pull = dynamic_cast<Gameplay::Unit::BossSkills::BossMeleePullNearbyEnemiesComponent*>(&skill);
    return pull != nullptr && pull->PulledCount() > 0;
}

bool TheAreaPullsAHero(IBossSkillComponent& skill) {
    auto* area = dynamic_cast<Gameplay::Unit::BossSkills::BossMageAoEContinuousStunAttackComponent*>(&skill);
    if (area == nullptr) return false;
    for (int i = 0; i < area->Areas(); ++i) {
        if (area->PulledCount(i) > 0) return true;
    }
    return false;
}

// What the finger does once a skill's button was tapped, besides aiming it.
enum class AfterTheTap { Nothing, WalkAway, PointAtTheHero };

// The pooled effects a cast plays, watched in the level's pools every frame: each must be seen out of
// its pool (played) and, once its time has passed, be back in it with every copy the pool made.
class CastEffectWatch {
public:
    explicit CastEffectWatch(std::vector<int> ids) : _ids(std::move(ids)), _seen(_ids.size(), false) {}

    void Look() {
        for (std::size_t i = 0; i < _ids.size(); ++i) _seen[i] = _seen[i] || Out(_ids[i]) > 0;
    }
    // Every effect was played and none is out any more.
    bool Settled() const {
        for (std::size_t i = 0; i < _ids.size(); ++i) {
            if (!_seen[i] || Out(_ids[i]) != 0) return false;
        }
        return true;
    }
    void Expect() const {
        for (std::size_t i = 0; i < _ids.size(); ++i) {
            const auto* pool = Pool(_ids[i]);
            ASSERT_NE(pool, nullptr) << "effect " << _ids[i] << " is pooled with the level";
            EXPECT_TRUE(_seen[i]) << "effect " << _ids[i] << " was played by the cast";
            EXPECT_EQ(pool->FreeCount(), pool->InstantiatedCount()) << "effect " << _ids[i] << " is back in its pool after its time";
        }
    }

private:
    static const Gameplay::Pool::CVPool<Gameplay::Gfx::PoolableGFXHandler>* Pool(int id) {
        auto* pools = Gameplay::Pool::Scene::ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
        return pools != nullptr ? pools->Item(id, nullptr) : nullptr;
    }
    static int Out(int id) {
        const auto* pool = Pool(id);
        return pool != nullptr ? pool->InstantiatedCount() - pool->FreeCount() : 0;
    }

    std::vector<int> _ids;
    std::vector<bool> _seen;
};

class BossStatusSkillsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    // The player's one boss as the server stores it, the given skill equipped on its bar.
    void StoredBoss(POCO::UnitClassNew unitClass, POCO::UnitRace race, const Units::ActiveSkillInfo& skill) {
        ShippedFirstLevelFixture::StoredBoss(unitClass, race);
        Handler->Player->Bosses.front()->EquippedActiveSkills = {&skill};
    }
    // The class tree's skill of the shipped catalogue that names the template, equipped on the stored
    // boss's bar, its button tapped whenever it is ready and a hero stands within its reach, aimed
    // (when it aims) at the floor under the nearest hero; every frame from the first tap on asks
    // whether the skill landed. The pooled effects the cast plays are watched from the start; once it
    // landed the level plays on until each was played and is back in its pool, for at most 10 s (the
    // longest, the wisp, lasts 5 s).
    void CastFromTheBar(POCO::UnitClassNew unitClass, POCO::UnitRace race, Units::BossClass skillClass, const char* templateName,
                        float reach, const std::function<bool(IBossSkillComponent&)>& landed, int level,
                        const std::function<void()>& atTheFirstTap = {}, AfterTheTap after = AfterTheTap::Nothing,
                        std::vector<int> effects = {}) {
        // The shipped catalogue's entry of the class's tree that names the template.
        const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
        ASSERT_NE(catalogue, nullptr);
        const Units::ActiveSkillInfo* entry = nullptr;
        for (const auto& info : catalogue->ActiveSkillInfos) {
            // A tree's skill stands at a position, its first row's initial one at 0; a basic attack at none.
            if (info.Class == skillClass && info.Path == templateName && info.GetPosition() >= 0) entry = &info;
        }
        // A shared skill is in no tree: the catalogue lends it to the level played, and the bar shows it unequipped.
        const int levelId = Swamp.Levels[static_cast<std::size_t>(level)].Id;
        bool lent = false;
        for (const auto& dynamic : catalogue->DynamicSkillInfos) {
            if (entry != nullptr || std::find(dynamic.LevelId.begin(), dynamic.LevelId.end(), levelId) == dynamic.LevelId.end()) continue;
            for (const auto& info : catalogue->ActiveSkillInfos) {
                if (info.Id == dynamic.SkillId && info.Class == skillClass && info.Path == templateName) entry = &info;
            }
            lent = entry != nullptr;
        }
        ASSERT_NE(entry, nullptr) << "the class's tree holds the skill, or the catalogue lends it to the level";
        const Units::ActiveSkillInfo& skill = *entry;
        // Each cast draws as if it were the only one: what a case sees does not hang on the cases before it.
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        Platform::LogSink::Clear();
        StoredBoss(unitClass, race, skill);
        if (lent) Handler->Player->Bosses.front()->EquippedActiveSkills.clear();
        Level::LevelManager::CurrentLevel = &Swamp.Levels[static_cast<std::size_t>(level)];
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        ASSERT_TRUE(UntilTheBarIsBuilt());
        auto* boss = BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        ASSERT_FALSE(BossController::GetIsInAutoAttack(*boss));
        const auto* skills = BossSkillBarHandler::Skills();
        ASSERT_NE(skills, nullptr);
        const BossSkillInstance* button = nullptr;
        for (int i = 0; i < skills->Count; ++i) {
            if ((*skills)[i].Definition != nullptr && (*skills)[i].Definition->ActiveSkillId == skill.Id) button = &(*skills)[i];
        }
        ASSERT_NE(button, nullptr) << (lent ? "the lent skill has its button" : "the equipped skill has its button");
        ASSERT_NE(button->Component, nullptr);

        bool tapped = false;
        int tappedAt = 0;
        bool hit = false;
        CastEffectWatch watch(std::move(effects));
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(90.0f / Dt) && !hit && !Game::LevelPlayReport::Current().Ended; ++frame) {
            Step(1, Dt);
            watch.Look();
            hit = tapped && landed(*button->Component);
            // Half a second after the tap, and each second after, the finger sends the boss a few steps
            // away from the nearest hero (a skill that acts on the boss's walk) or points at the hero (one
            // that fires where the finger is).
            Vector3 nearest;
            if (!hit && tapped && after != AfterTheTap::Nothing && (frame - tappedAt) % 60 == 30 && NearestHero(nearest)) {
                const Vector3 from = boss->GetTransform()->Position();
                TapFloor(after == AfterTheTap::WalkAway ? from + (from - nearest).normalized() * 4.0f : nearest);
                hit = landed(*button->Component);
            }
            auto* item = button->UI.Get();
            const float distance = NearestHeroDistance();
            if (hit || item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
            if (button->Component->CurrentCooldown() > 0.0f || distance < 0.0f || distance > reach * 0.8f) continue;
            if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
            if (!tapped && atTheFirstTap) atTheFirstTap();
            if (!tapped) tappedAt = frame;
            tapped = true;
            Step(1, Dt);
            watch.Look();
            Vector3 hero;
            const bool aimed = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
            if (aimed && NearestHero(hero)) TapFloor(hero);
            hit = landed(*button->Component);
        }
        EXPECT_TRUE(tapped) << "a hero came within the skill's reach and its button was tapped";
        EXPECT_TRUE(hit) << TheLevelsErrors();
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / Dt) && !watch.Settled(); ++frame) {
            Step(1, Dt);
            watch.Look();
        }
        watch.Expect();
        // A lent skill brings every template it plays: its thralls, its cast and its landing.
        if (lent) {
            for (const auto& entry : Platform::LogSink::Entries()) {
                if (entry.Level != Platform::LogLevel::Error) continue;
                EXPECT_EQ(entry.Message.find("Boss skills"), std::string::npos) << entry.Message;
                EXPECT_EQ(entry.Message.find("effect pool"), std::string::npos) << entry.Message;
            }
        }
    }
    // What the level logged as errors, for a cast that did not land.
    static std::string TheLevelsErrors() {
        std::string errors;
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (entry.Level == Platform::LogLevel::Error) errors += entry.Message + "\n";
        }
        return errors;
    }
    static float NearestHeroDistance() {
        Vector3 hero;
        auto* boss = BossController::PlayerControlledBoss();
        if (boss == nullptr || boss->GetTransform() == nullptr || !NearestHero(hero)) return -1.0f;
        return (hero - boss->GetTransform()->Position()).magnitude();
    }
};

// A skill the boss's content ships, its bar button tapped whenever it is ready and a hero stands within
// its reach, aimed (when it aims) at the floor under the nearest hero; the probe watches every frame
// from the first tap until it sees the skill land.
TEST_F(BossStatusSkillsInTheGameTest, EachSlowingOrPullingSkillCastFromTheBarLandsOnAShippedHero) {
    struct Case {
        const char* What;
        POCO::UnitClassNew Class;
        POCO::UnitRace Race;
        Units::BossClass SkillClass;
        const char* Template;
        float Reach;  // the template's range: within it the finger taps
        bool (*Landed)(IBossSkillComponent&);
        int Level;  // of the swamp's: the combo's last hit slows only a hero it leaves alive, so it fights the stronger second
        std::vector<int> Effects = {};  // the pooled effects its cast plays
    } cases[] = {
        {"the Warrior's combo slows", POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon, Units::BossClass::Warrior,
         "BossMeleeMultipleLineDamageSlow", 5.0f, &AHeroIsSlowed, 0},
        {"the Warrior's pull pulls", POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior,
         "BossMeleePullNearbyEnemies", 8.0f, &TheBossPullsAHero, 0},
        {"the Warrior's pull slows", POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior,
         "BossMeleePullNearbyEnemies", 8.0f, &AHeroIsSlowed, 0},
        {"the Archer's slowing shot slows", POCO::UnitClassNew::Archer, POCO::UnitRace::Squid, Units::BossClass::Archer,
         "BossRangedLineSlowAttack", 14.0f, &AHeroIsSlowed, 0, {7513}},
        {"the Mage's pulling area pulls", POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage,
         "BossMageAoEContinuousStunAttack", 8.0f, &TheAreaPullsAHero, 0, {7006, 7602}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CastFromTheBar(c.Class, c.Race, c.SkillClass, c.Template, c.Reach, c.Landed, c.Level, {}, AfterTheTap::Nothing, c.Effects);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

bool TheOrbsCircleAndHurtAHero(IBossSkillComponent& skill) {
    auto* orb = dynamic_cast<Gameplay::Unit::BossSkills::BossMageOrbSummonComponent*>(&skill);
    if (orb == nullptr || orb->RunningRings() == 0) return false;
    bool hurt = false;
    ForEachHero([&hurt](Gameplay::Unit::IEntity& hero, Gameplay::Unit::Components::WorldEntityComponent&) {
        auto* attributes = hero.GetEntityComponent<Gameplay::Unit::Components::AttributeComponent>(
            Gameplay::Unit::EntityComponentIds::AttributeComponent);
        hurt = hurt || (attributes != nullptr &&
                        Gameplay::Unit::AttributeUtil::GetCurrentPercentValue(*attributes, Gameplay::Unit::AttributeType::Health) < 1.0f);
    });
    return hurt;
}

// The Mage's orb of its tree, cast from the bar, summons the ring its catalogue names (the shipped
// template 7301, pooled with the level) and the ring's orbs hurt a hero.
TEST_F(BossStatusSkillsInTheGameTest, TheMagesOrbCastFromTheBarCirclesTheBossAndHurtsAHero) {
    CastFromTheBar(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage, "BossMageOrbSummon", 6.0f,
                   &TheOrbsCircleAndHurtAHero, 0, {}, AfterTheTap::Nothing, {7004});
    EXPECT_FALSE(Platform::LogSink::Contains("no orb holder"));
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// Every unit of the level but the player's boss, with its team.
void ForEachOtherUnit(const std::function<void(Gameplay::Unit::IEntity&, Gameplay::Unit::Components::IUnitComponent&)>& visit) {
    auto* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr || !Gameplay::Unit::UnitRegister::IsSetup()) return;
    Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || unit == &boss->UnitComponent || Gameplay::Unit::AliveUtil::IsDead(*entity)) return;
        visit(*entity, *unit);
    });
}

float HealthOf(Gameplay::Unit::IEntity& unit) {
    auto* attributes = unit.GetEntityComponent<Gameplay::Unit::Components::AttributeComponent>(Gameplay::Unit::EntityComponentIds::AttributeComponent);
    return attributes != nullptr ? Gameplay::Unit::AttributeUtil::GetAttributeCurrentValue(*attributes, Gameplay::Unit::AttributeType::Health) : 0.0f;
}

float BossAttribute(Gameplay::Unit::AttributeType type) {
    auto* boss = BossController::PlayerControlledBoss();
    return boss != nullptr ? Gameplay::Unit::AttributeUtil::GetAttributeCurrentValue(boss->AttributeComponent, type) : 0.0f;
}

// What the level looked like at the first tap on the skill's button; each kind of effect is read
// against it. Units are told apart by address only: one that fell since is never read.
struct CastBaseline {
    std::vector<std::pair<const Gameplay::Unit::IEntity*, float>> HeroHealth;
    Vector3 BossAt;
    float BossAttack = 0.0f;
    float BossDefense = 0.0f;
    int Allies = 0;

    void Take() {
        Allies = AlliesStanding();
        HeroHealth.clear();
        ForEachHero([this](Gameplay::Unit::IEntity& hero, Gameplay::Unit::Components::WorldEntityComponent&) {
            HeroHealth.emplace_back(&hero, HealthOf(hero));
        });
        BossAt = BossController::PlayerControlledBoss()->GetTransform()->Position();
        BossAttack = BossAttribute(Gameplay::Unit::AttributeType::AttackPower);
        BossDefense = BossAttribute(Gameplay::Unit::AttributeType::DefensePower);
    }
    bool WasAHero(const Gameplay::Unit::IEntity& unit) const {
        return std::any_of(HeroHealth.begin(), HeroHealth.end(), [&unit](const auto& was) { return was.first == &unit; });
    }
    // A hero of the tap lost health, or fell.
    bool AHeroWasHurt() const {
        std::size_t standing = 0;
        bool hurt = false;
        ForEachHero([&](Gameplay::Unit::IEntity& hero, Gameplay::Unit::Components::WorldEntityComponent&) {
            for (const auto& [was, health] : HeroHealth) {
                if (was != &hero) continue;
                ++standing;
                hurt = hurt || HealthOf(hero) < health;
            }
        });
        return hurt || standing < HeroHealth.size();
    }
    bool TheBossMoved() const {
        auto* boss = BossController::PlayerControlledBoss();
        return boss != nullptr && (boss->GetTransform()->Position() - BossAt).magnitude() > 1.5f;
    }
    bool TheBossIsStronger() const {
        return BossAttribute(Gameplay::Unit::AttributeType::AttackPower) > BossAttack ||
               BossAttribute(Gameplay::Unit::AttributeType::DefensePower) > BossDefense;
    }
    // The units on the boss's team but the boss itself.
    static int AlliesStanding() {
        auto* boss = BossController::PlayerControlledBoss();
        int allies = 0;
        ForEachOtherUnit([&](Gameplay::Unit::IEntity&, Gameplay::Unit::Components::IUnitComponent& component) {
            allies += boss != nullptr && component.GetTeam() == boss->UnitComponent.GetTeam() ? 1 : 0;
        });
        return allies;
    }
    bool AnAllyCame() const { return AlliesStanding() > Allies; }
    // A hero of the tap fights on the boss's team.
    bool AHeroWasTurned() const {
        auto* boss = BossController::PlayerControlledBoss();
        bool turned = false;
        ForEachOtherUnit([&](Gameplay::Unit::IEntity& unit, Gameplay::Unit::Components::IUnitComponent& component) {
            turned = turned || (boss != nullptr && WasAHero(unit) && component.GetTeam() == boss->UnitComponent.GetTeam());
        });
        return turned;
    }
};

bool AHeroHasStatus(std::uint32_t status) {
    bool has = false;
    ForEachHero([&](Gameplay::Unit::IEntity& hero, Gameplay::Unit::Components::WorldEntityComponent&) {
        auto* statuses = hero.GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(Gameplay::Unit::EntityComponentIds::StatusComponent);
        has = has || (statuses != nullptr && Gameplay::Unit::StatusUtil::HasStatus(*statuses, status));
    });
    return has;
}

// A totem of the Warrior's stands in the level, drawing the heroes' blows for its allies.
bool ATotemStands() {
    for (auto* totem : Platform::Object::FindObjectsOfType<Gameplay::Placeables::BaitTotem>()) {
        if (totem->GetGameObject()->ActiveInHierarchy() && !totem->Finishing()) return true;
    }
    return false;
}

enum class CastEffect { HurtsAHero, MovesTheBoss, StrengthensTheBoss, RootsAHero, TurnsAHero, BringsAnAlly, PlacesATotem };

// Each active skill of the three classes' shipped trees not cast above, cast from the bar with the
// auto-fight off in the campaign's first level, and each shared skill in the level that lends it, and
// the effect its kind promises seen in the level after the first tap; the Mage's and the Archer's pooled
// effects played and back in their pools.
TEST_F(BossStatusSkillsInTheGameTest, EachTreeSkillCastFromTheBarHasItsEffectInTheFirstLevel) {
    using POCO::UnitClassNew;
    using Units::BossClass;
    struct Case {
        BossClass SkillClass;
        const char* Template;
        float Reach;  // within it the finger taps: the template's range, else where its effect reaches
        CastEffect Effect;
        AfterTheTap After = AfterTheTap::Nothing;
        int Level = 0;           // of the swamp's: the arc's blast kills the first level's heroes, whom a root would outlive
        std::vector<int> Effects = {};  // the pooled effects its cast plays, each back in its pool after its time
    } cases[] = {
        // The first rows: each class's initial skill (position 0) and the Warrior's totem.
        {BossClass::Warrior, "skills/warrior/initial", 6.0f, CastEffect::HurtsAHero},
        {BossClass::Mage, "BossMageAreaDamage", 8.0f, CastEffect::HurtsAHero},
        {BossClass::Archer, "skills/archer/initial", 14.0f, CastEffect::HurtsAHero, AfterTheTap::PointAtTheHero},
        {BossClass::Warrior, "BossMeleeTotemProtection", 10.0f, CastEffect::PlacesATotem},
        {BossClass::Warrior, "BossMeleeLineDamage", 6.0f, CastEffect::HurtsAHero},
        {BossClass::Warrior, "BossMeleeDamageAround", 2.5f, CastEffect::HurtsAHero},
        {BossClass::Warrior, "BossMeleeLineRange", 12.0f, CastEffect::HurtsAHero},
        {BossClass::Warrior, "BossMeleeMoveLine", 10.0f, CastEffect::MovesTheBoss},
        {BossClass::Warrior, "BossMeleeBlinkAttack", 12.0f, CastEffect::HurtsAHero},
        {BossClass::Warrior, "BossMeleeMoveDamageInterval", 3.0f, CastEffect::HurtsAHero},
        {BossClass::Warrior, "BossMeleeBlinkMultipleAttack", 10.0f, CastEffect::HurtsAHero},
        {BossClass::Mage, "BossMageAreaInfestateDot", 6.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7010, 7604}},
        {BossClass::Mage, "BossMageChainLightning", 7.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7011, 7605}},
        {BossClass::Mage, "BossMageFollowerAttackerLineRender", 6.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7012, 7606, 7607}},
        {BossClass::Mage, "BossMageLineProjectileTeam", 14.0f, CastEffect::TurnsAHero, AfterTheTap::Nothing, 0, {7001}},
        {BossClass::Mage, "BossMageMoveBlink", 8.0f, CastEffect::MovesTheBoss, AfterTheTap::WalkAway, 0, {7201}},
        {BossClass::Mage, "BossMageMultipleSeekerProjectile", 10.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7002}},
        {BossClass::Mage, "BossMageProjectileFromAboveAttack", 8.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7003}},
        {BossClass::Archer, "BossRangedLineAttack", 16.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7511}},
        {BossClass::Archer, "BossRangedLineDotAttack", 14.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7512}},
        {BossClass::Archer, "BossRangedConeMultipleLineAttack", 12.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7514}},
        {BossClass::Archer, "BossRangedArcExplodeOnLocationDotRootAttack", 14.0f, CastEffect::RootsAHero, AfterTheTap::Nothing, 1, {7515}},
        {BossClass::Archer, "BossRangedSelfBuffAttack", 10.0f, CastEffect::StrengthensTheBoss, AfterTheTap::Nothing, 0, {7501}},
        {BossClass::Archer, "BossRangedHotSelfBuffAttack", 10.0f, CastEffect::StrengthensTheBoss, AfterTheTap::Nothing, 0, {7502}},
        {BossClass::Archer, "BossRangedPlaceBombCircleAttack", 6.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7521}},
        {BossClass::Archer, "BossRangedMovePlaceBombAttack", 8.0f, CastEffect::MovesTheBoss, AfterTheTap::Nothing, 0, {7520}},
        {BossClass::Archer, "BossRangedJumpExplodeAttack", 6.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7522}},
        {BossClass::Archer, "BossRangedStationaryMultipleLineProjectileAttack", 14.0f, CastEffect::HurtsAHero, AfterTheTap::PointAtTheHero, 0, {7518, 7619}},
        {BossClass::Archer, "BossRangedMoveMultipleProjectileIntervalAttack", 12.0f, CastEffect::HurtsAHero, AfterTheTap::WalkAway, 0, {7517}},
        {BossClass::Warrior, "BossMeleeSummonMultiple", 12.0f, CastEffect::BringsAnAlly},
        {BossClass::Mage, "BossMageArcExplosiveAttack", 12.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7008}},
        {BossClass::Mage, "BossMageAoEContinuousDamageStealAttack", 8.0f, CastEffect::HurtsAHero, AfterTheTap::Nothing, 0, {7005, 7601}},
        {BossClass::Archer, "BossRangedAoEContinuousRootAttack", 10.0f, CastEffect::RootsAHero, AfterTheTap::Nothing, 0, {7516, 7616}},
        {BossClass::Archer, "skills/archer/second", 8.0f, CastEffect::MovesTheBoss, AfterTheTap::Nothing, 0, {7520}},
        // The shared skills no tree holds, lent by the Uprising (3101, the swamp's tenth level) to every class.
        {BossClass::Any, "BossSummonAttack", 12.0f, CastEffect::BringsAnAlly, AfterTheTap::Nothing, 9},
        {BossClass::Any, "BossConvertTeam", 6.0f, CastEffect::TurnsAHero, AfterTheTap::Nothing, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template);
        CastBaseline baseline;
        std::function<bool(IBossSkillComponent&)> landed;
        switch (c.Effect) {
            case CastEffect::HurtsAHero: landed = [&baseline](IBossSkillComponent&) { return baseline.AHeroWasHurt(); }; break;
            case CastEffect::MovesTheBoss: landed = [&baseline](IBossSkillComponent&) { return baseline.TheBossMoved(); }; break;
            case CastEffect::StrengthensTheBoss: landed = [&baseline](IBossSkillComponent&) { return baseline.TheBossIsStronger(); }; break;
            case CastEffect::RootsAHero: landed = [](IBossSkillComponent&) { return AHeroHasStatus(Gameplay::Unit::EntityStatus::Rooted); }; break;
            case CastEffect::TurnsAHero: landed = [&baseline](IBossSkillComponent&) { return baseline.AHeroWasTurned(); }; break;
            case CastEffect::BringsAnAlly: landed = [&baseline](IBossSkillComponent&) { return baseline.AnAllyCame(); }; break;
            case CastEffect::PlacesATotem: landed = [](IBossSkillComponent&) { return ATotemStands(); }; break;
        }
        const UnitClassNew bossClass = c.SkillClass == BossClass::Mage     ? UnitClassNew::Mage
                                       : c.SkillClass == BossClass::Archer ? UnitClassNew::Archer
                                                                           : UnitClassNew::Warrior;
        CastFromTheBar(bossClass, POCO::UnitRace::Skeleton, c.SkillClass, c.Template, c.Reach, landed, c.Level, [&baseline] { baseline.Take(); }, c.After, c.Effects);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The playing copy's object of that name: a copy out of its pool is active, the templates are not.
Platform::GameObject* PlayingEffectPart(const char* name) { return Platform::GameObject::Find(name); }

bool EffectPartTriggered(Platform::GameObject* go, const char* trigger) {
    auto* animator = go != nullptr ? go->GetComponent<Platform::Animator>() : nullptr;
    if (animator == nullptr) return false;
    const float hash = static_cast<float>(Platform::Animator::StringToHash(trigger));
    return std::any_of(animator->Journal().begin(), animator->Journal().end(), [hash](const Platform::AnimatorCall& call) {
        return call.Op == Platform::AnimatorCall::Kind::SetTrigger && call.Value == hash;
    });
}

// The pieces of the Mage's wisp and blink as the shipped effects place them, seen in the first level
// as the skills are cast from the bar: the wisp's body is told to play as it shows, rises from 0.5 to
// 1.5 over its timeline's first stage and is told to hover; once the skill stops the wisp (after its
// 5 s), the body sinks through the timeline's last stage, and the wisp is back in its pool after it.
// Each strike is a line that comes down from 10 above the boss to the struck hero with the line's
// texture scrolled along it; its flicker draws between the line's two ends for its 0.1 s and hides
// while the line still shows; the strike's line object, baked with the pooled strike, is stopped by
// its hide 0.25 s after it shows and confirms its end. The blink's sigil is told to spin where the boss
// lands, a moment after its flash begins.
TEST_F(BossStatusSkillsInTheGameTest, TheWispsAndTheBlinksPiecesPlayInTheLevelAsShipped) {
    bool bodyPlays = false, bodyLow = false, bodyRose = false, bodyHovers = false, bodySinks = false;
    bool strikeFromAbove = false, textureScrolls = false, flickerDrawn = false, flickerHidFirst = false, lineObjectStopped = false;
    const auto wispPlays = [&](IBossSkillComponent&) {
        if (Platform::GameObject* body = PlayingEffectPart("MageWispGfx-Body")) {
            bodyPlays = bodyPlays || EffectPartTriggered(body, "Play");
            bodyHovers = bodyHovers || EffectPartTriggered(body, "Hover");
            auto* staged = body->GetComponent<Gameplay::Gfx::CvPositionAnimation>();
            const float y = body->GetTransform().LocalPosition().y;
            if (staged != nullptr && staged->CurrentStage() == 0 && y < 1.0f) bodyLow = true;
            if (staged != nullptr && staged->CurrentStage() == 1 && y >= 1.45f) bodyRose = bodyLow;
            if (staged != nullptr && staged->CurrentStage() == 2 && y < 1.45f) bodySinks = bodyRose;
        }
        if (Platform::GameObject* bolt = PlayingEffectPart("MageWispStrikeGfx-Bolt")) {
            auto* line = bolt->GetComponent<Platform::LineRenderer>();
            auto* uv = bolt->GetComponent<Gameplay::Gfx::CvLineUvAnimation>();
            Platform::Transform* flicker = bolt->GetTransform().Find("MageWispStrikeGfx-Flicker");
            auto* flickerLine = flicker != nullptr ? flicker->GetGameObject()->GetComponent<Platform::LineRenderer>() : nullptr;
            auto* flickerLife = flicker != nullptr ? flicker->GetGameObject()->GetComponent<Gameplay::Gfx::LineGfx>() : nullptr;
            if (line != nullptr && Platform::Mathf::Approximately(line->GetPosition(0).y, 10.0f) && line->startWidth == 0.3f) {
                strikeFromAbove = true;
            }
            textureScrolls = textureScrolls ||
                             (uv != nullptr && uv->Enabled() && uv->Materials().size() == 1 && uv->ScrollingSpeed().x > 0.0f);
            const bool between = flickerLine != nullptr && line != nullptr && flickerLine->GetPosition(0) == line->GetPosition(0) &&
                                 flickerLine->GetPosition(1) == line->GetPosition(1);
            if (between && flickerLife != nullptr && flickerLife->TimeToLive() == 0.1f) {
                flickerDrawn = flickerDrawn || flicker->GetGameObject()->ActiveSelf();
                flickerHidFirst = flickerHidFirst || (flickerDrawn && !flicker->GetGameObject()->ActiveSelf() && line->Enabled());
            }
            // The strike's own object, the bolt's parent (a copy's name is the template's and more): its hide
            // stops it after the bolt has gone, so a copy shows it confirmed when it strikes again.
            auto* lineObject = bolt->GetTransform().Parent()->GetGameObject()->GetComponent<Gameplay::Gfx::GFXLineRenderer>();
            lineObjectStopped = lineObjectStopped || (lineObject != nullptr && !lineObject->Children().empty() && lineObject->Confirmed());
        }
        return bodyPlays && bodyHovers && bodySinks && strikeFromAbove && textureScrolls && flickerHidFirst && lineObjectStopped;
    };
    CastFromTheBar(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage, "BossMageFollowerAttackerLineRender", 6.0f,
                   wispPlays, 0, {}, AfterTheTap::Nothing, {7606, 7607});
    EXPECT_TRUE(bodyPlays) << "the wisp's body was told to play";
    EXPECT_TRUE(bodyRose) << "the body rose from 0.5 to 1.5 through the timeline's first stage";
    EXPECT_TRUE(bodyHovers) << "the body was told to hover once it rose";
    EXPECT_TRUE(bodySinks) << "the skill's stop sent the body through the timeline's last stage";
    EXPECT_TRUE(strikeFromAbove) << "a strike came down from 10 above the boss, 0.3 wide";
    EXPECT_TRUE(textureScrolls) << "the strike's texture scrolled along its line";
    EXPECT_TRUE(flickerDrawn) << "the flicker drew between the strike's ends";
    EXPECT_TRUE(flickerHidFirst) << "the flicker hid after its 0.1 s, while the line still showed";
    EXPECT_TRUE(lineObjectStopped) << "the strike's line object was stopped by its hide and confirmed its end";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);

    const auto sigilSpins = [](IBossSkillComponent&) { return EffectPartTriggered(PlayingEffectPart("MageBlinkGfx-Sigil"), "Spin"); };
    CastFromTheBar(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage, "BossMageMoveBlink", 8.0f, sigilSpins, 0, {},
                   AfterTheTap::WalkAway);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// Animator triggers of that name the part's animator has been given so far.
int EffectPartTriggers(Platform::GameObject* go, const char* trigger) {
    auto* animator = go != nullptr ? go->GetComponent<Platform::Animator>() : nullptr;
    if (animator == nullptr) return 0;
    const float hash = static_cast<float>(Platform::Animator::StringToHash(trigger));
    return static_cast<int>(std::count_if(animator->Journal().begin(), animator->Journal().end(), [hash](const Platform::AnimatorCall& call) {
        return call.Op == Platform::AnimatorCall::Kind::SetTrigger && call.Value == hash;
    }));
}

// Whether the last trigger the part's animator was given is the one of that name.
bool LastTriggerIs(Platform::GameObject* go, const char* trigger) {
    auto* animator = go != nullptr ? go->GetComponent<Platform::Animator>() : nullptr;
    if (animator == nullptr) return false;
    for (auto call = animator->Journal().rbegin(); call != animator->Journal().rend(); ++call) {
        if (call->Op == Platform::AnimatorCall::Kind::SetTrigger) return call->Value == static_cast<float>(Platform::Animator::StringToHash(trigger));
    }
    return false;
}

// The times of the wisp's pieces as the shipped effects give them, read frame by frame in the first
// level as the Mage casts it from the bar. The body (an animated object) is told to play the frame it
// shows; its animation trigger (0.12, that is 12 frames at 30 a second) tells it to hover 0.4 s later,
// as its timeline's first stage (0.4 s) gives way to the looping hover; once the skill stops the wisp,
// the timeline runs its last stage (0.5 s) and the body is hidden at its end. A strike's line runs
// from its top, where its top object stands, to the hero, where its hit stands; its hide stops it
// 0.25 s after it shows, which hides the line and ends its plain objects at once, and the hit's burst
// (0.1 s of sparks that live 0.3 s) ends with its last spark, the strike back in its pool after it.
TEST_F(BossStatusSkillsInTheGameTest, TheWispsBodyAndStrikesKeepTheirShippedTimesFromShowingToTheirEnd) {
    using Gameplay::Gfx::CvAnimatedObject;
    using Gameplay::Gfx::CvAnimationEffect;
    using Gameplay::Gfx::CvEffectInfo;
    using Gameplay::Gfx::CvEffectObject;
    using Gameplay::Gfx::CvEffectShuriken;
    using Gameplay::Gfx::CvLineRenderer;
    using Gameplay::Gfx::CvPositionAnimation;
    using Gameplay::Gfx::GFXHide;
    constexpr float Never = -1.0f;
    Platform::ObjectRef<Platform::GameObject> body, bolt;
    float bodyShown = Never, hovered = Never, hoverStage = Never, lastStage = Never, bodyHidden = Never;
    bool playedAsShown = false, oneHover = true;
    float boltShown = Never, lineHidden = Never, topEnded = Never, hitSparksDied = Never, hitEnded = Never, strikeBack = Never;
    bool endsInPlace = true, topEndedWithTheLine = false, hidden = false;
    const auto wispTimes = [&](IBossSkillComponent&) {
        const float now = Platform::Time::time();
        if (body.Get() == nullptr) {
            Platform::GameObject* found = PlayingEffectPart("MageWispGfx-Body");
            if (found != nullptr && found->GetComponent<CvAnimatedObject>() != nullptr && found->GetComponent<CvAnimationEffect>() != nullptr &&
                found->GetComponent<CvEffectInfo>() != nullptr) {
                body = found;
                bodyShown = now;
                playedAsShown = LastTriggerIs(found, "Play") && EffectPartTriggers(found, "Hover") == 0;
            }
        } else if (bodyHidden == Never) {
            Platform::GameObject* b = body.Get();
            const int hovers = EffectPartTriggers(b, "Hover");
            if (hovers > 0 && hovered == Never) hovered = now;
            oneHover = oneHover && hovers <= 1;
            const int stage = b->GetComponent<CvPositionAnimation>()->CurrentStage();
            if (stage == 1 && hoverStage == Never) hoverStage = now;
            if (stage == 2 && lastStage == Never) lastStage = now;
            if (!b->ActiveInHierarchy()) bodyHidden = now;
        }
        if (bolt.Get() == nullptr) {
            Platform::GameObject* found = PlayingEffectPart("MageWispStrikeGfx-Bolt");
            if (found != nullptr && found->GetComponent<CvLineRenderer>() != nullptr) {
                bolt = found;
                boltShown = now;
                hidden = found->GetTransform().Parent()->GetGameObject()->GetComponent<GFXHide>() != nullptr;
            }
        }
        if (Platform::GameObject* b = bolt.Get(); b != nullptr && strikeBack == Never) {
            Platform::GameObject* strike = b->GetTransform().Parent()->GetGameObject();
            Platform::Transform* top = b->GetTransform().Find("MageWispStrikeGfx-Top");
            Platform::Transform* hit = strike->GetTransform().Find("MageWispStrikeGfx-Hit");
            auto* line = b->GetComponent<CvLineRenderer>()->Line();
            if (line != nullptr && line->Enabled() && top != nullptr && hit != nullptr) {
                // Where the line's ends are drawn, its end objects stand.
                endsInPlace = endsInPlace && (top->Position() - line->GetPosition(0)).magnitude() < 1e-3f &&
                              (hit->Position() - line->GetPosition(1)).magnitude() < 1e-3f;
            }
            if (lineHidden == Never && line != nullptr && !line->Enabled()) lineHidden = now;
            if (topEnded == Never && top != nullptr && !top->GetGameObject()->ActiveSelf() &&
                top->GetGameObject()->GetComponent<CvEffectObject>() != nullptr) {
                topEnded = now;
                topEndedWithTheLine = lineHidden == now;
            }
            auto* hitSparks = hit != nullptr ? hit->GetGameObject()->GetComponent<Platform::ParticleSystem>() : nullptr;
            if (hitSparksDied == Never && hitSparks != nullptr && hit->GetGameObject()->ActiveSelf() && !hitSparks->IsAlive()) hitSparksDied = now;
            if (hitEnded == Never && hit != nullptr && !hit->GetGameObject()->ActiveSelf() &&
                hit->GetGameObject()->GetComponent<CvEffectShuriken>() != nullptr) {
                hitEnded = now;
                if (hitSparksDied == Never) hitSparksDied = now;
            }
            if (!strike->ActiveInHierarchy()) strikeBack = now;
        }
        return bodyHidden != Never && strikeBack != Never;
    };
    CastFromTheBar(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage, "BossMageFollowerAttackerLineRender", 6.0f,
                   wispTimes, 0, {}, AfterTheTap::Nothing, {7606, 7607});
    const float frame = Dt + 1e-4f;
    ASSERT_NE(bodyShown, Never) << "the wisp's body showed";
    EXPECT_TRUE(playedAsShown) << "the body was last told to play the frame it showed, and never yet to hover";
    ASSERT_NE(hovered, Never) << "the body was told to hover";
    EXPECT_NEAR(hovered - bodyShown, 0.4f, frame) << "the trigger's 12 frames after the body showed";
    EXPECT_TRUE(oneHover) << "once per showing";
    ASSERT_NE(hoverStage, Never);
    EXPECT_NEAR(hoverStage - bodyShown, 0.4f, frame) << "the timeline's first stage lasts 0.4 s";
    ASSERT_NE(lastStage, Never) << "the skill's stop ran the timeline's last stage";
    ASSERT_NE(bodyHidden, Never);
    EXPECT_NEAR(bodyHidden - lastStage, 0.5f, frame) << "the body is hidden as its last stage of 0.5 s ends";
    ASSERT_NE(boltShown, Never) << "the wisp struck";
    EXPECT_TRUE(endsInPlace) << "the top and the hit stand at the line's two ends";
    EXPECT_TRUE(hidden) << "the strike carries its hide";
    ASSERT_NE(lineHidden, Never);
    EXPECT_NEAR(lineHidden - boltShown, 0.25f, frame) << "the hide stops the strike 0.25 s after it shows";
    EXPECT_TRUE(topEndedWithTheLine) << "the strike's plain top ends the frame its line hides";
    ASSERT_NE(hitEnded, Never);
    EXPECT_NEAR(hitSparksDied - boltShown, 0.4f, frame) << "the hit's last spark lives until 0.4 s";
    // The stop's fade gives the hit its look a spark's life (0.3 s) on, by which its sparks are gone.
    EXPECT_NEAR(hitEnded - lineHidden, 0.3f, frame) << "the hit ends at its look after the fade, its last spark gone";
    ASSERT_NE(strikeBack, Never);
    EXPECT_LE(strikeBack - hitEnded, frame) << "the strike goes back to its pool once its hit has ended";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The Mage's area blast as the shipped effect places it, cast from the bar in the first level: the
// blast carries its two particle aids, which change nothing of it at run time, and plays as its burst
// gives it: 0.3 s of sparks that live 0.5 s, the burst ending at its first look (every 0.1 s from
// 0.5 s on) after its last spark dies at 0.8 s, and the blast back in its pool with it.
TEST_F(BossStatusSkillsInTheGameTest, TheMagesAreaBlastCarriesItsParticleAidsAndEndsWithItsLastSpark) {
    using Gameplay::Gfx::ParticleHelper;
    using Gameplay::Gfx::ParticlePlaygroundSetuper;
    constexpr float Never = -1.0f;
    Platform::ObjectRef<Platform::GameObject> blast;
    float shown = Never, sparksDied = Never, burstEnded = Never, back = Never;
    bool aided = false;
    const auto blastEnds = [&](IBossSkillComponent&) {
        const float now = Platform::Time::time();
        if (blast.Get() == nullptr) {
            // The playing copy's burst; the copy is its parent (a copy's name is the template's and more).
            Platform::GameObject* playing = PlayingEffectPart("GFX-Mage-Any-AreaBlast-Burst");
            if (playing == nullptr) return false;
            blast = playing->GetTransform().Parent()->GetGameObject();
            shown = now;
            aided = blast->GetComponent<ParticleHelper>() != nullptr && blast->GetComponent<ParticlePlaygroundSetuper>() != nullptr;
        }
        Platform::Transform* burst = blast->GetTransform().Find("GFX-Mage-Any-AreaBlast-Burst");
        auto* sparks = burst != nullptr ? burst->GetGameObject()->GetComponent<Platform::ParticleSystem>() : nullptr;
        if (sparksDied == Never && sparks != nullptr && burst->GetGameObject()->ActiveSelf() && !sparks->IsAlive()) sparksDied = now;
        if (burstEnded == Never && burst != nullptr && !burst->GetGameObject()->ActiveSelf()) {
            burstEnded = now;
            // A look in the very frame its last spark died ends it then.
            if (sparksDied == Never) sparksDied = now;
        }
        if (back == Never && !blast->ActiveSelf()) back = now;
        return back != Never;
    };
    CastFromTheBar(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage, "BossMageAreaDamage", 8.0f, blastEnds, 0, {},
                   AfterTheTap::Nothing, {7009});
    ASSERT_NE(shown, Never) << "the cast played its blast";
    EXPECT_TRUE(aided) << "the blast carries its particle aids";
    EXPECT_NEAR(sparksDied - shown, 0.8f, Dt + 1e-4f) << "its last spark dies 0.8 s after it began";
    ASSERT_NE(burstEnded, Never);
    EXPECT_GE(burstEnded, sparksDied) << "the burst shows until its last spark dies";
    EXPECT_LE(burstEnded - sparksDied, 0.1f + Dt + 1e-4f) << "the burst ends at its first look after its last spark";
    ASSERT_NE(back, Never);
    EXPECT_LE(back - burstEnded, Dt + 1e-4f) << "the blast goes back to its pool as its burst ends";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The level's pool of the shipped effect of the unique id, or null when the level pooled none.
Gameplay::Pool::CVPool<Gameplay::Gfx::PoolableGFXHandler>* EffectPool(int id) {
    auto* pools = Gameplay::Pool::Scene::ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    return pools != nullptr ? pools->Item(id, nullptr) : nullptr;
}

int EffectsOut(int id) {
    auto* pool = EffectPool(id);
    return pool != nullptr ? pool->InstantiatedCount() - pool->FreeCount() : 0;
}

// Each Warrior skill of the shipped tree, cast from the bar with the auto-fight off in the campaign's
// first level, plays the effects its content names (the cast's from the class's effects, the others
// from the skill templates' list), each pooled with the level, and every one of them, a loop the
// skill stops included, is back in its pool within a few seconds of the cast.
TEST_F(BossStatusSkillsInTheGameTest, EachWarriorSkillCastFromTheBarPlaysItsEffectsAndEachGoesBackToItsPool) {
    struct Case {
        const char* Template;
        float Reach;
        std::vector<int> Played;   // seen out of their pools after the tap
        std::vector<int> Pooled;   // pooled with the level besides, played when enough heroes stand near
    } cases[] = {
        {"BossMeleeLineDamage", 6.0f, {5601}, {}},
        {"BossMeleeDamageAround", 2.5f, {5701}, {}},
        {"BossMeleeLineRange", 12.0f, {6001}, {}},
        {"BossMeleeMoveLine", 10.0f, {5901}, {}},
        {"BossMeleeBlinkAttack", 12.0f, {6301, 6302}, {}},
        {"BossMeleeMoveDamageInterval", 3.0f, {3801}, {}},
        {"BossMeleeBlinkMultipleAttack", 10.0f, {6201, 6202}, {6203, 6204}},
        {"BossMeleeMultipleLineDamageSlow", 5.0f, {5801}, {}},
        {"BossMeleePullNearbyEnemies", 8.0f, {6701}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template);
        std::vector<int> seen;
        const auto played = [&c, &seen](IBossSkillComponent&) {
            for (int id : c.Played) {
                if (EffectsOut(id) > 0 && std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
            }
            return seen.size() == c.Played.size();
        };
        CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, c.Template, c.Reach, played, 0);
        std::vector<int> all = c.Played;
        all.insert(all.end(), c.Pooled.begin(), c.Pooled.end());
        for (int id : all) EXPECT_NE(EffectPool(id), nullptr) << "effect " << id << " is pooled with the level";
        // The spin runs 3 s and the charge until it has gone its length; their loops fade once stopped.
        const auto allBack = [&all] {
            return std::all_of(all.begin(), all.end(), [](int id) { return EffectsOut(id) == 0; });
        };
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(8.0f / Dt) && !allBack(); ++frame) Step(1, Dt);
        for (int id : all) EXPECT_EQ(EffectsOut(id), 0) << "effect " << id << " is back in its pool";
        EXPECT_FALSE(Platform::LogSink::Contains("effect pool")) << TheLevelsErrors();
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The staged and scrolling pieces of three Warrior effects as the shipped content places them, seen
// in the first level as the skills are cast from the bar: the rush's two trails take their tiling
// (3 by 1) and scroll their texture along the trail (by the offset their repeating 0-to-1 curve
// gives); the line slash's arc turns about its own upright axis from where it stands as authored
// (-60 degrees, read back as 300) to its stage's 60, angle by angle without wrapping, so backwards
// through 180, and nothing else of it turns; the blink's ground mark shrinks on the floor to 0.3 of
// its width and depth, its height kept.
TEST_F(BossStatusSkillsInTheGameTest, TheRushsTrailsScrollTheSlashsArcTurnsToItsTargetAndTheBlinksMarkShrinksAsShipped) {
    using Gameplay::Gfx::CvRotationAnimation;
    using Gameplay::Gfx::CvScaleAnimation;
    using Gameplay::Gfx::CvTrailUvAnimation;
    std::map<std::string, std::vector<float>> offsets;
    bool tiled = true, offsetsInTheCurve = true;
    const auto trailsScroll = [&](IBossSkillComponent&) {
        for (const char* name : {"GFX-Warrior-Any-Rush-TrailLeft", "GFX-Warrior-Any-Rush-TrailRight"}) {
            Platform::GameObject* trail = PlayingEffectPart(name);
            auto* uv = trail != nullptr ? trail->GetComponent<CvTrailUvAnimation>() : nullptr;
            if (uv == nullptr || !uv->Enabled() || uv->Materials().size() != 1) continue;
            const auto& material = uv->Materials().front();
            if (!(material->GetTextureScale("_MainTex") == Platform::Vector2(3.0f, 1.0f))) tiled = false;
            const Platform::Vector2 offset = material->GetTextureOffset("_MainTex");
            if (offset.x < 0.0f || offset.x > 1.0f || offset.y != 0.0f) offsetsInTheCurve = false;
            auto& seen = offsets[name];
            if (std::find(seen.begin(), seen.end(), offset.x) == seen.end()) seen.push_back(offset.x);
        }
        return offsets.size() == 2 && offsets.begin()->second.size() >= 3 && offsets.rbegin()->second.size() >= 3;
    };
    CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, "BossMeleeMoveLine", 10.0f, trailsScroll,
                   0);
    EXPECT_EQ(offsets.size(), 2u) << "both trails played";
    for (const auto& [name, seen] : offsets) EXPECT_GE(seen.size(), 3u) << name << " scrolled its texture";
    EXPECT_TRUE(tiled) << "the trails' texture is tiled 3 by 1";
    EXPECT_TRUE(offsetsInTheCurve) << "the offset is the curve's value along the trail";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);

    // The arc's upright angle as read each frame of its first play, until a new play or the pool's
    // clearing puts it back to 300; its last frame comes just short of the stage's end.
    std::vector<float> angles;
    bool onlyUpright = true, played = false;
    const auto arcTurns = [&](IBossSkillComponent&) {
        Platform::GameObject* arc = PlayingEffectPart("GFX-Warrior-Any-LineSlash-Arc");
        if (played || arc == nullptr || arc->GetComponent<CvRotationAnimation>() == nullptr) return played;
        const Vector3 at = arc->GetTransform().LocalEulerAngles();
        if (!angles.empty() && at.y > angles.back()) return played = true;
        if (std::abs(at.x) > 0.01f || std::abs(at.z) > 0.01f) onlyUpright = false;
        if (angles.empty() || angles.back() != at.y) angles.push_back(at.y);
        return false;
    };
    CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, "BossMeleeLineDamage", 6.0f, arcTurns, 0);
    ASSERT_GE(angles.size(), 3u) << "the arc turned over several frames";
    EXPECT_NEAR(angles.front(), 300.0f, 1.0f) << "the arc starts where it is authored";
    EXPECT_GE(angles.back(), 60.0f) << "the arc goes no further than its stage's target";
    EXPECT_LE(angles.back(), 70.0f) << "the arc comes to its stage's target";
    for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i], angles[i - 1]) << "the arc turns one way, back through 180";
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [](float y) { return y > 150.0f && y < 210.0f; })) << "the arc passes 180";
    EXPECT_TRUE(onlyUpright) << "only the upright axis turns";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);

    std::vector<float> widths;
    bool flat = true, shrunk = false;
    const auto markShrinks = [&](IBossSkillComponent&) {
        Platform::GameObject* ring = PlayingEffectPart("GFX-Warrior-Any-BlinkMark-Ring");
        if (shrunk || ring == nullptr || ring->GetComponent<CvScaleAnimation>() == nullptr) return shrunk;
        const Vector3 scale = ring->GetTransform().LocalScale();
        if (!widths.empty() && scale.x > widths.back()) return shrunk = true;
        if (scale.x != scale.z || scale.y != 1.0f) flat = false;
        if (widths.empty() || widths.back() != scale.x) widths.push_back(scale.x);
        return false;
    };
    CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, "BossMeleeBlinkAttack", 12.0f, markShrinks,
                   0);
    ASSERT_GE(widths.size(), 3u) << "the mark shrank over several frames";
    EXPECT_NEAR(widths.front(), 1.0f, 0.05f) << "the mark starts at its authored size";
    EXPECT_GE(widths.back(), 0.3f) << "the mark shrinks no further than 0.3 of its start";
    EXPECT_LE(widths.back(), 0.4f) << "the mark comes to 0.3 of its start";
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_LT(widths[i], widths[i - 1]);
    EXPECT_TRUE(flat) << "width and depth shrink together, the height stays";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The normals the part's own recalculator gives its ground mesh: each of them faces up, off the floor.
bool GroundFacesUp(Platform::GameObject* part) {
    auto* normals = part->GetComponent<Gameplay::Gfx::MeshNormalRecalculator>();
    auto* filter = part->GetComponent<Platform::MeshFilter>();
    if (normals == nullptr || filter == nullptr || !filter->sharedMesh) return false;
    normals->RecalculateNormals();
    const auto& all = filter->sharedMesh->Normals();
    return !all.empty() && std::all_of(all.begin(), all.end(), [](const Vector3& n) { return (n - Vector3(0, 1, 0)).magnitude() < 1e-4f; });
}

// The ground pieces of three Warrior skills as the shipped effects place them, seen in the first
// level as the skills are cast from the bar. The ground slam's and the shockwave's rings keep their
// texture's tiling of 1 by 1 and move its offset along the texture's height by their curve, up to half
// a texture over the slam's 0.5 s and 0.8 of one over the shockwave's 0.4 s, on the very material the
// ring draws with; the pull's vortex tiles its texture 2 by 2 and scrolls it down by 1.5 a second,
// each frame by its share. Each ground mesh's recalculated normals face up.
TEST_F(BossStatusSkillsInTheGameTest, TheWarriorsGroundRingsAndVortexScrollTheirTexturesAsShipped) {
    using Gameplay::Gfx::CvUvAnimation;
    using Gameplay::Gfx::SimpleUVAnimator;
    const struct {
        const char* Template;
        float Reach;
        const char* Ring;
        float Height;  // of the texture the offset moves by the ring's end
    } rings[] = {
        {"BossMeleeDamageAround", 2.5f, "GFX-Warrior-Any-GroundSlam-Ring", 0.5f},
        {"BossMeleeLineRange", 12.0f, "GFX-Warrior-Any-Shockwave-Ring", 0.8f},
    };
    for (const auto& row : rings) {
        SCOPED_TRACE(row.Ring);
        Platform::ObjectRef<Platform::GameObject> ring;
        std::vector<float> heights;
        bool tiled = true, onlyHeight = true, drawnWith = true, facesUp = false, ended = false;
        const auto ringScrolls = [&](IBossSkillComponent&) {
            if (ring.Get() == nullptr) ring = PlayingEffectPart(row.Ring);
            Platform::GameObject* part = ring.Get();
            if (ended || part == nullptr) return ended;
            if (!part->ActiveInHierarchy()) return ended = true;
            auto* uv = part->GetComponent<CvUvAnimation>();
            auto* renderer = part->GetComponent<Platform::Renderer>();
            if (uv == nullptr || renderer == nullptr || uv->Materials().size() != 1) return false;
            const auto& material = uv->Materials().front();
            drawnWith = drawnWith && renderer->Materials().front() == material;
            tiled = tiled && material->GetTextureScale("_MainTex") == Platform::Vector2(1.0f, 1.0f);
            const Platform::Vector2 offset = material->GetTextureOffset("_MainTex");
            onlyHeight = onlyHeight && offset.x == 0.0f;
            if (heights.empty()) facesUp = GroundFacesUp(part);
            heights.push_back(offset.y);
            return false;
        };
        CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, row.Template, row.Reach, ringScrolls, 0);
        ASSERT_TRUE(ended) << "the ring played and ended";
        // The first frame shows the random start the curve then replaces.
        ASSERT_GE(heights.size(), 4u) << "the ring played over several frames";
        for (std::size_t i = 2; i < heights.size(); ++i) EXPECT_GE(heights[i], heights[i - 1]) << "the offset only moves on, frame " << i;
        EXPECT_GT(heights.back(), heights[1]) << "the offset moved";
        EXPECT_GE(heights[1], 0.0f);
        EXPECT_LE(heights.back(), row.Height + 1e-4f) << "the offset moves no further than the curve's end";
        EXPECT_GE(heights.back(), row.Height * 0.8f) << "the offset comes near the curve's end by the ring's last frame";
        EXPECT_TRUE(tiled) << "the texture is tiled 1 by 1";
        EXPECT_TRUE(onlyHeight) << "the offset moves along the texture's height only";
        EXPECT_TRUE(drawnWith) << "the offset is on the material the ring draws with";
        EXPECT_TRUE(facesUp) << "the ring's normals face up";
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }

    Platform::ObjectRef<Platform::GameObject> vortex;
    std::vector<Platform::Vector2> offsets;
    bool tiled = true, facesUp = false;
    const auto vortexScrolls = [&](IBossSkillComponent&) {
        if (vortex.Get() == nullptr) vortex = PlayingEffectPart("GFX-Warrior-Any-PullVortex-Vortex");
        Platform::GameObject* part = vortex.Get();
        if (part == nullptr || !part->ActiveInHierarchy() || part->GetComponent<SimpleUVAnimator>() == nullptr) return offsets.size() >= 10;
        auto* renderer = part->GetComponent<Platform::Renderer>();
        if (renderer == nullptr || renderer->Materials().empty()) return false;
        const auto& material = renderer->Materials().front();
        tiled = tiled && material->GetTextureScale("_MainTex") == Platform::Vector2(2.0f, 2.0f);
        if (offsets.empty()) facesUp = GroundFacesUp(part);
        offsets.push_back(material->GetTextureOffset("_MainTex"));
        return offsets.size() >= 10;
    };
    CastFromTheBar(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior, "BossMeleePullNearbyEnemies", 8.0f,
                   vortexScrolls, 0);
    ASSERT_GE(offsets.size(), 10u) << "the vortex played over several frames";
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_EQ(offsets[i].x, 0.0f);
        EXPECT_NEAR(offsets[i].y - offsets[i - 1].y, -1.5f * Dt, 1e-4f) << "the vortex scrolls down by 1.5 a second, frame " << i;
    }
    EXPECT_TRUE(tiled) << "the vortex's texture is tiled 2 by 2";
    EXPECT_TRUE(facesUp) << "the vortex's normals face up";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The Arena (4101, the swamp's eleventh level) lends every class the shared carry and throw: the boss
// its shipped template makes carries with the catalogue's 960 and throws with its 963. The carry's
// button, tapped with a hero in the level, walks the boss up to the nearest and lifts it; the throw's,
// tapped while it is held, waits for its aim, and the finger's tap on the floor sends the hero flying
// there, where it lands with its flags back.
TEST_F(BossStatusSkillsInTheGameTest, TheArenaLendsTheCarryAndTheThrowAndTheBossThrowsTheHeroItLiftsWhereTheFingerAims) {
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
    Platform::Random::Engine().SetSeed(DrawSeed);
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    Platform::LogSink::Clear();
    ShippedFirstLevelFixture::StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    ASSERT_EQ(Swamp.Levels[10].Id, 4101);
    Level::LevelManager::CurrentLevel = &Swamp.Levels[10];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* boss = BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CarrierComponent.CarrySkillId, 960) << "the shipped boss template names the carry";
    EXPECT_EQ(boss->CarrierComponent.ThrowSkillId, 963) << "the shipped boss template names the throw";
    const auto* skills = BossSkillBarHandler::Skills();
    ASSERT_NE(skills, nullptr);
    const BossSkillInstance* carry = nullptr;
    const BossSkillInstance* toss = nullptr;
    for (int i = 0; i < skills->Count; ++i) {
        const auto* definition = (*skills)[i].Definition;
        if (definition != nullptr && definition->ActiveSkillId == 960) carry = &(*skills)[i];
        if (definition != nullptr && definition->ActiveSkillId == 963) toss = &(*skills)[i];
    }
    ASSERT_NE(carry, nullptr) << "the lent carry has its button";
    ASSERT_NE(toss, nullptr) << "the lent throw has its button";
    const auto tap = [this](const BossSkillInstance& button) {
        auto* item = button.UI.Get();
        if (item == nullptr || button.Component == nullptr || button.Component->CurrentCooldown() > 0.0f) return false;
        const bool reached = Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached;
        Step(1, Dt);
        return reached;
    };

    // The carry: its button, then the boss's walk up to the nearest hero.
    Gameplay::Unit::IEntity* lifted = nullptr;
    Vector3 hero;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(30.0f / Dt) && lifted == nullptr && !Game::LevelPlayReport::Current().Ended; ++frame) {
        Step(1, Dt);
        if (frame % 30 == 0 && NearestHero(hero) && boss->SkillCasterComponent.CurrentSkill != carry->Component) tap(*carry);
        lifted = Gameplay::Unit::CarrierUtil::CarriedEntity(boss->CarrierComponent);
    }
    ASSERT_NE(lifted, nullptr) << "the boss lifted a hero" << TheLevelsErrors();
    EXPECT_EQ(lifted->Flags(), 0u) << "a carried hero takes nothing";
    // While it carries, only the throw is cast: the carry's button again changes nothing.
    tap(*carry);
    EXPECT_EQ(Gameplay::Unit::CarrierUtil::CarriedEntity(boss->CarrierComponent), lifted);
    EXPECT_NE(boss->SkillCasterComponent.CurrentSkill, carry->Component);

    // The throw: its button, then the finger's aim on the floor four steps ahead of the boss.
    ASSERT_TRUE(tap(*toss));
    const Vector3 aim = boss->GetTransform()->Position() + Vector3(4.0f, 0.0f, 0.0f);
    TapFloor(aim);
    auto* thrown = dynamic_cast<Gameplay::Unit::Entity*>(lifted);
    ASSERT_NE(thrown, nullptr);
    const Platform::ObjectRef<Gameplay::Unit::Entity> hold(thrown);
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(5.0f / Dt) && Gameplay::Unit::CarrierUtil::IsCarrying(boss->CarrierComponent); ++frame) Step(1, Dt);
    EXPECT_FALSE(Gameplay::Unit::CarrierUtil::IsCarrying(boss->CarrierComponent)) << "the throw let the hero go";
    // A landed hero walks on at once, as far as its fight takes it: the flight is read frame by frame, by
    // how near the aim it came down.
    auto* world = hold->GetEntityComponent<Gameplay::Unit::Components::WorldEntityComponent>(Gameplay::Unit::EntityComponentIds::WorldEntityComponent);
    ASSERT_NE(world, nullptr);
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(2.0f / Dt) && hold.Get() != nullptr; ++frame) {
        Step(1, Dt);
        if (hold.Get() == nullptr) break;
        Vector3 at = world->Transform->Position();
        at.y = aim.y;
        nearest = std::min(nearest, (at - aim).magnitude());
    }
    ASSERT_NE(hold.Get(), nullptr);
    EXPECT_TRUE(hold->HasFlag(Gameplay::Unit::EntityContraint::CanBeCarried)) << "the landed hero has its flags back";
    EXPECT_LT(nearest, 1.5f) << "the hero came down where the finger aimed";
}

// What each shipped unit template, as its file ships, lets happen to it: the heroes take every status the boss's skills
// give and their healers' heals; the boss's minions take their allies' help; the outpost's boss and the
// towers stand (no knockback, pull or fear); the evil boss keeps its own stun, no other; the player's
// boss answers a taunt.
// The constraint flags of every unit component a template's objects carry, in document order.
void FlagsOf(const nlohmann::json& node, std::vector<std::uint32_t>& flags) {
    if (node.is_object()) {
        if (node.contains("fields") && node["fields"].is_object() && node["fields"].contains("Flags")) {
            flags.push_back(node["fields"]["Flags"].get<std::uint32_t>());
        }
        for (const auto& [key, value] : node.items()) FlagsOf(value, flags);
    } else if (node.is_array()) {
        for (const auto& value : node) FlagsOf(value, flags);
    }
}

class BossStatusTemplatesTest : public TestSupport::GameFixture {};

TEST_F(BossStatusTemplatesTest, EachShippedUnitTemplateTakesTheStatusesItsRoleMeans) {
    using Gameplay::Unit::EntityContraint;
    constexpr std::uint32_t Stun = EntityContraint::CanBeStunned, Slow = EntityContraint::CanBeSlowed,
                            Knockback = EntityContraint::CanTakeKnockback, Pull = EntityContraint::CanBePulled,
                            Fear = EntityContraint::CanBeFeared, Root = EntityContraint::CanBeRooted, Taunt = EntityContraint::CanBeTaunted,
                            Heal = EntityContraint::CanBeHealed, Carry = EntityContraint::CanBeCarried, Convert = EntityContraint::CanBeConverted,
                            Damage = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                                     EntityContraint::CanTakeSkillDamage;
    constexpr std::uint32_t Hero = Damage | Stun | Slow | Knockback | Pull | Fear | Root | Taunt | Heal | Carry | Convert |
                                   EntityContraint::CanBeLifeStealed | EntityContraint::CanBeInfestated;
    const struct {
        const char* Folder;
        const char* Name;
        std::uint32_t Takes;
        std::uint32_t Refuses;
    } rows[] = {
        {"levels/swamp/units", "Hero", Hero, EntityContraint::CanTriggerSpawnPoint},
        {"levels/swamp/units", "Champion", Hero, EntityContraint::CanTriggerSpawnPoint},
        {"levels/tutorial/units", "Hero", Hero, EntityContraint::CanTriggerSpawnPoint},
        {"levels/tutorial/units", "Slayer", Hero, EntityContraint::CanTriggerSpawnPoint},
        {"levels/guildraid/units", "Hero", Hero, EntityContraint::CanTriggerSpawnPoint},
        {"boss/templates", "SkeletonMinion", Damage | Heal | EntityContraint::CanBeShielded | EntityContraint::CanBeProtected | Stun | Slow, Convert | Carry},
        {"boss/templates", "DragonMinion", Damage | Heal | EntityContraint::CanBeShielded | EntityContraint::CanBeProtected | Stun | Slow, Convert | Carry},
        {"boss/templates", "SquidMinion", Damage | Heal | EntityContraint::CanBeShielded | EntityContraint::CanBeProtected | Stun | Slow, Convert | Carry},
        {"boss/templates", "SummonedMinion", Damage | Heal | EntityContraint::CanBeShielded | EntityContraint::CanBeProtected | Stun | Slow, Convert | Carry},
        {"levels/swamp/units", "OutpostTowerBoss", Damage | Stun | Slow | Root, Knockback | Pull | Fear | Carry | Convert},
        {"levels/swamp/units", "Tower", EntityContraint::CanTakeDamage | EntityContraint::CanDie, Knockback | Pull | Fear | Carry | Convert},
        {"levels/swamp/units", "EvilBoss", Damage | Slow, Stun | Knockback | Pull | Fear | Root | Taunt | Carry | Convert},
        // The player's boss: the heroes' stuns, slows, roots and taunts hold it, it is never thrown about.
        {"boss/templates", "Boss", Damage | Heal | Stun | Slow | Root | Taunt, Knockback | Pull | Fear | Carry | Convert},
    };
    Platform::AssetLoader::ResetContentRoot();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Folder) + "/" + row.Name);
        std::ifstream file(Platform::AssetLoader::ContentRoot() / row.Folder / (std::string(row.Name) + ".json"));
        ASSERT_TRUE(file.good());
        const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(document.is_discarded());
        std::vector<std::uint32_t> flags;
        FlagsOf(document, flags);
        ASSERT_EQ(flags.size(), 1u) << "one unit in the template";
        EXPECT_EQ(flags[0] & row.Takes, row.Takes);
        EXPECT_EQ(flags[0] & row.Refuses, 0u);
    }
}

}  // namespace

// The boss's skills that slow or pull, cast from the level's skill bar as a player casts them, land on
// the heroes the shipped first level sends: the heroes' templates let them be slowed and pulled, so the
// Warrior's combo (by its final hit, at its clip's end-apply) and the Archer's slowing shot leave a
// hero slowed, and the Warrior's pull and the Mage's pulling area catch one and drag it in. With the heroes' former flags (damage and death only)
// none of them lands.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touchscreen.h"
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
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/IBossSkillComponent.h"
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

class BossStatusSkillsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    // The player's one boss as the server stores it, the given skill equipped on its bar.
    void StoredBoss(POCO::UnitClassNew unitClass, POCO::UnitRace race, const Units::ActiveSkillInfo& skill) {
        ShippedFirstLevelFixture::StoredBoss(unitClass, race);
        Handler->Player->Bosses.front()->EquippedActiveSkills = {&skill};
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
    } cases[] = {
        {"the Warrior's combo slows", POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon, Units::BossClass::Warrior,
         "BossMeleeMultipleLineDamageSlow", 5.0f, &AHeroIsSlowed, 0},
        {"the Warrior's pull pulls", POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior,
         "BossMeleePullNearbyEnemies", 8.0f, &TheBossPullsAHero, 0},
        {"the Warrior's pull slows", POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton, Units::BossClass::Warrior,
         "BossMeleePullNearbyEnemies", 8.0f, &AHeroIsSlowed, 0},
        {"the Archer's slowing shot slows", POCO::UnitClassNew::Archer, POCO::UnitRace::Squid, Units::BossClass::Archer,
         "BossRangedLineSlowAttack", 14.0f, &AHeroIsSlowed, 0},
        {"the Mage's pulling area pulls", POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, Units::BossClass::Mage,
         "BossMageAoEContinuousStunAttack", 8.0f, &TheAreaPullsAHero, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The catalogue gives a player none of these skills yet: the record names the shipped template
        // as a catalogue entry does, under an id of no catalogue skill.
        Units::ActiveSkillInfo skill;
        skill.Id = 990;
        skill.Class = c.SkillClass;
        skill.Path = c.Template;
        skill.SpriteName = "Icon";
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        StoredBoss(c.Class, c.Race, skill);
        Level::LevelManager::CurrentLevel = &Swamp.Levels[static_cast<std::size_t>(c.Level)];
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
        ASSERT_NE(button, nullptr) << "the equipped skill has its button";
        ASSERT_NE(button->Component, nullptr);

        bool tapped = false;
        bool landed = false;
        for (int frame = 0; frame < static_cast<int>(90.0f / Dt) && !landed && !Game::LevelPlayReport::Current().Ended; ++frame) {
            Step(1, Dt);
            landed = tapped && c.Landed(*button->Component);
            auto* item = button->UI.Get();
            const float distance = NearestHeroDistance();
            if (landed || item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
            if (button->Component->CurrentCooldown() > 0.0f || distance < 0.0f || distance > c.Reach * 0.8f) continue;
            if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
            tapped = true;
            Step(1, Dt);
            Vector3 hero;
            const bool aimed = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
            if (aimed && NearestHero(hero)) TapFloor(hero);
            landed = c.Landed(*button->Component);
        }
        EXPECT_TRUE(tapped) << "a hero came within the skill's reach and its button was tapped";
        EXPECT_TRUE(landed);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// What each shipped unit template, as its file ships, lets happen to it: the heroes take every status the boss's skills
// give and their healers' heals; the boss's minions take their allies' help; the outpost's boss and the
// towers stand (no knockback, pull or fear); the evil boss keeps its own stun, no other.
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
        {"levels/swamp/units", "OutpostTowerBoss", Damage | Stun | Slow | Root, Knockback | Pull | Fear | Carry | Convert},
        {"levels/swamp/units", "Tower", EntityContraint::CanTakeDamage | EntityContraint::CanDie, Knockback | Pull | Fear | Carry | Convert},
        {"levels/swamp/units", "EvilBoss", Damage | Slow, Stun | Knockback | Pull | Fear | Root | Taunt | Carry | Convert},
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

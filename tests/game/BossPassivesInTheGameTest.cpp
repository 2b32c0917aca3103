// The passive skills the shipped content gives a boss, as the game builds them for a level: every
// record that is not constant becomes one object of the kind its trigger and action name.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "level/presentation/PoolableGFXHandlerInstantiator.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "platform/log/LogSink.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/ui/TouchDriver.h"
#include "support/ShippedFirstLevelFixture.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/AttributeInstance.h"
#include "units/core/effects/DoTInstance.h"
#include "units/core/effects/HoTInstance.h"
#include "units/core/effects/RootEffectInstance.h"
#include "units/core/effects/SlowEffectInstance.h"
#include "units/core/effects/StunEffectInstance.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/boss/controllers/BossSetup.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "game/LevelPlayReport.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/passives/ActiveSkillTriggerComponent.h"
#include "units/core/passives/AttributeEffectPassiveSkill.h"
#include "units/core/passives/DoTPassiveSkill.h"
#include "units/core/passives/EnemiesInAreaPassiveSkill.h"
#include "units/core/passives/HoTPassiveSkill.h"
#include "units/core/passives/IncreaseAttributePassiveSkill.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkill.h"
#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"
#include "units/core/passives/PassiveSkillInfo.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"
#include "units/core/passives/RestoreHealthPassiveSkill.h"
#include "units/core/passives/RootPassiveSkill.h"
#include "units/core/passives/SlowPassiveSkill.h"
#include "units/core/passives/StunPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkill.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
namespace Passives = Gameplay::Unit::Passives;
using Passives::PassiveSkillKind;
using Gameplay::Unit::Skills::IPassiveSkill;

template <class T>
bool Is(IPassiveSkill* skill) {
    return dynamic_cast<T*>(skill) != nullptr;
}

const std::map<PassiveSkillKind, std::function<bool(IPassiveSkill*)>>& KindChecks() {
    static const std::map<PassiveSkillKind, std::function<bool(IPassiveSkill*)>> checks = {
        {PassiveSkillKind::IncreaseAttribute, Is<Passives::IncreaseAttributePassiveSkill>},
        {PassiveSkillKind::AttributeEffect, Is<Passives::AttributeEffectPassiveSkill>},
        {PassiveSkillKind::RestoreHealth, Is<Passives::RestoreHealthPassiveSkill>},
        {PassiveSkillKind::SubtractCooldown, Is<Passives::SubtractCooldownPassiveSkill>},
        {PassiveSkillKind::HoT, Is<Passives::HoTPassiveSkill>},
        {PassiveSkillKind::DoT, Is<Passives::DoTPassiveSkill>},
        {PassiveSkillKind::Slow, Is<Passives::SlowPassiveSkill>},
        {PassiveSkillKind::Root, Is<Passives::RootPassiveSkill>},
        {PassiveSkillKind::Stun, Is<Passives::StunPassiveSkill>},
        {PassiveSkillKind::ActiveSkillTrigger, Is<Passives::ActiveSkillTriggerComponent>},
        {PassiveSkillKind::IncreaseEnemyAttribute, Is<Passives::IncreaseEnemyAttributePassiveSkill>},
        {PassiveSkillKind::MultipleAttributeEffects, Is<Passives::MultipleAttributeEffectsPassiveSkill>},
        {PassiveSkillKind::RemoveAttributeEffects, Is<Passives::RemoveAttributeEffectsPassiveSkill>},
        {PassiveSkillKind::EnemiesInArea, Is<Passives::EnemiesInAreaPassiveSkill>},
    };
    return checks;
}

class BossPassivesInTheGameTest : public TestSupport::SwampLevelFixture {
protected:
    // Learns every passive the shipped content gives the boss's class at level 1, enters the first
    // level and checks that the boss carries one object per passive that is not constant, each of
    // the kind its trigger and action name.
    void CarriesThePassivesOf(Units::BossClass bossClass) {
        const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
        ASSERT_NE(skills, nullptr);
        std::vector<int> ids;
        std::vector<int> levels;
        std::vector<PassiveSkillKind> expected;
        for (const auto& info : skills->PassiveSkillInfos) {
            if (info.Class != bossClass) continue;
            ids.push_back(info.Id);
            levels.push_back(1);
            Passives::PassiveSkillInfo record;
            record.Trigger = static_cast<Passives::PassiveSkillTrigger>(info.Trigger);
            record.Action = static_cast<Passives::PassiveSkillAction>(info.Action);
            const PassiveSkillKind kind = Passives::PassiveSkillUtil::GetPassiveSkillKind(record);
            if (kind != PassiveSkillKind::None) expected.push_back(kind);
        }
        ASSERT_FALSE(expected.empty()) << "the shipped class " << static_cast<int>(bossClass) << " has no passive that acts in a level";
        CurrentBoss().SetUnlockedPassiveSkills(&ids, &levels);
        ASSERT_EQ(CurrentBoss().UnlockedPassiveSkills.size(), ids.size());

        Platform::LogSink::Clear();
        Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
        ASSERT_NE(boss, nullptr);
        const auto& carried = boss->SkillCasterComponent.PassiveSkills;
        ASSERT_EQ(carried.size(), expected.size()) << "one object per passive that is not constant";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(KindChecks().at(expected[i])(carried[i])) << "passive " << i << " is not of kind " << static_cast<int>(expected[i]);
            // Every kind gets what it reads: an effect that changes something for a while.
            if (auto* effect = dynamic_cast<Passives::AttributeEffectPassiveSkill*>(carried[i])) {
                EXPECT_GT(effect->Holder().EffectToApply.Duration, 0.0f) << "passive " << i << " lasts no time";
            }
        }
        EXPECT_FALSE(Platform::LogSink::Contains("HAS NO PARAMETER"));
        EXPECT_FALSE(Platform::LogSink::Contains("HAS NO MULTIPLIER"));
        // The level read the shipped templates, so the effects the passives copy carry their look.
        const auto& templates = Passives::PassiveSkillUtil::Templates();
        EXPECT_EQ(templates.Stun.StunAnimation, "Stun");
        EXPECT_FLOAT_EQ(templates.Dot.DamageInterval, 0.5f);
        EXPECT_TRUE(templates.Dot.UseAbnormalColor);
    }
};

TEST_F(BossPassivesInTheGameTest, TheBossCarriesOnePassiveOfEachKindItsShippedSkillsName) {
    CarriesThePassivesOf(Units::BossClass::Warrior);
}

// The other two classes, each a boss of that class with its own shipped passives.
class BossPassivesOfEachClassTest : public BossPassivesInTheGameTest,
                                    public ::testing::WithParamInterface<std::pair<Units::UnitClassNew, Units::BossClass>> {};

TEST_P(BossPassivesOfEachClassTest, TheBossCarriesOnePassiveOfEachKindItsClassNames) {
    CurrentBoss().UnitType.Class = GetParam().first;
    CurrentBoss().InitializeBoss();
    CurrentBoss().SetExperienceLevel(10);
    CarriesThePassivesOf(GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(MageAndArcher, BossPassivesOfEachClassTest,
                         ::testing::Values(std::pair{Units::UnitClassNew::Mage, Units::BossClass::Mage},
                                           std::pair{Units::UnitClassNew::Archer, Units::BossClass::Archer}));

// The passive kinds that act on their own unit or on the unit hit, each learnt by the boss of its class
// (as the server stores it: at its top level), in a level of the campaign played by a finger with
// the auto-fight off: the floor tapped under the nearest hero so that the boss strikes it, the bar's
// skills tapped where the passive answers a cast. Each case watches every frame for its effect, and
// an effect the shipped templates dress is seen in their look: the template's tick interval, its
// visual on the unit, the green of a withering, the stun's animation.
class PassiveKindsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {};

Gameplay::Unit::Components::ApplicableEffectComponent* EffectsOf(Gameplay::Unit::IEntity& unit) {
    return unit.GetEntityComponent<Gameplay::Unit::Components::ApplicableEffectComponent>(
        Gameplay::Unit::EntityComponentIds::ApplicableEffectComponent);
}

// Whether a living foe of the boss shows what `shows` reads on its effects.
bool AFoe(const std::function<bool(Gameplay::Unit::Components::ApplicableEffectComponent&)>& shows) {
    using namespace Gameplay::Unit;
    auto* boss = Controllers::BossController::PlayerControlledBoss();
    if (boss == nullptr || !UnitRegister::IsSetup()) return false;
    const auto team = boss->UnitComponent.GetTeam();
    bool seen = false;
    UnitRegister::Entities().ExecuteOnAll([&](Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (seen || entity == nullptr || unit->GetTeam() == team || AliveUtil::IsDead(*entity)) return;
        auto* effects = EffectsOf(*entity);
        seen = effects != nullptr && shows(*effects);
    });
    return seen;
}

float BossValue(Gameplay::Unit::AttributeType type) {
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    return boss != nullptr ? Gameplay::Unit::AttributeUtil::GetAttributeCurrentValue(boss->AttributeComponent, type) : 0.0f;
}

bool BossHas(std::uint32_t status) {
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    return boss != nullptr && Gameplay::Unit::StatusUtil::HasStatus(boss->StatusComponent, status);
}

TEST_F(PassiveKindsInTheGameTest, EachPassiveKindLearntHasItsEffectInALevelInItsTemplatesLook) {
    using Gameplay::Unit::AttributeType;
    using Gameplay::Unit::EntityStatus;
    using Effects = Gameplay::Unit::Components::ApplicableEffectComponent;
    using IBossSkillComponent = Gameplay::Unit::Skills::IBossSkillComponent;
    // What the boss's state was when it came in, and what the watch has seen since.
    struct Watch {
        float Attack = 0.0f;
        float Health = 0.0f;
        float Lowest = 0.0f;
        std::vector<std::pair<const IBossSkillComponent*, float>> Cooldowns;
    };
    struct Case {
        int Passive;
        POCO::UnitClassNew Class;
        // The health the boss is left with at its first step (a fraction of its most; 1 leaves it whole).
        float Health;
        bool SlowedAtTheStart;
        bool ByTheBar;
        std::function<bool(Watch&)> Seen;
        // Of the swamp's: the stronger second, whose heroes last long enough to be struck a few times, or
        // the first, which a hurt Mage outlives.
        int Level = 1;
    } cases[] = {
        // Fury, not applied on its own unit: a struck hero's attack power is lowered for the 3 s of its
        // second parameter, under the template's visual, while the boss's own stays as it came in.
        {1151, POCO::UnitClassNew::Warrior, 1.0f, false, false, [](Watch& w) {
             const bool weakened = AFoe([](Effects& e) {
                 return std::any_of(e.Attributes.begin(), e.Attributes.end(), [](const Gameplay::Unit::AttributeInstance* a) {
                     return a != nullptr && a->Info.Type == AttributeType::AttackPower && a->Info.AdditiveModifier <= -5.0f &&
                            a->AddedAdditive < 0.0f && a->Info.Duration == 3.0f && a->GfxInstance != 0;
                 });
             });
             return weakened && std::abs(BossValue(AttributeType::AttackPower) - w.Attack) < 0.01f;
         }},
        // Battle Rage: 4 damage a level (12 at level 3) for each tenth of health lost; left at 65%, three tenths.
        {1152, POCO::UnitClassNew::Warrior, 0.65f, false, false,
         [](Watch& w) { return BossValue(AttributeType::AttackPower) >= w.Attack + 3.0f * 12.0f - 0.01f; }},
        // Unbreakable: below half health, a hit taken lifts the slow the boss came in with.
        {1153, POCO::UnitClassNew::Warrior, 0.4f, true, false, [](Watch&) { return !BossHas(EntityStatus::Slowed); }},
        // Fury: a struck hero is weakened for a while, under the template's visual from the level's pool.
        {1151, POCO::UnitClassNew::Warrior, 1.0f, false, false, [](Watch&) {
             return AFoe([](Effects& e) {
                 return std::any_of(e.Attributes.begin(), e.Attributes.end(),
                                    [](const Gameplay::Unit::AttributeInstance* a) { return a != nullptr && a->GfxInstance != 0; });
             });
         }},
        // Concussion: a struck hero is stunned, playing the template's animation under its visual.
        {1154, POCO::UnitClassNew::Warrior, 1.0f, false, false, [](Watch&) {
             return AFoe([](Effects& e) {
                 return e.CurrentStun != nullptr && e.CurrentStun->Effect.StunAnimation == "Stun" && e.CurrentStun->GfxInstance != 0;
             });
         }},
        // Soul Siphon: a kill gives back 15 health a level (45) at once, half the time.
        {1052, POCO::UnitClassNew::Mage, 0.7f, false, false, [](Watch& w) {
             const float now = BossValue(AttributeType::Health);
             const bool jumped = now >= w.Lowest + 45.0f - 0.5f;
             w.Lowest = std::min(w.Lowest, now);
             return jumped;
         }, 0},
        // Arcane Flow: a skill cast from the bar starts its cooldown 1.5 s short of its own.
        {1053, POCO::UnitClassNew::Mage, 1.0f, false, true, [](Watch& w) {
             auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
             if (boss == nullptr) return false;
             bool shortened = false;
             for (auto* skill : boss->SkillCasterComponent.Skills) {
                 if (skill == nullptr || skill->GetDefinition() == nullptr || skill->GetDefinition()->GetIsBasicAttack()) continue;
                 float before = 0.0f;
                 for (auto& [known, cooldown] : w.Cooldowns) {
                     if (known == skill) before = std::exchange(cooldown, skill->CurrentCooldown());
                 }
                 if (std::none_of(w.Cooldowns.begin(), w.Cooldowns.end(), [skill](const auto& k) { return k.first == skill; })) {
                     w.Cooldowns.emplace_back(skill, skill->CurrentCooldown());
                 }
                 const float full = skill->GetDefinition()->GetCooldown();
                 shortened = shortened || (before <= 0.0f && skill->CurrentCooldown() > 0.0f && skill->CurrentCooldown() <= full - 1.4f);
             }
             return shortened;
         }},
        // Withering Touch: a struck hero withers, ticking every half second, tinted green, under its visual.
        {1054, POCO::UnitClassNew::Mage, 1.0f, false, false, [](Watch&) {
             return AFoe([](Effects& e) {
                 return std::any_of(e.Dots.begin(), e.Dots.end(), [](const Gameplay::Unit::DoTInstance* d) {
                     return d != nullptr && d->Info.DamageInterval == 0.5f && d->Tinted && d->GfxInstance != 0;
                 }) && e.AbnormalColorCount > 0;
             });
         }},
        // Second Wind: a hit taken starts a healing on the boss, ticking every half second under its visual.
        {2052, POCO::UnitClassNew::Archer, 1.0f, false, false, [](Watch&) {
             auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
             if (boss == nullptr) return false;
             const auto& hots = boss->ApplicableEffectComponent.Hots;
             return std::any_of(hots.begin(), hots.end(), [](const Gameplay::Unit::HoTInstance* h) {
                 return h != nullptr && h->Info.HealInterval == 0.5f && h->GfxInstance != 0;
             });
         }},
        // Crippling Shot: a struck hero is slowed, under the template's visual.
        {2053, POCO::UnitClassNew::Archer, 1.0f, false, false, [](Watch&) {
             return AFoe([](Effects& e) { return e.CurrentSlow != nullptr && e.CurrentSlow->GfxInstance != 0; });
         }},
        // Snare: a struck hero is rooted, under the template's visual.
        {2054, POCO::UnitClassNew::Archer, 1.0f, false, false, [](Watch&) {
             return AFoe([](Effects& e) { return e.CurrentRoot != nullptr && e.CurrentRoot->GfxInstance != 0; });
         }},
    };
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    for (Case& c : cases) {
        SCOPED_TRACE(c.Passive);
        const Units::PassiveSkillInfo* info = nullptr;
        for (const auto& passive : catalogue->PassiveSkillInfos) {
            if (passive.Id == c.Passive) info = &passive;
        }
        ASSERT_NE(info, nullptr) << "the shipped catalogue holds the passive";
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        Platform::LogSink::Clear();
        StoredBoss(c.Class, POCO::UnitRace::Skeleton);
        std::vector<int> ids{info->Id};
        std::vector<int> levels{info->MaxLevel};
        Handler->Player->Bosses.front()->SetUnlockedPassiveSkills(&ids, &levels);
        Level::LevelManager::CurrentLevel = &Swamp.Levels[static_cast<std::size_t>(c.Level)];
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        ASSERT_TRUE(UntilTheBarIsBuilt());
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->SkillCasterComponent.PassiveSkills.size(), 1u) << "the learnt passive is in play";
        Watch watch;
        watch.Attack = BossValue(AttributeType::AttackPower);
        if (c.SlowedAtTheStart) {
            Gameplay::Unit::SlowEffect slow;
            slow.Chance = 1.0f;
            slow.Duration = 600.0f;
            Gameplay::Unit::ApplicableEffectManager::ApplySlow(boss->ApplicableEffectComponent, slow);
            ASSERT_TRUE(BossHas(EntityStatus::Slowed));
        }
        const float most = Gameplay::Unit::AttributeUtil::GetAttributeMaxValue(boss->AttributeComponent, AttributeType::Health);
        Gameplay::Unit::AttributeUtil::AddAttributeCurrentValue(boss->AttributeComponent, AttributeType::Health, -(1.0f - c.Health) * most);
        watch.Lowest = BossValue(AttributeType::Health);
        bool seen = false;
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(90.0f / Dt) && !seen && !Game::LevelPlayReport::Current().Ended; ++frame) {
            Step(1, Dt);
            seen = c.Seen(watch);
            Platform::Vector3 hero;
            if (seen || frame % 30 != 0 || !NearestHero(hero)) continue;
            bool tapped = false;
            const auto* skills = Gameplay::UI::Ingame::BossSkillBarHandler::Skills();
            for (int i = 0; c.ByTheBar && skills != nullptr && i < skills->Count && !tapped; ++i) {
                auto* item = (*skills)[i].UI.Get();
                if (item == nullptr || (*skills)[i].Component == nullptr || (*skills)[i].Component->CurrentCooldown() > 0.0f) continue;
                tapped = Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached;
            }
            // The floor under the hero: where an aimed skill lands, or the foe the boss strikes.
            TapFloor(hero);
            seen = c.Seen(watch);
        }
        EXPECT_TRUE(seen) << "the passive's effect was seen in the level";
        EXPECT_FALSE(Platform::LogSink::Contains("PASSIVE SKILL")) << "the passive was built, set up and dressed without a fault";
        EXPECT_FALSE(Platform::LogSink::Contains("effect pool for unique id")) << "the passive's visuals were pooled in the level";
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// Fury's weakening stacks, each with its own visual (a hero struck twice in its 3 s wears two): the
// level bakes one copy of the visual, so with a Warrior striking by finger in the swamp's second level
// every stack a hero wears shows its visual, the visual's pool growing on demand past its one copy,
// into the copies made with the bake as the level set up, none cloned in the fight.
TEST_F(PassiveKindsInTheGameTest, EveryFuryStackWornShowsItsVisualThePoolGrowingPastItsOneBakedCopy) {
    using Gameplay::Gfx::PoolableGFXHandler;
    using Gameplay::Pool::Scene::ScenePool;
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
    Platform::Random::Engine().SetSeed(DrawSeed);
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    std::vector<int> ids{1151};
    std::vector<int> levels{1};
    Handler->Player->Bosses.front()->SetUnlockedPassiveSkills(&ids, &levels);
    Level::LevelManager::CurrentLevel = &Swamp.Levels[1];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->SkillCasterComponent.PassiveSkills.size(), 1u) << "the learnt passive is in play";
    auto* fury = dynamic_cast<Passives::AttributeEffectPassiveSkill*>(boss->SkillCasterComponent.PassiveSkills.front());
    ASSERT_NE(fury, nullptr);
    const Gameplay::Unit::ReparentedGFX& gfx = fury->Holder().EffectToApply.Gfx;
    ASSERT_TRUE(gfx.HasTemplate()) << "the shipped Fury has a visual";
    int32_t visualId = 0;
    ASSERT_TRUE(Gameplay::Gfx::UnitPresentationUtil::UniqueIdOf(*gfx.Gfx.Get(), visualId));
    auto* pools = ScenePool::Pools<PoolableGFXHandler>();
    ASSERT_NE(pools, nullptr);
    auto* visuals = pools->Item(visualId, nullptr);
    ASSERT_NE(visuals, nullptr) << "the level pooled Fury's visual";
    const int made = visuals->InstantiatedCount();
    using Gameplay::Pool::Specifics::PoolableGFXHandlerInstantiator;
    const int ready = made + PoolableGFXHandlerInstantiator::SpareCount(*gfx.Gfx.Get());
    EXPECT_GT(ready, made) << "copies made ahead for the stacks the heroes wear";
    int mostWorn = 0;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(90.0f / Dt) && !Game::LevelPlayReport::Current().Ended; ++frame) {
        Step(1, Dt);
        int worn = 0;
        int bare = 0;
        AFoe([&](Gameplay::Unit::Components::ApplicableEffectComponent& e) {
            for (const Gameplay::Unit::AttributeInstance* a : e.Attributes) {
                if (a == nullptr || a->Info.Gfx.Gfx.Get() != gfx.Gfx.Get()) continue;
                ++worn;
                if (a->GfxInstance == 0) ++bare;
            }
            return false;
        });
        ASSERT_EQ(bare, 0) << "a stack of Fury without its visual at frame " << frame << " with " << worn << " worn";
        ASSERT_GE(visuals->InstantiatedCount() - visuals->FreeCount(), worn) << "each worn visual is a copy out of its pool";
        mostWorn = std::max(mostWorn, worn);
        ASSERT_EQ(visuals->InstantiatedCount() + PoolableGFXHandlerInstantiator::SpareCount(*gfx.Gfx.Get()), ready)
            << "the pool grew into the copies made with the bake, not new ones, at frame " << frame;
        Platform::Vector3 hero;
        if (frame % 30 == 0 && NearestHero(hero)) TapFloor(hero);
    }
    EXPECT_GT(mostWorn, made) << "the heroes wore more of Fury's visuals at once than the level baked";
    EXPECT_GE(visuals->InstantiatedCount(), mostWorn) << "the visual's pool grew on demand";
    EXPECT_FALSE(Platform::LogSink::Contains("effect pool for unique id")) << "the visual was pooled in the level";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

}  // namespace

#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/animation/Animator.h"
#include "support/RecordingBossProjectiles.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

namespace BossTests {

// A boss skill level with a recorder of the projectiles the Archer's skills launch; skills come from
// the Archer's content assets.
class RangedSkillTestFixture : public BossSkillTestFixture {
protected:
    using Kind = TestSupport::RecordingBossProjectiles::Kind;

    void SetUp() override {
        BossSkillTestFixture::SetUp();
        projectiles = std::make_unique<TestSupport::RecordingBossProjectiles>();
    }
    void TearDown() override {
        projectiles.reset();
        BossSkillTestFixture::TearDown();
    }
    using Shape = std::function<void(Corvane::Gameplay::Unit::BossSkills::BossSkillComponent&)>;

    // A new boss carrying the asset's skill (shaped before the boss sets it up).
    Corvane::Gameplay::Unit::BossSkills::BossSkillComponent* Make(const char* asset, Corvane::Gameplay::Unit::Bosses::BossController controller,
                                                                   float attackSpeed = 0.0f, const Shape& shape = {}) {
        auto loaded = Corvane::Gameplay::Unit::BossSkills::BossSkillAssetLoader::Load({asset, folder, 101});
        EXPECT_TRUE(loaded.Skill) << loaded.Error;
        auto* s = loaded.Skill.get();
        if (s != nullptr && shape) shape(*s);
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed}, List(std::move(loaded.Skill)));
        return s;
    }
    template <class T>
    T* MakeAs(const char* asset, Corvane::Gameplay::Unit::Bosses::BossController controller, float attackSpeed = 0.0f,
              const std::function<void(T&)>& shape = {}) {
        Shape general;
        if (shape) general = [&shape](Corvane::Gameplay::Unit::BossSkills::BossSkillComponent& c) { shape(dynamic_cast<T&>(c)); };
        auto* s = dynamic_cast<T*>(Make(asset, controller, attackSpeed, general));
        EXPECT_NE(s, nullptr) << asset;
        return s;
    }
    TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, float health = 200.0f) {
        auto* u = Hero(name, at, health);
        u->AddFlag(Corvane::Gameplay::Unit::EntityContraint::CanBeSlowed | Corvane::Gameplay::Unit::EntityContraint::CanBeRooted);
        return u;
    }
    // Casts and lets the skill's body run: the player's gizmo ends on aim, the AI's walk arrives.
    void CastAndApply(Corvane::Gameplay::Unit::BossSkills::BossSkillComponent* s, Platform::Vector3 aim, int frames = 60) {
        s->Cast();
        auto* pre = LastPreCaster();
        ASSERT_NE(pre, nullptr);
        pre->Target = aim;
        pre->Complete();
        Step(frames, 0.01f);
    }
    void DestroyBoss() {
        Platform::Object::Destroy(boss->GetGameObject());
        boss = nullptr;
        Step(1, 0.01f);
    }
    // Adds a clip to the boss's animator (the skill's events come from the clip of its animation name).
    void AddClip(Platform::AnimationClip clip) { boss->GetGameObject()->GetComponent<Platform::Animator>()->AddClip(std::move(clip)); }
    static bool Registered(const Corvane::Gameplay::GameLoop::IUpdatable* s) {
        const auto& list = Corvane::Gameplay::GameLoop::GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    static bool Has(TestSupport::TestMeleeUnit* u, std::uint32_t status) {
        return Corvane::Gameplay::Unit::StatusUtil::HasStatus(u->Components.Status, status);
    }

    std::unique_ptr<TestSupport::RecordingBossProjectiles> projectiles;
    TestSupport::TestBoss* boss = nullptr;
    // The content folder the skills come from.
    const char* folder = "boss/archer";
};

}  // namespace BossTests

// The level's own effects as the game ships them: each is a pooled effect whose children end by
// themselves, so a flash played at a spawn point, under a finger on the floor, on a hit or on the
// victory screen is back in its pool once its time has passed, and no pool of the level grows past
// what the level made of it however often its effect plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/pools/CVPool.h"
#include "core/pools/IGfxPool.h"
#include "game/LevelPlayReport.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/AnimGFXTrigger.h"
#include "level/presentation/effects/AnimTimeRandom.h"
#include "level/presentation/effects/AnimationMessager.h"
#include "level/presentation/effects/ColliderAdjuster.h"
#include "level/presentation/effects/CvCurveAnimation.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/EquipmentSetColorSaver.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "level/presentation/effects/TrailAnimGFXTrigger.h"
#include "level/presentation/effects/UVRemaker.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/BossSetup.h"

namespace {

using namespace Corvane;
using Gameplay::Gfx::GfxStaticIds;
using Gameplay::Gfx::PoolableGFXHandler;

class LevelEffectsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    // The swing glints of the heroes' models (played by their attack clip's numbered event) now showing.
    static int GlintsShowing() {
        int showing = 0;
        for (auto* glint : Platform::Object::FindObjectsOfType<Gameplay::Gfx::SimpleGFXHandler>()) {
            showing += glint->GetGameObject()->Name() == "SwingGlint-Flash" && glint->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return showing;
    }
    // The swing streaks (the line from the hero's hilt to its blade's tip its clip's same event plays)
    // now drawn: played and not yet finished. A finished one stays in place in its trigger's holding
    // pool, to be played there again.
    static int StreaksShowing() {
        int showing = 0;
        for (auto* streak : Platform::Object::FindObjectsOfType<Gameplay::Gfx::PoolableGFXLineHandler>()) {
            showing += streak->GetGameObject()->Name() == "SwingGlint-Streak" && streak->GetGameObject()->ActiveInHierarchy() &&
                               streak->Run() > 0 && !streak->Finished()
                           ? 1
                           : 0;
        }
        return showing;
    }
    static Gameplay::Pool::CVPool<PoolableGFXHandler>* LevelPool(int32_t uniqueId) {
        auto* pool = Gameplay::Gfx::IGfxPool::Default();
        return pool != nullptr && pool->GfxPool() != nullptr ? pool->GfxPool()->Item(uniqueId) : nullptr;
    }
};

// Level 1101 played by the bar with the auto-fight off: each of its three spawn flashes is out while
// its hero comes in and back in its pool a second later, and a hero's swing glints and streaks from its clip; once the level is won and its
// victory cheer has played, every effect of the level is back, and each pool holds what it was made
// with (the taps' two marks and the hits' six sparks played many times over).
TEST_F(LevelEffectsInTheGameTest, TheFlashesOfTheFirstLevelReturnToTheirPoolsAndNoPoolGrows) {
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    // Each hero comes in with a flash that lasts 0.8 s (a 0.3 s burst whose sparks live 0.5 s): at
    // every frame the flashes out of the pool are those of the heroes that came in within that time.
    std::vector<float> spawnTimes;
    int seen = 0;
    int checked = 0;
    bool glinted = false;
    bool streaked = false;
    PlayByTheBar(180.0f, [&] {
        const float now = Platform::Time::time();
        for (; seen < Game::LevelPlayReport::Current().UnitsSpawned; ++seen) spawnTimes.push_back(now);
        auto* spawns = LevelPool(GfxStaticIds::SpawnUnit);
        if (spawns == nullptr) return;
        const auto within = [&](float seconds) {
            return static_cast<int>(std::count_if(spawnTimes.begin(), spawnTimes.end(), [&](float t) { return now - t < seconds; }));
        };
        const int out = spawns->InstantiatedCount() - spawns->FreeCount();
        EXPECT_GE(out, within(0.6f)) << "at " << now << " s a flash plays at each hero that came in";
        EXPECT_LE(out, within(1.0f)) << "at " << now << " s a flash is back in its pool after its time";
        ++checked;
        glinted = glinted || GlintsShowing() > 0;
        streaked = streaked || StreaksShowing() > 0;
    });
    EXPECT_TRUE(glinted) << "a hero's swing glints from its attack clip";
    EXPECT_TRUE(streaked) << "a hero's swing draws its streak from its attack clip";
    EXPECT_EQ(spawnTimes.size(), 3u) << "the first level's three heroes came in";
    EXPECT_GT(checked, 0);
    const Game::LevelPlaySnapshot won = Game::LevelPlayReport::Current();
    ASSERT_TRUE(won.Ended && won.Victory);
    Step(Platform::Mathf::FloatToInt(3.0f / Dt), Dt);
    EXPECT_EQ(GlintsShowing(), 0) << "each glint ended by itself";
    EXPECT_EQ(StreaksShowing(), 0) << "each streak ended by itself";
    const struct {
        const char* What;
        int32_t Id;
        int Made;
    } pools[] = {
        {"the spawn flash", GfxStaticIds::SpawnUnit, 8},  {"the victory cheer", GfxStaticIds::EndLevelVictory, 1},
        {"the potion", GfxStaticIds::DrinkPotion, 1},     {"the mark of a tap", GfxStaticIds::PlayerInput, 2},
        {"the hit's sparks", GfxStaticIds::TakeDamage, 6},
    };
    for (const auto& row : pools) {
        auto* pool = LevelPool(row.Id);
        ASSERT_NE(pool, nullptr) << row.What;
        EXPECT_EQ(pool->InstantiatedCount(), row.Made) << row.What << ": the pool did not grow";
        EXPECT_EQ(pool->FreeCount(), pool->InstantiatedCount()) << row.What << ": every instance is back";
    }
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// Level 1101's three heroes come in with a flash each, played by the bar with the auto-fight off: each
// flash's burst (0.3 s of sparks that live 0.5 s) shows its sparks until its last one dies 0.8 s after
// it began, ends itself at its first look after that (its looks come every 0.1 s from 0.5 s on), and
// its flash is back in the pool the frame after.
TEST_F(LevelEffectsInTheGameTest, EachSpawnFlashsBurstEndsItselfWithItsLastSpark) {
    using Gameplay::Gfx::CvEffectShuriken;
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    struct Burst {
        Platform::ObjectRef<CvEffectShuriken> Effect;
        float Shown = 0.0f;
        float SparksDied = -1.0f;
        float Ended = -1.0f;
        bool SparksWhileShown = true;
        bool FlashBackWithIt = false;
        bool Looked = false;
    };
    std::vector<Burst> bursts;
    const auto showing = [&bursts](const CvEffectShuriken* effect) {
        return std::any_of(bursts.begin(), bursts.end(), [effect](const Burst& b) { return b.Effect.Get() == effect && b.Ended < 0.0f; });
    };
    const auto ended = [&bursts] { return std::count_if(bursts.begin(), bursts.end(), [](const Burst& b) { return b.Ended >= 0.0f; }); };
    const auto looked = [&bursts] { return std::count_if(bursts.begin(), bursts.end(), [](const Burst& b) { return b.Looked; }); };
    // Every frame of the play is looked at, the finger's taps' frames included.
    EveryFrame = [&] {
        const float now = Platform::Time::time();
        for (Burst& b : bursts) {
            CvEffectShuriken* effect = b.Effect.Get();
            if (effect == nullptr) continue;
            // The flash goes back to its pool the frame after its last piece ends.
            if (b.Ended >= 0.0f && !b.Looked && now > b.Ended) {
                b.Looked = true;
                b.FlashBackWithIt = !effect->GetTransform()->Parent()->GetGameObject()->ActiveSelf();
            }
            if (b.Ended >= 0.0f) continue;
            if (effect->GetGameObject()->ActiveSelf()) {
                auto* sparks = effect->GetGameObject()->GetComponent<Platform::ParticleSystem>();
                const bool alive = sparks != nullptr && sparks->IsAlive();
                if (now - b.Shown < 0.8f - Dt / 2) b.SparksWhileShown = b.SparksWhileShown && alive;
                if (!alive && b.SparksDied < 0.0f) b.SparksDied = now;
                continue;
            }
            b.Ended = now;
            // A look in the very frame its last spark died ends it then.
            if (b.SparksDied < 0.0f) b.SparksDied = now;
        }
        for (auto* effect : Platform::Object::FindObjectsOfType<CvEffectShuriken>()) {
            if (effect->GetGameObject()->Name() != "SpawnUnit-Burst" || !effect->GetGameObject()->ActiveInHierarchy() || showing(effect)) continue;
            Burst b;
            b.Effect = effect;
            b.Shown = now;
            bursts.push_back(b);
        }
    };
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(5.0f / Dt) && !Gameplay::UI::Ingame::BossSkillBarHandler::IsBuilt(); ++frame) StepFrame();
    PlayByTheBar(180.0f);
    EveryFrame = {};
    EXPECT_EQ(looked(), ended()) << "each flash was seen back in its pool";
    ASSERT_EQ(ended(), 3) << "the three heroes came in, each with its flash";
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const Burst& b = bursts[i];
        if (b.Ended < 0.0f) continue;
        SCOPED_TRACE(i);
        EXPECT_TRUE(b.SparksWhileShown) << "its sparks live until its last one dies";
        EXPECT_NEAR(b.SparksDied - b.Shown, 0.8f, Dt + 1e-4f) << "its last spark dies 0.8 s after it began";
        EXPECT_GE(b.Ended, b.SparksDied) << "the burst shows until its last spark dies";
        EXPECT_LE(b.Ended - b.SparksDied, 0.1f + Dt + 1e-4f) << "the burst ends at its first look after its last spark";
        EXPECT_TRUE(b.FlashBackWithIt) << "its flash ends with it";
    }
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The editing aids the shipped heroes carry come with each hero into its level and change nothing of
// it: level 1101's heroes come with their animation-time and collider aids, level 1102's champions
// with their colour and texture-layout aids, each hero's model as authored (eight corners,
// 1.8 high) and its animator at its own speed as it fights.
TEST_F(LevelEffectsInTheGameTest, TheHeroesAndTheChampionsComeWithTheirEditingAidsAndKeepTheirShippedModels) {
    using namespace Gameplay::Gfx;
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    const auto heroesWith = [](const std::function<bool(Platform::GameObject&)>& carries, const char* name) {
        std::vector<Platform::GameObject*> found;
        for (auto* go : Platform::Object::FindObjectsOfType<Platform::GameObject>()) {
            if (go->Name().rfind(name, 0) == 0 && go->ActiveInHierarchy() && go->GetTransform().Find("Model") != nullptr && carries(*go)) {
                found.push_back(go);
            }
        }
        return found;
    };
    const auto asShipped = [](Platform::GameObject* hero) {
        auto* model = hero->GetTransform().Find("Model");
        auto* filter = model != nullptr ? model->GetGameObject()->GetComponent<Platform::MeshFilter>() : nullptr;
        EXPECT_TRUE(filter != nullptr && filter->sharedMesh) << hero->Name() << " has its model";
        if (filter == nullptr || !filter->sharedMesh) return;
        const auto& corners = filter->sharedMesh->vertices;
        EXPECT_EQ(corners.size(), 8u) << hero->Name();
        if (corners.size() == 8u) {
            EXPECT_EQ(corners[0], Platform::Vector3(-0.4f, 0.0f, -0.4f)) << hero->Name();
            EXPECT_EQ(corners[6], Platform::Vector3(0.4f, 1.8f, 0.4f)) << hero->Name();
        }
        auto* animator = hero->GetComponent<Platform::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->Speed(), 1.0f) << hero->Name() << " fights at its animator's own speed";
    };
    const struct {
        int Level;
        const char* Hero;
        std::function<bool(Platform::GameObject&)> Carries;
    } levels[] = {
        {0, "Hero",
         [](Platform::GameObject& go) { return go.GetComponent<AnimTimeRandom>() != nullptr && go.GetComponent<ColliderAdjuster>() != nullptr; }},
        {1, "Champion",
         [](Platform::GameObject& go) { return go.GetComponent<EquipmentSetColorSaver>() != nullptr && go.GetComponent<UVRemaker>() != nullptr; }},
    };
    for (const auto& row : levels) {
        SCOPED_TRACE(row.Hero);
        First = Swamp.Levels[static_cast<std::size_t>(row.Level)];
        Enter();
        ASSERT_TRUE(UntilTheBarIsBuilt());
        std::vector<Platform::GameObject*> heroes;
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / Dt) && heroes.empty(); ++frame) {
            Step(1, Dt);
            heroes = heroesWith(row.Carries, row.Hero);
        }
        ASSERT_FALSE(heroes.empty()) << "a hero came with its aids";
        // A few seconds of the fight, the boss standing.
        Step(Platform::Mathf::FloatToInt(3.0f / Dt), Dt);
        for (auto* hero : heroesWith(row.Carries, row.Hero)) asShipped(hero);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The ring of level 1101's first spawn flash widens on the floor over its 0.6 s, frame by frame,
// from a fifth of its width to one and a half, its height kept, and goes with its end.
TEST_F(LevelEffectsInTheGameTest, TheFirstSpawnFlashsRingWidensOnTheFloorFromAFifthToOneAndAHalf) {
    using Gameplay::Gfx::CvCurveAnimation;
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    Platform::ObjectRef<CvCurveAnimation> ring;
    std::vector<float> widths;
    bool flat = true, ended = false;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(20.0f / Dt) && !ended; ++frame) {
        Step(1, Dt);
        if (ring.Get() == nullptr) {
            for (auto* curve : Platform::Object::FindObjectsOfType<CvCurveAnimation>()) {
                if (curve->GetGameObject()->Name() == "SpawnUnit-Ring" && curve->GetGameObject()->ActiveInHierarchy()) ring = curve;
            }
            if (ring.Get() == nullptr) continue;
        }
        if (!ring->GetGameObject()->ActiveInHierarchy()) {
            ended = true;
            continue;
        }
        const Platform::Vector3 scale = ring->GetTransform()->LocalScale();
        if (scale.x != scale.z || scale.y != 1.0f) flat = false;
        if (widths.empty() || widths.back() != scale.x) widths.push_back(scale.x);
    }
    ASSERT_TRUE(ended) << "a hero came in with its flash, whose ring ended";
    ASSERT_GE(widths.size(), 10u) << "the ring widened over many frames";
    EXPECT_NEAR(widths.front(), 0.2f, 0.1f) << "the ring starts at a fifth of its width";
    EXPECT_NEAR(widths.back(), 1.5f, 0.1f) << "the ring comes to one and a half";
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GT(widths[i], widths[i - 1]) << "the ring only widens";
    EXPECT_TRUE(flat) << "width and depth together, the height kept";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

// The swamp's hero carries its swing's effects on its own copy: its model's messager sends the attack
// clip's numbered event to the hero's own glint object, whose effect trigger plays the hero's own flash
// and whose line trigger draws from the hero's own hilt to its own blade's tip. In level 1101 played by
// the bar, a glint shows only while its hero swings.
TEST_F(LevelEffectsInTheGameTest, AHerosAttackClipPlaysItsOwnGlintAndStreakThroughItsModelsMessager) {
    using Gameplay::Gfx::AnimationMessager;
    using Gameplay::Gfx::AnimGFXTrigger;
    using Gameplay::Gfx::TrailAnimGFXTrigger;
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    std::string wrong;
    int heroes = 0, glintsInASwing = 0;
    const auto own = [](const Platform::GameObject* part, const Platform::GameObject* hero) {
        return part != nullptr && part->GetTransform().IsChildOf(&hero->GetTransform());
    };
    PlayByTheBar(180.0f, [&] {
        for (AnimationMessager* messager : Platform::Object::FindObjectsOfType<AnimationMessager>()) {
            const Platform::GameObject* hero = messager->GetGameObject();
            if (!hero->ActiveInHierarchy()) continue;
            const Platform::GameObject* glint = messager->TargetObject.Get();
            if (!own(glint, hero) || glint->Name() != "SwingGlint") {
                wrong += "a messager sends to another hero's glint\n";
                continue;
            }
            ++heroes;
            auto* flashes = glint->GetComponent<AnimGFXTrigger>();
            auto* streaks = glint->GetComponent<TrailAnimGFXTrigger>();
            if (flashes == nullptr || streaks == nullptr || flashes->gfxHandlers.size() != 1 || streaks->poolableGfxHandlers.size() != 1) {
                wrong += "a glint lacks its triggers\n";
                continue;
            }
            const auto* flash = flashes->gfxHandlers[0].Get();
            if (flash == nullptr || !own(flash->GetGameObject(), hero)) wrong += "a glint plays another's flash\n";
            if (!own(streaks->sourceTransform.Get(), hero) || !own(streaks->targetTransform.Get(), hero)) wrong += "a streak runs between another's ends\n";
            if (flash == nullptr || !flash->GetGameObject()->ActiveInHierarchy()) continue;
            const auto* animator = hero->GetComponent<Platform::Animator>();
            if (animator == nullptr || animator->CurrentState() != "Attack") wrong += "a glint shows outside its hero's swing\n";
            ++glintsInASwing;
        }
    });
    EXPECT_EQ(wrong, "");
    EXPECT_GT(heroes, 0);
    EXPECT_GT(glintsInASwing, 0) << "a hero's swing glinted";
    EXPECT_TRUE(Game::LevelPlayReport::Current().Victory);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
}

}  // namespace

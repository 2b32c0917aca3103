// The ground gizmos of the game's levels, as the content ships them: the level's global pool takes its
// templates from the level scene's folder, so what a player sees while aiming a skill or waiting for a
// shot to land is a copy of the authored marker (its spin, its inner disc), and each goes back to its
// pool when its time or its aim is over.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/LineGizmo.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "core/registry/Alias.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Touchscreen.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchDriver.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/skills/SkillCollectionAsset.h"
#include "support/ShippedFirstLevelFixture.h"

namespace {

using namespace Corvane;
using Gameplay::Gizmos::FillingGaugeGizmo;
using Gameplay::Gizmos::FillingLineGizmo;
using Gameplay::Gizmos::GaugeGizmo;
using Gameplay::Gizmos::LineGizmo;
using Gameplay::Gizmos::GizmoManager;
using Gameplay::UI::Ingame::BossSkillBarHandler;
using Gameplay::UI::Ingame::BossSkillInstance;
using Gameplay::Unit::BossSkillGizmoUtil;

class LevelGizmosInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    // One frame; then, when a hero is in and the bar's first skill is ready, its button tapped and one
    // more frame. `look` follows each frame; `hero` is where the nearest hero stands.
    bool TapTheFirstSkillOnceReady(const std::function<void()>& look, Platform::Vector3& hero) {
        Step(1, Dt);
        look();
        const auto* skills = BossSkillBarHandler::Skills();
        if (skills == nullptr || skills->Count == 0 || !NearestHero(hero)) return false;
        const BossSkillInstance& skill = (*skills)[0];
        auto* item = skill.UI.Get();
        if (item == nullptr || skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) return false;
        if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) return false;
        Step(1, Dt);
        look();
        return true;
    }
};

// A Skeleton Mage plays the first level by its bar: its initial skill's aim shows the ally circles (its
// range at once), its basic attack's shots show the ally filling circle where they land, each a copy
// of the shipped template (as the content authors them: 40 and 25 degrees a second); all are back in
// their pools at the end.
TEST_F(LevelGizmosInTheGameTest, TheMagesAimAndShotsShowTheShippedAllyGizmosAndEachGoesBack) {
    StoredBoss(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    const int firstId = GizmoManager::NextId();
    std::map<int, Platform::ObjectRef<Platform::GameObject>> gauges, filling;
    std::string wrong;
    const auto look = [&] {
        for (int id = firstId; id < GizmoManager::NextId(); ++id) {
            if (const GaugeGizmo* g = GizmoManager::FindGauge(id)) {
                if (g->SpinVelocity != 40.0f) wrong += "a circle spins at " + std::to_string(g->SpinVelocity) + "\n";
                gauges.emplace(id, g->GetGameObject());
            }
            if (const FillingGaugeGizmo* f = GizmoManager::FindFillingGauge(id)) {
                if (f->SpinVelocity != 25.0f) wrong += "a filling circle spins at " + std::to_string(f->SpinVelocity) + "\n";
                const Platform::Transform* inner = f->InnerGauge.Get();
                if (inner == nullptr || inner->Parent() != &f->GetGameObject()->GetTransform()) wrong += "a filling circle's disc is not its own\n";
                if (!f->GetGameObject()->ActiveInHierarchy()) wrong += "a filling circle is shown inactive\n";
                filling.emplace(id, f->GetGameObject());
            }
        }
    };
    // The initial skill aims: its button tapped, the boss's range and the aimed area stand until the
    // finger taps the floor.
    bool aimed = false;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(30.0f / Dt) && !aimed; ++frame) {
        Platform::Vector3 hero;
        if (!TapTheFirstSkillOnceReady(look, hero)) continue;
        aimed = BossSkillGizmoUtil::RangeGizmo() != 0;
        // The range stands shown; the aimed area waits hidden for the finger.
        const GaugeGizmo* range = GizmoManager::FindGauge(BossSkillGizmoUtil::RangeGizmo());
        if (!aimed) continue;
        EXPECT_TRUE(range != nullptr && range->GetGameObject()->ActiveInHierarchy());
        TapFloor(hero);
    }
    EXPECT_TRUE(aimed) << "the initial skill waited for its aim";
    PlayByTheBar(90.0f, look);
    EXPECT_TRUE(Game::LevelPlayReport::Current().Victory);
    EXPECT_EQ(wrong, "");
    EXPECT_FALSE(gauges.empty()) << "the initial skill's aim shows the boss's range";
    EXPECT_FALSE(filling.empty()) << "the basic attack's shots mark where they land";
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);
    EXPECT_EQ(GizmoManager::ShownCount(), 0) << "every gizmo went back to its pool";
    for (const auto* seen : {&gauges, &filling}) {
        for (const auto& [id, object] : *seen) {
            const Platform::GameObject* o = object.Get();
            EXPECT_TRUE(o == nullptr || !o->ActiveSelf()) << "gizmo " << id << " is dormant in its pool";
        }
    }
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
}

// A Skeleton Warrior with its tree's rush on the bar plays the shrine's vanguard (1203) by its bar:
// the rush's aim shows the ally line from the boss (hidden until the finger gives its direction, then
// laid along it), and the shrine's charger warns of its charge with the enemy filling line, its inner
// line its own. Each line seen goes back to its pool.
TEST_F(LevelGizmosInTheGameTest, TheWarriorsRushAimsWithTheAllyLineAndTheShrinesChargerWarnsWithTheEnemyFillingLine) {
    using Gameplay::Gizmos::Slots::AllyLineGizmo;
    using Gameplay::Gizmos::Slots::EnemyFillingLineGizmo;
    using Gameplay::Pool::GlobalPool;
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    const Units::ActiveSkillInfo* rush = nullptr;
    for (const auto& info : catalogue->ActiveSkillInfos) {
        if (info.Class == Units::BossClass::Warrior && info.Path == "BossMeleeMoveLine" && info.GetPosition() >= 0) rush = &info;
    }
    ASSERT_NE(rush, nullptr) << "the Warrior's tree holds the rush";
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    Handler->Player->Bosses.front()->EquippedActiveSkills = {rush};
    auto shipped = Platform::AssetLoader::Load<std::vector<Corvane::Level::LocationAsset>>("holder", "Locations");
    ASSERT_TRUE(shipped) << shipped.Error;
    Corvane::Level::Level vanguard;
    for (const auto& location : *shipped.Asset) {
        for (const auto& level : location.Levels) {
            if (level.Id == 1203) vanguard = level;
        }
    }
    ASSERT_EQ(vanguard.Id, 1203);
    Corvane::Level::LevelManager::CurrentLevel = &vanguard;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    const int firstId = GizmoManager::NextId();
    std::map<int, Platform::ObjectRef<Platform::GameObject>> lines, filling;
    std::map<int, bool> lineBack, fillingBack;
    std::string wrong;
    const auto look = [&] {
        for (int id = firstId; id < GizmoManager::NextId(); ++id) {
            if (const LineGizmo* line = GizmoManager::FindLine(id)) {
                if (line->Instance.Pool != GlobalPool::Pool<AllyLineGizmo>()) wrong += "the boss's aim took a line of another pool\n";
                if (line->TransformToFollow.Get() != boss->GetTransform()) wrong += "the aim's line does not follow the boss\n";
                lines.emplace(id, line->GetGameObject());
            } else if (lines.count(id) != 0) {
                lineBack[id] = true;
            }
            if (const FillingLineGizmo* f = GizmoManager::FindFillingLine(id)) {
                if (f->Instance.Pool != GlobalPool::Pool<EnemyFillingLineGizmo>()) wrong += "the charger's warning took a line of another pool\n";
                const Platform::Transform* inner = f->InnerLine.Get();
                if (inner == nullptr || inner->Parent() != f->GetTransform()) wrong += "a filling line's inner line is not its own\n";
                filling.emplace(id, f->GetGameObject());
            } else if (filling.count(id) != 0) {
                fillingBack[id] = true;
            }
        }
    };
    // The rush's button tapped once a hero is in: its line waits hidden on the boss until the finger
    // drags on the floor, and shrinks back once the finger lifts and the rush goes.
    bool hiddenUntilTheTouch = false, laidWhileDragged = false;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(30.0f / Dt) && !laidWhileDragged; ++frame) {
        Platform::Vector3 hero;
        if (!TapTheFirstSkillOnceReady(look, hero)) continue;
        const int aimId = BossSkillGizmoUtil::DirectionGizmo();
        const LineGizmo* aim = GizmoManager::FindLine(aimId);
        if (aim == nullptr) continue;
        hiddenUntilTheTouch = !aim->GetGameObject()->ActiveSelf();
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const Platform::Vector3 screen = camera->WorldToScreenPoint(hero);
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
        Step(1, Dt);
        look();
        if (aim->GetGameObject()->ActiveSelf()) hiddenUntilTheTouch = false;
        // The finger drags on the floor toward the hero for a few frames, then lifts.
        bool shownWhileDragged = false;
        for (int drag = 0; drag < 6; ++drag) {
            const Platform::Vector2 moved(at.x + static_cast<float>(drag), at.y);
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, moved, Platform::TouchPhase::Moved}});
            Step(1, Dt);
            look();
            shownWhileDragged = shownWhileDragged || (GizmoManager::FindLine(aimId) == aim && aim->GetGameObject()->ActiveSelf());
        }
        laidWhileDragged = shownWhileDragged;
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
        Step(1, Dt);
        look();
        Platform::Touchscreen::Reset();
    }
    EXPECT_TRUE(hiddenUntilTheTouch) << "the aim's line waited hidden for the finger's drag";
    EXPECT_TRUE(laidWhileDragged) << "the line was laid while the finger dragged";
    PlayByTheBar(120.0f, look);
    EXPECT_TRUE(Game::LevelPlayReport::Current().Victory);
    EXPECT_EQ(wrong, "");
    EXPECT_FALSE(lines.empty()) << "the rush's aim showed its line";
    EXPECT_FALSE(filling.empty()) << "the charger warned of its charge";
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(2.0f / Dt); ++frame) {
        Step(1, Dt);
        look();
    }
    for (const auto& [id, object] : lines) EXPECT_TRUE(lineBack[id]) << "line " << id << " went back to its pool";
    std::size_t back = 0;
    for (const auto& [id, object] : filling) back += fillingBack[id] ? 1u : 0u;
    // A charge may still be warming up when the play stops.
    EXPECT_GE(back + 1, filling.size()) << "each charger's line went back once its charge began";
    EXPECT_GE(back, 1u);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
}

}  // namespace

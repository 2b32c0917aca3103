// The ground gizmos of the game's levels, as the content ships them: the level's global pool takes its
// templates from the level scene's folder, so what a player sees while aiming a skill or waiting for a
// shot to land is a copy of the authored marker (its spin, its inner disc), and each goes back to its
// pool when its time or its aim is over.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/TouchDriver.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "support/ShippedFirstLevelFixture.h"

namespace {

using namespace Corvane;
using Gameplay::Gizmos::FillingGaugeGizmo;
using Gameplay::Gizmos::GaugeGizmo;
using Gameplay::Gizmos::GizmoManager;
using Gameplay::UI::Ingame::BossSkillBarHandler;
using Gameplay::UI::Ingame::BossSkillInstance;
using Gameplay::Unit::BossSkillGizmoUtil;

class LevelGizmosInTheGameTest : public TestSupport::ShippedFirstLevelFixture {};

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
    for (int frame = 0; frame < static_cast<int>(30.0f / Dt) && !aimed; ++frame) {
        Step(1, Dt);
        look();
        const auto* skills = BossSkillBarHandler::Skills();
        Platform::Vector3 hero;
        if (skills == nullptr || skills->Count == 0 || !NearestHero(hero)) continue;
        const BossSkillInstance& skill = (*skills)[0];
        auto* item = skill.UI.Get();
        if (item == nullptr || skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
        if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
        Step(1, Dt);
        look();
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
    Step(static_cast<int>(1.0f / Dt), Dt);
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

}  // namespace

/*
 * Checks the health bars' drain, colours, fades, widget pooling, screen position and clean-up
 * through the static HealthBarController. A unit registers for a bar, SetHealth changes the bar's
 * target fraction, and RunReal or Frame lets the shown fill and trail move towards it. Bars of
 * units take their widgets from a pool that BarTemplate must have made for that type, while boss
 * bars are handed their own sprites and show health as a width. Each bar has its own visibility
 * state, and the panel that holds them fades separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/TransformChildren.h"
#include "platform/log/LogSink.h"
#include "support/HudFixture.h"
#include "units/core/combat/Teams.h"

using namespace Corvane::Gameplay;
using UI::InGame::HealthBar::HealthBarInstance;
using UI::InGame::Misc::VisibilityState;

namespace {

// Shortcuts to what a bar shows on screen. They read through the bar's widget, so they suit bars
// that have one and whose widget has not yet been given back.
class HealthBarTest : public TestSupport::HudFixture {
protected:
    // Registration returns nothing, so the bar is looked up afterwards by its unit. The result is
    // null when no bar was made, for instance when the widget pool for the unit's type was not
    // created.
    HealthBarInstance* Register(TestUnit& unit, Unit::Teams team = Unit::Teams::PlayerTeam) {
        HealthBarController::RegisterEntityHealthBar(unit.alive.get(), team);
        return HealthBarController::EntityBarOf(unit.alive.get());
    }
    static Platform::UI::Sprite* Fill(HealthBarInstance* bar) { return bar->HealthBar->HealthBar.Get(); }
    static Platform::UI::Sprite* Trail(HealthBarInstance* bar) { return bar->HealthBar->BackHealthBar.Get(); }
    static float Alpha(HealthBarInstance* bar) { return bar->HealthBar->Container->Alpha(); }
};

// A hit from full to half health drains the fill at 2 per second and the trail at 0.2 per second, in
// real time: the same with the game paused.
TEST_F(HealthBarTest, HitDrainsFillAndTrailInRealTime) {
    struct Row {
        float timeScale;
        float after;
        float fill;
        float trail;
    };
    // Health drops to a fraction of 0.5. After 0.1 s the fill is at 1 - 2 * 0.1 = 0.8 and the
    // trail at 1 - 0.2 * 0.1 = 0.98. The fill arrives after 0.25 s and the trail after 2.5 s, and
    // the row at 4 s shows that neither runs on below the target. The rows with time scale 0
    // expect the same values as those with 1.
    const Row rows[] = {
        {1.0f, 0.1f, 0.8f, 0.98f}, {1.0f, 0.25f, 0.5f, 0.95f}, {1.0f, 1.0f, 0.5f, 0.8f},
        {1.0f, 2.5f, 0.5f, 0.5f},  {1.0f, 4.0f, 0.5f, 0.5f},   {0.0f, 0.25f, 0.5f, 0.95f},
        {0.0f, 2.5f, 0.5f, 0.5f},
    };
    BarTemplate(HealthBarType::Small);
    for (const Row& row : rows) {
        TestUnit& unit = MakeUnit(100.0f, 100.0f);
        HealthBarInstance* bar = Register(unit);
        ASSERT_NE(bar, nullptr);
        Platform::Time::timeScale = row.timeScale;
        SetHealth(unit, 50.0f);
        RunReal(row.after);
        EXPECT_NEAR(Fill(bar)->FillAmount, row.fill, 1e-3f) << "time scale " << row.timeScale << " after " << row.after;
        EXPECT_NEAR(Trail(bar)->FillAmount, row.trail, 1e-3f) << "time scale " << row.timeScale << " after " << row.after;
        // The bar is removed at once and the time scale put back, so the next row starts with a
        // full bar of its own under normal time.
        HealthBarController::UnregisterHealthBar(bar, true);
        Platform::Time::timeScale = 1.0f;
    }
}

// A heal during the drain snaps what is below the new fraction up to it; a trail still above keeps
// draining down to it.
TEST_F(HealthBarTest, HealDuringDrainSnapsUpAndTrailKeepsDraining) {
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(100.0f, 100.0f);
    HealthBarInstance* bar = Register(unit);
    SetHealth(unit, 20.0f);
    RunReal(0.25f);  // fill at 0.5, trail at 0.95
    SetHealth(unit, 70.0f);
    // One frame of 0.01 s is enough for the fill to jump from 0.5 to 0.7. The trail is above the
    // new fraction, so it drains on: 0.95 - 0.2 * 0.01 = 0.948.
    Frame(0.01f);
    EXPECT_NEAR(Fill(bar)->FillAmount, 0.7f, 1e-4f);
    EXPECT_NEAR(Trail(bar)->FillAmount, 0.948f, 1e-3f);
    // The trail has 0.248 left to go, which takes 1.24 s at 0.2 per second; it then stops at the
    // healed fraction.
    RunReal(1.25f);
    EXPECT_NEAR(Trail(bar)->FillAmount, 0.7f, 1e-3f);
}

TEST_F(HealthBarTest, BossBarWidths) {
    struct Row {
        int min;
        int max;
        float current;
        float maximum;
        int width;
    };
    // The width is min + (max - min) * fraction, so 40 of 100 between 100 and 300 gives 180.
    // Halves round to the even number: 0..201 at one half is 100.5 and gives 100, while 0..203 is
    // 101.5 and gives 102. Health above the maximum or below zero is held to the two ends, and a
    // maximum of 0 counts as empty instead of dividing by it.
    const Row rows[] = {
        {100, 300, 40.0f, 100.0f, 180}, {100, 300, 0.0f, 100.0f, 100}, {100, 300, 100.0f, 100.0f, 300},
        {0, 201, 50.0f, 100.0f, 100},   {0, 203, 50.0f, 100.0f, 102},  {100, 300, 150.0f, 100.0f, 300},
        {100, 300, -20.0f, 100.0f, 100}, {100, 300, 50.0f, 0.0f, 100},
    };
    for (const Row& row : rows) {
        TestUnit& unit = MakeUnit(row.current, row.maximum, HealthBarType::Boss);
        Platform::UI::Sprite* fill = Part<Platform::UI::Sprite>(barsParent, "bossFill");
        Platform::UI::Sprite* trail = Part<Platform::UI::Sprite>(barsParent, "bossTrail");
        HealthBarInstance* bar = HealthBarController::RegisterBossHealthBar(unit.alive.get(), row.min, row.max, fill, trail);
        ASSERT_NE(bar, nullptr);
        // The widths are checked with no frame run since the registration: a new boss bar starts
        // at its unit's health and does not drain down to it from full.
        EXPECT_EQ(fill->Width(), row.width) << row.min << ".." << row.max << " at " << row.current << "/" << row.maximum;
        EXPECT_EQ(trail->Width(), row.width);
        EXPECT_GE(bar->TargetPercentage, 0.0f);
        EXPECT_LE(bar->TargetPercentage, 1.0f);
        HealthBarController::UnregisterHealthBar(bar, true);
    }
}

TEST_F(HealthBarTest, BossBarDrainsByWidthAndNeverFades) {
    TestUnit& unit = MakeUnit(100.0f, 100.0f, HealthBarType::Boss);
    Platform::UI::Sprite* fill = Part<Platform::UI::Sprite>(barsParent, "bossFill");
    Platform::UI::Sprite* trail = Part<Platform::UI::Sprite>(barsParent, "bossTrail");
    HealthBarInstance* bar = HealthBarController::RegisterBossHealthBar(unit.alive.get(), 100, 300, fill, trail);
    SetHealth(unit, 40.0f);
    // At 2 per second the fill needs 0.3 s to lose 0.6 and stops at 100 + 200 * 0.4 = 180. The
    // trail has lost just 0.1 by now, so it is still wider.
    RunReal(0.5f);
    EXPECT_EQ(fill->Width(), 180);
    EXPECT_GT(trail->Width(), 180);
    // A boss bar ignores the request to hide, so its state is still Visible right after the call.
    HealthBarController::HideInstance(bar);
    EXPECT_EQ(bar->Visibility, VisibilityState::Visible);
}

TEST_F(HealthBarTest, ColoursByTeam) {
    struct Row {
        Unit::Teams team;
        Platform::Color fill;
    };
    const Row rows[] = {{Unit::Teams::PlayerTeam, AlliedColor}, {Unit::Teams::HeroesTeam, EnemyColor}};
    BarTemplate(HealthBarType::Small);
    for (const Row& row : rows) {
        TestUnit& unit = MakeUnit(10.0f, 10.0f);
        HealthBarInstance* bar = Register(unit, row.team);
        const Platform::Color f = Fill(bar)->GetColor();
        const Platform::Color t = Trail(bar)->GetColor();
        EXPECT_NEAR(f.r, row.fill.r, 1e-6f);
        EXPECT_NEAR(f.g, row.fill.g, 1e-6f);
        // The trail takes the colour of the fill with red, green and blue scaled by 0.7. Alpha is
        // left out of the scaling, because a trail at 0.7 alpha would let the background through.
        EXPECT_NEAR(t.r, row.fill.r * 0.7f, 1e-6f) << "trail at 70 %";
        EXPECT_NEAR(t.g, row.fill.g * 0.7f, 1e-6f);
        EXPECT_NEAR(t.b, row.fill.b * 0.7f, 1e-6f);
        EXPECT_EQ(t.a, 1.0f) << "trail fully opaque";
        HealthBarController::UnregisterHealthBar(bar, true);
    }
}

TEST_F(HealthBarTest, StartInvisibleAndHideAtMaxHealth) {
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(100.0f, 100.0f);
    // Both options are read from the unit when its bar is registered, so they have to be set
    // before Register.
    unit.alive->HealthBar.StartInvisible = true;
    unit.alive->HealthBar.HideAtMaxHealth = true;
    HealthBarInstance* bar = Register(unit);
    EXPECT_EQ(bar->Visibility, VisibilityState::Invisible);
    // An invisible bar has its object switched off as well as its alpha at 0.
    EXPECT_FALSE(bar->HealthBar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Alpha(bar), 0.0f);
    RunReal(1.0f);
    EXPECT_EQ(bar->Visibility, VisibilityState::Invisible) << "no bar until the first damage";

    SetHealth(unit, 90.0f);
    // The health change itself activates the widget, before any frame has run; the alpha then
    // climbs at 4 per second, so 0.1 s gives 0.4 and 0.25 s completes the fade.
    EXPECT_TRUE(bar->HealthBar->GetGameObject()->ActiveSelf());
    RunReal(0.1f);
    EXPECT_NEAR(Alpha(bar), 0.4f, 1e-3f);
    RunReal(0.15f);
    EXPECT_EQ(bar->Visibility, VisibilityState::Visible);

    SetHealth(unit, 100.0f);
    // The fade out begins as soon as the health is full again, with no wait for the fill to catch
    // up.
    EXPECT_EQ(bar->Visibility, VisibilityState::FadingOut) << "back at full health";
    RunReal(0.25f);
    EXPECT_EQ(bar->Visibility, VisibilityState::Invisible);
    SetHealth(unit, 50.0f);
    EXPECT_EQ(bar->Visibility, VisibilityState::FadingIn) << "the next damage fades it in again";
}

TEST_F(HealthBarTest, UnregisterFadesOrRemovesAtOnceAndOnlyOnce) {
    BarTemplate(HealthBarType::Small, 2);
    auto* widgets = BarPool(HealthBarType::Small);
    ASSERT_NE(widgets, nullptr);
    // The pool size is taken as a starting value, so the checks below count widgets taken and
    // returned, not an absolute number.
    const int free = widgets->FreeCount();
    TestUnit& slow = MakeUnit(10.0f, 10.0f);
    TestUnit& fast = MakeUnit(10.0f, 10.0f);
    HealthBarInstance* slowBar = Register(slow);
    HealthBarInstance* fastBar = Register(fast);
    EXPECT_EQ(widgets->FreeCount(), free - 2);

    HealthBarController::UnregisterHealthBar(fastBar, true);
    EXPECT_EQ(widgets->FreeCount(), free - 1) << "instantly: gone in the same call";
    EXPECT_EQ(HealthBarController::EntityBarOf(fast.alive.get()), nullptr);
    // The second call must change nothing. Were the widget returned twice, the free count would
    // rise again and two later bars could be given the same one.
    HealthBarController::UnregisterHealthBar(fastBar, true);  // unregistering twice
    EXPECT_EQ(widgets->FreeCount(), free - 1);
    EXPECT_EQ(HealthBarController::Instances()->Count, 1);

    // The widget is remembered now because the bar gives it up when the fade ends, and it is still
    // examined after that.
    Platform::GameObject* slowWidget = slowBar->HealthBar->GetGameObject();
    HealthBarController::UnregisterHealthBar(slowBar, false);
    // Destroying is a final state: a second unregister, a show and a hide all leave the bar in it,
    // so the fade runs to its end and the widget returns to the pool.
    HealthBarController::UnregisterHealthBar(slowBar, false);
    EXPECT_EQ(slowBar->Visibility, VisibilityState::Destroying);
    HealthBarController::ShowInstance(slowBar);
    EXPECT_EQ(slowBar->Visibility, VisibilityState::Destroying) << "show does not revive a bar on its way out";
    HealthBarController::HideInstance(slowBar);
    EXPECT_EQ(slowBar->Visibility, VisibilityState::Destroying);
    SetHealth(slow, 5.0f);  // the unit no longer feeds the bar
    // At 4 per second the fade takes 0.25 s. After 0.2 s the bar must still be listed, and the
    // further 0.06 s brings the total to 0.26 s, just past the end.
    RunReal(0.2f);
    EXPECT_EQ(HealthBarController::Instances()->Count, 1);
    RunReal(0.06f);
    EXPECT_EQ(HealthBarController::Instances()->Count, 0) << "freed after 1 / fade speed seconds";
    EXPECT_EQ(widgets->FreeCount(), free);
    EXPECT_FALSE(slowWidget->ActiveSelf());
    // A returned widget is inactive and hangs under the controller's container again, no longer
    // under the panel.
    EXPECT_EQ(slowWidget->GetTransform().Parent(), &HealthBarController::Container()->GetTransform());
}

// Bars come and go while the fight runs: the panel and the container of parked widgets had their
// room made at the set-up, so neither list of children grows under a crowd of bars.
TEST_F(HealthBarTest, BarsJoinAndLeaveWithinTheRoomMadeAtSetUp) {
    constexpr int Bars = 12;
    BarTemplate(HealthBarType::Small, Bars);
    Platform::Transform& panel = barsParent->GetTransform();
    Platform::Transform& parked = HealthBarController::Container()->GetTransform();
    // The room is read before the first bar registers and compared after the last one leaves. An
    // equal value means that neither list of children had to allocate while twelve bars came and
    // went.
    const std::size_t panelRoom = Platform::TransformChildren::Room(panel);
    const std::size_t parkedRoom = Platform::TransformChildren::Room(parked);
    EXPECT_GE(panelRoom, static_cast<std::size_t>(Bars));
    EXPECT_GE(parkedRoom, static_cast<std::size_t>(Bars));
    std::vector<HealthBarInstance*> bars;
    for (int i = 0; i < Bars; ++i) bars.push_back(Register(MakeUnit(10.0f, 10.0f)));
    EXPECT_EQ(panel.ChildCount(), static_cast<std::size_t>(Bars));
    for (HealthBarInstance* bar : bars) HealthBarController::UnregisterHealthBar(bar, true);
    EXPECT_EQ(panel.ChildCount(), 0u);
    EXPECT_EQ(Platform::TransformChildren::Room(panel), panelRoom);
    EXPECT_EQ(Platform::TransformChildren::Room(parked), parkedRoom);
}

TEST_F(HealthBarTest, NoBarForTypeNoneOrWithoutAWidgetPool) {
    TestUnit& none = MakeUnit(10.0f, 10.0f, HealthBarType::None);
    HealthBarController::RegisterEntityHealthBar(none.alive.get(), Unit::Teams::PlayerTeam);
    EXPECT_EQ(HealthBarController::Instances()->Count, 0);
    // Unregistering null is allowed and does nothing, so callers need not check whether their unit
    // ever got a bar.
    HealthBarController::UnregisterHealthBar(nullptr, true);
    // The log is emptied first, so the message found below can only come from the registration
    // that follows.
    Platform::LogSink::Clear();
    TestUnit& orphan = MakeUnit(10.0f, 10.0f, HealthBarType::IconLarge);
    HealthBarController::RegisterEntityHealthBar(orphan.alive.get(), Unit::Teams::PlayerTeam);
    // With no pool for this type the registration logs and gives up, leaving no half-made bar in
    // the list.
    EXPECT_EQ(HealthBarController::Instances()->Count, 0);
    EXPECT_TRUE(Platform::LogSink::Contains("no health bar widget of type 6"));
}

TEST_F(HealthBarTest, RemovingTheHudBarKeepsTheUnitsOwnBar) {
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(100.0f, 100.0f);
    HealthBarInstance* own = Register(unit);
    Platform::UI::Sprite* fill = Part<Platform::UI::Sprite>(barsParent, "bossFill");
    // This second bar belongs to the same unit but has no trail sprite, which is allowed. The
    // lookup by unit must go on giving the unit's own bar, both while the second bar exists and
    // after it is removed.
    HealthBarInstance* hud = HealthBarController::RegisterBossHealthBar(unit.alive.get(), 0, 100, fill, nullptr);
    EXPECT_EQ(HealthBarController::EntityBarOf(unit.alive.get()), own);
    HealthBarController::UnregisterHealthBar(hud, true);
    EXPECT_EQ(HealthBarController::EntityBarOf(unit.alive.get()), own);
    SetHealth(unit, 50.0f);
    // The target fraction changes within the SetHealth call; only the shown value needs frames to
    // follow.
    EXPECT_EQ(own->TargetPercentage, 0.5f) << "the unit's bar still hears its health";
}

TEST_F(HealthBarTest, PanelFadesAllBarsTogetherWhileSingleBarsKeepTheirStates) {
    BarTemplate(HealthBarType::Small);
    TestUnit& a = MakeUnit(100.0f, 100.0f);
    TestUnit& b = MakeUnit(100.0f, 100.0f);
    b.alive->HealthBar.StartInvisible = true;
    HealthBarInstance* barA = Register(a);
    HealthBarInstance* barB = Register(b);
    HealthBarController::HideHealthBarPanel();
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::FadingOut);
    // Steps of 0.0625 s at 4 per second change the alpha by exactly 0.25, so two steps land on 0.5
    // and four on 0 without rounding error.
    RunReal(0.125f, 0.0625f);
    EXPECT_NEAR(barsPanel->Alpha, 0.5f, 1e-6f);
    RunReal(0.125f, 0.0625f);
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Invisible);
    EXPECT_EQ(barsPanel->Alpha, 0.0f);
    // Hiding the panel does not write to the bars' own states. If it did, barB, which started
    // invisible, could not be told from barA once the panel is shown again.
    EXPECT_EQ(barA->Visibility, VisibilityState::Visible);
    EXPECT_EQ(barB->Visibility, VisibilityState::Invisible);
    HealthBarController::ShowHealthBarPanel();
    RunReal(0.25f);
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Visible);
    EXPECT_EQ(barsPanel->Alpha, 1.0f);
}

// The bar widget follows the unit's bar point on screen.
TEST_F(HealthBarTest, BarWidgetFollowsTheUnit) {
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(100.0f, 100.0f, HealthBarType::Small, Platform::Vector3(0, 0, 0));
    HealthBarInstance* bar = Register(unit);
    Frame();
    const Platform::Vector3 at = bar->HealthBar->GetGameObject()->GetTransform().LocalPosition();
    // The origin is in the middle of the camera's view, and widget positions are counted from the
    // screen centre, so both coordinates are 0.
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    unit.barPoint->GetTransform().SetPosition(Platform::Vector3(1, 0, 0));
    Frame();
    // 1 unit right at 10 units away with a 60 degree vertical view: 360 / tan(30) / 10 pixels.
    EXPECT_NEAR(bar->HealthBar->GetGameObject()->GetTransform().LocalPosition().x, 360.0f / std::tan(3.14159265f / 6.0f) / 10.0f, 0.05f);
}

// A widget or unit object destroyed while its bar fades or follows is never reached.
TEST_F(HealthBarTest, DestroyedWidgetOrTargetMidFadeIsSafe) {
    BarTemplate(HealthBarType::Small);
    TestUnit& a = MakeUnit(100.0f, 100.0f);
    TestUnit& b = MakeUnit(100.0f, 100.0f);
    HealthBarInstance* barA = Register(a);
    Register(b);
    // The fade has only begun, so the bar still holds its widget and the next line can reach it
    // through the bar.
    HealthBarController::UnregisterHealthBar(barA, false);
    Platform::Object::Destroy(barA->HealthBar->GetGameObject());
    Platform::Object::Destroy(b.barPoint);
    RunReal(0.5f);
    // The bar of a is freed although its widget vanished in mid fade. The bar of b stays, because
    // losing the point it follows does not unregister it.
    EXPECT_EQ(HealthBarController::Instances()->Count, 1);
    SetHealth(b, 10.0f);
    RunReal(0.5f);
    // The bar without a follow point still tracks health: from 1.0 to 0.1 at 2 per second takes
    // 0.45 s, within the 0.5 s run.
    EXPECT_NEAR(HealthBarController::EntityBarOf(b.alive.get())->CurrentPercentage, 0.1f, 1e-4f);
}

TEST_F(HealthBarTest, ReleaseReturnsEverythingAndASecondSetupStartsClean) {
    BarTemplate(HealthBarType::Small);
    TestUnit& unit = MakeUnit(100.0f, 100.0f);
    Register(unit);
    // An ObjectRef turns false once its object is destroyed, which a plain pointer could not show.
    Platform::ObjectRef<Platform::GameObject> container = HealthBarController::Container();
    ASSERT_TRUE(container);
    HealthBarController::Release();
    EXPECT_FALSE(HealthBarController::IsSetUp());
    SetHealth(unit, 40.0f);  // the handler finds nothing once released
    // The container's destruction is completed by the frame, so the reference is checked after it.
    Frame();
    EXPECT_FALSE(container) << "the parked widgets go with their container";
    // The unit from before still exists and was never unregistered, yet the new set-up must know
    // nothing of its old bar.
    HealthBarController::Setup(barsParent, 1.0f);
    EXPECT_EQ(HealthBarController::Instances()->Count, 0);
    EXPECT_EQ(HealthBarController::EntityBarOf(unit.alive.get()), nullptr);
}

// A cutscene played with no level's bars set up hides no panel that the next level would inherit.
TEST_F(HealthBarTest, APanelHiddenOrShownWithNoControllerSetUpStaysAsTheNextSetUpStartsIt) {
    // The controller is released first, so the hide request arrives with no panel to act on. It
    // must not be remembered: the state reads Visible both now and after the next Setup.
    HealthBarController::Release();
    HealthBarController::HideHealthBarPanel();
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Visible);
    HealthBarController::Setup(barsParent, 1.0f);
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::Visible);
    // The same request takes effect once a panel is set up, which shows that it was ignored above
    // for lack of one.
    HealthBarController::HideHealthBarPanel();
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::FadingOut);
}

}  // namespace

// The battle display's numbers and bars: what a hit, a heal and an extra effect show over their unit
// (value, sign, mark, size, colours, arc step), how long a number lives, the side bars' drain, and the
// display's stored subscriptions when it goes before the units.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTween.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/DamageNumber.h"
#include "pvp/match/LifeBar.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerUnit.h"
#include "support/EngineFixture.h"
#include "support/HudFixture.h"
#include "core/loop/GameLoopManager.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::DamageResult;
using Platform::Color;

// Sends hits and heals to the battle display, directly or through the unit's events, and reads the
// numbers it puts up. A shown number is taken from a pool filled from a template, lives on game
// time and goes back, so the count of free numbers tells whether one is still out. Pool, game loop
// and battle are reached statically, so the set-up makes them before the display is used and the
// teardown releases them. A second fixture, built on the level's interface, covers the units'
// world bars, and the side bars are ticked by hand.
class BattleHudTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(BattleContext::Begin({}), nullptr);
        MultiplayerPool::SetupDamageNumbers(NumberTemplate());
        Gameplay::GameLoop::GameLoopManager::Setup();
        Platform::GameObject::Create("GameLoop")->AddComponent<Gameplay::GameLoop::GameLoopManager>();
        panel = Platform::GameObject::Create("Hud")->AddComponent<MultiplayerGameplayPanel>();
        panel->NumberSize = 20;
        // Each kind has a top colour of its own over the same black, so the top colour alone tells
        // which pair was chosen.
        panel->DamageColor = {Color::red, Color::black};
        panel->HealColor = {Color::green, Color::black};
        panel->CriticalColor = {Color::yellow, Color::black};
        panel->RedEffectColor = {Color::magenta, Color::black};
        unit = Unit();
    }
    // The pool and the objects go while the battle still runs. The screen size is static and
    // changed by one of the tests, so it is put back for them all.
    void TearDown() override {
        MultiplayerPool::Release();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        Platform::Engine::Reset();
        Gameplay::GameLoop::GameLoopManager::Release();
        BattleContext::End();
        EngineFixture::TearDown();
    }
    // A number as the mode's template lays one out: its label on its own object.
    static Platform::GameObject* NumberTemplate() {
        // The template is shared by calls within a test but dies with the engine's reset. The
        // reference then reads null and a new one is made, where a plain static pointer would
        // dangle.
        static Platform::ObjectRef<Platform::GameObject> made;
        if (made.Get() == nullptr) {
            Platform::GameObject* object = Platform::GameObject::Create("NumberTemplate");
            object->AddComponent<DamageNumber>()->Text = object->AddComponent<Platform::UI::Label>();
            // Inactive, so that the search for the number on show passes over the template.
            object->SetActive(false);
            made = object;
        }
        return made.Get();
    }
    // The display is handed only the Alive part and has to find the unit's place from there, so
    // both parts are added to the entity and World is given a transform.
    MultiplayerUnit* Unit() {
        auto* made = Platform::GameObject::Create("Unit")->AddComponent<MultiplayerUnit>();
        made->BasicComponents.World.Transform = made->GetTransform();
        made->AddEntityComponent(made->BasicComponents.Alive);
        made->AddEntityComponent(made->BasicComponents.World);
        return made;
    }
    // A positive value is damage; a negative one is a heal that comes in as damage.
    static DamageResult Hit(float value, bool critical = false) {
        DamageResult result;
        result.DamageDealt = value;
        result.CriticalHit = critical;
        return result;
    }
    // The number last taken from the pool (the first one out is the pool's first).
    DamageNumber* Shown() {
        // Gives back the first active number found, so the answer is certain only while a single
        // number is out.
        for (auto* number : Platform::Object::FindObjectsOfType<DamageNumber>()) {
            if (number->GetGameObject()->ActiveSelf()) return number;
        }
        return nullptr;
    }

    MultiplayerGameplayPanel* panel = nullptr;
    MultiplayerUnit* unit = nullptr;
};

TEST_F(BattleHudTest, EachEventShowsItsValueMarkAndColours) {
    struct Case {
        const char* name;
        float value;
        bool critical;
        ExtraEffectReceived kind;
        int shown;
        const char* text;
        int size;
        Color top;
    };
    // Values are rounded up, towards positive infinity: 12.2 gives 13, and -0.5 gives 0, which
    // keeps the damage colour because it is no longer below 0. At -4 the heal colour is used and
    // the sign is left out of the text. A critical hit is drawn at 1.4 times the size, 20 to 28.
    const Case cases[] = {
        {"a hit of 12.2 rounds up", 12.2f, false, ExtraEffectReceived::None, 13, "13", 20, Color::red},
        {"a critical hit is marked and larger", 12.2f, true, ExtraEffectReceived::None, 13, "13!", 28, Color::yellow},
        {"a red extra effect", 7.0f, false, ExtraEffectReceived::Red, 7, "7", 20, Color::magenta},
        {"a heal passed as damage rounds to 0", -0.5f, false, ExtraEffectReceived::None, 0, "0", 20, Color::red},
        {"a heal shows without its sign", -4.0f, false, ExtraEffectReceived::None, -4, "4", 20, Color::green},
    };
    for (const Case& c : cases) {
        const auto shown = panel->ShowNumber(&unit->BasicComponents.Alive, Hit(c.value, c.critical), c.kind);
        ASSERT_TRUE(shown.has_value()) << c.name;
        EXPECT_EQ(shown->Value, c.shown) << c.name;
        DamageNumber* number = Shown();
        ASSERT_NE(number, nullptr) << c.name;
        EXPECT_EQ(number->Text->Text(), c.text) << c.name;
        EXPECT_EQ(number->Text->FontSize, c.size) << c.name;
        EXPECT_EQ(number->Text->GradientTop, c.top) << c.name;
        // Hands the number back at once instead of after its lifetime, so the next case finds only
        // its own, and the pool is full again at the end.
        number->Unregister();
    }
    // The zero test looks at the value before rounding: -0.5 above did show a 0, while a true 0
    // takes no number from the pool.
    EXPECT_FALSE(panel->ShowNumber(&unit->BasicComponents.Alive, Hit(0.0f), ExtraEffectReceived::None).has_value()) << "exactly 0 shows nothing";
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY);
}

TEST_F(BattleHudTest, AHealBelowOneShowsOneAndRecordsTheUnitsChangeAsOne) {
    // In a health change the sign is the other way round from a hit: a positive delta is a heal.
    unit->BasicComponents.Alive.Delta = 0.3f;
    panel->Handle_OnHealthChange(&unit->BasicComponents.Alive);
    DamageNumber* number = Shown();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text->Text(), "1");
    EXPECT_EQ(number->Text->GradientTop, Color::green);
    // The handler writes the raised value back into the unit, so whoever reads the delta
    // afterwards sees 1 and not 0.3.
    EXPECT_FLOAT_EQ(unit->BasicComponents.Alive.Delta, 1.0f);
}

TEST_F(BattleHudTest, NumbersOnOneUnitFanOutAlongTheArcAndStartAgainAfterAPause) {
    // A count of 4 gives five steps, 0 to 4, before the arc starts over.
    panel->ArchCount = 4;
    panel->TimeDiffToArch = 0.5f;
    std::vector<int> steps;
    for (int i = 0; i < 7; ++i) {
        steps.push_back(panel->ShowNumber(&unit->BasicComponents.Alive, Hit(1.0f), ExtraEffectReceived::None)->Step);
        // Six frames make 0.1 s, well within the 0.5 s that keep the arc going.
        Step(6, 0.1f / 6.0f);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    // Without a pause the next step would be 2. Another 0.6 s exceeds the allowed 0.5 s, so the
    // arc begins again at 0.
    Step(36, 0.6f / 36.0f);
    EXPECT_EQ(panel->ShowNumber(&unit->BasicComponents.Alive, Hit(1.0f), ExtraEffectReceived::None)->Step, 0);
}

TEST_F(BattleHudTest, ANumberLivesHalfASecondOfGameTimeAndAUnitWithoutAPlaceTakesNone) {
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    // 20 frames of 0.02 s are 0.4 s; the ten after them bring it to 0.6 s, past the lifetime.
    Step(20, 0.02f);
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY - 1) << "0.4 s: still shown";
    Step(10, 0.02f);
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY) << "back after 0.5 s";
    // Has health but no World part, so there is nowhere to put a number. It must be refused
    // without costing the pool one.
    auto* placeless = Platform::GameObject::Create("Placeless")->AddComponent<MultiplayerUnit>();
    placeless->AddEntityComponent(placeless->BasicComponents.Alive);
    EXPECT_FALSE(panel->ShowNumber(&placeless->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None).has_value());
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY) << "the pool keeps its number";
}

TEST_F(BattleHudTest, ANumberStandsTwentyPixelsAboveItsUnitWhereTheCameraShowsItAndFollowsIt) {
    Platform::DeviceInfo::SetScreenSize(800, 600);
    auto* eye = Platform::GameObject::Create("Eye")->AddComponent<Platform::Camera>();
    // The number's place is worked out through the main camera, so this one has to be set before a
    // number is shown.
    Platform::Camera::SetMain(eye);
    // The unit straight ahead of the camera: the screen's centre.
    unit->GetTransform()->SetPosition(Platform::Vector3(0.0f, 0.0f, 10.0f));
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    DamageNumber* number = Shown();
    ASSERT_NE(number, nullptr);
    // The centre of 800 by 600 is (400, 300), and 20 pixels up makes 320. The depth is flattened
    // to 0, although the unit stands 10 away.
    const Platform::Vector3 at = number->GetTransform()->Position();
    EXPECT_NEAR(at.x, 400.0f, 1e-3f);
    EXPECT_NEAR(at.y, 320.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    // The unit walks out of the centre: the number goes with it.
    unit->GetTransform()->SetPosition(Platform::Vector3(2.0f, 0.0f, 10.0f));
    Step(1, 0.02f);
    // Only the direction is checked, since the exact pixel depends on the camera's field of view.
    EXPECT_GT(number->GetTransform()->Position().x, 400.0f);
}

// A number laid out as the shipped one: its travel, its growth and its shrink on three nested objects.
Platform::GameObject* TweenedNumberTemplate() {
    using Platform::UI::WidgetTween;
    // The label sits innermost, under root, travel, growth and shrink, so it takes on all three
    // movements. Growth and shrink both set a scale; on one object they would overwrite each
    // other, while nested their scales multiply.
    Platform::GameObject* root = Platform::GameObject::Create("TweenedNumber");
    auto* number = root->AddComponent<DamageNumber>();
    auto tweenUnder = [](Platform::GameObject* parent, const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        auto* tween = object->AddComponent<WidgetTween>();
        // Runs on game time, as the number's own lifetime does.
        tween->IgnoreTimeScale = false;
        return tween;
    };
    number->Position = tweenUnder(root, "Travel");
    number->Position->What = WidgetTween::Property::Position;
    // As long as the number lives. The ends of the travel are not set here, since they depend on
    // the arc step of the number shown.
    number->Position->Duration = 0.5f;
    number->ScaleUp = tweenUnder(number->Position->GetGameObject(), "Grow");
    number->ScaleUp->What = WidgetTween::Property::Scale;
    number->ScaleUp->From = 0.5f;
    number->ScaleUp->To = 1.0f;
    number->ScaleUp->Duration = 0.1f;
    number->ScaleDown = tweenUnder(number->ScaleUp->GetGameObject(), "Shrink");
    number->ScaleDown->What = WidgetTween::Property::Scale;
    number->ScaleDown->From = 1.0f;
    number->ScaleDown->To = 0.0f;
    // Started at 0.25 s, it ends together with the number at 0.5 s.
    number->ScaleDown->Duration = 0.25f;
    number->Text = number->ScaleDown->GetGameObject()->AddComponent<Platform::UI::Label>();
    root->SetActive(false);
    return root;
}

TEST_F(BattleHudTest, ANumberTravelsAlongItsArcGrowingThenShrinksFromAQuarterSecond) {
    // The set-up has already filled the pool, and a second filling adds nothing, so the plain
    // numbers must be released before the new template can take effect.
    MultiplayerPool::Release();
    MultiplayerPool::SetupDamageNumbers(TweenedNumberTemplate());
    // A count of 1 gives two steps, which land on the two ends of the angle range: 0 degrees, to
    // the right, and 90 degrees, straight up.
    panel->ArchCount = 1;
    panel->MinAngle = 0.0f;
    panel->MaxAngle = 90.0f;
    panel->TranslationDistance = 60.0f;
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    DamageNumber* first = Shown();
    ASSERT_NE(first, nullptr);
    // Each reads the local value of one nested object, so the three movements can be told apart.
    const auto travel = [](DamageNumber* n) { return n->Position->GetTransform()->LocalPosition(); };
    const auto grow = [](DamageNumber* n) { return n->ScaleUp->GetTransform()->LocalScale().x; };
    const auto shrink = [](DamageNumber* n) { return n->ScaleDown->GetTransform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(travel(first).x, 0.0f) << "it starts at its unit";
    EXPECT_FLOAT_EQ(grow(first), 0.5f) << "it starts small";
    // The second number on the unit is the arc's next step: straight up.
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    DamageNumber* second = nullptr;
    // Two numbers are active now, so the second is found by leaving out the first.
    for (auto* n : Platform::Object::FindObjectsOfType<DamageNumber>()) {
        if (n != first && n->GetGameObject()->ActiveSelf()) second = n;
    }
    ASSERT_NE(second, nullptr);
    // 0.2 s of 0.5 s is 40 per cent of the distance of 60, hence 24. One frame covers 2.4, so the
    // tolerance of 1.3 does not let a whole frame slip.
    Step(10, 0.02f);
    EXPECT_NEAR(travel(first).x, 24.0f, 1.3f) << "0.2 s of 0.5 s along the first step's direction (0 degrees)";
    EXPECT_NEAR(travel(first).y, 0.0f, 1e-3f);
    EXPECT_NEAR(travel(second).x, 0.0f, 1e-3f);
    EXPECT_NEAR(travel(second).y, 24.0f, 1.3f) << "the second step's direction is 90 degrees";
    EXPECT_FLOAT_EQ(grow(first), 1.0f) << "grown in 0.1 s";
    EXPECT_FLOAT_EQ(shrink(first), 1.0f) << "not shrinking before 0.25 s";
    // Now at 0.4 s: 80 per cent of 60 is 48, and the shrink is 0.15 s into its 0.25 s.
    Step(10, 0.02f);
    EXPECT_NEAR(travel(first).x, 48.0f, 1.3f);
    EXPECT_GT(shrink(first), 0.0f);
    EXPECT_LT(shrink(first), 1.0f) << "shrinking from 0.25 s";
    // At 0.6 s both numbers have passed their lifetime.
    Step(10, 0.02f);
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY);
    // Taken again, a number starts over: at its unit, small, unshrunk.
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    DamageNumber* again = Shown();
    ASSERT_NE(again, nullptr);
    // Without a reset on reuse, the travelled distance and the shrunken scale of the last showing
    // would still be there.
    EXPECT_FLOAT_EQ(travel(again).x, 0.0f);
    EXPECT_FLOAT_EQ(travel(again).y, 0.0f);
    EXPECT_FLOAT_EQ(grow(again), 0.5f);
    EXPECT_FLOAT_EQ(shrink(again), 1.0f);
}

TEST_F(BattleHudTest, TheDamageBarDrainsFromWhereItIsAndAHealAboveItStopsIt) {
    auto* bar = Platform::GameObject::Create("Bar")->AddComponent<LifeBar>();
    bar->DamageDuration = 1.0f;
    // Fills are shares of this total: 80 of 100 gives 0.8.
    bar->Setup(100);
    bar->SetCurrentHp(80);
    // Half of the drain's duration: the life bar is at 0.8 already, while the damage bar is still
    // on its way there from full.
    bar->Tick(0.5f);
    EXPECT_FLOAT_EQ(bar->LifeFill(), 0.8f);
    const float afterFirst = bar->DamageFill();
    EXPECT_GT(afterFirst, 0.8f);
    bar->SetCurrentHp(60);
    // A tick of no time shows where the new drain starts: from the present fill, not from 1.
    bar->Tick(0.0f);
    EXPECT_LE(bar->DamageFill(), afterFirst) << "a second hit does not jump back to full";
    bar->SetCurrentHp(100);
    bar->Tick(0.1f);
    const float stopped = bar->DamageFill();
    // A second tick with time in it would move a drain that was still running.
    bar->Tick(0.1f);
    EXPECT_FLOAT_EQ(bar->DamageFill(), stopped) << "the heal above the drain ends it";
    EXPECT_FLOAT_EQ(bar->LifeFill(), 1.0f);
    // The right side's bar fills from its far end, both its sprites.
    bar->LifeSprite = Platform::GameObject::Create("Life")->AddComponent<Platform::UI::Sprite>();
    bar->DamageSprite = Platform::GameObject::Create("Damage")->AddComponent<Platform::UI::Sprite>();
    // Comes after both sprites are set, as it writes to them. Until here the bar had none, and its
    // fills were worked out all the same.
    bar->SetInvert(true);
    EXPECT_TRUE(bar->LifeSprite->InvertFill);
    EXPECT_TRUE(bar->DamageSprite->InvertFill);
    auto* empty = Platform::GameObject::Create("Empty")->AddComponent<LifeBar>();
    // A total of 0 would make the share 0 / 0; the bar has to give 0 instead.
    empty->Setup(0);
    empty->Tick(0.1f);
    EXPECT_FLOAT_EQ(empty->LifeFill(), 0.0f) << "a side without health shows an empty bar";
}

TEST_F(BattleHudTest, ADisplayGoneBeforeItsUnitsIsNotReachedByTheirEvents) {
    // Added before the display's set-up, which is when it takes up the registered units and their
    // events.
    MultiplayerGameplayManager::Add(*unit);
    panel->Setup();
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(1);
    // Both events would put up a number if they still reached the display: a heal of 5 and a hit
    // of 2.
    unit->BasicComponents.Alive.Delta = 5.0f;
    unit->BasicComponents.Alive.OnHealthChange.Call(&unit->BasicComponents.Alive);
    unit->BasicComponents.Alive.OnTakeDamage.Call(&unit->BasicComponents.Alive, nullptr, Hit(2.0f));
    Step(40, 0.02f);
    EXPECT_EQ(MultiplayerGameplayPanel::Instance(), nullptr);
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY) << "the number out came back when the display went";
}

TEST_F(BattleHudTest, TheModesNumbersAreMadeOnceAndAReleaseTakesThemAll) {
    // The fixture has already filled the pool once, so this is the second call.
    MultiplayerPool::SetupDamageNumbers(NumberTemplate());
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), MultiplayerPool::DAMAGE_POOL_CAPACITY) << "a second set-up adds none";
    panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None);
    MultiplayerPool::Release();
    Step(1);
    // None and not the full capacity: a release destroys the numbers, including the one on show,
    // instead of taking them back.
    EXPECT_EQ(MultiplayerPool::FreeNumbers(), 0);
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<DamageNumber>().empty()) << "the one out went too";
    // An emptied pool gives no number, and the display has to answer with nothing.
    EXPECT_FALSE(panel->ShowNumber(&unit->BasicComponents.Alive, Hit(3.0f), ExtraEffectReceived::None).has_value());
}

// The world's bars under a level's interface layer, for units the display sets up.
class BattleHudBarsTest : public TestSupport::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(BattleContext::Begin({}), nullptr);
        // Registering a unit's bar needs a template of its type, so this comes before any unit is
        // made.
        BarTemplate(HealthBarType::Small);
        panel = Platform::GameObject::Create("Hud")->AddComponent<MultiplayerGameplayPanel>();
    }
    void TearDown() override {
        BattleContext::End();
        HudFixture::TearDown();
    }
    MultiplayerUnit* BarredUnit(bool startInvisible) {
        auto* made = Platform::GameObject::Create("Unit")->AddComponent<MultiplayerUnit>();
        made->BasicComponents.World.Transform = made->GetTransform();
        made->AddEntityComponent(made->BasicComponents.Alive);
        made->AddEntityComponent(made->BasicComponents.World);
        // Current and default value are equal, so the unit is at full health.
        made->BasicComponents.Alive.Health.CurrentValue = 10.0f;
        made->BasicComponents.Alive.Health.DefaultValue = 10.0f;
        made->BasicComponents.Alive.HealthBar.HealthBarType = static_cast<int>(HealthBarType::Small);
        made->BasicComponents.Alive.HealthBar.StartInvisible = startInvisible;
        // Last, because the bar is made from the health, type and visibility set above.
        HealthBarController::RegisterEntityHealthBar(&made->BasicComponents.Alive, Gameplay::Unit::Teams::HeroesTeam);
        return made;
    }
    MultiplayerGameplayPanel* panel = nullptr;
};

TEST_F(BattleHudBarsTest, SettingUpTheDisplayShowsEachUnitsWorldBarAuthoredHiddenOrNot) {
    using Corvane::Gameplay::UI::InGame::Misc::VisibilityState;
    MultiplayerUnit* hidden = BarredUnit(true);
    MultiplayerUnit* shown = BarredUnit(false);
    auto* hiddenBar = HealthBarController::EntityBarOf(&hidden->BasicComponents.Alive);
    auto* shownBar = HealthBarController::EntityBarOf(&shown->BasicComponents.Alive);
    ASSERT_TRUE(hiddenBar != nullptr && shownBar != nullptr);
    // Checked before the display's set-up; were the bar visible already, the test would show
    // nothing.
    ASSERT_EQ(hiddenBar->Visibility, VisibilityState::Invisible);
    MultiplayerGameplayManager::Add(*hidden);
    MultiplayerGameplayManager::Add(*shown);
    panel->Setup();
    // Only no longer invisible is asked for: no frame has run since the set-up, so the bar may
    // still be on its way to visible.
    EXPECT_NE(hiddenBar->Visibility, VisibilityState::Invisible) << "the display brings the hidden bar in";
    EXPECT_TRUE(hiddenBar->HealthBar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shownBar->Visibility, VisibilityState::Visible) << "a shown bar stays shown";
}

}  // namespace

// The level's display: timer, score and counter texts and their animations, the auto-fight toggle,
// the boss bar's one registration, the avatar names, the anchors, the marker's animations and the
// cutscene skip, and a panel gone while the boss-added event is still to come.

#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "screens/map/ingame/GoToPositionGizmo.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "screens/map/ingame/InitialTutorialDefaultPanel.h"
#include "support/MapScreenFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

namespace {

using namespace Corvane::GUI::Panels;
using Corvane::GUI::GoToPositionGizmo;
using Corvane::GUI::Panels::In_Game::InGamePowerUpIcon;
using Platform::Tweening::Tweens;

// Base for the display tests: it builds a panel with one real label, so that tests compare the
// text on screen and not just the panel's numbers. Score, tweens and stored preferences are shared
// by the whole process and are reset after each test.
class InGameHudTest : public TestSupport::MapScreenFixture {
protected:
    void TearDown() override {
        // Score() returns a reference to the level's shared score, so a value set by one test
        // would otherwise be seen by the next.
        Corvane::Level::LevelManager::Score() = 0;
        MapScreenFixture::TearDown();
        Tweens::Release();
        // Drops the stored auto-fight choice; the test that expects no stored choice depends on
        // this, whatever ran before it.
        Platform::PlayerPrefs::Release();
    }
    // Builds a panel of type P with one label in a group. The label is a child of the panel's
    // object, so destroying the panel takes the label with it. The group is assigned after
    // AddComponent, so callers run Step() only once the panel is complete.
    template <class P>
    P* Panel(const char* name) {
        auto* object = Platform::GameObject::Create(name);
        auto* label = Platform::GameObject::Create(std::string(name) + "Label")->AddComponent<Platform::UI::Label>();
        label->GetGameObject()->GetTransform().SetParent(&object->GetTransform());
        auto* group = label->GetGameObject()->AddComponent<Corvane::Localization::LabelGroup>();
        group->Labels = {Platform::ObjectRef<Platform::UI::Label>(label)};
        auto* panel = object->AddComponent<P>();
        // The ranked panel has its group under another field name. With if constexpr the branch
        // not taken is discarded for each P, so neither panel type needs the other's field.
        if constexpr (std::is_same_v<P, InGameRankedPanel>) {
            panel->ScoreLabelGroup = Platform::ObjectRef<Corvane::Localization::LabelGroup>(group);
        } else {
            panel->LabelGroup = Platform::ObjectRef<Corvane::Localization::LabelGroup>(group);
        }
        return panel;
    }
    // What the group's label shows.
    static std::string Shown(const Platform::ObjectRef<Corvane::Localization::LabelGroup>& group) { return group->GetLabel(0)->Text(); }
};

// Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and shows "2:05", and
// 86399 s shows "59:59". A negative time is shown as zero.
TEST_F(InGameHudTest, TimerShowsMinutesAndSecondsWithoutHours) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {59, "0:59"}, {61, "1:01"}, {3725, "2:05"}, {86399, "59:59"}, {-5, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(InGameTimerPanel::TimerText(c.seconds), c.text) << c.seconds;
}

// Six is a minimum width, not a limit: 1234 is padded to "001234", while the seven digits of
// 1234567 are all kept.
TEST_F(InGameHudTest, ScoreShowsAtLeastSixDigits) {
    const struct {
        int score;
        const char* text;
    } cases[] = {{0, "000000"}, {1234, "001234"}, {123456, "123456"}, {1234567, "1234567"}};
    for (const auto& c : cases) EXPECT_EQ(InGameRankedPanel::ScoreText(c.score), c.text) << c.score;
}

TEST_F(InGameHudTest, CounterShowsAtOnceAndCountsFromTheLastValueReached) {
    auto* counter = Panel<InGameCounterPanel>("Counter");
    Step();
    ASSERT_EQ(InGameCounterPanel::Instance(), counter);
    // An update without animation changes the label but not the value that a later count starts
    // from, so the next count begins at 0 and not at 3.
    counter->OnUpdate(3, TweenType::NONE);
    EXPECT_EQ(Shown(counter->LabelGroup), "3");
    // The label shows the target at once, before any step; the running count only takes over from
    // the next steps.
    counter->OnUpdate(5, TweenType::LERP);
    EXPECT_EQ(Shown(counter->LabelGroup), "5");
    Step(2);
    // The count starts from 0, the last value a counting animation reached, and ends on 5 in 0.5 s.
    EXPECT_LT(counter->CurrentValue(), 5);
    // Well past the half second of the count, so the exact end value is checked and not a rounded
    // one on the way.
    Step(40);
    EXPECT_EQ(counter->CurrentValue(), 5);
    EXPECT_EQ(Shown(counter->LabelGroup), "5");
}

TEST_F(InGameHudTest, PopGrowsTheLabelAndShrinksItBack) {
    auto* counter = Panel<InGameCounterPanel>("Counter");
    Step();
    counter->OnUpdate(1, TweenType::POP);
    const auto& transform = counter->LabelGroup->GetGameObject()->GetTransform();
    // Read before any step: the pop sets the doubled size inside OnUpdate, and only the shrinking
    // back takes time.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
    Step(30);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
}

TEST_F(InGameHudTest, TimerShakePutsTheLabelBack) {
    auto* timer = Panel<InGameTimerPanel>("Timer");
    Step();
    // A place away from the origin, so that a shake ending at zero instead of the label's own
    // position would fail.
    timer->LabelGroup->GetGameObject()->GetTransform().SetLocalPosition(Platform::Vector3(10, 20, 0));
    timer->OnUpdate(75, TweenType::SHAKE);
    EXPECT_EQ(Shown(timer->LabelGroup), "1:15");
    Step(5);
    // The second shake starts while the first is still running and the label may be off its place.
    // It must end on 10, 20 all the same, so the resting position cannot be taken from wherever
    // the label happens to be.
    timer->OnUpdate(74, TweenType::SHAKE);
    Step(60);
    const auto& position = timer->LabelGroup->GetGameObject()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FLOAT_EQ(position.y, 20.0f);
}

TEST_F(InGameHudTest, ScoreCountsUpToTheLevelScore) {
    auto* score = Panel<InGameRankedPanel>("Score");
    Step();
    Corvane::Level::LevelManager::Score() = 1500;
    score->UpdateScore();
    Step(3);
    // The score rises again while the count to 1500 is still running. The newer target has to win:
    // the count ends on 2500 and the label on "002500".
    Corvane::Level::LevelManager::Score() = 2500;
    score->UpdateScore();
    Step(40);
    EXPECT_EQ(score->CurrentScore(), 2500);
    EXPECT_EQ(Shown(score->ScoreLabelGroup), "002500");
}

TEST_F(InGameHudTest, InstancesAreClearedWhenThePanelsGo) {
    auto* counter = Panel<InGameCounterPanel>("Counter");
    auto* timer = Panel<InGameTimerPanel>("Timer");
    auto* score = Panel<InGameRankedPanel>("Score");
    Step();
    counter->OnUpdate(9, TweenType::LERP);
    Corvane::Level::LevelManager::Score() = 90;
    score->UpdateScore();
    timer->OnUpdate(9, TweenType::SHAKE);
    // All three animations were started just above without a step in between, so they are still
    // pending when their panels are destroyed.
    Platform::Object::Destroy(counter->GetGameObject());
    Platform::Object::Destroy(timer->GetGameObject());
    Platform::Object::Destroy(score->GetGameObject());
    Step(40);  // the running counts must not reach the destroyed panels
    EXPECT_EQ(InGameCounterPanel::Instance(), nullptr);
    EXPECT_EQ(InGameTimerPanel::Instance(), nullptr);
    EXPECT_EQ(InGameRankedPanel::Instance(), nullptr);
}

// Adds the default panel with its toggle sprite and anchors. The panel under test may be the plain
// one or one derived from it.
class DefaultPanelTest : public InGameHudTest {
protected:
    // The object stays inactive while its fields are filled, so the panel first wakes in
    // SetActive(true) with everything assigned. That call makes it the Instance and reads the
    // stored auto-fight choice, with no step needed. A test that wants a stored choice must
    // therefore write it before calling this.
    template <class P = InGameDefaultPanel>
    P* MakePanel() {
        auto* object = Platform::GameObject::Create("InGameDefaultPanel");
        object->SetActive(false);
        auto* panel = object->AddComponent<P>();
        toggle = Platform::GameObject::Create("AutoFight")->AddComponent<Platform::UI::Sprite>();
        // Halfway between off (0) and on (1), so either end value proves that the panel itself
        // changed the sprite.
        toggle->SetAlpha(0.5f);
        panel->AutoFightToggleSprite = Platform::ObjectRef<Platform::UI::Sprite>(toggle);
        // Each slot gets an object of its own, so a parent's address tells which anchor was
        // chosen.
        for (auto* slot : {&panel->TopLeftAnchor, &panel->TopMidAnchor, &panel->MidRightAnchor, &panel->BotMidAnchor,
                           &panel->BotRightAnchor}) {
            *slot = Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Anchor"));
        }
        object->SetActive(true);
        return panel;
    }
    Platform::UI::Sprite* toggle = nullptr;
};

TEST_F(DefaultPanelTest, AutoFightStartsOffWithoutAStoredChoiceAndATogglePersistsIt) {
    InGameDefaultPanel* panel = MakePanel();
    EXPECT_EQ(InGameDefaultPanel::Instance(), panel);
    EXPECT_FALSE(panel->IsAutoFightActive());
    // The sprite fades to its new alpha, so it is checked only after some steps, whereas the flag
    // is right at once.
    Step(20);
    EXPECT_FLOAT_EQ(toggle->Alpha(), 0.0f);
    panel->ToggleAutoFight();
    // The default of -1 separates "nothing stored" from a stored 0, which the last check of this
    // test relies on.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("autoFight", -1), 1);
    Step(20);
    EXPECT_FLOAT_EQ(toggle->Alpha(), 1.0f);
    panel->ToggleAutoFight();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("autoFight", -1), 0);
}

TEST_F(DefaultPanelTest, ATapOnTheAutoFightButtonToggles) {
    InGameDefaultPanel* panel = MakePanel();
    // The button is an object of its own and not a child of the panel, so it survives the panel's
    // destruction below.
    auto* button = Platform::GameObject::Create("AutoFightButton")->AddComponent<Corvane::UI::UIButtonEnhanced>();
    button->LongPress = false;
    // Assigned when the panel is already enabled but has not yet had a step; the following Step is
    // where the panel starts listening to it.
    panel->AutoFightButton = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>(button);
    Step();
    button->OnClick();
    EXPECT_TRUE(panel->IsAutoFightActive());
    // Destroying the panel has to detach its click handler as well, since the button keeps living
    // and can still be tapped.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    button->OnClick();  // the button outlives its panel and reaches nothing
    Step();
}

TEST_F(DefaultPanelTest, AStoredChoiceCarriesOverToTheNextLevel) {
    Platform::PlayerPrefs::SetInt("autoFight", 1);
    InGameDefaultPanel* panel = MakePanel();
    EXPECT_TRUE(panel->IsAutoFightActive());
    Step(20);
    EXPECT_FLOAT_EQ(toggle->Alpha(), 1.0f);
}

TEST_F(DefaultPanelTest, APanelGoneBeforeItsBossArrivesIsNotReached) {
    using Corvane::Gameplay::Unit::Controllers::BossController;
    InGameDefaultPanel* panel = MakePanel();
    // One step before the destruction lets the panel start, so that it goes while it is still
    // waiting for the boss.
    Step();
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_EQ(InGameDefaultPanel::Instance(), nullptr);
    BossController::OnPlayerControlledBossAdded.Call();  // under ASan: the handler is gone with the panel
    Step();
}

// With a boss the name is built from race and class, and the tutorial flag has no influence: the
// Dragon Mage has it unset. Without a boss the name is "Avatar-Ingame-Special-None" for either
// value of the flag.
TEST_F(DefaultPanelTest, AvatarNamesFollowTheCurrentBoss) {
    const struct {
        bool hasBoss;
        Corvane::Units::UnitRace race;
        Corvane::Units::UnitClassNew unitClass;
        bool finishedTutorial;
        const char* name;
    } cases[] = {
        {true, Corvane::Units::UnitRace::Skeleton, Corvane::Units::UnitClassNew::Warrior, true,
         "Avatar-Ingame-Skeleton-Warrior"},
        {true, Corvane::Units::UnitRace::Dragon, Corvane::Units::UnitClassNew::Mage, false, "Avatar-Ingame-Dragon-Mage"},
        {false, Corvane::Units::UnitRace::None, Corvane::Units::UnitClassNew::None, false, "Avatar-Ingame-Special-None"},
        // No boss after the tutorial has no avatar of a race and class either.
        {false, Corvane::Units::UnitRace::None, Corvane::Units::UnitClassNew::None, true, "Avatar-Ingame-Special-None"},
    };
    for (const auto& c : cases) {
        // A new player for each case, so a boss from one case cannot carry over into the cases
        // without one.
        Corvane::Players::Player player;
        player.FinishedInitialTutorial = c.finishedTutorial;
        if (c.hasBoss) {
            auto current = std::make_shared<Corvane::Players::Player::Boss>();
            current->UnitType.Race = c.race;
            current->UnitType.Class = c.unitClass;
            player.Bosses = {current};
            player.SetCurrentBoss(current);
        }
        EXPECT_EQ(InGameDefaultPanel::AvatarName(&player), c.name) << c.name;
    }
}

TEST_F(DefaultPanelTest, ElementsGoToTheAnchorsOfTheirPivots) {
    using Platform::UI::Pivot;
    InGameDefaultPanel* panel = MakePanel();
    auto* prefab = Platform::GameObject::Create("Extra");
    // Away from zero, because the two ways of adding an element differ only in what they do with
    // this position.
    prefab->GetTransform().SetLocalPosition(Platform::Vector3(4, 5, 6));
    const struct {
        Pivot pivot;
        Platform::GameObject* anchor;
    } cases[] = {{Pivot::TopLeft, panel->TopLeftAnchor.Get()},     {Pivot::Top, panel->TopMidAnchor.Get()},
                 {Pivot::Right, panel->MidRightAnchor.Get()},      {Pivot::Bottom, panel->BotMidAnchor.Get()},
                 {Pivot::BottomRight, panel->BotRightAnchor.Get()}, {Pivot::TopRight, nullptr},
                 {Pivot::Left, nullptr},                            {Pivot::Center, nullptr},
                 {Pivot::BottomLeft, nullptr}};
    // Each pivot goes through both overloads. Given a prefab and a pivot, the copy is moved to its
    // anchor's origin (x 0); given an AdditionalPanel, it keeps the prefab's own offset (x 4). A
    // pivot without an anchor adds nothing and both return null.
    for (const auto& c : cases) {
        Platform::GameObject* reset = panel->AddElement(prefab, c.pivot);
        Corvane::Gameplay::AdditionalPanel additional{c.pivot, Platform::ObjectRef<Platform::GameObject>(prefab)};
        Platform::GameObject* kept = panel->AddElement(additional);
        if (c.anchor == nullptr) {
            EXPECT_EQ(reset, nullptr) << static_cast<int>(c.pivot);
            EXPECT_EQ(kept, nullptr) << static_cast<int>(c.pivot);
            continue;
        }
        // ASSERT and not EXPECT, because the pointers are dereferenced right below.
        ASSERT_NE(reset, nullptr);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(reset->GetTransform().Parent(), &c.anchor->GetTransform());
        EXPECT_FLOAT_EQ(reset->GetTransform().LocalPosition().x, 0.0f);
        EXPECT_EQ(kept->GetTransform().Parent(), &c.anchor->GetTransform());
        EXPECT_FLOAT_EQ(kept->GetTransform().LocalPosition().x, 4.0f);
    }
}

// The cast value 7 stands outside the named types and gives an empty key, not an error.
TEST_F(InGameHudTest, PowerUpDescriptionsFollowTheType) {
    using Corvane::PowerUps::PowerUpType;
    const struct {
        PowerUpType type;
        const char* key;
    } cases[] = {{PowerUpType::Health, "PowerUpLifeDescription"},
                 {PowerUpType::AttackPower, "PowerUpPowerDescription"},
                 {PowerUpType::Loot, "PowerUpLootDescription"},
                 {PowerUpType::Xp, "PowerUpXPDescription"},
                 {static_cast<PowerUpType>(7), ""}};
    for (const auto& c : cases) EXPECT_EQ(InGamePowerUpIcon::DescriptionKey(c.type), c.key) << c.key;
}

// The icon accepts an unknown type in Setup; it is ShowTooltip that has to cope with it, by
// leaving the shown tooltip null.
TEST_F(InGameHudTest, APowerUpOfAnUnknownTypeShowsNoTooltipAndDoesNotThrow) {
    auto* icon = Platform::GameObject::Create("PowerUp")->AddComponent<InGamePowerUpIcon>();
    auto powerUp = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    powerUp->Type = static_cast<Corvane::PowerUps::PowerUpType>(9);
    icon->Setup(powerUp);
    EXPECT_NO_THROW(icon->ShowTooltip());
    EXPECT_EQ(icon->ShownTooltip(), nullptr);
}

TEST_F(InGameHudTest, TheMarkerRunsOnePairOfAnimationsHoweverOftenItIsEnabled) {
    auto* object = Platform::GameObject::Create("Gizmo");
    // Inactive until arrow and floor are assigned, so the first enabling already has both objects
    // to animate.
    object->SetActive(false);
    auto* gizmo = object->AddComponent<GoToPositionGizmo>();
    auto* arrow = Platform::GameObject::Create("Arrow");
    auto* floor = Platform::GameObject::Create("Floor");
    gizmo->ArrowGizmo = Platform::ObjectRef<Platform::GameObject>(arrow);
    gizmo->FloorGizmo = Platform::ObjectRef<Platform::GameObject>(floor);
    // Three rounds of enabling and disabling, each with a step so that the animations really
    // start, and a fourth enabling after the loop. If each one added its pair, the arrow would
    // carry eight tweens instead of two.
    for (int i = 0; i < 3; ++i) {
        object->SetActive(true);
        Step();
        object->SetActive(false);
    }
    object->SetActive(true);
    Step();
    EXPECT_EQ(Tweens::TweensOf(&arrow->GetTransform()).size(), 2u);
    EXPECT_FLOAT_EQ(floor->GetTransform().LocalScale().x, 1.2f);
}

TEST_F(InGameHudTest, SkipHintsAndASceneWithoutCutscenePlayer) {
    auto* object = Platform::GameObject::Create("Cutscene");
    auto* panel = object->AddComponent<CutsceneEmptyPanel>();
    auto* skip = Platform::GameObject::Create("Skip");
    auto* unskip = Platform::GameObject::Create("Unskip");
    panel->SkipLabel = Platform::ObjectRef<Platform::GameObject>(skip);
    panel->UnskipLabel = Platform::ObjectRef<Platform::GameObject>(unskip);
    // The panel is on an active object, so the labels are assigned before this first step.
    Step();
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), panel);
    panel->ShowSkipLabel();
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_FALSE(unskip->ActiveSelf());
    panel->HideSkipLabel();
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_TRUE(unskip->ActiveSelf());
    // Without a cutscene player a double tap, and a later one, changes nothing: the hints stay as
    // they were and the panel stays the scene's.
    panel->DoubleClickSkip();
    // The step between the two calls lets anything the first tap set off run before the second one
    // comes.
    Step();
    panel->DoubleClickSkip();
    Step();
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_TRUE(unskip->ActiveSelf());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), panel);
    // Switching the object off is enough to clear the instance, with neither a destruction nor a
    // step.
    object->SetActive(false);
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), nullptr);
}

// The first level's display: its toggle goes through the tutorial's boss controller, whose event the
// script hears before the bosses change, and each enabling shows the choice stored meanwhile.
TEST_F(DefaultPanelTest, TheFirstLevelsToggleRaisesTheTutorialsEventAndEachEnablingReadsTheStoredChoice) {
    using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;
    int heard = 0;
    // The event is given the address of this function object, so it has to stay alive until it is
    // unregistered with the same address at the end.
    std::function<void()> onToggle = [&heard] { ++heard; };
    InitialTutorialBossController::OnToggleAutoFight().Register(&onToggle);
    // Stored before the panel is made, since making it enables it and reads the choice.
    Platform::PlayerPrefs::SetInt("autoFight", 1);
    auto* panel = MakePanel<InitialTutorialDefaultPanel>();
    EXPECT_TRUE(panel->IsAutoFightActive());
    EXPECT_EQ(InGameDefaultPanel::Instance(), panel);

    // Stored while hidden, as the script does when the level starts: the next enabling shows it.
    panel->GetGameObject()->SetActive(false);
    Platform::PlayerPrefs::SetInt("autoFight", 0);
    panel->GetGameObject()->SetActive(true);
    EXPECT_FALSE(panel->IsAutoFightActive());
    Step(20);
    EXPECT_FLOAT_EQ(toggle->Alpha(), 0.0f);

    panel->ToggleAutoFight();
    // The count is checked right after the toggle, without a step, so the event is raised within
    // the call itself. The choice is still switched and stored as on the plain display.
    EXPECT_EQ(heard, 1) << "the tutorial hears the toggle";
    EXPECT_TRUE(panel->IsAutoFightActive());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("autoFight", -1), 1);
    Step(20);
    EXPECT_FLOAT_EQ(toggle->Alpha(), 1.0f);

    // A plain display raises no tutorial event.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    MakePanel()->ToggleAutoFight();
    EXPECT_EQ(heard, 1);
    // The listener is a local, so the event must let go of its address before the test returns.
    InitialTutorialBossController::OnToggleAutoFight().Unregister(&onToggle);
}

}  // namespace

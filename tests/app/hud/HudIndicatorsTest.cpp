/*
 * Tests three in-game indicators: the boost icon with its countdown and tooltip, the boss stats
 * row with its tooltip, and the marker that points to a task target. The fixture provides what
 * they look up for themselves, namely a fixed server clock, the player's current boss, the
 * localized texts and a tooltip handler. The boost tests set dates on the shared boss relative to
 * that clock before setting up an icon. The marker test uses a second camera for the level and a
 * collider as the edge of the interface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/hud/BossStatsInfo.h"
#include "app/hud/InGameBoostIcon.h"
#include "app/hud/SpecialTaskIndicator.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "support/PresentationFixture.h"
#include "support/ServicePipelineFixture.h"

using Corvane::Followers::Tooltip::TooltipFollower;
using Corvane::Followers::Tooltip::TooltipHandler;
using Platform::GameObject;
using Platform::Vector3;
using POCO::Boss::BoostType;

namespace {

// Creates a child object and returns the component added to it, for parts that are wired by
// component. ChildObject below serves the parts that are wired as plain game objects.
template <class C>
C* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go->AddComponent<C>();
}

GameObject* ChildObject(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

// An interface camera in pixels, a tooltip handler with one template, a server clock, the player's
// current boss and a text table holding the boost and attribute texts.
class HudIndicatorsTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        ui = GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        // Half of the 720 px screen height, so one interface unit equals one pixel.
        ui->orthographicSize = 360.0f;
        GameObject* root = GameObject::Create("Tooltips");
        // The object stays inactive until the camera, template and container are assigned, so the
        // handler does not become active with those fields still empty.
        root->SetActive(false);
        tooltips = root->AddComponent<TooltipHandler>();
        tooltips->UICameraReference = ui;
        tooltips->DefaultTooltipTemplate = TooltipTemplate();
        tooltips->Container = root;
        root->SetActive(true);

        clock = GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        // The clock is found through the registry, and its Now is the moment from which the tests
        // count boost dates.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        players = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Bosses.push_back(boss);
        // The boss is added to the player's list and also made current. The tests change their
        // shared pointer to it, and the icons see those dates through the player.
        players->Player->SetCurrentBoss(boss);

        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The {0} in a description is replaced by the boost's percentage, so "{0}% more loot"
        // becomes "100% more loot". GenericDefaultText is the fallback for a key that is not in
        // the table.
        table->Data = {{"BoostLootTooltipTitle", "Loot boost"},
                       {"PowerUpLootDescription", "{0}% more loot"},
                       {"BoostXPTooltipTitle", "XP boost"},
                       {"PowerUpXPDescription", "{0}% more experience"},
                       {"AttackPowerInfo", "How hard the boss hits"},
                       {"GenericDefaultText", "..."}};
        Corvane::Localization::LocalizationUtil::Main = table;
        Frames(2);
    }
    void TearDown() override {
        // The text table is held by a static, so it is released here and not left for the next
        // test.
        Corvane::Localization::LocalizationUtil::Main.reset();
        PresentationFixture::TearDown();
    }
    // Builds the object from which tooltips are made. It stays inactive, as it is a pattern and
    // not a tooltip on screen.
    static GameObject* TooltipTemplate() {
        GameObject* root = GameObject::Create("tooltip");
        root->SetActive(false);
        auto* tooltip = root->AddComponent<TooltipFollower>();
        tooltip->MovementWidget = Child<Platform::UI::Widget>(root, "movement");
        tooltip->Content = ChildObject(root, "content");
        tooltip->TitleText = Child<Platform::UI::Label>(tooltip->Content.Get(), "title");
        tooltip->StatsText = Child<Platform::UI::Label>(tooltip->Content.Get(), "stats");
        tooltip->TypeText = Child<Platform::UI::Label>(tooltip->Content.Get(), "type");
        tooltip->BoundingBoxWidget = Child<Platform::UI::Widget>(root, "box");
        // Comes last, after all the parts have been assigned.
        tooltip->Bake();
        return root;
    }
    // Wires a boost icon by hand without calling Setup, so a test can put a boost date on the boss
    // first. The time label sits inside the end time widget, so the widget's alpha covers the text
    // too.
    InGameBoostIcon* Icon() {
        GameObject* go = GameObject::Create("BoostIcon");
        auto* icon = go->AddComponent<InGameBoostIcon>();
        icon->IconTexture = Child<Platform::UI::Sprite>(go, "icon");
        icon->TooltipButton = go->AddComponent<Corvane::UI::UIButtonEnhanced>();
        icon->EndTimeWidget = Child<Platform::UI::Widget>(go, "endTime");
        auto* label = Child<Platform::UI::Label>(icon->EndTimeWidget->GetGameObject(), "endTimeLabel");
        auto* localized = label->GetGameObject()->AddComponent<Corvane::Localization::LocalizeLabel>();
        localized->Label = label;
        icon->EndTimeLabel = localized;
        icon->TooltipOffset = Platform::Vector2(10.0f, 60.0f);
        return icon;
    }
    static std::string Countdown(const InGameBoostIcon& icon) { return icon.EndTimeLabel->Label->Text(); }
    // Counts only the references that still point to an object, since an entry in the list may
    // refer to a follower that has been destroyed.
    int LiveTooltips() const {
        int live = 0;
        for (const auto& f : tooltips->LiveFollowers()) live += f.Get() != nullptr ? 1 : 0;
        return live;
    }

    Platform::Camera* ui = nullptr;
    TooltipHandler* tooltips = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

TEST_F(HudIndicatorsTest, ABoostIconCountsItsBoostDownWithOneCountdown) {
    // Set before Setup, which starts the countdown only for a boost that is still running.
    boss->LastLootBoostDate = clock->Now.AddHours(1);
    InGameBoostIcon* icon = Icon();
    icon->Setup(BoostType::LOOT, true);
    EXPECT_EQ(icon->IconTexture->SpriteName, "Loot-Potion");
    EXPECT_FLOAT_EQ(icon->EndTimeWidget->Alpha(), 1.0f);
    Frames(1);
    const std::string first = Countdown(*icon);
    ASSERT_FALSE(first.empty());
    // Slightly more than a second, so exactly one update of the text is due even if the frames do
    // not add up to a round second.
    Run(1.05f);
    const std::string second = Countdown(*icon);
    EXPECT_NE(second, first) << "the count moves once a second";
    // A copy of the handle, because the next Setup stores a new one in the icon. Through the copy
    // the test can see that the old countdown has ended and does not run on beside the new one.
    Platform::TaskHandle running = icon->CountdownCoroutine;
    ASSERT_TRUE(running.IsRunning());
    icon->Setup(BoostType::LOOT, true);
    EXPECT_FALSE(running.IsRunning()) << "a second set-up replaces the countdown";
    EXPECT_TRUE(icon->CountdownCoroutine.IsRunning());
    icon->Setup(BoostType::LOOT, false);
    EXPECT_FLOAT_EQ(icon->EndTimeWidget->Alpha(), 0.0f);
    EXPECT_FALSE(icon->CountdownCoroutine.IsRunning());

    // An XP icon without a running XP boost shows no countdown.
    InGameBoostIcon* xp = Icon();
    // Only the loot date was set on the boss, so the XP icon gets its sprite but has nothing to
    // count.
    xp->Setup(BoostType::XP, true);
    EXPECT_EQ(xp->IconTexture->SpriteName, "XP-Potion");
    EXPECT_FALSE(xp->CountdownCoroutine.IsRunning());
    // A value outside the two known boosts is refused with an exception.
    EXPECT_THROW(xp->Setup(static_cast<BoostType>(3), true), std::out_of_range);
}

TEST_F(HudIndicatorsTest, ACountdownEndsWithItsIcon) {
    boss->LastXpBoostDate = clock->Now.AddHours(2);
    InGameBoostIcon* icon = Icon();
    icon->Setup(BoostType::XP, true);
    // The copied handle remains usable after the icon that started the countdown has been
    // destroyed.
    Platform::TaskHandle running = icon->CountdownCoroutine;
    ASSERT_TRUE(running.IsRunning());
    Platform::Object::DestroyImmediate(icon->GetGameObject());
    EXPECT_FALSE(running.IsRunning());
    Run(2.0f);  // must not write to the destroyed label
}

TEST_F(HudIndicatorsTest, LongPressingABoostIconShowsOneTooltip) {
    struct Case {
        BoostType type;
        const char* title;
        const char* description;
    } cases[] = {{BoostType::LOOT, "Loot boost", "100% more loot"}, {BoostType::XP, "XP boost", "100% more experience"}};
    for (const Case& c : cases) {
        InGameBoostIcon* icon = Icon();
        icon->Setup(c.type, false);
        // Set up twice on purpose: if each call attached the long press handler again, one press
        // would run it twice.
        icon->Setup(c.type, false);
        icon->TooltipButton->onLongClickStart.Raise();
        ASSERT_NE(icon->Tooltip.Get(), nullptr) << c.title;
        TooltipFollower* shown = icon->Tooltip.Get();
        // The authored colour has components above 1: the markup saturates them to white.
        EXPECT_EQ(shown->TitleText->Text(), std::string("[FFFFFFFF]") + c.title + "[-]");
        EXPECT_EQ(shown->StatsText->Text(), c.description);
        EXPECT_EQ(LiveTooltips(), 1) << "one tooltip for a handler attached once";
        icon->TooltipButton->onLongClickStart.Raise();
        EXPECT_EQ(LiveTooltips(), 1) << "a second long press replaces the open tooltip";
        icon->TooltipButton->onLongClickEnd.Raise();
        // The icon lets go of the tooltip at once, while the tooltip itself takes a moment to
        // fade. That is why the live count is checked only after another 0.3 s.
        EXPECT_EQ(icon->Tooltip.Get(), nullptr);
        icon->OnHideTooltip();  // closing a closed tooltip does nothing
        Run(0.3f);
        EXPECT_EQ(LiveTooltips(), 0) << "faded out and freed";
    }
}

TEST_F(HudIndicatorsTest, AStatsRowTintsMultipliedValuesAndExplainsItsAttribute) {
    GameObject* row = GameObject::Create("row");
    auto* info = row->AddComponent<BossStatsInfo>();
    info->NameLabel = Child<Platform::UI::Label>(row, "name");
    info->ValueLabel = Child<Platform::UI::Label>(row, "value");
    info->Attribute = Corvane::Units::Attributes::AttributeIndex::AttackPower;
    info->Description = "AttackPowerInfo";
    // The colour is passed here too, but with the flag false it must not appear in either label.
    // The plain texts are kept and reused below, so the test does not depend on how the name or
    // number is formatted.
    info->SetValue(12.5f, false, "[c6ff1c]");
    const std::string plainName = info->_name;
    const std::string plainValue = info->ValueLabel->Text();
    EXPECT_EQ(info->NameLabel->Text(), plainName + ":");
    EXPECT_EQ(plainName.find('['), std::string::npos);
    info->SetValue(12.5f, true, "[c6ff1c]");
    // The markup closes before the colon, so only the name is tinted.
    EXPECT_EQ(info->NameLabel->Text(), "[c6ff1c]" + plainName + "[-]:");
    EXPECT_EQ(info->ValueLabel->Text(), "[c6ff1c]" + plainValue + "[-]");

    info->OpenTooltip();
    ASSERT_NE(info->_tooltip.Get(), nullptr);
    EXPECT_EQ(info->_tooltip->TitleText->Text(), "[c6ff1c]" + plainName + "[-]");
    // The description starts on a new line, so the text begins with a line break even when the
    // default text is used.
    EXPECT_EQ(info->_tooltip->StatsText->Text(), "\nHow hard the boss hits");
    info->OpenTooltip();
    EXPECT_EQ(LiveTooltips(), 1);
    info->CloseTooltip();
    // Unlike the boost icon's tooltip, this one is gone without a fade, so no frames are run in
    // between.
    EXPECT_EQ(LiveTooltips(), 0) << "closed at once";
    info->CloseTooltip();

    info->Description = "NoSuchKey";
    info->OpenTooltip();
    EXPECT_EQ(info->_tooltip->StatsText->Text(), "\n...") << "a missing key explains with the default text";
}

// A level camera looking down +z, the interface camera in pixels, the indicator under a centre at the
// interface origin and an edge collider 560 px right of it.
TEST_F(HudIndicatorsTest, ATaskIndicatorSitsAboveAnOnScreenTargetAndGlidesToTheEdge) {
    GameObject* gameCamObject = GameObject::Create("LevelCamera");
    gameCamObject->GetTransform().SetPosition(Vector3(0, 0, -10));
    auto* game = gameCamObject->AddComponent<Platform::Camera>();
    game->orthographic = true;
    // The view reaches 10 units up and down, which maps one level unit to 360 / 10 = 36 px. The
    // target at (2, 1) therefore lies 72 px right of and 36 px above the screen centre, well
    // inside the picture.
    game->orthographicSize = 10.0f;
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(2, 1, 0));

    GameObject* centre = GameObject::Create("centre");
    GameObject* self = ChildObject(centre, "indicator");
    auto* indicator = self->AddComponent<SpecialTaskIndicator>();
    GameObject* onScreenMark = ChildObject(self, "above");
    indicator->Setup(target, ui, game);
    indicator->mTrans = self;
    indicator->taskColliderHolder = ChildObject(centre, "holder");
    indicator->targetTrans = ChildObject(centre, "goal");
    indicator->arrowPivot = ChildObject(self, "arrow");
    // These objects are shown only while the target is on screen.
    indicator->objectsToDisableInvisible = {onScreenMark};
    indicator->layerMask = 1 << 8;
    GameObject* edge = GameObject::Create("edge");
    // Must match the layer mask above, whose only bit is bit 8; on another layer the ray would
    // pass through the edge.
    edge->SetLayer(8);
    edge->GetTransform().SetPosition(Vector3(600, 0, 0));
    // The box is 80 wide around x = 600, so its near face is at 560. The large height and depth
    // let a slanted ray meet it too.
    edge->AddComponent<Platform::BoxCollider>()->size = Vector3(80, 2000, 2000);

    Frames(10);
    EXPECT_TRUE(indicator->isVisible);
    EXPECT_TRUE(onScreenMark->ActiveSelf());
    const Vector3 goal = indicator->targetTrans->GetTransform().LocalPosition();
    const Vector3 at = self->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, goal.x, 1.0f);
    EXPECT_NEAR(at.y, goal.y + 150.0f, 1.0f) << "150 units above the target";
    EXPECT_EQ(at.x, Platform::Mathf::Floor(at.x)) << "whole units";
    EXPECT_NEAR(indicator->arrowPivot->GetTransform().Up().y, 1.0f, 1e-3f);

    // At 36 px per unit this is 1440 px right of the centre, far beyond the 640 px half width of
    // the screen.
    target->GetTransform().SetPosition(Vector3(40, 0, 0));
    Frames(2);
    EXPECT_FALSE(indicator->isVisible) << "the ray towards the target meets the edge";
    EXPECT_FALSE(onScreenMark->ActiveSelf());
    // Measured over a single frame in the middle of the glide, so a marker that jumped straight to
    // the edge would fail the comparison.
    const Vector3 before = self->GetTransform().LocalPosition();
    Frames(1);
    const Vector3 after = self->GetTransform().LocalPosition();
    EXPECT_GT(after.x, before.x) << "gliding towards the edge";
    Frames(60);
    const Vector3 rest = self->GetTransform().LocalPosition();
    // Whole units with a fifth of the way per frame: it comes to rest within 5 units of the goal.
    EXPECT_NEAR(rest.x, indicator->point.x - 90.0f, 5.0f) << "90 units inside the edge";
    EXPECT_NEAR(indicator->arrowPivot->GetTransform().Up().x, -1.0f, 1e-2f) << "turned against the way out";

    // The indicator outlives its target here and is still updated for two frames, so it has to
    // cope with the target being gone.
    Platform::Object::DestroyImmediate(target);
    Frames(2);  // no target, nothing to do
}

}  // namespace

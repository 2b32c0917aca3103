// The world map's playthrough button: its name and icon a frame after it is enabled, its glow, the
// countdown of a playthrough offered in a window (and none for the others), the blocker once its
// playthrough ended, and its countdown stopped when the button goes.

#include <gtest/gtest.h>

#include "app/localization/LocalizeLabel.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::GUI::WorldMap::PlaythroughButton;
using Corvane::Players::PlaythroughClientUtil;
using Corvane::Ranking::TimerHolderWhen;

// Sets up a playthrough button with its labels, icon, glow, blocker and timer, and checks what it
// shows as the clock and the frames advance. SetUp leaves the button inactive, Configure gives it
// a playthrough and the matching config, and activating the object then starts the countdown at
// once and the name and icon a frame later. The button finds its config through the static
// PlaythroughInfo, which shares the info object held here, so Configure has to run before the
// object is activated.
class PlaythroughButtonTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        texts->Data["PlaythroughFrozen"] = "Frozen";
        info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        // Starts as an empty list and not as an absent one, because Configure appends to it
        // without a check.
        info->PlaythroughConfigs = std::vector<std::shared_ptr<POCO::Playthrough::PlaythroughConfig>>{};
        PlaythroughClientUtil::PlaythroughInfo = info;
        object = Platform::GameObject::Create("PlaythroughButton");
        // Inactive so that enabling, which the tests are about, happens only when a test asks for
        // it.
        object->SetActive(false);
        passive = object->AddComponent<Corvane::UI::UIPassiveButtonEnhanced>();
        button = object->AddComponent<PlaythroughButton>();
        button->LabelName = Child("Name")->AddComponent<Corvane::Localization::LocalizeLabel>();
        button->LabelName->Label = button->LabelName->GetGameObject()->AddComponent<Platform::UI::Label>();
        button->LabelNameShadow = Child("Shadow")->AddComponent<Corvane::Localization::LocalizeLabel>();
        button->LabelNameShadow->Label = button->LabelNameShadow->GetGameObject()->AddComponent<Platform::UI::Label>();
        button->Glow = Child("Glow");
        button->Blocker = Child("Blocker");
        // Hidden at the start, so that seeing it active later proves the button turned it on.
        button->Blocker->SetActive(false);
        button->Sprite = Child("Icon")->AddComponent<Platform::UI::Sprite>();
        button->TimerLabelConfig.References.LabelHolder = Child("TimerHolder");
        timer = Child("Timer")->AddComponent<Platform::UI::Label>();
        button->TimerLabelConfig.References.Label = timer;
        button->TimerLabelConfig.References.TimerHolderWhen = TimerHolderWhen::ENDS;
    }
    void TearDown() override {
        PlaythroughClientUtil::Release();
        EventCalendarFixture::TearDown();
    }
    // Parents the new object to the button, so object must exist before the first call.
    Platform::GameObject* Child(const char* name) {
        Platform::GameObject* child = Platform::GameObject::Create(name);
        child->GetTransform().SetParent(&object->GetTransform());
        return child;
    }
    // Adds a config whose window runs from Day(0) to Day(1) whatever the flags are, so the flags
    // alone decide whether there is a countdown. Limited and not monthly gets one.
    void Configure(bool limited, bool monthly) {
        auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        config->Index = 3;
        config->IsLimited = limited;
        config->IsMonthly = monthly;
        config->Start = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(Day(0)));
        config->End = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(Day(1)));
        info->PlaythroughConfigs->push_back(config);
        // The 3 matches the Index of the config above, which ties the button to that window.
        button->Init({3, "PlaythroughFrozen", "frozen_icon"});
    }
    // Advances in frames of 0.1 seconds, so 2 seconds make 20 frames.
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f), 0.1f); }

    std::shared_ptr<POCO::Playthrough::PlaythroughInfo> info;
    Platform::GameObject* object = nullptr;
    Corvane::UI::UIPassiveButtonEnhanced* passive = nullptr;
    PlaythroughButton* button = nullptr;
    Platform::UI::Label* timer = nullptr;
};

TEST_F(PlaythroughButtonTest, EnabledItShowsItsNameAndIconAFrameLaterAndCountsToTheEndOfItsWindow) {
    Configure(true, false);
    // Puts the clock inside the window with 45 seconds left.
    MoveClockTo(Day(1).AddSeconds(-45));
    object->SetActive(true);
    EXPECT_FALSE(button->Glow->ActiveSelf());
    EXPECT_FALSE(passive->IsSelected());
    // The name is still empty in the frame of enabling; the single step below is what fills it in.
    EXPECT_EQ(button->LabelName->Label->Text(), "");
    Step();
    EXPECT_EQ(button->LabelName->Label->Text(), "Frozen");
    EXPECT_EQ(button->LabelNameShadow->Label->Text(), "Frozen");
    EXPECT_EQ(button->Sprite->SpriteName, "frozen_icon");
    StepSeconds(2.05f);
    // About two of the 45 seconds have passed, which leaves 43.
    EXPECT_EQ(timer->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(43, "", true));

    button->SetSelected();
    EXPECT_TRUE(button->Glow->ActiveSelf());
    EXPECT_TRUE(passive->IsSelected());
}

TEST_F(PlaythroughButtonTest, AnUnlimitedOrMonthlyPlaythroughShowsNoCountdown) {
    const struct {
        const char* what;
        bool limited, monthly;
    } rows[] = {{"unlimited", false, false}, {"monthly", true, true}};
    for (const auto& row : rows) {
        // Drops the previous row's config, which has the same index and could otherwise be found
        // in place of the new one.
        info->PlaythroughConfigs->clear();
        Configure(row.limited, row.monthly);
        MoveClockTo(Day(1).AddSeconds(-45));
        // A marker text: the dressing clears it, while a countdown would replace it with a time.
        timer->SetText("untouched");
        object->SetActive(true);
        StepSeconds(2.0f);
        EXPECT_TRUE(button->TimerLabelConfig.UpdateTimerTask.IsNone()) << row.what;
        EXPECT_EQ(timer->Text(), "") << row.what << ": emptied by the dressing only";
        // Makes the next pass a real enabling, since activating an object that is already active
        // would not run it again.
        object->SetActive(false);
    }
}

TEST_F(PlaythroughButtonTest, AFinishedPlaythroughShowsItsBlockerAndStopsItsCountdown) {
    Configure(true, false);
    MoveClockTo(Day(1).AddSeconds(-45));
    object->SetActive(true);
    // Turns the glow on first, so the last check shows that finishing turned it off.
    button->SetSelected();
    // Copied before the finish, so the later check follows this very task whatever the button's
    // own field holds by then.
    const Platform::TaskHandle countdown = button->TimerLabelConfig.UpdateTimerTask;
    ASSERT_TRUE(Platform::TaskScheduler::IsRunning(countdown));
    button->PlaythroughFinished();
    EXPECT_TRUE(button->Blocker->ActiveSelf());
    EXPECT_FALSE(Platform::TaskScheduler::IsRunning(countdown));
    EXPECT_FALSE(button->Glow->ActiveSelf());
}

TEST_F(PlaythroughButtonTest, DestroyingTheButtonMidCountdownStopsItsCountdownAndItsDressing) {
    Configure(true, false);
    MoveClockTo(Day(1).AddSeconds(-45));
    object->SetActive(true);
    // Taken while the button still exists, as its field cannot be read after the destruction.
    const Platform::TaskHandle countdown = button->TimerLabelConfig.UpdateTimerTask;
    ASSERT_TRUE(Platform::TaskScheduler::IsRunning(countdown));
    // Gone before its one-frame dressing and while its countdown runs on the persistent host.
    Platform::Object::Destroy(object);
    Step();
    EXPECT_FALSE(Platform::TaskScheduler::IsRunning(countdown));
    // Runs 30 more frames with nothing to expect: a leftover dressing or countdown would get its
    // chance to touch the destroyed labels here.
    StepSeconds(3.0f);
}

// Configure is not called, so the button has no playthrough. The marker text survives the frame in
// which the dressing would have cleared it, and no countdown task is created.
TEST_F(PlaythroughButtonTest, WithoutAPlaythroughEnablingDoesNothing) {
    timer->SetText("untouched");
    object->SetActive(true);
    Step();
    EXPECT_EQ(timer->Text(), "untouched");
    EXPECT_TRUE(button->TimerLabelConfig.UpdateTimerTask.IsNone());
}

}  // namespace

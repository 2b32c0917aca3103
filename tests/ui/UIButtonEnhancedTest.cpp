/*
 * Checks two button components by what they leave behind: words pushed into `clicks`, sounds
 * counted by the audio manager, the text on the warning line, and the colour or scale of a widget.
 * Each test builds its button, sets its fields and runs Step() before the first input, so the
 * button starts with its final settings. Input then comes as touches through TouchDriver or as
 * direct calls such as OnClick(). Step(n) moves time on, six frames being 0.1 s, which sets the
 * gaps between clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/CVUIAnimation.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using Platform::UI::TouchDriver;

class UIButtonEnhancedTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        warnings = WarningLine();
    }

    // The three handlers write different words into one list, so a single comparison checks which
    // lists ran, how often and in what order. Tests that call OnClick() directly pass false; those
    // that touch the button keep the long press on.
    UIButtonEnhanced* Button(bool longPress = true) {
        GameObject* go = GameObject::Create("Button");
        go->AddComponent<Platform::UI::TouchArea>();
        auto* button = go->AddComponent<UIButtonEnhanced>();
        button->LongPress = longPress;
        button->onClick.Subscribe([this] { clicks.push_back("click"); });
        button->onDoubleClick.Subscribe([this] { clicks.push_back("double"); });
        button->onToggleOff.Subscribe([this] { clicks.push_back("off"); });
        return button;
    }

    // A button tinting one sprite of the rest colour, deactivated to a tint of 0.25, set up.
    UIButtonEnhanced* TintedButton(const Platform::Color& rest, Platform::UI::Sprite*& sprite) {
        GameObject* go = GameObject::Create("Button");
        // The sprite has its colour before the button is added, so the button finds the rest
        // colour in place whenever it reads it. There is no touch area: the tint tests call the
        // button's methods directly.
        sprite = go->AddComponent<Platform::UI::Sprite>();
        sprite->SetColor(rest);
        auto* b = go->AddComponent<UIButtonEnhanced>();
        b->HasColorAnimation = true;
        b->HasDisabledColors = true;
        b->DisabledColor = Platform::Color(0.25f, 0.25f, 0.25f, 1.0f);
        Step();
        return b;
    }

    Corvane::UI::WarningHandler* warnings = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UIButtonEnhancedTest, ADefaultTapPlaysTheClickAndRunsTheListOnce) {
    UIButtonEnhanced* b = Button();
    b->DownSoundGroup = "Down";
    b->HasScaleAnimation = true;
    b->MultiplyOriginal = true;
    b->HoverScaleMultiplier = 0.9f;
    b->PressedScaleMultiplier = 1.1f;
    Step();
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(clicks, std::vector<std::string>{"click"});
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Click"), 1);
    // Half a second, enough for the scale to leave both 0.9 and 1.1 behind and settle at 1.
    Step(30);
    const Platform::Vector3 s = b->GetTransform()->LocalScale();
    EXPECT_NEAR(s.x, 1.0f, 1e-4f) << "back at rest after the pop";
}

// The second tap falls 0.1 s after the first, inside the cooldown: its click sound still plays,
// but the list is held back. The third comes 20 frames (a third of a second) after the second and
// runs the list again.
TEST_F(UIButtonEnhancedTest, TwoQuickTapsPopTwiceButRunTheListOnce) {
    UIButtonEnhanced* b = Button();
    Step();
    TouchDriver::Tap(b->GetGameObject());
    Step(6);  // 0.1 s
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Click"), 2);
    Step(20);
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(clicks.size(), 2u);
}

// The same 0.1 s gap as in the two-tap test, but here the sound is held back along with the list:
// one "Click" instead of two.
TEST_F(UIButtonEnhancedTest, WithSuppressionASecondClickInTheCooldownDoesNothingAtAll) {
    UIButtonEnhanced* b = Button(false);
    b->SuppressClickOnCooldown = true;
    Step();
    b->OnClick();
    Step(6);
    b->OnClick();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Click"), 1);
}

TEST_F(UIButtonEnhancedTest, DoubleClickAndToggleFollowTheirWindows) {
    UIButtonEnhanced* d = Button(false);
    d->SupportDoubleClick = true;
    // With no minimum delay the cooldown cannot swallow the second click, which leaves the
    // double-click window as the one thing under test.
    d->MinDelayBetweenClicks = 0.0f;
    Step();
    d->OnClick();
    Step(6);
    d->OnClick();
    Step(6);
    d->OnClick();
    // Clicks at 0, 0.1 and 0.2 s. The second completes a pair and uses it up, so the third starts
    // a new pair as a plain click although it is just as close.
    EXPECT_EQ(clicks, (std::vector<std::string>{"click", "double", "click"}));

    clicks.clear();
    UIButtonEnhanced* t = Button(false);
    t->Toggle = true;
    Step();
    t->OnClick();
    // The toggle button keeps its default minimum delay, so half a second passes before the click
    // that switches it off.
    Step(30);
    t->OnClick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"click", "off"}));
}

TEST_F(UIButtonEnhancedTest, ADeactivatedButtonWarnsWithTheLatestTextAndFallsBackToItsKey) {
    content.Texts["LockedKey"] = "Unlocks at level 5";
    UIButtonEnhanced* b = Button();
    b->DefaultDeactivatedWarningMessage = "LockedKey";
    Step();
    b->DisableBehaviour(false, "First");
    b->DisableBehaviour(false, "Second");
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(warnings->CurrentText(), "Second");
    // The click notification warns with the click sound, the release warns again silently.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Click"), 1);
    // The text "Second" must not outlive this round: the next warning comes from LockedKey, looked
    // up in the content.
    b->ActivateBehaviour(false);
    b->DisableBehaviour(false, "");
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(warnings->CurrentText(), "Unlocks at level 5");
}

TEST_F(UIButtonEnhancedTest, SlidingOffAHeldButtonClicksNothingAndEndsALongClick) {
    UIButtonEnhanced* b = Button();
    b->LongClick = true;
    b->UpSoundGroup = "Up";
    int ends = 0;
    b->onLongClickEnd.Subscribe([&ends] { ++ends; });
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Platform::UI::TouchArea>();
    Step();
    TouchDriver::Press(b->GetGameObject());
    TouchDriver::MoveTo(other);
    TouchDriver::Release();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Up"), 1);
}

TEST_F(UIButtonEnhancedTest, AClickHandlerThatHidesItsButtonStartsNoCooldown) {
    UIButtonEnhanced* b = Button();
    // Subscribed after the recording handler, so the click is noted before the button goes
    // inactive. The button is still inside its own click at that point, and what it does after the
    // list has to allow for being hidden.
    b->onClick.Subscribe([b] { b->GetGameObject()->SetActive(false); });
    Step();
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(b->OnCooldown());
}

TEST_F(UIButtonEnhancedTest, TintsFollowTheRestColourTimesTwiceTheTint) {
    Platform::UI::Sprite* sprite = nullptr;
    UIButtonEnhanced* b = TintedButton(Platform::Color(0.5f, 0.4f, 0.2f, 0.8f), sprite);
    b->DisableBehaviour(false, "");
    Step(30);
    // Tint 0.25 doubles to 0.5: half the rest colour, rest alpha kept.
    EXPECT_NEAR(sprite->GetColor().r, 0.25f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().g, 0.2f, 1e-4f);
    EXPECT_NEAR(sprite->GetColor().a, 0.8f, 1e-4f);
    // Deactivating a button that is already tinted must not take the tinted colour for the rest
    // colour. If it did, the return would end at a red of 0.25 instead of 0.5.
    b->DisableBehaviour(true, "");
    b->ActivateBehaviour(true);
    Step(30);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-4f);
}

// A new rest colour reaches a widget at rest at once; a deactivated one keeps its look and takes the
// new rest colour when it comes back. A widget the button does not tint is ignored, and one widget's
// colour tween moves it alone.
TEST_F(UIButtonEnhancedTest, ANewRestColourReachesAWidgetAtRestAndWaitsOnADeactivatedOne) {
    Platform::UI::Sprite* sprite = nullptr;
    UIButtonEnhanced* b = TintedButton(Platform::Color(0.5f, 0.4f, 0.2f, 1.0f), sprite);
    const Platform::Color grey(0.3f, 0.3f, 0.3f, 1.0f);
    b->UpdateDefaultColor(sprite, grey);
    Step(30);
    EXPECT_EQ(sprite->GetColor(), grey) << "a widget at rest";

    b->DisableBehaviour(false, "");
    Step(30);
    const Platform::Color deactivated = sprite->GetColor();
    EXPECT_NEAR(deactivated.r, 0.25f, 1e-4f) << "the deactivated tint over the first rest colour";
    const Platform::Color light(0.6f, 0.6f, 0.6f, 1.0f);
    // The tint over this new rest colour would give 0.6 * 0.5 = 0.3, so a look that stays at 0.25
    // shows that the new colour is only stored for later.
    b->UpdateDefaultColor(sprite, light);
    Step(30);
    EXPECT_EQ(sprite->GetColor(), deactivated) << "a deactivated widget changed its look";
    b->ActivateBehaviour(false);
    Step(30);
    EXPECT_EQ(sprite->GetColor(), light) << "the return to rest";

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* foreign = elsewhere->AddComponent<Platform::UI::Sprite>();
    // Neither a sprite outside the button nor a null one may disturb anything: the foreign sprite
    // stays white and the button's own keeps its colour.
    b->UpdateDefaultColor(foreign, grey);
    b->UpdateDefaultColor(nullptr, grey);
    Step(30);
    EXPECT_EQ(foreign->GetColor(), Platform::Color::white);
    EXPECT_EQ(sprite->GetColor(), light);

    const Platform::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    b->AnimateColors(0, red, 0.1f, false);
    // The button tints one sprite, at index 0. Index 5 is out of range and has to be ignored.
    b->AnimateColors(5, red, 0.1f, false);
    Step(30);
    EXPECT_EQ(sprite->GetColor(), red);
}

}  // namespace

#include "ui/UIPassiveButtonEnhanced.h"

namespace {

using Corvane::UI::UIPassiveButtonEnhanced;

class UIPassiveButtonTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        warnings = WarningLine();
        // Content keys are matched letter for letter, so a changed spelling here would leave the
        // lookup without a text.
        content.Texts["WarningGenerticFeatureNotAvailableYet"] = "Not available yet";
        content.Texts["TabLocked"] = "Finish the tutorial first";
    }
    UIPassiveButtonEnhanced* Passive() {
        GameObject* go = GameObject::Create("Tab");
        go->AddComponent<Platform::UI::TouchArea>();
        auto* b = go->AddComponent<UIPassiveButtonEnhanced>();
        b->LongPress = false;
        b->onClick.Subscribe([this] { clicks.push_back("click"); });
        b->onDoubleClick.Subscribe([this] { clicks.push_back("double"); });
        return b;
    }
    Corvane::UI::WarningHandler* warnings = nullptr;
    std::vector<std::string> clicks;
};

// Clicks at 0, 0.1 and 0.2 s, as in the UIButtonEnhanced test, but the third is dropped here
// instead of starting a new pair. The minimum delay stays at its default.
TEST_F(UIPassiveButtonTest, ThreeQuickClicksGiveAClickADoubleClickAndNothing) {
    UIPassiveButtonEnhanced* b = Passive();
    b->SupportDoubleClick = true;
    Step();
    b->OnClick();
    Step(6);
    b->OnClick();
    Step(6);
    b->OnClick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"click", "double"}));
}

TEST_F(UIPassiveButtonTest, ADeactivatedTabGivenATextSaysItIsNotAvailableYetElseShowsItsKeyAndPlaysTheLockedSound) {
    UIPassiveButtonEnhanced* b = Passive();
    b->DefaultDeactivatedWarningMessage = "TabLocked";
    Step();
    // The text passed in only selects the general warning. The tab's own key is shown when the
    // deactivation leaves that choice out.
    b->DisableBehaviour("Reach rank 3 first");
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(warnings->CurrentText(), "Not available yet") << "the given text itself is not shown";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Locked"), 1);
    b->DisableBehaviour("");
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(warnings->CurrentText(), "Finish the tutorial first");
    b->ActivateBehaviour();
    TouchDriver::Tap(b->GetGameObject());
    EXPECT_EQ(clicks, std::vector<std::string>{"click"});
    // Sounds are counted over the whole test, so a single "Click" at the end also proves that the
    // two taps on the deactivated tab played none.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Click"), 1);
}

TEST_F(UIPassiveButtonTest, APressFreezesALookChangeWhereItIs) {
    GameObject* go = GameObject::Create("Tab");
    auto* sprite = go->AddComponent<Platform::UI::Sprite>();
    sprite->SetColor(Platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
    auto* b = go->AddComponent<UIPassiveButtonEnhanced>();
    b->HasColorAnimation = true;
    // A tint of 0.25 doubles to 0.5: the selected colour is half the rest colour.
    b->SelectedColor = Platform::Color(0.25f, 0.25f, 0.25f, 1.0f);
    Step();
    b->SetSelected();
    // Six frames of a sixtieth of a second stop the change part way, so that the press has a
    // running tween to freeze.
    Step(6, 0.0166667f);
    b->OnLongPress(true, false);
    const float frozen = sprite->GetColor().r;
    Step(30);
    // Both bounds are strict: 0.5 would mean that the change had not begun, 0.25 that it had
    // already ended, and in either case the freeze would prove nothing.
    EXPECT_LT(frozen, 0.5f);
    EXPECT_GT(frozen, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, frozen);
}

}  // namespace

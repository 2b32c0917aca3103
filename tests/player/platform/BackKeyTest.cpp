// The device's back key acting on the interface every frame: the action performed, the quit popup
// and its flag.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/Keyboard.h"
#include "player/platform/AndroidUtil.h"
#include "player/platform/IBackKeyInterface.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlayerPopups.h"

using Corvane::Device::AndroidUtil;
using Corvane::Device::BackKeyRules;
using Platform::KeyCode;
using Platform::Keyboard;

namespace {

// Plays the interface the component talks to: it answers with the situation a test sets in Now and
// records, in order, the actions it is told to perform. Opening the quit popup does not pass
// through here; it shows up in the recorded popups.
struct Interface final : Corvane::Device::IBackKeyInterface {
    BackKeyRules::Situation Now;
    std::vector<BackKeyRules::Action> Performed;
    BackKeyRules::Situation Situation() override {
        // What the interface says of the key and of the quit popup is not the back key's source.
        BackKeyRules::Situation s = Now;
        // Both flags are forced to true on the copy, so a component that believed them would act
        // in frames without a press or take the quit popup for open before it was. The tests
        // expect it to go by the keyboard and its own flag.
        s.BackKeyDown = true;
        s.ExitGamePopupOpen = true;
        return s;
    }
    void Perform(BackKeyRules::Action action) override { Performed.push_back(action); }
};

class BackKeyTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Keyboard::Reset();
        // The slot is filled before the component exists, so its first frame already finds an
        // interface to ask.
        uiSlot.emplace(Corvane::Device::IBackKeyInterface::Current, &ui);
        util = Platform::GameObject::Create("AndroidUtil")->AddComponent<AndroidUtil>();
        Step();
    }
    void TearDown() override {
        // The engine is torn down while the slot still points at ui; the slot is emptied last.
        EngineFixture::TearDown();
        Keyboard::Reset();
        uiSlot.reset();
    }
    // The key is read during a frame, so the tap and the step go together; without the step the
    // press would go unseen.
    void Press() {
        Keyboard::Tap(KeyCode::Escape);
        Step();
    }

    // Declared before uiSlot because members are destroyed in reverse order: the slot goes before
    // the object it points at.
    Interface ui;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Device::IBackKeyInterface*>> uiSlot;
    TestSupport::RecordingPlayerPopups popups;
    AndroidUtil* util = nullptr;
};

TEST_F(BackKeyTest, OnlyAPressedKeyActsAndTheInterfacePerformsTheDecision) {
    ui.Now.InLevelScene = true;
    ui.Now.InGameplayDefaultState = true;
    Step(3);
    EXPECT_TRUE(ui.Performed.empty());
    Press();
    EXPECT_EQ(ui.Performed, std::vector<BackKeyRules::Action>{BackKeyRules::Action::OpenPause});
    // A busy interface swallows the press: the count stays at the 1 action from before.
    ui.Now.InterfaceBusy = true;
    Press();
    EXPECT_EQ(ui.Performed.size(), 1u);
    EXPECT_EQ(AndroidUtil::Instance(), util);
}

// The Home and Menu keys are read each idle frame and change nothing: no action, no popup, the back
// key pressed with them acting as alone.
TEST_F(BackKeyTest, TheHomeAndMenuKeysAreReadAndChangeNothing) {
    ui.Now.InCharSelection = true;
    for (const KeyCode key : {KeyCode::Home, KeyCode::Menu}) {
        Keyboard::Tap(key);
        Step();
        EXPECT_TRUE(AndroidUtil::BlockHomeAndMenuButton(false)) << "the key is read in its frame";
        EXPECT_FALSE(AndroidUtil::BlockHomeAndMenuButton(true)) << "not while a drag is under way";
        Step();
        EXPECT_FALSE(AndroidUtil::BlockHomeAndMenuButton(false)) << "a frame later it is no longer down";
    }
    EXPECT_TRUE(ui.Performed.empty());
    EXPECT_TRUE(popups.Popups.empty());
    EXPECT_FALSE(util->ExitGamePopupOpen());
    // Both taps come before the one step inside Press, so Home and Escape are down in the same
    // frame.
    Keyboard::Tap(KeyCode::Home);
    Press();
    EXPECT_EQ(popups.Popups.size(), 1u) << "the back key with Home opens the quit popup as alone";
}

TEST_F(BackKeyTest, TheQuitPopupOpensOnceAndAPressOnItCancelsItAndClearsTheFlag) {
    ui.Now.InCharSelection = true;
    Press();
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Kind, "confirm");
    EXPECT_EQ(popups.Popups[0].Title, "QuitGameTitle");
    EXPECT_EQ(popups.Popups[0].Text, "QuitGameMessage");
    EXPECT_EQ(popups.Popups[0].Confirm, "QuitGameConfirm");
    EXPECT_EQ(popups.Popups[0].Cancel, "QuitGameDeny");
    EXPECT_TRUE(util->ExitGamePopupOpen());
    EXPECT_TRUE(ui.Performed.empty());

    // Pressed again while the quit popup shows: that popup is cancelled.
    ui.Now.Popup = BackKeyRules::OpenPopup::Other;
    Press();
    EXPECT_EQ(ui.Performed, std::vector<BackKeyRules::Action>{BackKeyRules::Action::CancelPopup});
    // The flag falls with the press itself, before the popup is answered on the next line.
    EXPECT_FALSE(util->ExitGamePopupOpen());
    popups.Answer(0, false);
    EXPECT_TRUE(popups.Popups[0].Closed);

    ui.Now.Popup = BackKeyRules::OpenPopup::None;
    // The quit count is static and not reset by this fixture's own code, so the test compares with
    // a starting value.
    const int quits = Platform::Application::QuitCount();
    Press();
    ASSERT_EQ(popups.Popups.size(), 2u);
    popups.Answer(1, true);
    EXPECT_EQ(Platform::Application::QuitCount(), quits + 1);
    EXPECT_FALSE(util->ExitGamePopupOpen());
}

TEST_F(BackKeyTest, AQuitPopupAnsweredAfterTheComponentIsGoneReachesNothing) {
    ui.Now.InCharSelection = true;
    Press();
    ASSERT_EQ(popups.Popups.size(), 1u);
    Platform::Object::Destroy(util->GetGameObject());
    // Destruction has taken effect after this step, so util must not be used from here on; the
    // later checks use only static calls and the recorder.
    Step();
    const int quits = Platform::Application::QuitCount();
    popups.Answer(0, true);
    EXPECT_EQ(Platform::Application::QuitCount(), quits);
    EXPECT_EQ(AndroidUtil::Instance(), nullptr);
}

}  // namespace

/*
 * Checks that the display passes its widget's selection, step and flag to the popup service held
 * in a static slot, and that the choice comes back through a callback. The recording double keeps
 * each request together with its callback, so a test can answer it late, more than once, or after
 * the display is gone.
 */
#include "core/registry/ScopedSlot.h"
#include "screens/lair/LuckyCharmAmmountDisplay.h"

#include <gtest/gtest.h>

#include <optional>

#include "meta/vip/ILuckyCharmRefillPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"
#include "support/RecordingLuckyCharmPopups.h"

namespace {

using Corvane::Lair::LuckyCharmAmmountDisplay;

class LuckyCharmAmmountDisplayTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The double goes into the slot before any display exists, so an edit can only reach the
        // recorder.
        popupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &popups);
        display = Platform::GameObject::Create("Display")->AddComponent<LuckyCharmAmmountDisplay>();
        // The label sits on an object of its own, so it survives the display and can still be read
        // after the display is destroyed.
        label = Platform::GameObject::Create("Amount")->AddComponent<Platform::UI::Label>();
        auto& widget = display->Widget;
        widget.CurrentSelectedLuckyCharm = 20;
        widget.LuckyCharmChangeRate = 10;
        widget.RequiredMinimumLuckyCharm = true;
        widget.MaximumLuckyCharm = 50;
        widget.References.CurrentAmmountLabels.emplace_back(label);
    }
    void TearDown() override {
        popupsSlot.reset();
        EngineFixture::TearDown();
    }

    TestSupport::RecordingLuckyCharmPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> popupsSlot;
    LuckyCharmAmmountDisplay* display = nullptr;
    Platform::UI::Label* label = nullptr;
};

TEST_F(LuckyCharmAmmountDisplayTest, EditingAsksWithTheSelectionStepAndFlagAndKeepsOnlyAConfirmedChoice) {
    display->EditQuantity();
    ASSERT_EQ(popups.Ammounts.size(), 1u);
    EXPECT_EQ(popups.Ammounts[0].Selected, 20);
    EXPECT_EQ(popups.Ammounts[0].Rate, 10);
    EXPECT_TRUE(popups.Ammounts[0].Raiding);
    // The same stored callback is answered twice. The refusal carries 40, a value unlike the
    // current 20, so a display that ignored the flag would show up here.
    popups.Ammounts[0].Result(false, 40);
    EXPECT_EQ(display->Widget.CurrentSelectedLuckyCharm, 20) << "a cancelled popup changes nothing";
    popups.Ammounts[0].Result(true, 30);
    EXPECT_EQ(display->Widget.CurrentSelectedLuckyCharm, 30);
    EXPECT_EQ(label->Text(), "30") << "the texts follow the choice";
}

TEST_F(LuckyCharmAmmountDisplayTest, APopupAnsweredAfterTheDisplayIsGoneReachesNothing) {
    display->EditQuantity();
    ASSERT_EQ(popups.Ammounts.size(), 1u);
    Platform::Object::Destroy(display->GetGameObject());
    // The step completes the destruction before the late answer arrives.
    Step();
    popups.Ammounts[0].Result(true, 30);
    EXPECT_EQ(label->Text(), "") << "nothing was refreshed";
}

}  // namespace

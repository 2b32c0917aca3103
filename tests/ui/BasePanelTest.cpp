#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "ui/BasePanel.h"
#include "ui/CVUIAnimation.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::UI::BasePanel;
using Corvane::UI::CVUIAnimation;
using Platform::GameObject;

struct Flag {
    int count = 0;
    void operator()() { ++count; }
};

class BasePanelTest : public UiTest::UiFixture {
protected:
    BasePanel* Panel() { return GameObject::Create("Panel")->AddComponent<BasePanel>(); }
};

TEST_F(BasePanelTest, APlainPanelFinishesOpeningOneFrameAfterItStarts) {
    BasePanel* panel = Panel();
    Flag opened;
    panel->OnOpenPanelFinish.Register(&opened);
    panel->OpenPanel();
    EXPECT_TRUE(panel->IsAnimating());
    EXPECT_EQ(opened.count, 0);
    Step();
    EXPECT_EQ(opened.count, 1);
    EXPECT_FALSE(panel->IsAnimating());
    panel->OnOpenPanelFinish.Unregister(&opened);
}

TEST_F(BasePanelTest, AnOpeningSoundHoldsTheOpeningUntilItStartsOnRealTime) {
    BasePanel* panel = Panel();
    panel->Sounds.push_back({Corvane::Sound::GuiSoundType::SmallIn, 2.0f, true, "SmallIn"});
    panel->Sounds.push_back({Corvane::Sound::GuiSoundType::SmallOut, 0.0f, false, "SmallOut"});
    Platform::Time::timeScale = 0.0f;
    panel->OpenPanel();
    Step(110);  // 1.83 s
    EXPECT_TRUE(panel->IsAnimating());
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 0);
    Step(11);
    EXPECT_FALSE(panel->IsAnimating());
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), 0);
}

// A panel's authored sounds name interface sounds: each takes its group's name from its kind, with no
// delay and on the opening unless told; a name that is no interface sound, or a malformed entry, is
// refused and leaves the panel's sounds as they were.
TEST_F(BasePanelTest, AuthoredSoundsTakeTheirGroupNamesFromTheirKindsAndBadOnesAreRefused) {
    BasePanel* panel = Panel();
    Corvane::UI::UITemplateTypes::ReadSounds(*panel, nlohmann::json::parse(
        R"([{"SoundGroup": "LongIn", "StartingDelay": 0.25}, {"SoundGroup": "MultUIXButton", "OnStart": false}])"));
    ASSERT_EQ(panel->Sounds.size(), 2u);
    EXPECT_EQ(panel->Sounds[0].SoundGroup, Corvane::Sound::GuiSoundType::LongIn);
    EXPECT_EQ(panel->Sounds[0].SoundGroupName, "LongIn");
    EXPECT_FLOAT_EQ(panel->Sounds[0].StartingDelay, 0.25f);
    EXPECT_TRUE(panel->Sounds[0].OnStart);
    EXPECT_EQ(panel->Sounds[1].SoundGroupName, "MultUIXButton");
    EXPECT_FALSE(panel->Sounds[1].OnStart);
    for (const char* bad : {R"([{"SoundGroup": "Whistle"}])", R"([{"SoundGroup": "None"}])", R"([{"StartingDelay": 1}])",
                            R"([{"SoundGroup": "SmallIn", "StartingDelay": -1}])", R"({"SoundGroup": "SmallIn"})"}) {
        EXPECT_THROW(Corvane::UI::UITemplateTypes::ReadSounds(*panel, nlohmann::json::parse(bad)), Platform::TemplateFieldError) << bad;
    }
    EXPECT_EQ(panel->Sounds.size(), 2u);
}

TEST_F(BasePanelTest, AnAnimationCompletesDelayPlusDurationPlusATenthAfterItsStart) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    auto* sprite = widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->AnimateAlpha = true;
    anim->InitialAlpha = 0.0f;
    anim->FinalAlpha = 1.0f;
    anim->Duration = 0.5f;
    anim->Delay = 0.2f;
    Flag done;
    anim->OnCompleteAnimation.Register(&done);
    anim->Relocate();
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    anim->StartAnimation(false);
    EXPECT_TRUE(panel->IsAnimating()) << "the animation counts as a task of its owner";
    Step(47, 0.0166667f);  // 0.78 s
    EXPECT_EQ(done.count, 0);
    Step(2, 0.0166667f);  // 0.82 s
    EXPECT_EQ(done.count, 1);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    EXPECT_FALSE(panel->IsAnimating());
    anim->OnCompleteAnimation.Unregister(&done);
}

TEST_F(BasePanelTest, AnAnimationTriggeredByItsOwnerIsWaitedForAndSkipJumpsToTheEnd) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->StartsOnOpenPanel = true;
    anim->AnimatePosition = true;
    anim->InitialPosition = Platform::Vector2(0.0f, -100.0f);
    anim->FinalPosition = Platform::Vector2(0.0f, 0.0f);
    anim->Duration = 1.0f;
    // The owner is known only now: the set-up reads it on the first start.
    Flag opened;
    panel->OnOpenPanelFinish.Register(&opened);
    GameObject* w2 = GameObject::Create("Late");
    w2->SetActive(false);
    auto* late = w2->AddComponent<CVUIAnimation>();
    late->OwnerPanel = panel;
    late->StartsOnOpenPanel = true;
    late->AnimatePosition = true;
    late->InitialPosition = Platform::Vector2(0.0f, -100.0f);
    late->Duration = 1.0f;
    w2->SetActive(true);
    EXPECT_FLOAT_EQ(w2->GetTransform().LocalPosition().y, -100.0f) << "relocated at set-up";
    panel->OpenPanel();
    Step(10);
    EXPECT_EQ(opened.count, 0);
    late->SkipAnimation();
    EXPECT_FLOAT_EQ(w2->GetTransform().LocalPosition().y, 0.0f);
    Step(80);
    EXPECT_EQ(opened.count, 1);
    panel->OnOpenPanelFinish.Unregister(&opened);
}

TEST_F(BasePanelTest, AnAnimationDestroyedMidRunReleasesItsOwner) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    widget->AddComponent<Platform::UI::Sprite>();
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    anim->AnimateAlpha = true;
    anim->Duration = 5.0f;
    anim->StartAnimation(false);
    Step(10);
    EXPECT_TRUE(panel->IsAnimating());
    Platform::Object::Destroy(widget);
    Step();
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(BasePanelTest, StartingAnAnimationOnAnInactiveWidgetDoesNothing) {
    BasePanel* panel = Panel();
    GameObject* widget = GameObject::Create("Widget");
    auto* anim = widget->AddComponent<CVUIAnimation>();
    anim->OwnerPanel = panel;
    widget->SetActive(false);
    anim->StartAnimation(false);
    EXPECT_FALSE(panel->IsAnimating());
}

}  // namespace

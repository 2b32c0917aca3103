// Speaker portraits: their pictures are asked once per key ahead of the portraits' first frame, for
// the current boss's race, and reach only a preload that still exists.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexture.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Texture.h"
#include "support/PresentationFixture.h"

using Corvane::Gameplay::Cutscenes::CharacterPresentationSpeakerTexture;
using Corvane::Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload;
using Platform::GameObject;

namespace {

// Fixture that stands in for both of the preload's static hooks. A request is written to asked as
// race-pose, and its answer waits in pending until ArriveAll runs it, so each test decides whether
// a picture comes before or after a given frame.
class SpeakerPortraitTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        CharacterPresentationSpeakerTexturePreload::CurrentBossRace = [this] { return race; };
        CharacterPresentationSpeakerTexturePreload::LoadMinionTexture =
            [this](const std::string& pose, std::function<void(const std::string&)> loaded) {
                asked.push_back(race + "-" + pose);
                // The race is copied when the request is made, so the answer belongs to the race
                // that was current then, even if race changes before arrival. Pose Happy under
                // Squid delivers "tex/Squid-Happy".
                pending.push_back([pose, loaded, r = race] { loaded("tex/" + r + "-" + pose); });
            };
    }
    void TearDown() override {
        // The hooks are static and capture this, so they are emptied before the fixture is
        // destroyed. Left in place, a preload in a later test would call into a dead object.
        CharacterPresentationSpeakerTexturePreload::CurrentBossRace = nullptr;
        CharacterPresentationSpeakerTexturePreload::LoadMinionTexture = nullptr;
        PresentationFixture::TearDown();
    }
    // The widget starts out showing "placeholder", which lets a test tell an untouched widget from
    // one that received a picture. With withWidget false the portrait gets a pose but nothing to
    // draw on.
    CharacterPresentationSpeakerTexture* Portrait(GameObject* parent, const char* pose, bool withWidget = true) {
        GameObject* go = GameObject::Create(std::string("Portrait-") + pose);
        go->GetTransform().SetParent(&parent->GetTransform());
        auto* portrait = go->AddComponent<CharacterPresentationSpeakerTexture>();
        portrait->TextureName = pose;
        if (withWidget) {
            auto* widget = go->AddComponent<Platform::UI::Texture>();
            widget->TextureName = "placeholder";
            portrait->UITexture = widget;
        }
        return portrait;
    }
    void ArriveAll() {
        // The answers are moved out before they run. A callback that asked for another picture
        // would then add to the emptied pending instead of growing the vector under the loop.
        auto all = std::move(pending);
        pending.clear();
        for (auto& f : all) f();
    }

    std::string race = "Squid";
    std::vector<std::string> asked;
    std::vector<std::function<void()>> pending;
};

TEST_F(SpeakerPortraitTest, EachPictureIsAskedOnceAndEachPortraitShowsItsRacesPicture) {
    GameObject* root = GameObject::Create("Presentation");
    auto* happy = Portrait(root, "Happy");
    auto* again = Portrait(root, "Happy");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->GetTransform().SetParent(&root->GetTransform());
    // The third portrait sits below an inactive object, yet its picture is still expected among
    // the requests.
    hidden->SetActive(false);
    Portrait(hidden, "Angry");
    root->AddComponent<CharacterPresentationSpeakerTexturePreload>();
    Frame();
    // Three portraits make only two keys, since both Happy portraits share one. Comparing whole
    // vectors also fixes the order and rules out extra requests.
    EXPECT_EQ(asked, (std::vector<std::string>{"Squid-Happy", "Squid-Angry"}));

    // Not arrived by the first frame: the portraits keep what they showed.
    EXPECT_EQ(happy->UITexture->TextureName, "placeholder");
    ArriveAll();
    auto* preload = CharacterPresentationSpeakerTexturePreload::Instance();
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->Textures.at("Squid-Happy"), "tex/Squid-Happy");
    EXPECT_EQ(preload->Textures.at("Squid-Angry"), "tex/Squid-Angry");

    // A portrait whose first frame comes after the arrival shows it.
    auto* late = Portrait(root, "Happy");
    Frame();
    EXPECT_EQ(late->UITexture->TextureName, "tex/Squid-Happy");
    // This portrait had its first frame before the arrival, and a later arrival does not reach
    // back to change it.
    EXPECT_EQ(again->UITexture->TextureName, "placeholder");
}

TEST_F(SpeakerPortraitTest, APortraitWithoutPoseOrWidgetRemovesItself) {
    GameObject* root = GameObject::Create("Presentation");
    root->AddComponent<CharacterPresentationSpeakerTexturePreload>();
    auto* noWidget = Portrait(root, "Happy", false);
    auto* noPose = Portrait(root, "");
    // The objects are fetched now because the portrait components are expected to be gone after
    // the frames, when their pointers may no longer be used.
    GameObject* first = noWidget->GetGameObject();
    GameObject* second = noPose->GetGameObject();
    Frames(2);
    EXPECT_EQ(first->GetComponent<CharacterPresentationSpeakerTexture>(), nullptr);
    EXPECT_EQ(second->GetComponent<CharacterPresentationSpeakerTexture>(), nullptr);
    // Just the portrait component goes. The object and its widget remain, and the widget keeps its
    // picture.
    EXPECT_EQ(second->GetComponent<Platform::UI::Texture>()->TextureName, "placeholder");
}

TEST_F(SpeakerPortraitTest, APictureArrivingAfterThePreloadIsGoneReachesNothing) {
    GameObject* root = GameObject::Create("Presentation");
    Portrait(root, "Happy");
    root->AddComponent<CharacterPresentationSpeakerTexturePreload>();
    Frame();
    // One request must really be under way, otherwise the late arrival below would test nothing.
    ASSERT_EQ(pending.size(), 1u);
    Platform::Object::Destroy(root);
    Frame();
    EXPECT_EQ(CharacterPresentationSpeakerTexturePreload::Instance(), nullptr);
    ArriveAll();
    Frame();
    EXPECT_EQ(CharacterPresentationSpeakerTexturePreload::Instance(), nullptr);
    // The next presentation's preload starts empty: the late picture went nowhere.
    GameObject::Create("Next")->AddComponent<CharacterPresentationSpeakerTexturePreload>();
    Frame();
    auto* next = CharacterPresentationSpeakerTexturePreload::Instance();
    ASSERT_NE(next, nullptr);
    // No portrait hangs below this object, so nothing is asked for it. An entry here could only
    // have come from the earlier request.
    EXPECT_EQ(next->Textures.count("Squid-Happy"), 0u);
}

}  // namespace

// The cutscene panel of the game's level scene, as the content lays it out: the shipped ambush's hero
// cutscene shows it with the hint of a cutscene that cannot be skipped, a double tap on it leaves that
// cutscene playing, and it goes with the cutscene. The skip hint of a skippable one is the services'.

#include <gtest/gtest.h>

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "game/LevelCutsceneServices.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "support/ContentBundles.h"
#include "support/LevelPlayFixture.h"

namespace {

using Corvane::GUI::Panels::CutsceneEmptyPanel;

// The name the ambush's cutscene is stored under once it has played on this device.
constexpr const char* AmbushCutsceneKey = "SwampHeroIntro";

class CutscenePanelInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        Corvane::Game::GameScenes::Register();
        auto* holderObject = Platform::GameObject::Create("Holder");
        Platform::Object::DontDestroyOnLoad(holderObject);
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holderObject->AddComponent<Corvane::Utils::ConfigAssetHolder>());
        ASSERT_TRUE(TestSupport::LoadShippedContent(Corvane::Util::Alias::Holder.Get()));
        Platform::PlayerPrefs::DeleteKey(AmbushCutsceneKey);
    }
    void TearDown() override {
        Platform::PlayerPrefs::DeleteKey(AmbushCutsceneKey);
        LevelPlayFixture::TearDown();
    }
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }
    static Platform::CutsceneSequence* HeroIntro() {
        auto* handler = Platform::Object::FindObjectOfType<Corvane::Gameplay::Cutscenes::CutsceneHandler>();
        if (handler == nullptr || handler->Cutscenes.empty()) return nullptr;
        return handler->Cutscenes.front().Sequence.Get();
    }
    static std::string TextOf(const Platform::ObjectRef<Platform::GameObject>& hint) {
        const auto* label = hint.Get() != nullptr ? hint->GetComponent<Platform::UI::Label>() : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
};

TEST_F(CutscenePanelInTheGameTest, TheAmbushCutsceneShowsThePanelWithItsCannotSkipHintUntilItEnds) {
    ASSERT_EQ(swamp.Levels[3].SpawnersHolderName, "SpawnerAmbush");
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), nullptr);
    EnterUntilTheFirstHero(swamp.Levels[3]);
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), nullptr) << "no panel before the cutscene holds the screen";
    ASSERT_TRUE(StepUntil(2.0f, [] { return HeroIntro() != nullptr && HeroIntro()->IsPlaying(); }));
    Platform::CutsceneSequence* intro = HeroIntro();
    ASSERT_FALSE(intro->Skippable) << "the shipped ambush cutscene cannot be skipped";

    CutsceneEmptyPanel* panel = CutsceneEmptyPanel::Instance();
    ASSERT_NE(panel, nullptr) << "the cutscene shows its panel";
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(panel->UnskipLabel.Get(), nullptr);
    ASSERT_NE(panel->SkipLabel.Get(), nullptr);
    EXPECT_TRUE(panel->UnskipLabel->ActiveSelf());
    EXPECT_FALSE(panel->SkipLabel->ActiveSelf());
    EXPECT_EQ(TextOf(panel->UnskipLabel), Corvane::Localization::LocalizationUtil::GetLocalizedText("CutsceneUnskipHint"));
    EXPECT_NE(TextOf(panel->UnskipLabel), "CutsceneUnskipHint") << "the shipped text table holds the hint";

    // A double tap asks the cutscene player to skip; this cutscene plays on.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->GetGameObject()).Reached);
        Step(2, Dt);
    }
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    EXPECT_TRUE(intro->IsPlaying());

    ASSERT_TRUE(StepUntil(3.0f, [intro] { return !intro->IsPlaying(); }));
    Step(2, Dt);
    EXPECT_EQ(CutsceneEmptyPanel::Instance(), nullptr) << "the panel goes with the cutscene";
}

// The same cutscene made skippable while it plays: the panel's double tap reaches the cutscene player,
// which skips it well before its two seconds are over.
TEST_F(CutscenePanelInTheGameTest, ADoubleTapOnThePanelSkipsASkippableCutscene) {
    EnterUntilTheFirstHero(swamp.Levels[3]);
    ASSERT_TRUE(StepUntil(2.0f, [] { return HeroIntro() != nullptr && HeroIntro()->IsPlaying(); }));
    Platform::CutsceneSequence* intro = HeroIntro();
    CutsceneEmptyPanel* panel = CutsceneEmptyPanel::Instance();
    ASSERT_NE(panel, nullptr);
    intro->Skippable = true;
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->GetGameObject()).Reached);
    Step(2, Dt);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->GetGameObject()).Reached);
    EXPECT_TRUE(StepUntil(1.2f, [intro] { return !intro->GetGameObject()->ActiveSelf(); })) << "the double tap skipped the cutscene";
}

TEST_F(CutscenePanelInTheGameTest, TheGamesServicesShowTheSkipHintOfASkippableCutsceneOnTheShownPanel) {
    EnterUntilTheFirstHero(swamp.Levels[3]);
    ASSERT_TRUE(StepUntil(2.0f, [] { return CutsceneEmptyPanel::Instance() != nullptr; }));
    CutsceneEmptyPanel* panel = CutsceneEmptyPanel::Instance();
    Corvane::Game::LevelCutsceneServices services;
    services.ShowSkipLabel(true);
    EXPECT_TRUE(panel->SkipLabel->ActiveSelf());
    EXPECT_FALSE(panel->UnskipLabel->ActiveSelf());
    EXPECT_EQ(TextOf(panel->SkipLabel), Corvane::Localization::LocalizationUtil::GetLocalizedText("CutsceneSkipHint"));
    services.ShowSkipLabel(false);
    EXPECT_FALSE(panel->SkipLabel->ActiveSelf());
    EXPECT_TRUE(panel->UnskipLabel->ActiveSelf());
}

}  // namespace

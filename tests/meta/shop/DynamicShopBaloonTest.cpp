// The dynamic shop balloon: its decoration and countdown, the fades on the job manager (at once with
// no fade duration), the release after the fade-out, and no task of it outliving it.

#include <gtest/gtest.h>

#include <memory>

#include "app/localization/LocalizeLabel.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextTable.h"
#include "meta/shop/DynamicShopBaloon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Shop::DynamicShopBaloon;
using Corvane::Shop::DynamicShopBaloonData;
using Corvane::Shop::DynamicShopBaloonReferences;
using Platform::GameObject;

// Runs the balloon through whole show, count and hide cycles by stepping frames. SetUp builds a
// hidden balloon, an inactive decoration carrying the countdown label, a clock and a text table,
// and packs the end date, text key and decoration into the data given to Initialize. The tests
// then step the engine, call FadeOut or FadeOutAndRelease, or destroy the balloon, and read the
// widget's alpha, the label's text and the object's active flag. The clock has to be registered
// before the end date is taken from it.
class DynamicShopBaloonTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto texts = std::make_shared<Corvane::Util::TextTable>();
        texts->Data = {{"ShopEventEndsIn", "Ends in {0}"}};
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(texts);
        Corvane::Jobs::JobManager::Instance();

        decoration = GameObject::Create("Decoration");
        decoration->SetActive(false);
        // Off centre and doubled in size, so the zero position and unit scale checked after
        // Initialize cannot be the decoration's own values.
        decoration->GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
        decoration->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto* references = decoration->AddComponent<DynamicShopBaloonReferences>();
        GameObject* label = GameObject::Create("Countdown");
        label->GetTransform().SetParent(&decoration->GetTransform());
        references->CountdownLabel = label->AddComponent<Platform::UI::Label>();
        // Shares the label's object; Initialize is expected to disable it, as the countdown writes
        // that text from then on.
        label->AddComponent<Corvane::Localization::LocalizeLabel>();

        GameObject* root = GameObject::Create("Balloon");
        // Starts hidden, so an active balloon after Initialize shows that the call switched it on.
        root->SetActive(false);
        balloon = root->AddComponent<DynamicShopBaloon>();
        balloon->FadeWidget = root->AddComponent<Platform::UI::Widget>();
        balloon->FadeDuration = 0.25f;
        data.CountdownTextKey = "ShopEventEndsIn";
        // Two seconds ahead of the registered clock, which gives the first text "Ends in 2".
        data.EndDate = clock->Now.AddSeconds(2.0);
        data.BaloonPrefab = decoration;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The slot names a component of this test, so it is emptied before another test can read
        // it.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
    }
    float Alpha() const { return balloon->FadeWidget->Alpha(); }
    // Follows References() and its label unchecked, so it needs a decoration on show: after
    // Initialize and before a release has finished.
    std::string Countdown() const { return balloon->References()->CountdownLabel->Text(); }

    TestSupport::FixedServerClock* clock = nullptr;
    GameObject* decoration = nullptr;
    DynamicShopBaloon* balloon = nullptr;
    DynamicShopBaloonData data;
};

TEST_F(DynamicShopBaloonTest, ItShowsTheDecorationCountsDownFadesInAndFadesOutWhenTheEventEnds) {
    balloon->Initialize(data);
    EXPECT_TRUE(balloon->GetGameObject()->ActiveSelf());
    GameObject* shown = balloon->Decoration();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().LocalPosition(), (Platform::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(shown->GetTransform().LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(balloon->References()->CountdownLabel->GetGameObject()->GetComponent<Corvane::Localization::LocalizeLabel>()->Enabled());
    Step();
    EXPECT_EQ(Countdown(), "Ends in 2");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Step(30);  // the fade-in waits half a second
    EXPECT_LT(Alpha(), 0.5f);
    Step(60);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Step(120);  // past the end: the text of 0 seconds, then the fade-out
    EXPECT_EQ(Countdown(), "Ends in 0");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The end of the event fades the balloon but keeps its object active and its decoration;
    // FadeOutAndRelease gives up both.
    EXPECT_TRUE(balloon->GetGameObject()->ActiveSelf());
    EXPECT_NE(balloon->Decoration(), nullptr);
}

TEST_F(DynamicShopBaloonTest, WithoutAFadeDurationItFadesAtOnce) {
    balloon->FadeDuration = 0.0f;
    balloon->Initialize(data);
    // The half-second wait before the fade-in still applies with no duration; 31 frames take it
    // just past that.
    Step(31);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    balloon->FadeOut();
    Step();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(DynamicShopBaloonTest, AReleaseDuringTheFadeInComesOnceTheFadeOutHasReachedZero) {
    balloon->Initialize(data);
    Step(40);
    ASSERT_GT(Alpha(), 0.0f);
    balloon->FadeOutAndRelease();
    EXPECT_TRUE(balloon->IsFading()) << "the fade-in is not stopped";
    // Enough frames for the fade-in to finish, the fade-out to follow and the release to come
    // after it.
    Step(120);
    EXPECT_FALSE(balloon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(balloon->Decoration(), nullptr);
    EXPECT_FALSE(balloon->IsCounting());
}

TEST_F(DynamicShopBaloonTest, ShownAgainWhileAReleaseFadesOutItStaysShown) {
    balloon->Initialize(data);
    Step(60);
    balloon->FadeOutAndRelease();
    // Two frames leave the release pending when Initialize is called again.
    Step(2);
    balloon->Initialize(data);
    Step(120);
    EXPECT_TRUE(balloon->GetGameObject()->ActiveSelf()) << "the earlier release does not hide the balloon shown since";
    EXPECT_NE(balloon->Decoration(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(DynamicShopBaloonTest, ClosingWhenNeverShownLeavesItHidden) {
    balloon->FadeWidget->SetAlpha(0.0f);
    balloon->FadeOutAndRelease();
    Step(3);
    EXPECT_FALSE(balloon->GetGameObject()->ActiveSelf());
}

TEST_F(DynamicShopBaloonTest, NoTaskOnTheJobManagerOutlivesTheBalloon) {
    balloon->Initialize(data);
    Step(40);
    balloon->FadeOutAndRelease();
    ASSERT_TRUE(balloon->IsCounting());
    // A copy of the handles, so they can still be asked after the balloon is destroyed.
    const auto tasks = balloon->Tasks();
    int running = 0;
    for (const auto& task : tasks) running += task.IsRunning() ? 1 : 0;
    // Asserted first, because the checks after the destruction would prove nothing if no task had
    // been running.
    ASSERT_EQ(running, 3);
    Platform::Object::Destroy(balloon->GetGameObject());
    Step();
    for (const auto& task : tasks) EXPECT_FALSE(task.IsRunning()) << "task " << task.Id;
    // No check follows: these frames give a leftover task the chance to touch the destroyed
    // balloon.
    Step(300);
}

}  // namespace

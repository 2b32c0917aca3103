#include <gtest/gtest.h>

#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvLineRenderer.h"
#include "level/presentation/effects/GFXHide.h"
#include "level/presentation/effects/GFXLineRenderer.h"
#include "level/presentation/effects/GFXOnce.h"
#include "level/presentation/effects/LineGfx.h"
#include "platform/render/LineRenderer.h"
#include "platform/audio/AudioManager.h"
#include "platform/log/LogSink.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Gfx;
using Platform::Audio::AudioCall;
using Platform::Audio::AudioManager;
using Platform::GameObject;

namespace {

class EffectObjectsTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        AudioManager::CreateSoundGroup({"Hum", {{"h", 1.0f, 1.0f}}, true, "SFX"});
        AudioManager::CreateSoundGroup({"Ding", {{"d", 1.0f, 1.0f}}, false, "SFX"});
    }
    template <class H = GFXOnce>
    H* Make(std::initializer_list<float> delays) {
        GameObject* root = GameObject::Create("chest-fx");
        root->SetActive(false);
        H* h = root->AddComponent<H>();
        int i = 0;
        for (float d : delays) Child<CvEffectObject>(root, "c" + std::to_string(i++))->StartDelay = d;
        return h;
    }
    static bool On(GFXHandler* h, int i) { return h->Children()[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf(); }
    struct Counter {
        int n = 0;
        void operator()() { ++n; }
    };
};

TEST_F(EffectObjectsTest, ChildrenWaitTheirDelaysAndANoDelayChildTheNextFrame) {
    GFXOnce* fx = Make({0.0f, 0.15f});
    fx->Play();  // baked now, and it hears its children
    EXPECT_FALSE(On(fx, 0));
    Frame(0.01f);
    EXPECT_TRUE(On(fx, 0));
    Run(0.45f);
    EXPECT_FALSE(On(fx, 1));
    Run(0.06f);
    EXPECT_TRUE(On(fx, 1));
    fx->Children()[0]->GetGameObject()->SetActive(false);
    EXPECT_EQ(fx->DeactivatedEffects(), 1);
}

TEST_F(EffectObjectsTest, GracefulStopReportsThenHidesHalfASecondLater) {
    GFXOnce* fx = Make({0.0f, 0.0f});
    Counter done;
    fx->OnDeathComplete.emplace(1, false);
    fx->OnDeathComplete->Register(Corvane::Gameplay::Callbacks::Action<>(&done));
    fx->Play();
    Frame(0.01f);
    fx->Stop(false);  // plain children end inside their fade
    EXPECT_EQ(done.n, 1);
    EXPECT_TRUE(fx->GetGameObject()->ActiveSelf());
    Run(0.45f);
    EXPECT_TRUE(fx->GetGameObject()->ActiveSelf());
    Run(0.1f);
    EXPECT_FALSE(fx->GetGameObject()->ActiveSelf());
}

TEST_F(EffectObjectsTest, ImmediateStopBeforeAnythingActivatedConfirmsAtOnce) {
    GFXHandler* fx = Make<GFXHandler>({1.0f});
    Counter done;
    fx->OnDeathComplete.emplace(1, false);
    fx->OnDeathComplete->Register(Corvane::Gameplay::Callbacks::Action<>(&done));
    fx->Play();
    fx->Stop(true);
    EXPECT_EQ(done.n, 1);
    Run(1.5f);
    EXPECT_FALSE(On(fx, 0));  // the pending activation went with the stop
}

// An effect of a hidden screen or model (a chest opened while its card is away) shows nothing and
// asks for no task its hidden object cannot run; a stop ends it at once.
TEST_F(EffectObjectsTest, AnEffectPlayedUnderAHiddenParentStartsNothingAndAStopEndsIt) {
    GameObject* card = GameObject::Create("card");
    card->SetActive(false);
    GFXOnce* fx = Make({0.0f});
    fx->GetTransform()->SetParent(&card->GetTransform(), false);
    Counter done;
    fx->OnDeathComplete.emplace(1, false);
    fx->OnDeathComplete->Register(Corvane::Gameplay::Callbacks::Action<>(&done));
    Platform::LogSink::Clear();
    fx->Play();
    Run(0.2f);
    EXPECT_FALSE(On(fx, 0));
    EXPECT_FALSE(Platform::LogSink::Contains("task not started")) << "no task asked of a hidden object";
    fx->Stop(false);
    EXPECT_EQ(done.n, 1);
}

// The card shown again between two runs: the second run's tasks are hosted by objects the first
// run's stop left mid-way, and a teardown with one of them still waiting takes every object with it.
TEST_F(EffectObjectsTest, AnEffectReplayedOnceItsHiddenParentShowsTearsDownWhole) {
    GameObject* card = GameObject::Create("card");
    card->SetActive(false);
    GFXOnce* fx = Make({0.0f, 0.3f});
    fx->GetTransform()->SetParent(&card->GetTransform(), false);
    fx->Play();
    fx->Stop(false);
    card->SetActive(true);
    fx->Play();
    Frame(0.01f);
    EXPECT_TRUE(On(fx, 0));
    EXPECT_FALSE(On(fx, 1));  // its activation still waits
    Platform::Engine::Reset();
    EXPECT_EQ(Platform::Engine::GameObjectCount(), 0u);
    EXPECT_EQ(Platform::Engine::LiveObjectCount(), 0u);
}

TEST_F(EffectObjectsTest, ReplayCancelsTheOldRunsHideAndFadesItsLoop) {
    GFXOnce* fx = Make({0.0f});
    fx->SoundLoop = "Hum";
    fx->Play();
    Frame(0.01f);
    fx->Stop(false);
    Run(0.2f);
    fx->SoundLoop = "Hum";
    fx->Play();  // the first run's hide is still pending
    Run(0.6f);
    EXPECT_TRUE(fx->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(On(fx, 0));
    fx->Play();  // a loop still sounds: faded out before the new one
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::VariationFadeOutNow).size(), 1u);
}

TEST_F(EffectObjectsTest, AdditionalLoopingSoundPlaysFadesAndStops) {
    GFXOnce* fx = Make({5.0f});
    fx->AdditionalSounds.push_back({"Hum", 0.0f, true, true, 2.0f, 1.0f});
    fx->Play();
    Run(1.9f, 0.05f);
    EXPECT_TRUE(AudioManager::JournalOf(AudioCall::Kind::VariationFade).empty());
    Run(0.2f, 0.05f);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::VariationFade).size(), 1u);
    Run(1.0f, 0.05f);
    EXPECT_EQ(AudioManager::JournalOf(AudioCall::Kind::VariationStop).size(), 1u);
}

TEST_F(EffectObjectsTest, HideStopsItsLineOnceAfterTheLimit) {
    GFXLineRenderer* fx = Make<GFXLineRenderer>({0.0f});
    Counter done;
    fx->OnDeathComplete.emplace(1, false);
    fx->OnDeathComplete->Register(Corvane::Gameplay::Callbacks::Action<>(&done));
    fx->GetGameObject()->AddComponent<GFXHide>()->LimitTime = 3.0f;
    fx->Play(Platform::Vector3(1, 0, 0));
    Run(2.9f, 0.05f);
    EXPECT_EQ(done.n, 0);
    Run(0.2f, 0.05f);
    EXPECT_EQ(done.n, 1);
    Run(3.0f, 0.05f);
    EXPECT_EQ(done.n, 1);
}

// A copy of an effect whose line pieces link objects of its own (a flicker between a line's two ends,
// a line effect's ends) links its own copy's objects, not the template's: the copy's flicker draws
// where the copy's ends stand, for one frame, and hides.
TEST_F(EffectObjectsTest, ACopysLinesLinkTheCopysOwnEnds) {
    GameObject* root = GameObject::Create("strike");
    root->SetActive(false);
    auto* effect = root->AddComponent<GFXLineRenderer>();
    GameObject* top = GameObject::Create("top");
    top->GetTransform().SetParent(&root->GetTransform(), false);
    GameObject* hit = GameObject::Create("hit");
    hit->GetTransform().SetParent(&root->GetTransform(), false);
    hit->GetTransform().SetLocalPosition(Platform::Vector3(0, 0, 4));
    effect->SourceTransform = &top->GetTransform();
    effect->TargetTransform = &hit->GetTransform();
    GameObject* flicker = GameObject::Create("flicker");
    flicker->GetTransform().SetParent(&root->GetTransform(), false);
    auto* drawer = flicker->AddComponent<Platform::LineRenderer>();
    auto* line = flicker->AddComponent<LineGfx>();
    line->StartTarget = &top->GetTransform();
    line->FinishTarget = &hit->GetTransform();

    GameObject* copy = Platform::Object::Instantiate(root);
    copy->GetTransform().SetPosition(Platform::Vector3(10, 0, 0));
    Platform::Transform* copyTop = copy->GetTransform().Find("top");
    Platform::Transform* copyHit = copy->GetTransform().Find("hit");
    Platform::Transform* copyFlicker = copy->GetTransform().Find("flicker");
    ASSERT_NE(copyTop, nullptr);
    ASSERT_NE(copyHit, nullptr);
    ASSERT_NE(copyFlicker, nullptr);
    auto* copyEffect = copy->GetComponent<GFXLineRenderer>();
    EXPECT_EQ(copyEffect->SourceTransform.Get(), copyTop);
    EXPECT_EQ(copyEffect->TargetTransform.Get(), copyHit);
    auto* copyLine = copyFlicker->GetGameObject()->GetComponent<LineGfx>();
    EXPECT_EQ(copyLine->StartTarget.Get(), copyTop);
    EXPECT_EQ(copyLine->FinishTarget.Get(), copyHit);

    copy->SetActive(true);
    Frame();
    auto* copyDrawer = copyFlicker->GetGameObject()->GetComponent<Platform::LineRenderer>();
    EXPECT_EQ(copyDrawer->GetPosition(0), Platform::Vector3(10, 0, 0));
    EXPECT_EQ(copyDrawer->GetPosition(1), Platform::Vector3(10, 0, 4));
    EXPECT_EQ(drawer->GetPosition(1), Platform::Vector3()) << "the template's line is left as it was";
    EXPECT_FALSE(copyFlicker->GetGameObject()->ActiveSelf()) << "a flicker nobody gave a life hides in the frame it drew";
}

}  // namespace

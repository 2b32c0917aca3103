// A screen's small loading overlay: shown and faded in by a start, faded out and hidden a fade's
// length after a finish; a finish while hidden does nothing, a start during the fade-out keeps it
// shown, and an overlay destroyed while it fades out is reached by nothing.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "ui/CVUILoadingHandler.h"

namespace {

using Corvane::UI::CVUILoadingHandler;

class CVUILoadingHandlerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        overlay = Platform::GameObject::Create("Loading");
        overlay->SetActive(false);
        widget = overlay->AddComponent<Platform::UI::Widget>();
        widget->SetAlpha(0.0f);
        loading = overlay->AddComponent<CVUILoadingHandler>();
        loading->Widget = widget;
    }
    Platform::GameObject* overlay = nullptr;
    Platform::UI::Widget* widget = nullptr;
    CVUILoadingHandler* loading = nullptr;
};

TEST_F(CVUILoadingHandlerTest, AStartFadesInOverAFifthOfASecondAndAFinishFadesOutThenHides) {
    loading->StartLoading();
    EXPECT_TRUE(overlay->ActiveSelf());
    Step(6);  // 0.1 s
    EXPECT_GT(widget->Alpha(), 0.0f);
    EXPECT_LT(widget->Alpha(), 1.0f);
    Step(8);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);

    loading->FinishLoading();
    Step(6);
    EXPECT_TRUE(overlay->ActiveSelf()) << "still fading out";
    EXPECT_LT(widget->Alpha(), 1.0f);
    Step(8);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
}

// A paused game (a time scale of 0, as under the pause panel) fades and hides it all the same.
TEST_F(CVUILoadingHandlerTest, StoppedTimeFadesAndHidesItAllTheSame) {
    const float scale = Platform::Time::timeScale;
    Platform::Time::timeScale = 0.0f;
    loading->StartLoading();
    Step(14);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
    loading->FinishLoading();
    Step(14);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
    Platform::Time::timeScale = scale;
}

TEST_F(CVUILoadingHandlerTest, AFinishWhileHiddenDoesNothingAndAStartDuringTheFadeOutKeepsItShown) {
    loading->FinishLoading();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(loading->IsHiding());

    loading->StartLoading();
    Step(14);
    loading->FinishLoading();
    Step(6);
    loading->StartLoading();
    Step(20);
    EXPECT_TRUE(overlay->ActiveSelf()) << "the earlier finish's hide does not reach the new wait";
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
}

TEST_F(CVUILoadingHandlerTest, AnOverlayDestroyedWhileItFadesOutIsReachedByNothing) {
    loading->StartLoading();
    Step(14);
    loading->FinishLoading();
    Step(3);
    Platform::Object::Destroy(overlay);
    Step(20);
    EXPECT_EQ(Platform::GameObject::Find("Loading"), nullptr);
}

}  // namespace

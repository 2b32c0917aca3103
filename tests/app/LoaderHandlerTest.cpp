/*
 * Tests the loading overlay, which counts Show and Hide calls and fades a panel in and out. The
 * overlay object stays active while a Show is outstanding and is switched off once the fade after
 * the last Hide has run, so the tests step frames before they look at it.
 */
#include <gtest/gtest.h>

#include "app/LoaderHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::App::LoaderHandler;
using Platform::GameObject;

class LoaderHandlerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Loader");
        overlay = GameObject::Create("Overlay");
        panel = overlay->AddComponent<Platform::UI::Panel>();
        // The root is inactive while the component is added and given its panel, so the handler
        // does not become active before it is wired.
        root->SetActive(false);
        loader = root->AddComponent<LoaderHandler>();
        loader->LoadingPanelObject = overlay;
        root->SetActive(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Platform::Time::timeScale = 1.0f;
    }
    GameObject* overlay = nullptr;
    Platform::UI::Panel* panel = nullptr;
    LoaderHandler* loader = nullptr;
};

TEST_F(LoaderHandlerTest, TheOverlayStaysUpUntilEveryShowHasItsHide) {
    EXPECT_FALSE(overlay->ActiveSelf());
    loader->Show();
    loader->Show();
    Step(20);
    EXPECT_FLOAT_EQ(panel->Alpha, 1.0f);
    loader->Hide();
    Step(20);
    EXPECT_TRUE(overlay->ActiveSelf()) << "the second load still runs";
    EXPECT_TRUE(loader->IsShowingLoader());
    loader->Hide();
    EXPECT_FALSE(loader->IsShowingLoader()) << "false as soon as the last Hide came";
    Step(20);
    EXPECT_FALSE(overlay->ActiveSelf());
    // A Hide with no Show left must not push the count to -1, or the next Show would only bring it
    // back to 0.
    loader->Hide();
    EXPECT_EQ(loader->Shows(), 0);
}

TEST_F(LoaderHandlerTest, FadesRunOnRealTimeAndAShowDuringTheFadeOutKeepsTheOverlay) {
    Platform::Time::timeScale = 0.0f;
    loader->Show();
    Step(15);
    EXPECT_FLOAT_EQ(panel->Alpha, 1.0f) << "0.2 s of real time while the game is paused";
    loader->Hide();
    // Three steps leave the fade-out unfinished. The new Show has to keep that fade from switching
    // the overlay off when it would have ended.
    Step(3);
    loader->Show();
    Step(20);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Alpha, 1.0f);
}

TEST_F(LoaderHandlerTest, HideAllUncoversTheScreenForAnErrorPopup) {
    loader->Show();
    loader->Show();
    // Two Shows are outstanding, and the one call drops both; a plain Hide would leave one and
    // keep the overlay up.
    loader->HideAll();
    Step(20);
    EXPECT_FALSE(overlay->ActiveSelf());
}

}  // namespace

// The shipped mode lair scene as the game builds it: its set-up lights the lair by the variant it
// authors and releases the lighting and the task scheduler with the next scene; its reference
// setters give the top bar the scene's shop and the lair's state its substates; the shop button
// activates that shop, opens it and leaves its back action, which closes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/TaskUtil.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "pvp/team/inventory/FormationModel.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorCall.h"
#include "units/core/rules/RareIdleController.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "support/ContentBundles.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Gameplay::Lighting::VertexLightingTimeIndex;
using Corvane::Gameplay::Lighting::VertexLightingUtil;
using Corvane::Multiplayer::MultiplayerLairPanel;
using Corvane::Multiplayer::MultiplayerShopGUIUtil;
using Corvane::Multiplayer::MultiplayerShopPanel;
using Corvane::UI::CVUIBackButton;
using Corvane::UI::CVUIPanelType;

class ModeLairSceneInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        CVUIBackButton::ClearAllCustomActions();
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        auto mode = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        mode->League = 1;
        ModeRecord(*mode);
        ASSERT_NO_FATAL_FAILURE(TestSupport::OpenTheModeLairOnItsHome(*handler, session, mode));
        lair = Platform::Object::FindObjectOfType<MultiplayerLairPanel>();
        ASSERT_NE(lair, nullptr);
        Platform::GameObject* states = Platform::GameObject::Find("UIStateHolder");
        ASSERT_NE(states, nullptr);
        Platform::Transform* shopAt = states->GetTransform().Find("MultiplayerShopPanel");
        ASSERT_NE(shopAt, nullptr) << "the scene holds the mode's shop";
        shop = shopAt->GetGameObject()->GetComponent<MultiplayerShopPanel>();
        ASSERT_NE(shop, nullptr);
    }
    // What the player's record of the mode holds besides its league, as the server gives it.
    virtual void ModeRecord(POCO::Multiplayer::MultiplayerData&) {}
    void TearDown() override {
        CVUIBackButton::ClearAllCustomActions();
        session.Stop();
        ShippedLairFixture::TearDown();
    }
    // As a finger on the top bar's shop button, tapping it every quarter second (a button takes no
    // tap while it cools down), until the shop is open and done animating.
    bool ShopOpenedByItsButton() {
        Platform::GameObject* button = Platform::GameObject::Find("ModeShopButton");
        if (button == nullptr) return false;
        int frame = 0;
        return session.RunUntil([this, button, &frame] {
            if (MultiplayerShopGUIUtil::ShopPanelCached == shop && !shop->IsAnimating()) return true;
            if (MultiplayerShopGUIUtil::ShopPanelCached == nullptr && frame++ % 15 == 0) Platform::UI::TouchDriver::Tap(button);
            return false;
        }, 300);
    }

    TestSupport::DevServerSession session;
    MultiplayerLairPanel* lair = nullptr;
    MultiplayerShopPanel* shop = nullptr;
};

TEST_F(ModeLairSceneInTheGameTest, TheSceneLightsTheLairByItsNightVariantAndTheNextSceneReleasesItsLightingAndTasks) {
    ASSERT_TRUE(VertexLightingUtil::IsSetUp());
    EXPECT_EQ(VertexLightingUtil::CurrentTimeIndex(), VertexLightingTimeIndex::Night);
    EXPECT_EQ(VertexLightingUtil::AmbientColor(), (Platform::Color32{120, 125, 170, 255})) << "the night preset's ambient";
    EXPECT_TRUE(Corvane::Gameplay::Tasks::TaskUtil::IsSetUp()) << "the lair steps its frame-stepped tasks";

    Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_FALSE(VertexLightingUtil::IsSetUp()) << "released with the lair";
    EXPECT_FALSE(Corvane::Gameplay::Tasks::TaskUtil::IsSetUp());
}

TEST_F(ModeLairSceneInTheGameTest, TheScenesSettersGiveTheLairItsSubstatesAndTheTopBarTheScenesShop) {
    Platform::GameObject* lairState = Platform::GameObject::Find("UIStateHolder");
    Platform::Transform* at = lairState != nullptr ? lairState->GetTransform().Find("MultiplayerLair") : nullptr;
    ASSERT_NE(at, nullptr);
    const auto* state = at->GetGameObject()->GetComponent<Corvane::UI::CVUIState>();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->SubStateList.size(), 2u) << "the home and the team inventory";
    EXPECT_EQ(state->SubStateList[0].TargetState->Type, CVUIPanelType::Multiplayer_HomeState);
    EXPECT_EQ(state->SubStateList[1].TargetState->Type, CVUIPanelType::Multiplayer_InventoryState);
    EXPECT_EQ(lair->ShopPanel(), shop) << "the shop is no state of the interface: the setter handed it over";
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf()) << "it waits inactive for the button";
}

TEST_F(ModeLairSceneInTheGameTest, TheShopButtonActivatesAndOpensTheShopWhoseBackActionClosesIt) {
    ASSERT_TRUE(ShopOpenedByItsButton());
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    ASSERT_EQ(CVUIBackButton::CustomActionCount(), 1u) << "one back action, the shop's";
    ASSERT_TRUE(session.RunUntil([this] {
        if (MultiplayerShopGUIUtil::ShopPanelCached == nullptr && !shop->GetGameObject()->ActiveSelf()) return true;
        if (MultiplayerShopGUIUtil::ShopPanelCached == shop && !shop->IsAnimating()) CVUIBackButton::CallButtonClick();
        return false;
    }, 300)) << "back closes the shop";
    EXPECT_EQ(CVUIBackButton::CustomActionCount(), 0u);
    EXPECT_TRUE(TestSupport::ModeStateSettled(CVUIPanelType::Multiplayer_HomeState)) << "the home under it";
    // Opened again by the same button, as a player comes back to the shop.
    ASSERT_TRUE(ShopOpenedByItsButton());
    EXPECT_EQ(CVUIBackButton::CustomActionCount(), 1u);
}

// The mode's lair shows its formation board's boss figure on the home (the player has played the free
// cage's tutorial): the figure carries the rare idles and, shown, plays one within fifteen seconds,
// cross-faded into from whatever it played, and two in a row are never the same.
class ModeLairAfterTheFreeCageTest : public ModeLairSceneInTheGameTest {
protected:
    void ModeRecord(POCO::Multiplayer::MultiplayerData& mode) override {
        mode.Tutorials = std::vector<POCO::Multiplayer::Tutorial>{POCO::Multiplayer::Tutorial::FreeChest};
    }
};

TEST_F(ModeLairAfterTheFreeCageTest, TheFormationBoardsShownBossFigurePlaysRareIdlesNeverTheSameTwiceInARow) {
    auto* board = Platform::Object::FindObjectOfType<Corvane::Multiplayer::FormationModel>();
    ASSERT_NE(board, nullptr) << "the mode's lair holds the formation board";
    Platform::GameObject* figure = board->EvilBoss.Get();
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->ActiveInHierarchy()) << "the home shows the boss figure";
    auto* idle = figure->GetComponent<Corvane::Gameplay::Unit::RareIdleController>();
    ASSERT_NE(idle, nullptr);
    auto* animator = figure->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->ClearJournal();
    const Platform::ObjectRef<Corvane::Gameplay::Unit::RareIdleController> held(idle);
    std::vector<std::string> played;
    // Two rare idles: the second at most fifteen seconds after the first.
    int first = -1;
    for (int i = 0; i < 60 * 16 * 2 && held.Get() != nullptr && played.size() < 2; ++i) {
        Step(1);
        for (const auto& call : animator->Journal()) {
            if (call.Op == Platform::AnimatorCall::Kind::CrossFade && call.Name.rfind("IdleRare0", 0) == 0) played.push_back(call.Name);
        }
        animator->ClearJournal();
        if (first < 0 && !played.empty()) first = i;
        if (first < 0 && i >= 60 * 16) break;
        if (first >= 0 && i > first + 60 * 16) break;
    }
    ASSERT_GE(played.size(), 1u) << "the shown figure played a rare idle within fifteen seconds";
    for (const auto& name : played) EXPECT_TRUE(name == "IdleRare01" || name == "IdleRare02" || name == "IdleRare03") << name;
    ASSERT_EQ(played.size(), 2u) << "and another within fifteen seconds of it";
    EXPECT_NE(played[0], played[1]) << "never the same rare idle twice in a row";
}

}  // namespace

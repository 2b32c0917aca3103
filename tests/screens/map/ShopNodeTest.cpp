// The event shop's node on the world map: its look while enabled and disabled, its titles, its float,
// and its tap, which opens the mystery shop a frame later unless a popup is open or the map is
// changing playthrough.

#include <gtest/gtest.h>

#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/ShopNode.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/IUIContent.h"

namespace {

using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::ShopNode;
using Platform::GameObject;

// The fixture puts a held content source in place of the global one, so a popup request is noted
// in content.Asked and its template is handed over when a test calls Arrive. Node builds a wired
// shop node and lets it live one frame. The tests drive it by activation, frame steps and OnTap,
// then read labels, tint, position, the audio journal and the noted requests. Content, playthrough
// flag and localization are global state, so TearDown puts them back for the next test.
class ShopNodeTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        previous = Corvane::UI::UIContent::Get();
        Corvane::UI::UIContent::Install(&content);
        popups = GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
        GameObject* shop = GameObject::Create("CrawlingDragonShopPopup");
        shop->SetActive(false);
        shop->AddComponent<Corvane::UI::GenericConfirmationPopup>();
        // The template is stored under the last part of the path that the node asks for,
        // popups/crawlingdragonshop/CrawlingDragonShopPopup.
        content.Templates["CrawlingDragonShopPopup"] = shop;
        texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        texts->Data["ShopTitle"] = "Mystery Shop";
        Corvane::Localization::LocalizationUtil::Main = texts;
        Platform::Audio::AudioManager::ClearJournal();
    }
    void TearDown() override {
        MapPanel::ChangingPlaythrough = false;
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Localization::LocalizationUtil::Fonts.clear();
        MapScreenFixture::TearDown();
        // The installed source is a member of this fixture, so the global pointer must go back
        // before the fixture dies. It does so after the base teardown, which still runs with the
        // held content installed.
        Corvane::UI::UIContent::Install(previous);
    }
    ShopNode* Node() {
        GameObject* object = GameObject::Create("ShopNode");
        // The object stays inactive while its references are filled in, so that enabling it
        // further down finds the collider, renderer, labels and title key already set.
        object->SetActive(false);
        auto* node = object->AddComponent<ShopNode>();
        GameObject* infos = GameObject::Create("Infos");
        infos->GetTransform().SetParent(&object->GetTransform());
        // Three different coordinates let the float test tell which axis moved.
        infos->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        node->InfosHolder = &infos->GetTransform();
        node->ActiveInfos = GameObject::Create("Active");
        node->Collider = object->AddComponent<Platform::UI::TouchArea>();
        node->NodeRenderer = object->AddComponent<Platform::Renderer>();
        node->NodeRenderer->SetSharedMaterial(std::make_shared<Platform::Material>("Node", std::vector<std::string>{"_TintColor"}));
        node->Labels = {GameObject::Create("Title")->AddComponent<Platform::UI::Label>()};
        node->MapTitleKey = "ShopTitle";
        object->SetActive(true);
        Step();
        return node;
    }
    // The click sound stands for an opening. SetUp clears the journal, so the count starts at 0 in
    // each test.
    static int Clicks() { return Platform::Audio::AudioManager::CountOf("WorldMap-Node-Click"); }

    TestSupport::HeldTemplateContent content;
    Corvane::UI::IUIContent* previous = nullptr;
    Corvane::UI::PopupHandler* popups = nullptr;
    std::shared_ptr<Corvane::Localization::LocalizationManager> texts;
};

TEST_F(ShopNodeTest, EnabledItIsLitTappableAndTitledAndDisabledItDims) {
    Corvane::Localization::LocalizationUtil::Fonts[ShopNode::NodeMapTitleFont] = "Title-Font";
    ShopNode* node = Node();
    EXPECT_TRUE(node->Collider->Enabled());
    EXPECT_TRUE(node->ActiveInfos->ActiveSelf());
    EXPECT_EQ(node->NodeRenderer->GetMaterial()->GetColor("_TintColor"), Platform::Color(0.5f, 0.5f, 0.5f, 0.5f));
    const Platform::UI::Label* title = node->Labels.front().Get();
    EXPECT_EQ(title->Text(), "Mystery Shop");
    EXPECT_EQ(title->Font, "Title-Font");
    EXPECT_EQ(title->FontSize, 60);
    texts->Data["ShopTitle"] = "Boutique mystère";
    // Changing the data alone does not reach the label; this call is what makes an enabled node
    // read its title again.
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(title->Text(), "Boutique mystère");

    node->GetGameObject()->SetActive(false);
    EXPECT_FALSE(node->Collider->Enabled());
    EXPECT_FALSE(node->ActiveInfos->ActiveSelf());
    // Disabling halves the three colour channels from 0.5 to 0.25 and leaves alpha at 0.5.
    EXPECT_EQ(node->NodeRenderer->GetMaterial()->GetColor("_TintColor"), Platform::Color(0.25f, 0.25f, 0.25f, 0.5f));
    // The data now differs from what the label shows, so a node that still listened would switch
    // back to the English title and be noticed.
    texts->Data["ShopTitle"] = "Mystery Shop";
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(title->Text(), "Boutique mystère") << "disabled, it no longer follows the language";
}

TEST_F(ShopNodeTest, ItsInfosFloatAlongTheirDepthBySineOfAGrowingPhase) {
    ShopNode* node = Node();
    // A random start in [0, 1], grown by the one frame the node has lived.
    const float phase = node->Phase();
    EXPECT_GE(phase, 0.0f);
    EXPECT_LE(phase, 1.0f + DefaultDt);
    Step(1, 0.5f);
    const auto& at = node->InfosHolder->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    // The offset uses the phase from before this step's growth. With a phase of 0.5, z becomes 3 +
    // 0.479 * 0.025, about 3.012, and the phase then moves on to 1.0.
    EXPECT_NEAR(at.z, 3.0f + std::sin(phase) * 0.025f, 1e-5f);
    EXPECT_NEAR(node->Phase(), phase + 0.5f, 1e-5f);
}

TEST_F(ShopNodeTest, ATapOpensTheMysteryShopAFrameLaterUnlessAPopupIsOpenOrThePlaythroughChanges) {
    ShopNode* node = Node();
    MapPanel::ChangingPlaythrough = true;
    node->OnTap();
    // A tap acts one frame later, so two frames show that this one was refused and is not merely
    // pending.
    Step(2);
    EXPECT_EQ(Clicks(), 0) << "the map is changing playthrough";
    EXPECT_TRUE(content.Asked.empty());

    MapPanel::ChangingPlaythrough = false;
    node->OnTap();
    node->OnTap();
    EXPECT_EQ(Clicks(), 0) << "a frame later";
    Step();
    EXPECT_EQ(Clicks(), 1) << "one opening for two taps of a frame";
    ASSERT_EQ(content.Asked, (std::vector<std::string>{"popups/crawlingdragonshop/CrawlingDragonShopPopup"}));
    // The click and the request came before the template did; the popup can become current only
    // once the template arrives.
    content.Arrive();
    Step(2);
    ASSERT_NE(popups->CurrentPopup(), nullptr);

    node->OnTap();
    Step(2);
    EXPECT_EQ(Clicks(), 1) << "a popup is open";
    EXPECT_EQ(content.Asked.size(), 1u);
}

TEST_F(ShopNodeTest, ANodeGoneBeforeItsTapsFrameOpensNothing) {
    ShopNode* node = Node();
    node->OnTap();
    // Immediate destruction removes the node before the next step, which is when its pending tap
    // would have acted.
    Platform::Object::DestroyImmediate(node->GetGameObject());
    Step(3);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(content.Asked.empty());
}

}  // namespace

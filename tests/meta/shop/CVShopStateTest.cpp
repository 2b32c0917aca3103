// The shop's state during a dynamic shop event: the event's panel stands in for the standard one
// until it has closed and is then released; references without a panel template fall back to the
// standard panel; outside an event the standard panel opens as any state's does.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "meta/shop/CVShopState.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "meta/shop/ShopPanel.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "support/MapScreenFixture.h"
#include "ui/IUIContent.h"

namespace {

using Corvane::GUI::CVShopState;
using Corvane::Shop::Dynamic::DynamicShopReferences;
using Platform::GameObject;

// Content source that answers within the call itself, so no load is left waiting between steps. It
// hands out ShopTemplate whatever name is asked for, and a test changes the outcome by replacing
// that object.
class Templates : public Corvane::UI::IUIContent {
public:
    GameObject* ShopTemplate = nullptr;
    std::vector<std::pair<std::string, std::string>> Asked;
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    void LoadTemplate(const std::string& bundle, const std::string& name, std::function<void(GameObject*)> loaded) override {
        // The request is recorded before the callback runs, so it is listed even if the callback
        // does further work on the state.
        Asked.emplace_back(bundle, name);
        loaded(ShopTemplate);
    }
};

// Sets up a running event: the clock stands inside the event's dates, the tutorial is finished and
// the references name a panel. A test then takes away the one condition it is about.
class CVShopStateTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // A pointer to a member of this fixture is installed globally, so TearDown has to take it
        // out before the fixture is gone.
        Corvane::UI::UIContent::Install(&content);
        GameObject* root = GameObject::Create("Shop");
        state = root->AddComponent<CVShopState>();
        GameObject* standardObject = GameObject::Create("StandardShop");
        standardObject->GetTransform().SetParent(&root->GetTransform());
        // A position other than the origin, so that a test can tell whether the event's panel took
        // over the standard panel's place.
        standardObject->GetTransform().SetLocalPosition(Platform::Vector3(1, 2, 3));
        standard = standardObject->AddComponent<Corvane::Shop::ShopPanel>();
        state->Panel = standard;
        content.ShopTemplate = GameObject::Create("EventShop");
        content.ShopTemplate->SetActive(false);
        content.ShopTemplate->AddComponent<Corvane::Shop::ShopPanel>();

        auto settings = std::make_shared<Corvane::Shop::DynamicShopSettingsAsset>();
        // The event runs from 1 January to 1 February 2027; the clock set below reads 10 January,
        // well within it.
        settings->Events.push_back({"EventShopReferences", "dynamicshop/winter",
                                    Corvane::Util::SerializedDateTime::FromDateTime(Platform::DateTime(2027, 1, 1, 0, 0, 0)),
                                    Corvane::Util::SerializedDateTime::FromDateTime(Platform::DateTime(2027, 2, 1, 0, 0, 0))});
        Corvane::Util::Alias::Set<Corvane::Shop::DynamicShopSettingsAsset>(settings);
        clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        clock->Now = Platform::DateTime(2027, 1, 10, 0, 0, 0);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler->Player->FinishedShopTutorial = true;
        // The callback reads the references member at the time of the call, so a test may edit or
        // replace them after SetUp. The counter shows whether the state asked at all.
        CVShopState::References = [this](auto loaded) {
            ++asked;
            loaded(references);
        };
        references = std::make_shared<DynamicShopReferences>();
        references->BundleName = "dynamicshop/winter";
        references->ShopPanelPrefab = "WinterShopPanel";
    }
    void TearDown() override {
        // The hook is static and captures this fixture; left in place, it would point to a
        // destroyed object in the next test.
        CVShopState::References = nullptr;
        MapScreenFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
    }

    Templates content;
    CVShopState* state = nullptr;
    Corvane::Shop::ShopPanel* standard = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    std::shared_ptr<DynamicShopReferences> references;
    int asked = 0;
};

TEST_F(CVShopStateTest, OutsideAnEventTheStandardPanelOpens) {
    handler->Player->FinishedShopTutorial = false;  // never an event before the shop tutorial
    state->OpenPanel();
    Step(3, 0.1f);
    // The clock is still inside the event's dates, so zero requests shows that the tutorial
    // condition alone holds the event back.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(state->Panel.Get(), standard);
    // PanelBackup is filled only while another panel stands in for the standard one.
    EXPECT_FALSE(state->PanelBackup);
}

TEST_F(CVShopStateTest, TheEventsPanelStandsInUntilItClosesAndIsThenReleased) {
    // The second round shows that closing restores the state fully: the event panel is loaded
    // afresh, so the requests number 1 and then 2.
    for (int opening = 0; opening < 2; ++opening) {
        state->OpenPanel();
        Step(3, 0.1f);
        ASSERT_EQ(content.Asked.size(), static_cast<std::size_t>(opening + 1));
        EXPECT_EQ(content.Asked.back(), (std::pair<std::string, std::string>{"dynamicshop/winter", "WinterShopPanel"}));
        Corvane::UI::BasePanel* eventPanel = state->Panel.Get();
        ASSERT_NE(eventPanel, nullptr);
        EXPECT_NE(eventPanel, standard);
        EXPECT_EQ(state->PanelBackup.Get(), standard);
        EXPECT_EQ(eventPanel->GetTransform()->Parent(), standard->GetTransform()->Parent());
        EXPECT_EQ(eventPanel->GetTransform()->LocalPosition(), Platform::Vector3(1, 2, 3));
        // A weak reference is taken before closing, because it reads as null once the object is
        // destroyed, whereas the raw pointer would dangle.
        const Platform::ObjectRef<GameObject> instance(eventPanel->GetGameObject());
        eventPanel->ClosePanel();
        Step(3, 0.1f);
        EXPECT_EQ(state->Panel.Get(), standard) << "opening " << opening;
        EXPECT_FALSE(state->PanelBackup);
        EXPECT_EQ(instance.Get(), nullptr) << "the closed event panel is released, opening " << opening;
    }
}

TEST_F(CVShopStateTest, ReferencesWithoutAPanelTemplateKeepTheStandardPanel) {
    Platform::LogSink::Clear();
    // The references still arrive, but with an empty template name, so the state logs the problem
    // and keeps its own panel.
    references->ShopPanelPrefab.clear();
    state->OpenPanel();
    Step(3, 0.1f);
    EXPECT_TRUE(Platform::LogSink::Contains("THE DYNAMIC SHOP REFERENCES HAS NO SHOP PANEL PREFAB!"));
    EXPECT_EQ(state->Panel.Get(), standard);
    EXPECT_FALSE(state->PanelBackup);

    // A template without the shop panel is no panel either.
    Platform::LogSink::Clear();
    // The name is put back so that the load goes through this time and the failure comes from the
    // template itself, which has no ShopPanel component.
    references->ShopPanelPrefab = "WinterShopPanel";
    content.ShopTemplate = GameObject::Create("NotAShop");
    state->OpenPanel();
    Step(3, 0.1f);
    EXPECT_TRUE(Platform::LogSink::Contains("NO SHOP PANEL PREFAB"));
    EXPECT_EQ(state->Panel.Get(), standard);
}

TEST_F(CVShopStateTest, AStateGoneBeforeItsReferencesArriveIsNotReached) {
    std::function<void(std::shared_ptr<DynamicShopReferences>)> held;
    // Keeps the callback instead of answering, so the references can be delivered after the state
    // has been destroyed.
    CVShopState::References = [&held](auto loaded) { held = std::move(loaded); };
    state->OpenPanel();
    Platform::Object::Destroy(state->GetGameObject());
    // One step lets the destruction take effect before the late answer is delivered.
    Step();
    // Calling an empty std::function throws, so the test stops here if the state never asked.
    ASSERT_TRUE(held);
    held(references);
    Step(3, 0.1f);
    // A state that went on after its destruction would have asked for the event's panel template.
    EXPECT_TRUE(content.Asked.empty());
}

}  // namespace

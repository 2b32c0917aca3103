// The ruby, gold and consumable shops while a dynamic-shop event runs: the event's own template,
// the bundle's when the event has none, a refusal told to the caller, and a handler gone before the
// event's references arrive.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/registry/ScopedSlot.h"
#include "platform/ui/Panel.h"
#include "support/ScriptedDynamicShop.h"

namespace {

using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::IDynamicShopReferences;
using Corvane::UI::PopupHandler;

class ShopEventPopupsTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        shopSlot.emplace(IDynamicShopReferences::Current, &shop);
    }
    void TearDown() override {
        shopSlot.reset();
        UiFixture::TearDown();
    }
    // A template whose description already carries the event's own text.
    static Platform::GameObject* EventTemplate(const char* name) {
        Platform::GameObject* t = PopupTemplate(name);
        t->GetComponent<GenericConfirmationPopup>()->PopupDescription->SetText("Event offer");
        return t;
    }

    TestSupport::ScriptedDynamicShop shop;
    std::optional<Corvane::Util::ScopedSlot<IDynamicShopReferences*>> shopSlot;
    std::vector<GenericConfirmationPopup*> given;
    PopupHandler::PopupAction Given() {
        return [this](GenericConfirmationPopup* popup) { given.push_back(popup); };
    }
};

TEST_F(ShopEventPopupsTest, WithoutAnEventTheBundleTemplateShowsTheText) {
    PopupHandler* handler = Handler();
    content.Templates["RubiesPopup"] = PopupTemplate("BundleRubies");
    handler->OpenRubiesPopup(nullptr, "Not enough rubies", "SmallIn", Given());
    EXPECT_EQ(shop.Requests, 0);
    EXPECT_TRUE(given.empty()) << "the bundle's template arrives a frame later";
    Step();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->GetGameObject()->Name().find("BundleRubies"), 0u);
    EXPECT_EQ(given[0]->PopupDescription->Text(), "Not enough rubies");
}

// Each kind of shop popup takes the event's template of its own kind, at the popups' base depth,
// with its own text and its sound; the result still reaches the caller.
TEST_F(ShopEventPopupsTest, WhileAnEventRunsEachKindOpensTheEventsOwnTemplate) {
    struct Kind {
        const char* name;
        std::function<void(PopupHandler&, GenericConfirmationPopup::PopupResult, PopupHandler::PopupAction)> open;
    };
    const Kind kinds[] = {
        {"EventRubies", [](PopupHandler& h, auto r, auto a) { h.OpenRubiesPopup(r, "Buy rubies", "Shop", a); }},
        {"EventGold", [](PopupHandler& h, auto r, auto a) { h.OpenGoldPopup(r, "Buy gold", "Shop", a); }},
        {"EventConsumable", [](PopupHandler& h, auto r, auto a) { h.OpenConsumablePopup(r, "Shop", a); }},
    };
    shop.Running = true;
    shop.References.RubiesPopup = EventTemplate("EventRubies");
    shop.References.GoldPopup = EventTemplate("EventGold");
    shop.References.ConsumablePopup = EventTemplate("EventConsumable");
    PopupHandler* handler = Handler();
    for (const Kind& kind : kinds) {
        given.clear();
        Platform::Audio::AudioManager::Release();
        std::vector<bool> answers;
        kind.open(
            *handler,
            [&answers](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                PopupHandler::Instance()->ClosePopup(popup);
            },
            Given());
        EXPECT_TRUE(given.empty()) << kind.name << ": nothing opens before the references arrive";
        shop.Arrive();
        ASSERT_EQ(given.size(), 1u) << kind.name;
        ASSERT_NE(given[0], nullptr) << kind.name;
        EXPECT_EQ(given[0]->GetGameObject()->Name().find(kind.name), 0u) << kind.name;
        EXPECT_EQ(given[0]->PopupDescription->Text(), "Event offer") << kind.name;
        EXPECT_EQ(given[0]->PopupPanel->Depth, 4100) << kind.name;
        EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Shop"), 1) << kind.name;
        Step(3);
        given[0]->Confirm();
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{true}) << kind.name;
        EXPECT_EQ(handler->OpenCount(), 0u) << kind.name;
    }
}

TEST_F(ShopEventPopupsTest, AnEventWithoutTheKindsTemplateFallsBackToTheBundle) {
    shop.Running = true;
    shop.References.RubiesPopup = EventTemplate("EventRubies");
    content.Templates["GoldPopup"] = PopupTemplate("BundleGold");
    PopupHandler* handler = Handler();
    handler->OpenGoldPopup(nullptr, "Not enough gold", {}, Given());
    shop.Arrive();
    Step();  // the bundle's template arrives a frame later
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->GetGameObject()->Name().find("BundleGold"), 0u);
    EXPECT_EQ(given[0]->PopupDescription->Text(), "Not enough gold");

    // References that could not be had also leave the bundle's template.
    Step(3);
    handler->ClosePopup(given[0]);
    Step(3);
    given.clear();
    content.Templates["RubiesPopup"] = PopupTemplate("BundleRubies");
    handler->OpenRubiesPopup(nullptr, "Not enough rubies", {}, Given());
    shop.Arrive(false);
    Step();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]->GetGameObject()->Name().find("BundleRubies"), 0u);
}

// While another popup still opens, the event's popup is refused: the caller hears of it as no popup
// and its result is never called.
TEST_F(ShopEventPopupsTest, ARefusalWhenTheReferencesArriveIsToldAsNoPopup) {
    shop.Running = true;
    shop.References.RubiesPopup = EventTemplate("EventRubies");
    PopupHandler* handler = Handler();
    int results = 0;
    handler->OpenRubiesPopup([&results](bool, GenericConfirmationPopup*) { ++results; }, "Buy", {}, Given());
    handler->OpenSimplePopup(nullptr, "Title", "Text", "GenericOk");
    ASSERT_FALSE(handler->CanOpenPopup());
    shop.Arrive();
    EXPECT_EQ(given, std::vector<GenericConfirmationPopup*>{nullptr});
    EXPECT_EQ(handler->OpenCount(), 1u);
    Step(5);
    EXPECT_EQ(results, 0);
}

TEST_F(ShopEventPopupsTest, ReferencesArrivingAfterTheHandlerIsGoneReachNothing) {
    shop.Running = true;
    shop.References.GoldPopup = EventTemplate("EventGold");
    PopupHandler* handler = Handler();
    int results = 0;
    handler->OpenGoldPopup([&results](bool, GenericConfirmationPopup*) { ++results; }, "Buy", {}, Given());
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    shop.Arrive();
    Step(3);
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(results, 0);
}

}  // namespace

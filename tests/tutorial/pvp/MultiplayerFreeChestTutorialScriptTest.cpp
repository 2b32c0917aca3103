// The free cage tutorial: the top bar's shop button lifted and watched, the free cage lifted only once
// the shop has finished opening with its information button hidden until the collect press, which
// moves the tutorial on once; its finish records `FreeChest`; a script that goes leaves the buttons
// and the shop as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "platform/log/LogSink.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerFreeChestTutorialScript.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MultiplayerFreeChestTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::UIButtonEnhanced;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;

// Builds a mode lair and a shop that stay inactive throughout; the tests drive them by raising
// button presses and the shop's finished opening. Each button carries one counting listener of the
// fixture's own, which the tests use as the baseline for listener counts.
class MultiplayerFreeChestTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // The manager is a member of the fixture and only pointed to from `Current`, so TearDown
        // has to clear that pointer before the fixture goes.
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        PlayerHandler::SetInstance(handler);
        // The mode lair's root state with its top bar, which carries the shop button in its holder.
        GameObject* lair = GameObject::Create("ModeLair");
        lair->SetActive(false);
        auto* state = lair->AddComponent<Corvane::UI::CVUIState>();
        auto* bar = lair->AddComponent<Corvane::Multiplayer::MultiplayerLairPanel>();
        state->Panel = bar;
        // The holder is kept, not only the button, because the holder is what the first step
        // lifts.
        shopHolder = Child(GameObject::Create("TopBar"), "ShopHolder");
        GameObject* shopButtonObject = Child(shopHolder, "ModeShopButton");
        // The panel's field holds the widget, while presses come from the button component on the
        // same object.
        bar->ShopButton = shopButtonObject->AddComponent<Platform::UI::Widget>();
        shopButtonObject->AddComponent<Platform::UI::TouchArea>();
        shopButton = shopButtonObject->AddComponent<UIButtonEnhanced>();
        shopOpens = shopButton->onClick.Subscribe([this] { ++shopOpened; });
        // This closes the chain to the shop button: state holder, initial state, its panel, the
        // panel's button. The script is never given the button directly.
        GameObject::Create("UIStateHolder")->AddComponent<Corvane::UI::CVUIStateHolder>()->InitialSceneState = state;
        // The shop, with its free cage's entry.
        GameObject* shopObject = GameObject::Create("Shop");
        shopObject->SetActive(false);
        shop = shopObject->AddComponent<Corvane::Multiplayer::MultiplayerShopPanel>();
        GameObject* cageObject = Child(shopObject, "FreeCage");
        auto* cage = cageObject->AddComponent<Corvane::Multiplayer::DefaultShopItem>();
        // The shop above it is inactive, but the tests read `ActiveSelf`, the object's own flag,
        // which starts true and changes only when this object is switched.
        information = Child(cageObject, "Information");
        cage->References.InformationButtonHolder = information;
        GameObject* buy = Child(cageObject, "Buy");
        buy->AddComponent<Platform::UI::TouchArea>();
        collect = buy->AddComponent<UIButtonEnhanced>();
        // Stands in for the cage's own collecting, so a test can tell that the tutorial's listener
        // does not replace the button's normal work.
        collects = collect->onClick.Subscribe([this] { ++collected; });
        cage->References.BuyButtonHolder = buy;
        // The cached entry is the cage object itself, so the test can compare the lifted object
        // with it directly.
        shop->FreeChestCachedTransform = cageObject;
        GameObject::Create("References")->AddComponent<Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences>()->ShopPanel = shop;
    }
    void TearDown() override {
        // Released while it is still the current manager; only then is the pointer cleared and the
        // base fixture taken down.
        manager.Release();
        TutorialManager::Current = nullptr;
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    // `settled`: past the first step's cooldown; otherwise just as the first step shows.
    MultiplayerFreeChestTutorialScript* MakeScript(bool settled = true) {
        GameObject* root = GameObject::Create("MultiplayerFreeCageTutorial");
        // Kept inactive until the items and the highlight panel are set, so the script wakes with
        // its three steps already in place.
        root->SetActive(false);
        auto* script = root->AddComponent<MultiplayerFreeChestTutorialScript>();
        script->Items = std::vector<InterfaceTutorialScriptItem>(3);
        script->HighlightPanel = Child(root, "Highlight");
        root->SetActive(true);
        script->RunTutorial();
        // Unsettled, the wait is just the initial delay and ends with the first step freshly
        // shown; settled adds a second, which outlasts the step's cooldown.
        Wait(script->InitialTutorialDelay + (settled ? 1.0f : 0.0f));
        return script;
    }
    // Turns seconds into whole frames and rounds up, so a wait is not cut short: with frames of
    // 0.1 seconds, 0.25 seconds would take 3 frames.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // The shop pressed and done opening.
    void IntoTheShop(MultiplayerFreeChestTutorialScript* script) {
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // test's later checks still run.
        ASSERT_EQ(script->GetCurrentStep(), 0);
        shopButton->onClick.Raise();
        shop->OnOpenPanelFinish.Call();
        Wait(1.0f);
    }
    bool Recorded(Tutorial tutorial) const {
        const auto& data = handler->Player->MultiplayerData;
        // False as well when the player has no multiplayer data or no list of tutorials yet, so
        // "not recorded" needs no setup.
        return data && data->Tutorials && std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }

    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    GameObject* shopHolder = nullptr;
    UIButtonEnhanced* shopButton = nullptr;
    int shopOpens = 0;
    int shopOpened = 0;
    Corvane::Multiplayer::MultiplayerShopPanel* shop = nullptr;
    GameObject* information = nullptr;
    UIButtonEnhanced* collect = nullptr;
    int collects = 0;
    int collected = 0;
};

TEST_F(MultiplayerFreeChestTutorialScriptTest, TheShopPressLiftsTheFreeCageOnlyOnceTheShopHasOpened) {
    MultiplayerFreeChestTutorialScript* script = MakeScript();
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - FreeCage");
    ASSERT_EQ(script->Items[0].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[0].ObjectsToReparent[0].Get(), shopHolder) << "the shop button is lifted with its holder";
    // One raise runs both the fixture's counter and the script's listener.
    shopButton->onClick.Raise();
    EXPECT_EQ(shopOpened, 1) << "the button's own press opens the shop";
    EXPECT_EQ(script->ShopPanel(), shop);
    EXPECT_TRUE(script->Items[1].ObjectsToReparent.empty()) << "nothing lifted while the shop opens";
    EXPECT_TRUE(information->ActiveSelf());
    // The press alone does not move the step; it waits for the shop to finish opening.
    EXPECT_EQ(script->GetCurrentStep(), 0);
    shop->OnOpenPanelFinish.Call();
    // No wait before this check: past the cooldown, the step changes within the event itself.
    EXPECT_EQ(script->GetCurrentStep(), 1);
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), shop->FreeChestCachedTransform.Get());
    EXPECT_FALSE(information->ActiveSelf()) << "the cage's information button waits for the collect press";
    shop->OnOpenPanelFinish.Call();
    EXPECT_EQ(script->GetCurrentStep(), 1) << "the shop's next opening lifts nothing more";
}

// The shop panel is the one the references name: with none named the press lifts nothing, even with
// another shop panel loaded, and says why.
TEST_F(MultiplayerFreeChestTutorialScriptTest, ReferencesNamingNoShopPanelLiftNothingThoughAShopIsLoaded) {
    // Cleared before the script is made, while the shop object itself stays in the scene.
    GameObject::Find("References")->GetComponent<Corvane::Tutorials::MultiplayerInterfacePartOneTutorialReferences>()->ShopPanel = nullptr;
    MultiplayerFreeChestTutorialScript* script = MakeScript();
    shopButton->onClick.Raise();
    EXPECT_EQ(script->ShopPanel(), nullptr) << "the loaded shop is not taken in the references' place";
    // Pins the wording of the message, so a change to the script's text has to be made here too.
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "MultiplayerFreeChestTutorialScript: the mode's shop panel was not found; the free cage cannot be lifted"));
    // Raised all the same to show that the script did not attach itself to the loaded shop.
    shop->OnOpenPanelFinish.Call();
    EXPECT_EQ(script->GetCurrentStep(), 0);
    EXPECT_TRUE(script->Items[1].ObjectsToReparent.empty());
    EXPECT_TRUE(information->ActiveSelf());
}

// The shop finishes opening once: inside the shop step's cooldown (the step just shown) it is held
// past the cooldown, so the tutorial still reaches the cage instead of waiting for an opening that
// never comes again.
TEST_F(MultiplayerFreeChestTutorialScriptTest, AShopThatFinishesOpeningInsideTheStepsCooldownStillLeadsToTheCage) {
    // Unsettled on purpose: the press and the opening below must both fall inside the first step's
    // cooldown.
    MultiplayerFreeChestTutorialScript* script = MakeScript(false);
    ASSERT_EQ(script->GetCurrentStep(), 0);
    // Guards the setup. With the cooldown already over, the opening would be taken at once and the
    // test would not reach the held case.
    ASSERT_TRUE(script->NextStepCooldownRunning()) << "the shop step has just shown";
    shopButton->onClick.Raise();
    shop->OnOpenPanelFinish.Call();
    EXPECT_EQ(script->GetCurrentStep(), 0) << "held, not taken inside the cooldown";
    // The opening is not raised again, so the move to step 1 can only come from the one that was
    // held.
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 1) << "the opening heard inside the cooldown moves the tutorial on after it";
    ASSERT_EQ(script->Items[1].ObjectsToReparent.size(), 1u);
    EXPECT_EQ(script->Items[1].ObjectsToReparent[0].Get(), shop->FreeChestCachedTransform.Get());
}

TEST_F(MultiplayerFreeChestTutorialScriptTest, TheCollectPressCollectsMovesOnOnceAndShowsTheInformationAgain) {
    MultiplayerFreeChestTutorialScript* script = MakeScript();
    IntoTheShop(script);
    collect->onClick.Raise();
    EXPECT_EQ(collected, 1) << "the cage's own press collects it";
    EXPECT_EQ(script->GetCurrentStep(), 2);
    // Shown again by the press itself, without waiting for the step's cooldown or the end of the
    // tutorial.
    EXPECT_TRUE(information->ActiveSelf());
    // Lets the cooldown pass, so the second press is ignored because the script no longer listens
    // and not merely because it came too soon.
    Wait(1.0f);
    collect->onClick.Raise();
    EXPECT_EQ(script->GetCurrentStep(), 2) << "a second press moves nothing";
    // The one listener left is the fixture's own counter.
    EXPECT_EQ(collect->onClick.Count(), 1u);
}

TEST_F(MultiplayerFreeChestTutorialScriptTest, ItsFinishRecordsTheFreeCageTutorial) {
    MultiplayerFreeChestTutorialScript* script = MakeScript();
    IntoTheShop(script);
    collect->onClick.Raise();
    Wait(1.0f);
    // The answer is queued before the step that sends the request; an empty package is enough for
    // the tutorial to be recorded.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    // With three items, step 2 is the last, so going on from it finishes the tutorial.
    script->OnNextStep();
    EXPECT_TRUE(script->Finished());
    // A few frames for the request to go out and its answer to be handled; the record is checked
    // only after that.
    for (int i = 0; i < 6; ++i) Step();
    // Fatal, so the address below is not read from a request that was never sent.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
    EXPECT_TRUE(Recorded(Tutorial::FreeChest));
}

TEST_F(MultiplayerFreeChestTutorialScriptTest, AScriptGoneLeavesTheShopButtonTheShopAndTheCageAsTheyWere) {
    // Both passes use the same buttons and shop, so anything the first script leaves behind would
    // also show up in the second pass.
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "gone with the cage lifted" : "gone while the shop opens");
        MultiplayerFreeChestTutorialScript* script = MakeScript();
        shopButton->onClick.Raise();
        // Only in the second pass is the information button hidden and the collect press listened
        // to, so only there does the script have those to put back.
        if (opened) shop->OnOpenPanelFinish.Call();
        Platform::Object::Destroy(script->GetGameObject());
        Step();
        // One is the count from SetUp, the fixture's own listener: the script's is gone and
        // nothing else was removed with it.
        EXPECT_EQ(shopButton->onClick.Count(), 1u);
        EXPECT_EQ(collect->onClick.Count(), 1u);
        EXPECT_TRUE(information->ActiveSelf());
        // The shop's next opening reaches no script that is gone.
        shop->OnOpenPanelFinish.Call();
        collect->onClick.Raise();
        // Neither the opening nor the collect press may set off a recording for a tutorial that
        // was broken off.
        EXPECT_EQ(transport->SentCount(), 0u);
    }
}

TEST_F(MultiplayerFreeChestTutorialScriptTest, WithoutTheTopBarsShopButtonTheTutorialEndsUnrecordedAtItsFirstStep) {
    // Only the button's object goes; its holder, the top bar panel and the state remain, so the
    // script finds the panel but no button on it.
    Platform::Object::Destroy(shopButton->GetGameObject());
    Step();
    // Set up by hand because MakeScript waits before it returns, and by then this script has
    // destroyed itself. The reference below has to be taken while it is still alive.
    GameObject* root = GameObject::Create("MultiplayerFreeCageTutorial");
    root->SetActive(false);
    auto* script = root->AddComponent<MultiplayerFreeChestTutorialScript>();
    script->Items = std::vector<InterfaceTutorialScriptItem>(3);
    root->SetActive(true);
    Platform::ObjectRef<MultiplayerFreeChestTutorialScript> ref(script);
    // Read before the tutorial runs, as the items go away with the script.
    EXPECT_TRUE(script->Items[0].ObjectsToReparent.empty());
    script->RunTutorial();
    Wait(script->InitialTutorialDelay + 1.0f);
    EXPECT_EQ(ref.Get(), nullptr) << "the tutorial is gone";
    EXPECT_EQ(transport->SentCount(), 0u) << "nothing recorded";
    EXPECT_FALSE(Recorded(Tutorial::FreeChest));
}

}  // namespace

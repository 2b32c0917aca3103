// The shop booster tutorial over a lair of plain objects: what each step lifts, the shop's tabs and
// the VIP screen as the steps wait for them, the gold given for the booster, the purchase that records
// the tutorial once, and a script that goes while its screens or its request still run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "meta/shop/BaseBooster.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/shop/ShopPanel.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/NavigationBarButton.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::ShopBoosterTutorialReferences;
using Corvane::Tutorials::ShopBoosterTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

// The name counts for more than a label: the tests recognise lifted objects, and the parents they
// are moved to, by comparing names, so renaming a child here breaks the expectations that spell it
// out.
GameObject* ShopBoosterChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

// Builds the lair as a small tree: a top bar with the shop and VIP buttons, a shop with its tabs
// and buy button, a VIP screen with its parts, and the hub button directly under the lair. No
// screen logic is driven through real presses; the tests raise the events of the lair's state, the
// shop panel and the state machine by hand.
class ShopBoosterTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 7;
        // The same shared boss is in the player's list and set as current, so both views of the
        // player agree on id 7.
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        // Published as the shared instance and kept in `machine` as well, so a test can count and
        // raise the handlers on the very object the running code reaches through the instance.
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* lair = GameObject::Create("Lair");
        lairState = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* topBar = ShopBoosterChild(lair, "TopBar");
        GameObject* shopButton = ShopBoosterChild(topBar, "ShopButton");
        // The button's parent state is the one the tests raise switches on: a switch to the shop
        // on `lairState` is what moves step 1 on.
        shopButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = lairState;
        GameObject* shop = ShopBoosterChild(lair, "Shop");
        shopPanel = shop->AddComponent<Corvane::Shop::ShopPanel>();
        GameObject* vip = ShopBoosterChild(lair, "LairVIP");
        holder = GameObject::Create("ShopBoosterTutorialReferences")->AddComponent<ShopBoosterTutorialReferences>();
        holder->ShopButton = shopButton;
        // The object names differ from the field names on purpose for the checks: the creation
        // test expects "ShopBoostersTab" for `ShopBoosterButton`, and so on down the list.
        holder->ShopBoosterButton = ShopBoosterChild(shop, "ShopBoostersTab");
        holder->PurchaseBoosterButton = ShopBoosterChild(shop, "BoosterBuyButton");
        holder->ShopOfferButton = ShopBoosterChild(shop, "ShopOffersTab");
        holder->BackButton = ShopBoosterChild(lair, "HubButton");
        // Hung under the top bar, so the VIP test can tell a button still in place (parent
        // "TopBar") from a lifted one (parent "Highlight").
        holder->LairVIPButton = ShopBoosterChild(topBar, "VIPButton");
        holder->VIPBar = ShopBoosterChild(vip, "VipBar");
        holder->VIPDaily = ShopBoosterChild(vip, "VipDaily");
        holder->VIPBenefitsTitle = ShopBoosterChild(vip, "VipBenefitsTitle");
        holder->VIPBenefits = ShopBoosterChild(vip, "VipPrivilegesScroll");
        // Both reference holders name the same hub button, so whichever of them a step reads, the
        // object it lifts is the same.
        GameObject::Create("ClassSkillsTutorialReferences")->AddComponent<Corvane::Tutorials::ClassSkillsTutorialReferences>()->BackButton =
            holder->BackButton.Get();
    }
    void TearDown() override {
        // The shared instances point at objects of this test, so they are cleared before the base
        // fixture comes down and no later test starts from a stale pointer.
        PlayerHandler::SetInstance(nullptr);
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }

    // The indexes the shipped template sets: a reward step between the purchase and the offers.
    ShopBoosterTutorialScript* MakeScript() {
        // Seventeen items give steps 0 to 16, so the largest index set below, 16, is the last
        // valid one. Adding a step means raising this count together with the indexes after it.
        return TutorialScriptFixture::MakeScript<ShopBoosterTutorialScript>("ShopBoosterTutorial", 17, [](ShopBoosterTutorialScript& script, GameObject& root) {
            // Starts inactive, so an arrow found active later was switched on by the script.
            script.GenericArrowTransform = InactiveChild(root, "GenericArrow");
            script.OpenOfferIndex = 7;
            script.BackButtonIndex = 9;
            script.VipButtonIndex = 10;
            script.VIPBarIndex = 11;
            script.VIPDailyIndex = 12;
            script.VIPBenefitsIndex = 13;
            script.BackButtonStep = 14;
            script.PlayMapButtonStep = 15;
            script.SelectWaillingCavernsStep = 16;
        });
    }
    // A gold booster at that price, selected in a booster section of its own.
    Corvane::GUI::Panels::ShopBoostersPanel* BoostersWith(int priceSoft, int priceHard = 0) {
        // The panel is never handed to the script, and the tests build it before they make the
        // script. It stands on an object of its own, outside the lair's "Shop".
        GameObject* section = GameObject::Create("ShopBoosters");
        auto* panel = section->AddComponent<Corvane::GUI::Panels::ShopBoostersPanel>();
        auto* item = ShopBoosterChild(section, "BoosterEntry")->AddComponent<Corvane::GUI::Panels::ShopItemBooster>();
        item->Booster = std::make_shared<Corvane::Booster::BaseBooster>();
        item->Booster->Infos.Id = 1003;
        item->Booster->Infos.PriceSoft = priceSoft;
        // A ruby price above zero decides the currency even when a gold price is set too: 250 and
        // 0 sells for gold, 250 and 30 sells for rubies.
        item->Booster->Infos.PriceHard = priceHard;
        // The prices are filled in before the selection, since the purchase step pays out what the
        // selected booster costs.
        panel->SelectBooster(item);
        return panel;
    }
    // Copies the addresses in the order the transport lists its requests, so the size of the
    // result is also the number of requests sent.
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const auto& request : transport->Sent()) urls.push_back(request->Data().Url);
        return urls;
    }
    // Queues one answer, a default reward in the wire format. It has to be queued before the call
    // that sends the request.
    void AnswerReward() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::RewardInfo{}))); }

    // Plain pointers into the scene, filled by SetUp. A test that destroys one of these objects
    // must not read its pointer afterwards.
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::UI::CVUIState* lairState = nullptr;
    Corvane::Shop::ShopPanel* shopPanel = nullptr;
    ShopBoosterTutorialReferences* holder = nullptr;
};

TEST_F(ShopBoosterTutorialScriptTest, TheCreationLiftsEachScreenPartIntoItsStep) {
    ShopBoosterTutorialScript* script = MakeScript();
    // Nothing passes the holder to the script, so this shows that the script found it by itself.
    ASSERT_EQ(script->References(), holder);
    // The tutorial has not been run at this point, so whatever the items hold was put there at
    // creation. The hub button appears twice because steps 9 and 14 both lift it.
    const struct {
        int step;
        const char* lifted;
    } cases[] = {
        {1, "ShopButton"}, {3, "ShopBoostersTab"}, {5, "BoosterBuyButton"}, {7, "ShopOffersTab"}, {9, "HubButton"}, {14, "HubButton"},
    };
    for (const auto& c : cases) {
        const auto& lifted = script->Items[static_cast<std::size_t>(c.step)].ObjectsToReparent;
        // Fatal, because the next check reads the first element and an empty list would have none.
        ASSERT_EQ(lifted.size(), 1u) << "step " << c.step;
        EXPECT_EQ(lifted[0]->Name(), c.lifted) << "step " << c.step;
    }
    // The VIP screen's parts come with their steps, not at the creation.
    for (int step : {10, 11, 12, 13}) EXPECT_TRUE(script->Items[static_cast<std::size_t>(step)].ObjectsToReparent.empty()) << "step " << step;
}

TEST_F(ShopBoosterTutorialScriptTest, WithoutItsHolderTheTutorialLiftsNothingAndEndsAtItsFirstStepUnrecorded) {
    Platform::Object::Destroy(holder->GetGameObject());
    // A frame passes between the destruction and the script's creation, so the script looks for a
    // holder that is really gone.
    Step();
    ShopBoosterTutorialScript* script = MakeScript();
    EXPECT_EQ(script->References(), nullptr);
    EXPECT_TRUE(script->Items[1].ObjectsToReparent.empty());
    // The tutorial destroys itself during the wait below, after which `script` dangles. This
    // reference turns null instead and is the one thing that may still be asked.
    Platform::ObjectRef<ShopBoosterTutorialScript> kept(script);
    script->RunTutorial();
    // The delay is read from the script before the wait begins, while it is still alive; the extra
    // second covers the first step and its end.
    Wait(script->InitialTutorialDelay + 1.0f);
    EXPECT_EQ(kept.Get(), nullptr) << "the tutorial waits on no screen it cannot name";
    // Ending is not finishing: the player's flag stays false and no request goes out, so the
    // tutorial is not marked as done.
    EXPECT_FALSE(handler->Player->FinishedShopTutorial);
    EXPECT_TRUE(SentUrls().empty());
    // The purchase test finds the service mocked at step 5; a tutorial that ends early must not
    // leave it in that mode.
    EXPECT_FALSE(PlayerService::Instance()->Mock());
}

// Each shop step waits for its own tab: another tab's opening leaves it waiting.
TEST_F(ShopBoosterTutorialScriptTest, TheShopStepsWaitForTheirOwnTab) {
    const struct {
        int step;
        CVUIPanelType awaited;
        CVUIPanelType other;
    } cases[] = {
        {3, CVUIPanelType::ShopSchematics, CVUIPanelType::ShopOffers},
        {7, CVUIPanelType::ShopOffers, CVUIPanelType::ShopSchematics},
    };
    // Each case raises the wrong tab first and the right one second. For step 3, the offers tab
    // leaves the script at 3 and the schematics tab takes it to 4.
    for (const auto& c : cases) {
        ShopBoosterTutorialScript* script = MakeScript();
        To(script, c.step);
        ASSERT_EQ(script->GetCurrentStep(), c.step);
        shopPanel->OnOpenPanel.Call(c.other);
        // An advance can come with a delay, so the step is checked after a second; checked at
        // once, a wrong advance could go unseen.
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), c.step) << "step " << c.step;
        shopPanel->OnOpenPanel.Call(c.awaited);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), c.step + 1) << "step " << c.step;
        // The next case makes another script on the same shop panel, so this one is removed and a
        // frame passed first; otherwise two scripts would listen to the same event.
        Platform::Object::Destroy(script->GetGameObject());
        Step();
    }
}

TEST_F(ShopBoosterTutorialScriptTest, TheShopStepsAdvanceAsTheShopOpensAndCloses) {
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 1);
    Wait(1.0f);
    // The arguments are the panel left and the panel entered. The step goes by the second, here
    // the shop.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::Shop);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
    // Jumps from step 2 to 9, so the steps between are not covered here.
    To(script, 9);
    // Step 9 is left when the shop has finished closing, not when the hub button is pressed.
    shopPanel->OnClosePanelFinish.Call(shopPanel);
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 10);
}

TEST_F(ShopBoosterTutorialScriptTest, TheVipButtonIsLiftedASecondIntoItsStepAndASwitchElsewhereKeepsTheStepListening) {
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 1);
    Wait(1.0f);
    // Steps 1 and 10 wait on the same event of the lair's state, so step 1 is passed by a real
    // switch to the shop before that event is used for step 10.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::Shop);
    Wait(1.0f);
    To(script, 9);
    // The step is already 10 when this returns, so the waits below are measured from here: not
    // lifted at 0.6 seconds, lifted at 1.1. A lift at half a second or at two seconds would fail
    // one of the two checks.
    script->NextStep(0.2f);
    ASSERT_EQ(script->GetCurrentStep(), 10);
    GameObject* vipButton = holder->LairVIPButton.Get();
    // The step's own lift is over by now; the VIP button is not among it.
    Wait(0.6f);
    EXPECT_EQ(vipButton->GetTransform().Parent()->GetGameObject()->Name(), "TopBar");
    Wait(0.5f);
    EXPECT_EQ(vipButton->GetTransform().Parent()->GetGameObject()->Name(), "Highlight");
    EXPECT_TRUE(script->GenericArrowTransform->ActiveSelf());
    // The right event with the wrong target. The step must stay and keep its handler, or the
    // switch to the VIP screen below would go unheard.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairQuests);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 10);
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairVIP);
    // Checked without a wait: the arrow is hidden within the event itself, while the step is given
    // up to half a second to move on.
    EXPECT_FALSE(script->GenericArrowTransform->ActiveSelf()) << "the arrow went away as the VIP screen opened";
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 11);
}

TEST_F(ShopBoosterTutorialScriptTest, TheBenefitsStepLiftsTheTitleThenTheList) {
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 13);
    Wait(1.0f);
    // Read only after the step has run for a second, since this list is empty at creation. The
    // order matters too: title first, list second.
    const auto& lifted = script->Items[13].ObjectsToReparent;
    ASSERT_EQ(lifted.size(), 2u);
    EXPECT_EQ(lifted[0]->Name(), "VipBenefitsTitle");
    EXPECT_EQ(lifted[1]->Name(), "VipPrivilegesScroll");
    EXPECT_EQ(holder->VIPBenefits->GetTransform().Parent()->GetGameObject()->Name(), "Highlight");
}

TEST_F(ShopBoosterTutorialScriptTest, ThePurchaseStepGivesTheGoldOfTheSelectedBooster) {
    BoostersWith(250);
    // Balances are compared with their values before the step, so the test does not depend on what
    // a new player starts with.
    const int before = handler->Player->SoftCurrency();
    const int rubies = handler->Player->HardCurrency();
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 4);
    // Reaching step 4 pays nothing; the 250 arrive with step 5 and not earlier.
    EXPECT_EQ(handler->Player->SoftCurrency(), before);
    To(script, 5);
    EXPECT_EQ(handler->Player->SoftCurrency(), before + 250);
    EXPECT_EQ(handler->Player->HardCurrency(), rubies);
    Wait(1.0f);
    EXPECT_EQ(handler->Player->SoftCurrency(), before + 250) << "given once";
}

// A booster sold for rubies is paid in rubies: the step gives the rubies the purchase will take, not
// its gold price, so the purchase never takes the player's own rubies.
TEST_F(ShopBoosterTutorialScriptTest, ThePurchaseStepGivesTheRubiesOfABoosterSoldForRubies) {
    Corvane::GUI::Panels::ShopBoostersPanel* panel = BoostersWith(250, 30);
    // Checks the setup first: if the panel took this booster for a gold one, the ruby checks below
    // would say nothing about the case.
    ASSERT_FALSE(panel->SelectedIsSoft());
    const int gold = handler->Player->SoftCurrency();
    const int before = handler->Player->HardCurrency();
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 5);
    EXPECT_EQ(handler->Player->HardCurrency(), before + 30);
    EXPECT_EQ(handler->Player->SoftCurrency(), gold) << "no gold the purchase would not take";
    // The script keeps its own tally per currency, 30 rubies and 0 gold here, which agrees with
    // the change in the player's balances.
    EXPECT_EQ(script->GrantedHard(), 30);
    EXPECT_EQ(script->GrantedSoft(), 0);
}

TEST_F(ShopBoosterTutorialScriptTest, ThePurchaseRecordsTheTutorialOnceAndTheTutorialGoesOn) {
    BoostersWith(250);
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 5);
    Wait(1.0f);
    // Needed for the later check to mean anything: mocking has to be on before the purchase can be
    // seen to turn it off.
    ASSERT_TRUE(PlayerService::Instance()->Mock());
    AnswerReward();
    script->PurchaseBooster();
    // Pressed again with no frame in between and with a single answer queued; both presses
    // together may send only one request.
    script->PurchaseBooster();
    EXPECT_FALSE(PlayerService::Instance()->Mock()) << "the purchase talks to the server";
    Wait(1.0f);
    ASSERT_EQ(SentUrls().size(), 1u);
    EXPECT_NE(SentUrls()[0].find("api/player/finish_shop_tutorial"), std::string::npos) << SentUrls()[0];
    EXPECT_TRUE(handler->Player->FinishedShopTutorial);
    // The record is kept in two places, the player object and the local preferences.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("finishedShopTutorial", 0), 1);
    // The purchase moves on to the reward step and does not end the tutorial, although it is
    // already recorded as finished.
    EXPECT_EQ(script->GetCurrentStep(), 6);
    EXPECT_FALSE(script->Finished());
}

TEST_F(ShopBoosterTutorialScriptTest, AScriptGoneWhileItsPurchaseIsInFlightStillHasTheTutorialRecorded) {
    BoostersWith(250);
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 5);
    Wait(1.0f);
    AnswerReward();
    script->PurchaseBooster();
    // Destroyed right after the press with no frame in between, so the recording must not depend
    // on the script being alive when the answer is handled.
    Platform::Object::Destroy(script->GetGameObject());
    Wait(1.0f);
    EXPECT_TRUE(handler->Player->FinishedShopTutorial);
}

TEST_F(ShopBoosterTutorialScriptTest, AScriptGoneMidStepLeavesTheListsItWasOnAndTakesItsArrow) {
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 3);
    Wait(0.5f);
    const int tabs = shopPanel->OnOpenPanel.Count();
    // Confirms that step 3 really put a handler on the shop's tab event, which is raised again at
    // the end once the script is gone.
    ASSERT_GE(tabs, 1);
    To(script, 14);
    Wait(0.5f);
    Platform::ObjectRef<GameObject> arrow(script->GenericArrowTransform.Get());
    // At step 14 the arrow hangs under the hub button, an object of the lair, so the script has to
    // see to its removal.
    ASSERT_EQ(arrow->GetTransform().Parent()->GetGameObject()->Name(), "HubButton");
    const int entered = machine->OnEnterStateEnd.Count();
    ASSERT_GE(entered, 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    // Exactly one handler fewer: the script takes its own away and leaves the others alone.
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), entered - 1);
    // Raised after the destruction on purpose; a handler left behind would now run on a script
    // that no longer exists.
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairHub);
    shopPanel->OnOpenPanel.Call(CVUIPanelType::ShopOffers);
    EXPECT_EQ(arrow.Get(), nullptr) << "no tutorial arrow is left under the lair's button";
}

// The world map's button step hears the script's own pair on the state the button switches, each gone
// with the switch to the map, which moves the step on.
TEST_F(ShopBoosterTutorialScriptTest, TheMapStepPutsTheScriptsOwnPairOnTheButtonsStateUntilTheSwitch) {
    using SwitchHandler = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
    auto* play = GameObject::Create("PlayTutorialReferences")->AddComponent<Corvane::Tutorials::PlayTutorialReferences>();
    // SetUp keeps the lair only in a local variable, so it is looked up by name.
    play->MapButton = ShopBoosterChild(GameObject::Find("Lair"), "WorldMapButton");
    play->MapButton->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = lairState;
    ShopBoosterTutorialScript* script = MakeScript();
    To(script, 15);
    ASSERT_EQ(script->GetCurrentStep(), 15);
    // Built here and never registered: a handler matches by its target and method, so an equal one
    // is enough to ask whether the script's own is on the list.
    const SwitchHandler pressed(script, &ShopBoosterTutorialScript::MapButtonPressed);
    const SwitchHandler mapIn(script, &ShopBoosterTutorialScript::MapPanelInitialized);
    EXPECT_TRUE(lairState->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_TRUE(lairState->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    lairState->OnSwitchingInSubstateFinish.Call(CVUIPanelType::LairHub, CVUIPanelType::LairWorldMap);
    // Checked before any frame passes, so both handlers must come off during the calls themselves;
    // only the step change is given half a second.
    EXPECT_FALSE(lairState->OnSwitchingOutSubstateStart.IsRegisterd(pressed));
    EXPECT_FALSE(lairState->OnSwitchingInSubstateFinish.IsRegisterd(mapIn));
    Wait(0.5f);
    EXPECT_EQ(script->GetCurrentStep(), 16);
}

}  // namespace

// The double-reward offer as the game's template of "popups/doublereward" opens it through the popup
// handler: the ruby or video offer by price, the one accepted confirm after its effect, too few
// rubies, a cancel that ends a confirm still waiting, a late minion picture, a template that cannot
// open, the rewards laid out from the copy's own widget templates, its burst over its inner panel,
// and the success screen's offer taken through it, which sends one double loot.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "game/EffectTemplateTypes.h"
#include "game/SceneTemplateTypes.h"
#include "game/VipScreenTemplateTypes.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/UITemplateTypes.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "screens/map/results/DoubleRewardPopups.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/results/ResultsTemplateTypes.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"
#include "ui/PopupHandler.h"
#include "ui/ProfanityPopup.h"
#include "ui/UITemplateTypes.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"

namespace {

using Corvane::GUI::Panels::DoubleRewardConfirmationPopup;
using Corvane::GUI::Panels::DoubleRewardPopups;
using Corvane::GUI::Panels::EndGamePanelVictory;
using Corvane::Level::LevelManager;

// Loads the real popup template once per test, serves copies of it through held content, and
// drives the offer from its opening to its report. Offer opens it at a price and collects each
// answer in results, so both the answer and the number of reports can be checked. Taps go through
// the touch driver, and time passes in stepped frames because a confirm reports after its effect.
// The component types must be registered before the template is loaded, and the static hooks and
// pointers set by the tests are cleared in TearDown.
class DoubleRewardPopupTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // At half a point per ruby, the price 20 gives 10 VIP points, and 7 gives 3.5, which the
        // popup is expected to show as 4.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        texts->Data["NoRubyForDoubleLootPopupDescription"] = "<NoRubyForDoubleLootPopupDescription>";
        level.Id = 31;
        level.Name = "Swamp";
        // The level's own price, against which a confirm holds the player's rubies; the price
        // shown in the offer is passed separately.
        level.DoubleLootPrice = 20;
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        handler->Player->FinishedInventoryTutorial = true;
        // Enough for the price of 20, so a test that sets no rubies of its own gets a confirm that
        // goes through.
        handler->Player->SetHardCurrency(50);
        // The registrations come before the load below, which has to find a type for each
        // component the template names.
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Panels::ResultsTemplateTypes::Register();
        // The reward widgets and the burst of the shipped popup are the game's scene types.
        Corvane::Game::SceneTemplateTypes::Register();
        Corvane::Game::VipScreenTemplateTypes::Register();
        Corvane::Game::EffectTemplateTypes::Register();
        Platform::MeshRendererTemplateType::Register();
        auto loaded = Platform::SceneTemplate::Load("bundles/popups/doublereward", "DoubleRewardConfirmationPopup");
        ASSERT_TRUE(loaded) << loaded.Error;
        kept = loaded.Asset;
        Platform::GameObject* instance = kept->Instantiate(nullptr);
        // The instance serves as the template behind the copies and stays inactive, so it is not
        // itself an open popup.
        instance->SetActive(false);
        content.Templates["DoubleRewardConfirmationPopup"] = instance;
        Corvane::UI::UIContent::Install(&content);
        popupHandler = Platform::GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
        rewards = std::make_shared<POCO::RewardInfo>();
    }
    // Clears what outlives a test first: the picture hook, the level reward and the pointer to
    // this fixture's level. The base fixture is then torn down with the content still installed,
    // and the loaded asset is let go before the component types are released.
    void TearDown() override {
        Corvane::UI::ProfanityPopup::LoadMinionTexture = nullptr;
        EndGamePanelVictory::LevelReward.reset();
        LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        kept.reset();
        Platform::ComponentTypeRegistry::Release();
        Platform::Tweening::Tweens::Release();
    }

    // Opens the offer at the price and lets its template arrive and the popup finish opening.
    DoubleRewardConfirmationPopup* Offer(int price) {
        // Each report is appended, so a second one would show up as an extra entry. When no popup
        // opens, the function returns null.
        opener.OpenDoubleRewardPopup(rewards, price, [this](bool confirmed) { results.push_back(confirmed); });
        content.Arrive();
        Step(3);
        return Popup();
    }
    // Gives null when nothing is open and also when the popup on top is of another kind, such as
    // the rubies popup, since the cast then fails.
    DoubleRewardConfirmationPopup* Popup() const {
        return dynamic_cast<DoubleRewardConfirmationPopup*>(popupHandler->CurrentPopup());
    }
    // Goes through the touch driver instead of calling the button's handler, so a covered or
    // inactive button fails the test. A failed assert leaves this helper but not the test that
    // called it.
    void Tap(const Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& button) {
        ASSERT_NE(button.Get(), nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) << button->GetGameObject()->Name();
    }
    // Frames of game time at 60 a second.
    void Seconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 60.0f) + 1); }
    // Looks at what was asked of the content, so it answers true even while the rubies popup's
    // template has not arrived.
    bool RubiesPopupAsked() const {
        for (const auto& asked : content.Asked) {
            if (asked == "popups/rubies/RubiesPopup") return true;
        }
        return false;
    }

    // LevelManager::CurrentLevel points at this member during the test, which is why TearDown
    // resets that pointer.
    Corvane::Level::Level level;
    TestSupport::HeldTemplateContent content;
    // Keeps the loaded asset alive for as long as the instance made from it is in use.
    std::shared_ptr<Platform::SceneTemplate> kept;
    Corvane::UI::PopupHandler* popupHandler = nullptr;
    DoubleRewardPopups opener;
    std::shared_ptr<POCO::RewardInfo> rewards;
    std::vector<bool> results;
};

TEST_F(DoubleRewardPopupTest, ThePriceChoosesTheRubyOrTheVideoOfferAndShowsItsVipPoints) {
    // A price of 0 is the video offer; any other price here is the ruby offer. The VIP texts are
    // the price times 0.5, with 3.5 rounded up to 4.
    const struct {
        int price;
        bool ruby;
        const char* priceText;
        const char* vipText;
    } cases[] = {{20, true, "20", "10"}, {7, true, "7", "4"}, {0, false, "0", "0"}};
    for (const auto& c : cases) {
        DoubleRewardConfirmationPopup* popup = Offer(c.price);
        ASSERT_NE(popup, nullptr) << c.price;
        EXPECT_EQ(content.Asked.back(), "popups/doublereward/DoubleRewardConfirmationPopup");
        EXPECT_EQ(popup->ConfirmRubyButton->ActiveSelf(), c.ruby) << c.price;
        EXPECT_EQ(popup->ConfirmVideoButton->ActiveSelf(), !c.ruby) << c.price;
        EXPECT_EQ(popup->LabelPrice->Text(), c.priceText) << c.price;
        EXPECT_EQ(popup->VipPointsLabel->Text(), c.vipText) << c.price;
        // Ends the offer before the next price, so each round starts from an empty stack and
        // leaves one false in results.
        popup->Cancel();
        Step(30);
        ASSERT_EQ(Popup(), nullptr) << c.price;
    }
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
}

TEST_F(DoubleRewardPopupTest, AConfirmReportsOnceAfterItsSecondOfEffect) {
    DoubleRewardConfirmationPopup* popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    Tap(popup->ConfirmButtonBehaviour);
    // A second tap while the first confirm waits on its effect must not lead to a second report.
    Tap(popup->ConfirmButtonBehaviour);
    Step(30);
    // Half a second in: the effect still plays.
    EXPECT_TRUE(results.empty());
    // Together with the 30 frames before, this takes the popup past the full second of its effect.
    Seconds(1.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Time for the popup to close, and for a wrongly repeated report to show itself.
    Step(30);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(DoubleRewardPopupTest, RubiesAreHeldAgainstTheLevelsPriceAndTheFreeOfferNeedsNone) {
    // In the third row the offer asks 40 but the level's price is 20, so 25 rubies are enough. One
    // ruby below the level's price, 19, is refused.
    const struct {
        const char* name;
        int price;
        int rubies;
        bool confirms;
    } cases[] = {
        {"exactly the level's price", 20, 20, true},
        {"a ruby short of the level's price", 20, 19, false},
        // A raid of two asks twice the level's price; the rubies are held against the level's.
        {"twice the price, rubies for one", 40, 25, true},
        {"the free offer without rubies", 0, 0, true},
    };
    for (const auto& c : cases) {
        // Both lists are emptied, so the checks below see the requests and reports of this case
        // alone.
        content.Asked.clear();
        results.clear();
        handler->Player->SetHardCurrency(c.rubies);
        DoubleRewardConfirmationPopup* popup = Offer(c.price);
        ASSERT_NE(popup, nullptr) << c.name;
        popup->Confirm();
        Seconds(1.2f);
        // A refused confirm leaves results empty rather than adding false, and asks for the rubies
        // popup instead.
        EXPECT_EQ(results == std::vector<bool>{true}, c.confirms) << c.name;
        EXPECT_EQ(RubiesPopupAsked(), !c.confirms) << c.name;
        // The popup is touched just when it is still the current one: after a confirm it has
        // closed and may already be destroyed.
        if (Popup() == popup) popup->Cancel();
        Step(30);
        // The rubies popup may still be loading: let nothing stay on the stack for the next case.
        content.Arrive();
        // Closes whatever the refused case left open, such as the rubies popup on top, until the
        // stack is empty.
        while (popupHandler->CurrentPopup() != nullptr) {
            popupHandler->CurrentPopup()->Cancel();
            popupHandler->ClosePopup(popupHandler->CurrentPopup());
            Step(30);
        }
    }
}

TEST_F(DoubleRewardPopupTest, ACancelEndsAConfirmStillWaitingOnItsEffect) {
    DoubleRewardConfirmationPopup* popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    Tap(popup->ConfirmButtonBehaviour);
    // Ten frames are well inside the second of effect, so the cancel meets a confirm that has not
    // reported yet.
    Step(10);
    Tap(popup->CancelButtonBehaviour);
    // Two seconds outlast the effect: a confirm that had survived the cancel would have added true
    // by now.
    Seconds(2.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(DoubleRewardPopupTest, AConfirmAfterACancelDoesNothing) {
    // With no rubies, a confirm that still worked would ask for the rubies popup, so the test
    // would notice it even without a report.
    handler->Player->SetHardCurrency(0);
    DoubleRewardConfirmationPopup* popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    popup->Cancel();
    popup->Confirm();
    Seconds(1.5f);
    EXPECT_EQ(results, std::vector<bool>{false});
    // Not even the rubies popup: the offer is over.
    EXPECT_FALSE(RubiesPopupAsked());
}

TEST_F(DoubleRewardPopupTest, TheMinionPictureReachesOnlyALivingPopupAndLeavesWithIt) {
    std::vector<std::function<void(const std::string&)>> deliveries;
    std::vector<std::string> poses;
    // The hook stores each callback instead of answering, so the test decides when a picture
    // arrives. It refers to local lists, and TearDown clears it after they are gone.
    Corvane::UI::ProfanityPopup::LoadMinionTexture = [&](const std::string& pose, std::function<void(const std::string&)> loaded) {
        poses.push_back(pose);
        deliveries.push_back(std::move(loaded));
    };
    DoubleRewardConfirmationPopup* popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(poses[0], "Happy");
    deliveries[0]("Demon-Happy");
    EXPECT_EQ(popup->MinionTexture->TextureName, "Demon-Happy");
    popup->Cancel();
    Step(30);
    ASSERT_EQ(Popup(), nullptr);

    popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    // The second offer asks for a picture of its own; this request is left open until its popup
    // has closed.
    ASSERT_EQ(deliveries.size(), 2u);
    popup->Cancel();
    Step(30);
    ASSERT_EQ(Popup(), nullptr);
    // The popup is gone: the picture that arrives now reaches nothing.
    deliveries[1]("Demon-Happy");
    Step();
}

TEST_F(DoubleRewardPopupTest, AMissingTemplateMakesNoOfferAndTheOpenerGoesOn) {
    // With no template to deliver, the popup cannot open, and the opener must still answer false
    // so that its caller is not left waiting.
    content.Templates.clear();
    EXPECT_EQ(Offer(20), nullptr);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// The popup on screen is a copy of the held template: it lays the rewards out in its own grid, from
// its own widget templates, also once the template it was copied from is gone.
TEST_F(DoubleRewardPopupTest, ACopyLaysTheRewardsOutFromItsOwnTemplatesIntoItsOwnGrid) {
    rewards->SoftCurrency = 40;
    rewards->HardCurrency = 3;
    // Opened without Offer, which would step the frames as well: the template has to be destroyed
    // before the copy finishes opening.
    opener.OpenDoubleRewardPopup(rewards, 20, [this](bool confirmed) { results.push_back(confirmed); });
    content.Arrive();
    DoubleRewardConfirmationPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    const Platform::Transform* own = popup->GetTransform();
    // Pointers to members let one loop check the grid and each widget link of the copy. A link
    // still leading into the held template would point outside the copy and be lost with it.
    const Platform::ObjectRef<Platform::GameObject> Corvane::GUI::Rewards::RewardIconCreator::* prefabs[] = {
        &Corvane::GUI::Rewards::RewardIconCreator::RewardsParent,
        &Corvane::GUI::Rewards::RewardIconCreator::ExperienceRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::SoftCurrencyRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::HardCurrencyRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::VipPointsCurrencyRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::GuildRaidPointsRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::DonationTicketRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::LuckCharmRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::FragmentRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::MineralRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::PotionRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::BoosterRewardPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::RewardItemPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::MultiplayerItemPrefab,
        &Corvane::GUI::Rewards::RewardIconCreator::MultiplayerChestOrUpgradePrefab,
    };
    for (std::size_t i = 0; i < std::size(prefabs); ++i) {
        const Platform::GameObject* object = (popup->IconCreator.*prefabs[i]).Get();
        ASSERT_NE(object, nullptr) << "link " << i;
        EXPECT_TRUE(object->GetTransform().IsChildOf(own)) << object->Name() << " lies in the copy";
    }
    // The template goes before the copy has finished opening and made its widgets.
    Platform::Object::Destroy(content.Templates["DoubleRewardConfirmationPopup"]);
    Step(3);
    ASSERT_EQ(Popup(), popup);
    Platform::GameObject* grid = popup->IconCreator.RewardsParent.Get();
    ASSERT_NE(grid, nullptr);
    // Just the two currencies set above make widgets; rewards that are absent make none.
    ASSERT_EQ(popup->IconCreator.RewardObjects.size(), 2u) << "the gold and the rubies";
    for (const auto& ref : popup->IconCreator.RewardObjects) {
        Platform::GameObject* widget = ref.Get();
        ASSERT_NE(widget, nullptr);
        // The widget must hang directly below the grid, not somewhere deeper in the popup.
        EXPECT_EQ(widget->GetTransform().Parent(), &grid->GetTransform()) << widget->Name();
        const auto* gui = widget->GetComponent<Corvane::Players::RewardItemGui>();
        ASSERT_NE(gui, nullptr) << widget->Name();
        ASSERT_NE(gui->QuantityLabel.Get(), nullptr) << widget->Name();
        // The label has to belong to the widget itself; one left linked to the widget template
        // would change the wrong object.
        EXPECT_TRUE(gui->QuantityLabel->GetTransform()->IsChildOf(&widget->GetTransform())) << widget->Name();
    }
    // The rubies are expected before the gold, though the gold was set first in the reward.
    EXPECT_EQ(popup->IconCreator.RewardObjects[0]->Name(), "AAAAARubies");
    EXPECT_EQ(popup->IconCreator.RewardObjects[0]->GetComponent<Corvane::Players::RewardItemGui>()->QuantityLabel->Text(), "3");
    EXPECT_EQ(popup->IconCreator.RewardObjects[1]->Name(), "AAAGold");
    EXPECT_EQ(popup->IconCreator.RewardObjects[1]->GetComponent<Corvane::Players::RewardItemGui>()->QuantityLabel->Text(), "40");
}

// The copy's burst draws 20 above its first inner panel, rests hidden while the offer is open, and
// plays for the second before the confirm reports.
TEST_F(DoubleRewardPopupTest, TheBurstDrawsAboveTheInnerPanelAndPlaysForTheSecondBeforeTheConfirm) {
    DoubleRewardConfirmationPopup* popup = Offer(20);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->InnerPanels.empty()) << "the shipped popup names its inner panel";
    const Platform::UI::Panel* inner = popup->InnerPanels.front().Get();
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->GetTransform()->IsChildOf(popup->GetTransform()));
    ASSERT_NE(popup->DoubleLootGFX.Get(), nullptr) << "the shipped popup names its burst";
    Platform::GameObject* burst = popup->DoubleLootGFX->GetGameObject();
    EXPECT_TRUE(burst->GetTransform().IsChildOf(popup->GetTransform())) << "the copy's own burst";
    const auto* adjuster = burst->GetComponent<Corvane::UI::CvRenderQueueAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    // The number is relative to the panel's starting queue, so the burst stays above it wherever
    // the popup lies on the stack.
    EXPECT_EQ(adjuster->NewRenderQueue, inner->StartingRenderQueue + 20);
    ASSERT_FALSE(adjuster->ParticleRenderers.empty());
    Platform::Renderer* sparks = adjuster->ParticleRenderers.front().Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->GetTransform()->IsChildOf(&burst->GetTransform()));
    ASSERT_NE(sparks->GetMaterial(), nullptr);
    // The material is checked too, since the adjuster's number has an effect once it has reached
    // what the renderer draws with.
    EXPECT_EQ(sparks->GetMaterial()->RenderQueue(), inner->StartingRenderQueue + 20);
    EXPECT_FALSE(burst->ActiveSelf());

    Tap(popup->ConfirmButtonBehaviour);
    Seconds(0.5f);
    EXPECT_TRUE(burst->ActiveSelf()) << "the burst plays first";
    EXPECT_TRUE(results.empty());
    // Brings the time since the tap to about 1.1 seconds, just past the effect, when the report is
    // due.
    Seconds(0.6f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(DoubleRewardPopupTest, TheSuccessScreensOfferTakenSendsOneDoubleLoot) {
    // Puts this fixture's opener in place for the length of the test, so the success screen opens
    // its offer through it.
    Corvane::Util::ScopedSlot openerSlot(Corvane::GUI::Panels::IDoubleRewardPopups::Current, &opener);
    // A static reward that the result screen reads; TearDown resets it so that no later test finds
    // it.
    EndGamePanelVictory::LevelReward = std::make_shared<POCO::RewardInfo>();
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->BoosterId = 1000;
    EndGamePanelVictory::LevelReward->BoosterReward = std::vector<std::shared_ptr<POCO::BoosterReward>>{booster};
    auto* object = Platform::GameObject::Create("Success");
    auto* panel = object->AddComponent<Corvane::GUI::Panels::EndGamePanelSuccess>();
    // The outcome the level hands its result screen when it ends.
    panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
    panel->OpenPanel();
    // Frames are needed on both sides of the arrival: first for the screen to ask for the offer,
    // then for the popup to finish opening.
    Step(3);
    content.Arrive();
    Step(3);
    DoubleRewardConfirmationPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // No price is passed in this test, so the 20 comes from the level's DoubleLootPrice.
    EXPECT_EQ(popup->LabelPrice->Text(), "20");
    Tap(popup->ConfirmButtonBehaviour);
    Seconds(1.2f);
    std::size_t sent = 0;
    // Searches everything sent rather than the last request, because the screen may send others;
    // each matching address adds one to the sum.
    for (std::size_t i = 0; i < transport->SentCount(); ++i) {
        sent += transport->SentAt(i).Data().Url.find("double_loot") != std::string::npos;
    }
    EXPECT_EQ(sent, 1u);
    EXPECT_TRUE(panel->AlreadyPressed());
}

}  // namespace

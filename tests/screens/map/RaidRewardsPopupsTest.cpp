// The raid rewards popup as the world map opens it: the game's template of "popups/raidrewards"
// through the popup handler, tapped through by the touch driver, an opening that cannot happen, and
// the rewards laid out from the copy's own widget templates.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "game/EffectTemplateTypes.h"
#include "game/SceneTemplateTypes.h"
#include "game/VipScreenTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/UITemplateTypes.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/raid/RaidRewardsPopups.h"
#include "screens/map/raid/RaidTemplateTypes.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/RecordingResultServices.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::GUI::Panels::RaidRewardsPopup;
using Corvane::GUI::Panels::RaidRewardsPopups;

// Opens the raid rewards popup through its public entry points, using the real template loaded
// from the bundle instead of a hand-built object. An opening call asks the held content for the
// template, and nothing appears until content.Arrive() delivers it; the popup handler then shows a
// copy. The tests tap that copy through the touch driver, while a recorder plays the chest popup.
// Two counters tell the outcomes apart: loaded for a popup that appeared, collected for the opener
// being allowed to continue.
class RaidRewardsPopupsTest : public TestSupport::EngineFixture {
protected:
    // The component types are registered before the template is loaded, because loading has to
    // turn the bundle's entries into those components. If the load fails, the assertion ends the
    // setup with the loader's own error text.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Panels::RaidTemplateTypes::Register();
        // The double loot's burst is an effect of the shipped popup, drawn by its particle renderer.
        Corvane::Game::EffectTemplateTypes::Register();
        Platform::MeshRendererTemplateType::Register();
        // So are its reward widgets.
        Corvane::Game::SceneTemplateTypes::Register();
        Corvane::Game::VipScreenTemplateTypes::Register();
        // This local hides the counter of the same name for the rest of the setup.
        auto loaded = Platform::SceneTemplate::Load("bundles/popups/raidrewards", "RaidRewardsPopup");
        ASSERT_TRUE(loaded) << loaded.Error;
        kept = loaded.Asset;
        Platform::GameObject* instance = kept->Instantiate(nullptr);
        // The held instance is kept inactive, so it serves as a source for copies and does not run
        // as a popup itself.
        instance->SetActive(false);
        content.Templates["RaidRewardsPopup"] = instance;
        Corvane::UI::UIContent::Install(&content);
        chestsSlot.emplace(Corvane::GUI::Panels::IChestOpeningPopups::Current, &chests);
        handler = Platform::GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
    }
    // The engine objects go first, while the content and the template they came from still exist.
    // The content is a member of this fixture, so its installed pointer has to be cleared before
    // the fixture ends, and the registered types are released last.
    void TearDown() override {
        EngineFixture::TearDown();
        chestsSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        kept.reset();
        Platform::ComponentTypeRegistry::Release();
    }
    // Gives null both when no popup is up and when the current one is of another type. Tests
    // therefore check it before using it.
    RaidRewardsPopup* Popup() const { return dynamic_cast<RaidRewardsPopup*>(handler->CurrentPopup()); }

    TestSupport::HeldTemplateContent content;
    std::shared_ptr<Platform::SceneTemplate> kept;
    TestSupport::RecordingChestOpening chests;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Panels::IChestOpeningPopups*>> chestsSlot;
    Corvane::UI::PopupHandler* handler = nullptr;
    int loaded = 0;
    int collected = 0;
};

TEST_F(RaidRewardsPopupsTest, TheCollectButtonOpensTheChestsThenCollectsOnce) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    // One default booster is enough to bring in the chest phase, so the first tap opens chests
    // instead of collecting.
    reward->BoosterReward.emplace({std::make_shared<POCO::BoosterReward>()});
    RaidRewardsPopups::Open(reward, "Raid done", "Your loot", {}, [this] { ++loaded; }, [this] { ++collected; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Popup()->RaidResultsTitle->Text(), "Raid done");
    // Both phases use the same button, so one pointer serves for both taps.
    Platform::GameObject* collect = Popup()->CollectButtonBehaviour->GetGameObject();
    Step(2);
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(collect).Reached);
    ASSERT_EQ(chests.Opened.size(), 1u);
    chests.Close(0);
    Step(2);
    // The second phase gets time to settle before the button is tapped again.
    Step(20);
    Platform::UI::TouchDriver::Tap(collect);
    EXPECT_EQ(collected, 1);
    // Gives the popup time to close. The count is checked again afterwards, because closing must
    // not report the collection a second time.
    Step(30);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(collected, 1);
}

// The popup on screen is a copy of the held template: its grid and widget templates are its own, so
// it lays the rewards out again from them once the template it was copied from is gone.
TEST_F(RaidRewardsPopupsTest, ACopyLaysTheRewardsOutFromItsOwnTemplatesIntoItsOwnGrid) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 40;
    reward->HardCurrency = 3;
    RaidRewardsPopups::Open(reward, "Raid done", "Your loot", {}, [this] { ++loaded; }, [this] { ++collected; });
    content.Arrive();
    RaidRewardsPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    using Creator = Corvane::GUI::Rewards::RewardIconCreator;
    // Pointers to members let one loop check the parent grid and all the widget templates. A link
    // still aiming into the held template would fail the IsChildOf check below, even though the
    // object it names exists.
    const Platform::ObjectRef<Platform::GameObject> Creator::* links[] = {
        &Creator::RewardsParent, &Creator::ExperienceRewardPrefab, &Creator::SoftCurrencyRewardPrefab,
        &Creator::HardCurrencyRewardPrefab, &Creator::VipPointsCurrencyRewardPrefab, &Creator::GuildRaidPointsRewardPrefab,
        &Creator::DonationTicketRewardPrefab, &Creator::LuckCharmRewardPrefab, &Creator::FragmentRewardPrefab,
        &Creator::MineralRewardPrefab, &Creator::PotionRewardPrefab, &Creator::BoosterRewardPrefab,
        &Creator::RewardItemPrefab, &Creator::MultiplayerItemPrefab, &Creator::MultiplayerChestOrUpgradePrefab,
    };
    for (std::size_t i = 0; i < std::size(links); ++i) {
        const Platform::GameObject* object = (popup->IconCreator.*links[i]).Get();
        ASSERT_NE(object, nullptr) << "link " << i;
        EXPECT_TRUE(object->GetTransform().IsChildOf(popup->GetTransform())) << object->Name() << " lies in the copy";
    }
    // The step after Destroy lets the removal take effect. From here on, a link into the old
    // template would be dead, so the second layout can succeed only from the copy's own objects.
    Platform::Object::Destroy(content.Templates["RaidRewardsPopup"]);
    Step(1);
    popup->Setup(reward, false, Corvane::GUI::Rewards::IconsToCreate::All);
    Platform::GameObject* grid = popup->IconCreator.RewardsParent.Get();
    ASSERT_NE(grid, nullptr);
    // The popup was already laid out when it opened. Two widgets instead of four show that Setup
    // replaces the earlier icons, and that currencies missing from the reward get no widget.
    ASSERT_EQ(popup->IconCreator.RewardObjects.size(), 2u) << "the gold and the rubies";
    // The order matters: rubies come before gold, so the quantities are 3 and then 40.
    const char* names[] = {"AAAAARubies", "AAAGold"};
    const char* quantities[] = {"3", "40"};
    for (std::size_t i = 0; i < 2; ++i) {
        Platform::GameObject* widget = popup->IconCreator.RewardObjects[i].Get();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->Name(), names[i]);
        EXPECT_EQ(widget->GetTransform().Parent(), &grid->GetTransform()) << widget->Name();
        const auto* gui = widget->GetComponent<Corvane::Players::RewardItemGui>();
        ASSERT_NE(gui, nullptr) << widget->Name();
        ASSERT_NE(gui->QuantityLabel.Get(), nullptr) << widget->Name();
        EXPECT_EQ(gui->QuantityLabel->Text(), quantities[i]) << widget->Name();
    }
}

// No popup can appear, so the loaded callback stays silent. The collected callback still runs
// once; without it the opener would wait for a popup that never comes.
TEST_F(RaidRewardsPopupsTest, AMissingTemplateLetsTheOpenerGoOn) {
    content.Templates.clear();
    RaidRewardsPopups::Open(std::make_shared<POCO::RewardInfo>(), "", "", {}, [this] { ++loaded; }, [this] { ++collected; });
    content.Arrive();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(collected, 1);
}

TEST_F(RaidRewardsPopupsTest, AnOffersRewardsOpenTheOffersChestsWithoutTheDoubleLoot) {
    POCO::Offer::OfferConfig offer;
    offer.Id = 7;
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->BoosterReward.emplace({std::make_shared<POCO::BoosterReward>()});
    RaidRewardsPopups::Options options;
    // The double loot is asked for on purpose, to show that opening an offer's rewards overrides
    // the option.
    options.ShowDoubleLoot = true;
    RaidRewardsPopups::OpenOfferRewardsPopup(offer, reward, "Offer bought", "Your rewards", options, [this] { ++loaded; },
                                             [this] { ++collected; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Popup()->IsOfferReward);
    ASSERT_TRUE(Popup()->Offer.has_value());
    EXPECT_EQ(Popup()->Offer->Id, 7);
    EXPECT_FALSE(Popup()->ShowDoubleLoot);
    Step(2);
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(Popup()->CollectButtonBehaviour->GetGameObject()).Reached);
    // The offer's id reaches the chest service along with the reward. The last check compares
    // shared pointers, so the chests must receive the very same reward object and not an equal
    // copy.
    EXPECT_EQ(chests.OfferIds, std::vector<int>{7});
    ASSERT_EQ(chests.Opened.size(), 1u);
    EXPECT_EQ(chests.Opened[0], reward);
}

// Setup clears both the flag and the offer, so a reused popup cannot open an old offer's chests.
// Code that wants an offer on the popup has to set it after Setup.
TEST_F(RaidRewardsPopupsTest, SetupForgetsAnEarlierOffer) {
    POCO::Offer::OfferConfig offer;
    offer.Id = 7;
    RaidRewardsPopup* popup = Platform::GameObject::Create("Raid")->AddComponent<RaidRewardsPopup>();
    popup->IsOfferReward = true;
    popup->Offer = offer;
    popup->Setup(std::make_shared<POCO::RewardInfo>(), false, Corvane::GUI::Rewards::IconsToCreate::All);
    EXPECT_FALSE(popup->IsOfferReward);
    EXPECT_FALSE(popup->Offer.has_value());
}

TEST_F(RaidRewardsPopupsTest, APopupGoneWhileItsOffersChestsOpenIsNotReached) {
    POCO::Offer::OfferConfig offer;
    offer.Id = 3;
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->BoosterReward.emplace({std::make_shared<POCO::BoosterReward>()});
    // A null loaded callback is accepted here, so an opener may leave it out.
    RaidRewardsPopups::OpenOfferRewardsPopup(offer, reward, "", "", {}, nullptr, [this] { ++collected; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    Step(2);
    Platform::UI::TouchDriver::Tap(Popup()->CollectButtonBehaviour->GetGameObject());
    ASSERT_EQ(chests.OfferIds, std::vector<int>{3});
    // The chests have been opened but have not yet reported. Closing them afterwards must neither
    // bring a popup back nor count as a collection.
    Platform::Object::DestroyImmediate(Popup()->GetGameObject());
    chests.Close(0);
    Step(2);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(collected, 0);
}

}  // namespace

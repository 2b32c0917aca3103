// The installed road popups: the world map's Play goes through the real power-up and boss-for-hire
// popups, opened from their templates by the popup handler, to "open_level"; a popup that cannot
// open ends the road cleanly; the raid road reaches the raid rewards popup; the lucky-charm chooser
// opens from its template.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/bosses/HiredBossInformation.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/social/BossForHireList.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UITemplateTypes.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/EntryTemplateTypes.h"
#include "screens/map/entry/LevelEntryPopups.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmPopups.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "game/SceneTemplateTypes.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/HeldTemplateContent.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpItem;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Level::LevelManager;
using Corvane::PowerUps::PowerUpType;
using Platform::GameObject;

using TestSupport::MapEntryScene;

// Drives the map's roads through opened popups, while the template loads and the network answers
// are held back until a test lets them go. A press asks the installed content for a template,
// Arrive hands it over and settles the popup, a tap or direct call answers it, and what follows
// shows up in the transport, the purse or the log. The level, the held content and the two popup
// openers belong to the fixture but are reached through process-wide pointers. So SetUp installs
// them before the panel is created, and TearDown takes them out again before the members die.
class LevelEntryPopupsTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // Installed before a popup can be asked for, so that each template request ends up in
        // `content`, where Asked records its path and the load waits for Arrive.
        Corvane::UI::UIContent::Install(&content);
        popupHandler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        entryPopupsSlot.emplace(Corvane::GUI::Entry::ILevelEntryPopups::Current, &entryPopups);
        charmPopupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &charmPopups);

        // Health is paid in rubies and loot in gold, by the currency numbers Asset gives them. The
        // same two objects go into the configuration, which lets a test compare an item's power-up
        // by pointer.
        health = Asset(4, PowerUpType::Health);
        loot = Asset(9, PowerUpType::Loot);
        Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::PowerUps::Slots::PowerUps>() = {health, loot};
        // Half a VIP point per ruby: the health power-up at 20 rubies earns 10 points, so the
        // purse's 40 become 50.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        level.Id = 12;
        level.LootRank = 1;
        level.RequiredLevel = 1;
        level.CanBossForHired = true;
        level.PowerUpHealthPrice = 20;
        level.PowerUpLootPrice = 50;
        // The manager keeps a plain pointer to the fixture's own level, so it must be cleared
        // before the fixture goes away. The selected charm amount is static as well and is reset
        // here for each test.
        LevelManager::CurrentLevel = &level;
        LevelManager::LuckyCharmAmmountSelected = 0;
        boss->Rank = 1;
        // Short of nothing, so Next asks no question.
        boss->EquipedPotion = Corvane::Units::Items::BossInformation::EquipedPotionInfo{31, 5};
        auto& player = *handler->Player;
        player.SetCurrentBoss(boss);
        // Five cleared campaign levels, 1101 to 1105, are what unlocks the power-up and
        // boss-for-hire popups. With fewer, Play would send its request at once and no popup would
        // be asked for.
        player.Progression = {1101, 1102, 1103, 1104, 1105};
        player.SetSoftCurrency(1000);
        player.SetHardCurrency(100);
        player.VipData->VipPoints = 40;

        // Templates are stored under the popup's bare name, while the road asks by a path ending
        // in that name, such as popups/powerup/PowerUpPopup.
        content.Templates["PowerUpPopup"] = MapEntryScene::PowerUpPopupTemplate();
        content.Templates["BossForHirePopup"] = MapEntryScene::BossForHirePopupTemplate();
        panel = GameObject::Create("Map")->AddComponent<MapPanel>();
        // A machine with no states: the state asked for shows in its refusal line.
        GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    }
    // Everything global is let go before the base fixture tears down: the two slots, the installed
    // content, the level pointer and the static playthrough flag. A later test in the same process
    // would otherwise start with pointers into a dead fixture.
    void TearDown() override {
        entryPopupsSlot.reset();
        charmPopupsSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        LevelManager::CurrentLevel = nullptr;
        MapPanel::ChangingPlaythrough = false;
        MapScreenFixture::TearDown();
    }

    // Currency 2 marks a price in rubies and 1 a price in gold: buying the health asset lowers the
    // hard currency and leaves the soft currency alone. The price itself is not set here but comes
    // from the level's PowerUpHealthPrice and PowerUpLootPrice.
    static std::shared_ptr<Corvane::PowerUps::PowerUpAsset> Asset(int id, PowerUpType type) {
        auto asset = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
        asset->Id = id;
        asset->Type = type;
        asset->CurrencyType = type == PowerUpType::Health ? 2 : 1;
        asset->Multiplier = 0.25f;
        return asset;
    }
    // The held template loads arrive and the opened popup settles.
    void Arrive() {
        // The order matters: the load has to complete first, then the frames give the popup made
        // from it time to come up before a test looks for its instance.
        content.Arrive();
        Step(3);
    }
    // Goes through the touch driver rather than calling the button's handler, so the button must
    // really be reachable. The assertion leaves just this helper when the reference is empty; the
    // test itself carries on with a recorded failure.
    void Tap(const Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& button) {
        ASSERT_NE(button.Get(), nullptr);
        Platform::UI::TouchDriver::Tap(button->GetGameObject());
        Step(3);
    }
    // Searches the items of the popup it is given, so pass the opened copy and not the template.
    // The result is null when no item has the type.
    PowerUpItem* Item(PowerUpPopup* popup, PowerUpType type) const {
        for (const auto& item : popup->PowerUpItems) {
            if (item->Type == type) return item.Get();
        }
        return nullptr;
    }
    // Answers the request at position `index` in sending order, counted from 0 over all requests
    // of the test. The list is always present in the answer, so no ids means an empty offer and
    // not an absent one. One frame is stepped so that the road can react.
    void AnswerBosses(std::size_t index, std::vector<int> ids) {
        POCO::Boss::BossForHireList list;
        list.Bosses.emplace();
        for (int id : ids) {
            auto hired = std::make_shared<POCO::BossForHire>();
            hired->BossId = id;
            hired->BossName = "Hired " + std::to_string(id);
            list.Bosses->push_back(hired);
        }
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step();
    }
    std::string Url(std::size_t index) const { return transport->SentAt(index).Data().Url; }

    TestSupport::HeldTemplateContent content;
    Corvane::UI::PopupHandler* popupHandler = nullptr;
    Corvane::GUI::Entry::LevelEntryPopups entryPopups;
    // Held in an optional because the slot is to be taken in SetUp and given back in TearDown, not
    // for the whole life of the fixture object. The same goes for the charm popups' slot below.
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::ILevelEntryPopups*>> entryPopupsSlot;
    Corvane::GUI::Entry::LuckyCharmPopups charmPopups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> charmPopupsSlot;
    std::shared_ptr<Corvane::PowerUps::PowerUpAsset> health, loot;
    Corvane::Level::Level level;
    MapPanel* panel = nullptr;
};

TEST_F(LevelEntryPopupsTest, PlayGoesThroughThePowerUpAndBossForHirePopupsToOpenLevel) {
    panel->PlayButton();
    // The whole list is compared, so this also proves that the boss-for-hire template is not asked
    // for ahead of its turn.
    ASSERT_EQ(content.Asked, std::vector<std::string>{"popups/powerup/PowerUpPopup"});
    Arrive();
    PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr);
    // The opened copy offers the level's power-ups on its own items, not on the template's.
    EXPECT_EQ(Item(powerUps, PowerUpType::Health)->PowerUp(), health.get());
    // The item's parent must not be the template's transform, since buying on the template would
    // carry the purchase over into later openings.
    EXPECT_NE(Item(powerUps, PowerUpType::Health)->GetGameObject()->GetTransform().Parent(),
              &content.Templates["PowerUpPopup"]->GetTransform());
    Tap(Item(powerUps, PowerUpType::Health)->ButtonBuy);
    // The purse reads gold, rubies, VIP points. From 1000, 100 and 40 the purchase takes 20 rubies
    // and adds 20 * 0.5 = 10 points, at the tap and not at the end of the road.
    EXPECT_EQ(Now(), (Purse{1000, 80, 50}));

    Tap(powerUps->ButtonNext);
    // Leaving the power-up popup sends one request, the question for bosses. The level itself is
    // not opened before the hire is settled.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(Url(0).find("retrieve_bosses_for_hire"), std::string::npos);
    AnswerBosses(0, {70, 71});
    ASSERT_EQ(content.Asked.back(), "popups/bossforhire/BossForHirePopup");
    Arrive();
    BossForHirePopup* hire = BossForHirePopup::Instance.Get();
    ASSERT_NE(hire, nullptr);
    // One row more than the two bosses answered.
    EXPECT_EQ(hire->RowCount(), 3u);
    ASSERT_TRUE(handler->HiredBoss);
    // The first boss offered is already the hired one when the popup opens. No row has been tapped
    // here, and Next goes on with boss 70.
    EXPECT_EQ(handler->HiredBoss->BossId, 70);

    Tap(hire->NextButton);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_NE(Url(1).find("open_level"), std::string::npos);
    // The body is decoded again rather than compared as bytes, so the checks below depend on the
    // fields and not on how they are packed.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::OpenLevelTO>(transport->SentAt(1).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 12);
    EXPECT_EQ(sent->EquipedPotionId, 31);
    ASSERT_TRUE(sent->PowerUps);
    // Just the bought health power-up, id 4, is sent. Loot was offered for 50 gold but not taken.
    EXPECT_EQ(*sent->PowerUps, std::vector<int>{4});
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    // The scene change is asked for after the server's answer. The state machine has no such
    // state, so the name appears in the log line with which it refuses.
    EXPECT_TRUE(Platform::LogSink::Contains("GameSceneState"));
    ASSERT_TRUE(boss->HiredBoss);
    EXPECT_EQ(boss->HiredBoss->Id, 70);
    // Both popups were closed by their results.
    Step(30);
    EXPECT_EQ(popupHandler->OpenCount(), 0u);
}

// A player short of a power-up's price goes to the shop; the purchase is booked only when the
// shop's answer leaves the price in the purse.
TEST_F(LevelEntryPopupsTest, AShopVisitBooksThePowerUpOnlyWhenThePriceIsThenHeld) {
    GameObject* shopTemplate = GameObject::Create("RubiesPopupTemplate");
    // Any popup that can be confirmed will do as the shop, because the test sets the purse itself
    // and needs from the shop just its answer.
    MapEntryScene::PopupRoot<Corvane::UI::GenericConfirmationPopup>(shopTemplate);
    content.Templates["RubiesPopup"] = shopTemplate;
    // 5 rubies against a price of 20 sends the purchase to the shop instead of booking it.
    handler->Player->SetHardCurrency(5);
    panel->PlayButton();
    Arrive();
    PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr);
    PowerUpItem* item = Item(powerUps, PowerUpType::Health);
    // The refused visit has to come first. Both rows use the same item, and once 20 rubies have
    // been booked it shows Bought and could not be sent to the shop again.
    const struct {
        const char* name;
        int rubiesAfterShop;
        bool booked;
    } visits[] = {{"a pack too small", 19, false}, {"enough", 20, true}};
    for (const auto& visit : visits) {
        item->Buy();
        ASSERT_EQ(content.Asked.back(), "popups/rubies/RubiesPopup") << visit.name;
        Arrive();
        // The shop opens over the power-up popup, so the current popup must be a different object.
        // Confirming the wrong one would end the road instead of the shop visit.
        auto* shop = popupHandler->CurrentPopup();
        ASSERT_NE(shop, nullptr) << visit.name;
        ASSERT_NE(shop, powerUps) << visit.name;
        // The purse is filled before the confirm, since the price is checked against it when the
        // shop answers. With 19 rubies nothing is booked and 19 remain; with 20 the price is taken
        // and 0 remain.
        handler->Player->SetHardCurrency(visit.rubiesAfterShop);
        shop->Confirm();
        Step(30);
        EXPECT_EQ(powerUps->SelectedPowerUps.size(), visit.booked ? 1u : 0u) << visit.name;
        EXPECT_EQ(item->CurrentLook(), visit.booked ? PowerUpItem::Look::Bought : PowerUpItem::Look::Buy) << visit.name;
        EXPECT_EQ(handler->Player->HardCurrency(), visit.booked ? 0 : visit.rubiesAfterShop) << visit.name;
    }
}

// A popup that cannot open is reported as a cancel: the road ends, what it spent comes back, and Play
// works again.
TEST_F(LevelEntryPopupsTest, APopupThatCannotOpenEndsTheRoadAndGivesBackWhatItSpent) {
    struct Case {
        const char* name;
        const char* missing;   // the template taken away
        bool otherKind;        // the template holds a popup of another kind instead
        bool destroyHandler;   // the popup handler is gone when the template arrives
    };
    // The first three cases fail at the first popup, with nothing spent yet. The last one fails at
    // the second popup, after a purchase, and is the one in which money really has to come back.
    const Case cases[] = {
        {"no power-up template", "PowerUpPopup", false, false},
        {"a power-up template of another kind", "PowerUpPopup", true, false},
        {"no popup handler left", "PowerUpPopup", false, true},
        {"no boss-for-hire template", "BossForHirePopup", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The template is put back at the end of the round, because all cases share the fixture
        // and the next one may need it to get past the first popup.
        GameObject* kept = content.Templates[c.missing];
        // A template of another kind does load, but the popup found on it is not the one the road
        // asked for. Null means that there is no template at all.
        content.Templates[c.missing] =
            c.otherKind ? MapEntryScene::PopupRoot<Corvane::UI::GenericConfirmationPopup>(GameObject::Create("Other"))->GetGameObject()
                        : nullptr;
        // Taken anew in each round, so a refund that came up short in one case is not blamed on
        // the next.
        const Purse before = Now();
        const std::size_t sentBefore = transport->SentCount();
        panel->PlayButton();
        // To fail at the second popup the road must first pass the working one: buy health, go on,
        // and get one boss offered so that the hire popup is asked for. The names are compared as
        // strings because comparing the character pointers would not compare the text.
        if (std::string(c.missing) == "BossForHirePopup") {
            Arrive();
            PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
            ASSERT_NE(powerUps, nullptr);
            Tap(Item(powerUps, PowerUpType::Health)->ButtonBuy);
            Tap(powerUps->ButtonNext);
            // The newest request is the bosses question, whatever number of requests the earlier
            // rounds have sent.
            AnswerBosses(transport->SentCount() - 1, {70});
        }
        // Destroyed after Play and before Arrive, so the load is already under way when its popup
        // handler disappears.
        if (c.destroyHandler) {
            Platform::Object::Destroy(popupHandler->GetGameObject());
            Step();
        }
        Arrive();
        Step(30);
        // The button must be free again. While it counts as pressed, further presses are refused
        // and the map would be stuck.
        EXPECT_FALSE(panel->PlayButtonPressed());
        // In the boss-for-hire case this covers 20 rubies and the 10 points they earned: the purse
        // went from 100 and 40 to 80 and 50 and has to be back.
        EXPECT_EQ(Now(), before);
        EXPECT_FALSE(handler->HiredBoss);
        // Besides the bosses-for-hire question, nothing was sent: no level was opened.
        for (std::size_t i = sentBefore; i < transport->SentCount(); ++i) {
            EXPECT_EQ(Url(i).find("open_level"), std::string::npos);
        }
        content.Templates[c.missing] = kept;
        // The next case opens its popups through a handler again, and the fixture's pointer must
        // follow the new object.
        if (c.destroyHandler) popupHandler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    }
}

// The playthrough ending under the open power-up popup cancels it: its purchases go back.
TEST_F(LevelEntryPopupsTest, CancellingTheLaunchPopupsGivesBackThePurchases) {
    const Purse before = Now();
    panel->PlayButton();
    Arrive();
    PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr);
    Tap(Item(powerUps, PowerUpType::Health)->ButtonBuy);
    EXPECT_EQ(Now(), (Purse{1000, 80, 50}));
    // Called on the fixture's own opener while the popup is up and a purchase is booked. The
    // purchase was paid at the tap, so cancelling must give back 20 rubies and take back 10
    // points.
    entryPopups.CancelLaunchPopups();
    Step(30);
    EXPECT_EQ(Now(), before);
    EXPECT_FALSE(panel->PlayButtonPressed());
    EXPECT_EQ(popupHandler->OpenCount(), 0u);
}

// The screen destroyed while the template is on its way: the popup still opens, and its answer
// reaches nobody.
TEST_F(LevelEntryPopupsTest, AMapScreenGoneWhileThePopupLoadsIsNeverCalled) {
    panel->PlayButton();
    // Destroyed between the press and the arrival of the template. From here on the test works
    // through the popup's static instance and the handler, since `panel` no longer points to a
    // living object.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Arrive();
    PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
    ASSERT_NE(powerUps, nullptr);
    Tap(powerUps->ButtonNext);
    Step(30);
    // Next would normally send the question for bosses. With the panel gone no request follows,
    // yet the popup still closes.
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(popupHandler->OpenCount(), 0u);
}

// The raid road: its confirmation popup opens from its template, raids, and the rewards go to the
// raid rewards popup.
TEST_F(LevelEntryPopupsTest, TheRaidRoadReachesTheRaidRewardsPopup) {
    GameObject* raidTemplate = GameObject::Create("RaidConfirmationPopupTemplate");
    MapEntryScene::PopupRoot<Corvane::GUI::Panels::RaidConfirmationPopup>(raidTemplate);
    content.Templates["RaidConfirmationPopup"] = raidTemplate;
    // Ten charms and a rate of 0 keep the raid from being turned aside to the refill popup, which
    // comes first when the boss is short of charms.
    level.LuckyCharmRate = 0;
    boss->SetLuckyCharm(10);
    // The callback is registered as a plain function pointer, which cannot capture, so the counter
    // has to be static. It is set to 0 separately because a static keeps its value when the test
    // is run again in the same process.
    static int rewardCallbacks = 0;
    rewardCallbacks = 0;
    panel->OnRaidRewardCallback.Register(+[] { ++rewardCallbacks; });
    panel->RaidButton();
    ASSERT_EQ(content.Asked, std::vector<std::string>{"popups/raidconfirmation/RaidConfirmationPopup"});
    Arrive();
    auto* raid = dynamic_cast<Corvane::GUI::Panels::RaidConfirmationPopup*>(popupHandler->CurrentPopup());
    ASSERT_NE(raid, nullptr);
    raid->OnRaid();
    // The raid request is sent by the confirmation popup, and it is the first request of this
    // road: no bosses are asked for on a raid.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(Url(0).find("raid"), std::string::npos);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::RewardInfo{})));
    Step(3);
    EXPECT_EQ(rewardCallbacks, 1);
    // The road is followed up to the request for the rewards template. None is stored under that
    // name in this test, so the popup itself is not opened.
    EXPECT_EQ(content.Asked.back(), "popups/raidrewards/RaidRewardsPopup");
}

// The lucky-charm chooser of the results screens opens from its template with the caller's amount
// and reports the amount chosen.
TEST_F(LevelEntryPopupsTest, TheLuckyCharmChooserOpensFromItsTemplateAndReportsTheChoice) {
    GameObject* chooser = GameObject::Create("LuckyCharmTemplate");
    MapEntryScene::PopupRoot<Corvane::GUI::Panels::LuckyCharmAmmountPopup>(chooser);
    content.Templates["LuckyCharmAmmountPopup"] = chooser;
    boss->SetLuckyCharm(20);
    std::vector<int> chosen;
    // The 4 is the amount shown at first and the 2 the rate, as the two checks on the opened popup
    // confirm.
    Corvane::VIP::VIPGUIUtil::ShowLuckyCharmAmmountPopup([&chosen](int amount) { chosen.push_back(amount); }, 4, 2, false);
    ASSERT_EQ(content.Asked, std::vector<std::string>{"popups/luckycharm/LuckyCharmAmmountPopup"});
    Arrive();
    auto* popup = dynamic_cast<Corvane::GUI::Panels::LuckyCharmAmmountPopup*>(popupHandler->CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->StartCurrentAmmount, 4);
    EXPECT_EQ(popup->LuckyCharmRate, 2);
    popup->OnIncreaseLuckyCharm();
    popup->Confirm();
    Step(30);
    // One increase raises the amount by the rate, 4 + 2 = 6. Comparing the whole list also proves
    // that the choice is reported once and not again on closing.
    EXPECT_EQ(chosen, std::vector<int>{6});
    EXPECT_EQ(popupHandler->OpenCount(), 0u);
}

// The shipped template of the chooser, as a replay opens it: its own confirm button reports the
// amount offered, its cancel button reports nothing.
TEST_F(LevelEntryPopupsTest, TheShippedLuckyCharmTemplatesButtonsAnswerThePopup) {
    // The component types have to be known before the template is loaded, since its objects are
    // built from the types it names. Each call adds another layer's types.
    Platform::UI::UITemplateTypes::Register();
    Corvane::UI::UITemplateTypes::Register();
    Corvane::GUI::Entry::EntryTemplateTypes::Register();
    auto loaded = Platform::SceneTemplate::Load("bundles/popups/luckycharm", "LuckyCharmAmmountPopup");
    ASSERT_TRUE(loaded) << loaded.Error;
    GameObject* chooser = loaded.Asset->Instantiate(nullptr);
    // The loaded object serves as the template and is kept inactive, so that just the copies
    // opened from it show and take touches.
    chooser->SetActive(false);
    content.Templates["LuckyCharmAmmountPopup"] = chooser;
    boss->SetLuckyCharm(20);
    struct Case {
        const char* button;
        std::vector<int> chosen;
    };
    // No increase is pressed here, so confirm reports the 4 it was opened with. Cancel must leave
    // the caller's function uncalled, hence the empty list.
    const Case cases[] = {{"ConfirmButton", {4}}, {"CancelButton", {}}};
    for (const Case& c : cases) {
        std::vector<int> chosen;
        Corvane::VIP::VIPGUIUtil::ShowLuckyCharmAmmountPopup([&chosen](int amount) { chosen.push_back(amount); }, 4, 2, false);
        Arrive();
        auto* popup = dynamic_cast<Corvane::GUI::Panels::LuckyCharmAmmountPopup*>(popupHandler->CurrentPopup());
        ASSERT_NE(popup, nullptr) << c.button;
        EXPECT_EQ(popup->PopupTitle->Text(), "LuckyCharms") << c.button;
        // The path is part of what is tested: the buttons sit under a Buttons node of the shipped
        // template, and renaming either breaks this lookup.
        Platform::Transform* button = popup->GetGameObject()->GetTransform().Find(std::string("Buttons/") + c.button);
        ASSERT_NE(button, nullptr) << c.button;
        // Reached tells whether the touch got to the button. Without this check, a covered cancel
        // button would look just like one that correctly reports nothing.
        EXPECT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) << c.button;
        Step(30);
        EXPECT_EQ(chosen, c.chosen) << c.button;
        EXPECT_EQ(popupHandler->OpenCount(), 0u) << c.button;
    }
    Platform::ComponentTypeRegistry::Release();
}

// The shipped template of the refill, as the game opens it when the boss holds too few lucky charms:
// it shows the ruby price with its VIP points, each of its two buttons confirms with its own way of
// refilling, and its close button confirms none.
TEST_F(LevelEntryPopupsTest, TheShippedRefillTemplatesButtonsChooseTheirWayOfRefilling) {
    Platform::UI::UITemplateTypes::Register();
    Corvane::UI::UITemplateTypes::Register();
    Corvane::GUI::Entry::EntryTemplateTypes::Register();
    // The scenes' list, which the game registers after these, holds the click action's type.
    Corvane::Game::SceneTemplateTypes::Register();
    auto loaded = Platform::SceneTemplate::Load("bundles/popups/luckycharmrefill", "LuckyCharmRefillPopup");
    ASSERT_TRUE(loaded) << loaded.Error;
    GameObject* refill = loaded.Asset->Instantiate(nullptr);
    refill->SetActive(false);
    content.Templates["LuckyCharmRefillPopup"] = refill;
    using Mode = POCO::VIP::LuckyCharmRefillMode;
    struct Case {
        const char* button;
        bool confirmed;
        Mode mode;
    };
    // The mode of the cancel row is never compared, because for an unconfirmed case the expected
    // list is empty.
    const Case cases[] = {{"VideoButton", true, Mode::Ad}, {"RubyButton", true, Mode::HardCurrency}, {"RefillCancel", false, Mode::HardCurrency}};
    for (const Case& c : cases) {
        std::vector<std::pair<bool, Mode>> answers;
        charmPopups.OpenLuckyCharmRefillPopup(3, 30, 0, [&answers](bool confirmed, Mode mode) { answers.emplace_back(confirmed, mode); });
        Arrive();
        auto* popup = dynamic_cast<Corvane::GUI::Panels::LuckyCharmRefillPopup*>(popupHandler->CurrentPopup());
        ASSERT_NE(popup, nullptr) << c.button;
        // The references are checked before they are read. They are filled from the template, and
        // an unlinked label would otherwise end the test run instead of failing the test.
        ASSERT_NE(popup->RubyRefillPriceLabel.Get(), nullptr) << "the template links its labels";
        EXPECT_EQ(popup->RubyRefillPriceLabel->Text(), "0") << c.button;
        ASSERT_NE(popup->VipPointAmmountLabel.Get(), nullptr);
        EXPECT_EQ(popup->VipPointAmmountLabel->Text(), "0") << c.button;
        Platform::Transform* button = popup->GetGameObject()->GetTransform().Find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) << c.button;
        Step(30);
        std::vector<Mode> confirmed;
        // Answers with `confirmed` false are left out before comparing. Closing may therefore
        // report a refusal or nothing at all, but a confirmed answer after it fails the test, as
        // does a second confirmation after one tap.
        for (const auto& [yes, mode] : answers) {
            if (yes) confirmed.push_back(mode);
        }
        EXPECT_EQ(confirmed, c.confirmed ? std::vector<Mode>{c.mode} : std::vector<Mode>{}) << c.button;
        EXPECT_EQ(popupHandler->OpenCount(), 0u) << c.button;
    }
    // The type registry outlives the test, so what was registered at the top is released at the
    // end.
    Platform::ComponentTypeRegistry::Release();
}

}  // namespace

// The world map's level road through its real popups over HTTP against the development server: a
// node tapped, a power-up bought, a potion chosen and a boss hired, then "open_level" with those
// choices and the level scene; a cancelled hire gives back exactly what the popup took; a raid spends
// exactly the lucky charms chosen, on the client and on the server; a raid that pays a chest shows it
// in the raid rewards popup's two phases, offers its double loot by itself, doubles it once
// ("double_loot_raid" charged once) with its burst played once, and collects.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "game/EffectTemplateTypes.h"
#include "game/SceneTemplateTypes.h"
#include "game/VipScreenTemplateTypes.h"
#include "core/registry/ScopedSlot.h"
#include "items/bosses/HiredBossInformation.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "net/records/inventory/Potion.h"
#include "net/records/levels/OpenLevelTO.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/ui/UITemplateTypes.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "screens/map/entry/LevelEntryPopups.h"
#include "screens/map/entry/LuckyCharmPopups.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/raid/RaidTemplateTypes.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "screens/map/results/DoubleRewardPopups.h"
#include "screens/map/results/ResultsTemplateTypes.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/DevServerPipelineFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/HttpStepping.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingResultServices.h"
#include "support/TempContent.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Level::LevelManager;
using Corvane::PowerUps::PowerUpType;
using Platform::GameObject;
using TestSupport::MapEntryScene;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

constexpr const char* Device = "entry-device";

class LevelEntryRoadTest : public TestSupport::MapScreenOn<TestSupport::DevServerPipelineFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        if (HasFatalFailure()) return;
        Platform::LogSink::Clear();
        Platform::PlayerPrefs::DeleteAll();
        vip->HardCurrencyToVipPointsRate = 0.5f;
        playerAndBoss->MaxUsablePotionsPerLevel = 3;
        auto* holder = Corvane::Utils::ConfigAssetHolder::Instance();
        holder->Edit<Corvane::PowerUps::Slots::PowerUps>() = {PowerUp(4, PowerUpType::Health, 2), PowerUp(9, PowerUpType::Loot, 1)};
        Corvane::Potions::PotionAsset potion;
        potion.Infos.Id = 31;
        potion.Infos.Name = "PotionSmall";
        potion.SpriteName = "Small";
        holder->Edit<Corvane::Potions::Slots::Potions>() = {potion};

        ASSERT_NO_FATAL_FAILURE(NewPlayerOnServer());

        Corvane::UI::UIContent::Install(&content);
        content.Templates["PowerUpPopup"] = MapEntryScene::PowerUpPopupTemplate(true);
        content.Templates["BossForHirePopup"] = MapEntryScene::BossForHirePopupTemplate();
        GameObject* raid = GameObject::Create("RaidConfirmationPopupTemplate");
        MapEntryScene::PopupRoot<Corvane::GUI::Panels::RaidConfirmationPopup>(raid);
        content.Templates["RaidConfirmationPopup"] = raid;
        popupHandler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        entryPopupsSlot.emplace(Corvane::GUI::Entry::ILevelEntryPopups::Current, &entryPopups);
        charmPopupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &charmPopups);
        GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();

        Corvane::Level::Level level;
        level.Id = 12;
        level.Name = "Crypt gate";
        level.LootRank = 1;
        level.RequiredLevel = 1;
        level.CanBossForHired = true;
        level.PowerUpHealthPrice = 20;
        level.PowerUpLootPrice = 50;
        level.LuckyCharmRate = 5;
        level.LevelConditionsRead = true;
        location.Levels = {level};
        location.MapName = "Crypts";
        LevelManager::CurrentLocation = &location;
        LevelManager::LuckyCharmAmmountSelected = 0;

        GameObject* mapObject = GameObject::Create("Map");
        mapObject->SetActive(false);
        map = mapObject->AddComponent<MapPanel>();
        map->References.InformationPanel = MapEntryScene::LevelDetailPanel(1);
        GameObject* play = MapEntryScene::Touchable(mapObject, "PlayButton");
        map->PlayButtonEnhanced = play->AddComponent<Corvane::UI::UIButtonEnhanced>();
        mapObject->SetActive(true);
        GameObject* nodeObject = GameObject::Create("Node");
        nodeObject->SetActive(false);
        node = nodeObject->AddComponent<Corvane::GUI::WorldMap::Node>();
        node->Location = &location;
        nodeObject->SetActive(true);
        RunUntil([] { return false; }, 2);
    }
    void TearDown() override {
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
        Corvane::Gameplay::GameLoop::GameLoopManager::Release();
        entryPopupsSlot.reset();
        charmPopupsSlot.reset();
        LevelManager::CurrentLocation = nullptr;
        LevelManager::CurrentLevel = nullptr;
        MapPanel::ChangingPlaythrough = false;
        Corvane::GUI::Rewards::RewardIconCreator::BoosterLookup = nullptr;
        MapScreenOn::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        keptTemplates.clear();
        Platform::ComponentTypeRegistry::Release();
    }

    static std::shared_ptr<Corvane::PowerUps::PowerUpAsset> PowerUp(int id, PowerUpType type, int currency) {
        auto asset = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
        asset->Id = id;
        asset->Type = type;
        asset->CurrencyType = currency;
        asset->Multiplier = 0.25f;
        return asset;
    }

    // A player made on the server with 1,000 gold, 100 rubies, 40 VIP points, seven small potions,
    // 20 lucky charms on its one boss and the first five levels won, then loaded into the client as
    // the game loads it.
    void NewPlayerOnServer() {
        auto* service = PlayerService::Instance();
        bool created = false;
        service->Create(Device, "Entrant", [&] { created = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return created; }));
        PlayerPtr record = LoadPlayer(Device);
        ASSERT_TRUE(record && record->Id);
        std::shared_ptr<POCO::BossModel> added;
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = POCO::UnitClassNew::Warrior;
        service->AddBoss(*record->Id, "Vex", type, [&](const std::shared_ptr<POCO::BossModel>& b) { added = b; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return added != nullptr; }));
        record = LoadPlayer(Device);
        ASSERT_TRUE(record->Bosses && record->Bosses->size() == 1u);
        record->SoftCurrency = 1000;
        record->HardCurrency = 100;
        record->VipData = std::make_shared<POCO::VIP::VipData>();
        record->VipData->VipPoints = 40;
        auto potions = std::make_shared<POCO::Potion>();
        potions->Id = 31;
        potions->Quantity = 7;
        record->Potions.emplace(std::vector{potions});
        // The campaign's first five levels, by their shipped ids, open the hire popups; level 12 is
        // cleared too, so it may be raided.
        record->Progression.emplace(std::vector<std::int32_t>{1101, 1102, 1103, 1104, 1105, 12});
        (*record->Bosses)[0]->LuckyCharm = 20;
        (*record->Bosses)[0]->Rank = 1;
        (*record->Bosses)[0]->EquipedPotion = -1;
        // Arranged as the server would have paid it: the purses are not the client's to save.
        ASSERT_EQ(server.StorePlayer(*record), 200);

        record = LoadPlayer(Device);
        handler->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
        ASSERT_EQ(handler->Player->Bosses.size(), 1u);
        boss = handler->Player->Bosses[0];
        boss->EquipedPotion.reset();
        handler->Player->SetCurrentBoss(boss);
        ASSERT_TRUE(handler->Player->VipData);
    }

    // The server's purse and the current boss's lucky charms as stored.
    struct Stored {
        Purse purse;
        int luckyCharm;
        int equipedPotion;
    };
    Stored OnServer() {
        const PlayerPtr record = LoadPlayer(Device);
        if (!record || !record->Bosses || record->Bosses->empty()) return {{-1, -1, -1}, -1, -1};
        return {{record->SoftCurrency, record->HardCurrency, record->VipData ? record->VipData->VipPoints : 0},
                (*record->Bosses)[0]->LuckyCharm,
                (*record->Bosses)[0]->EquipedPotion};
    }

    // What the server kept of the last "open_level" of this player; none when it kept nothing.
    std::shared_ptr<TO::Level::OpenLevelTO> LastOpening() {
        const std::vector<std::uint8_t> body = Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text(handler->Player->Id));
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/dev/last_open_level", body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport->Send(std::move(data));
        if (!TestSupport::StepUntilDone(*transport, *request) || request->Status() != 200) return nullptr;
        const std::vector<std::uint8_t> answer = request->Body();
        std::shared_ptr<TO::Level::OpenLevelTO> opening;
        if (!Wire::MessagePackSerializer::TryDeserialize<TO::Level::OpenLevelTO>(answer, opening)) return nullptr;
        return opening;
    }

    void Tap(GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(target).Reached) << target->Name();
        RunUntil([] { return false; }, 3);
    }
    // The held template loads arrive and the opened popup settles.
    void Arrive() {
        content.Arrive();
        RunUntil([] { return false; }, 3);
    }
    Corvane::GUI::Panels::PowerUpItem* Item(PowerUpPopup* popup, PowerUpType type) const {
        for (const auto& item : popup->PowerUpItems) {
            if (item->Type == type) return item.Get();
        }
        return nullptr;
    }

    // From the node to the open boss-for-hire popup: one health power-up bought for 20 rubies (10 VIP
    // points) and the small potions chosen.
    BossForHirePopup* WalkToTheHire() {
        node->OnTap();
        EXPECT_TRUE(RunUntil([&] { return map->HasSelectedNode() && LevelManager::CurrentLevel != nullptr; }));
        if (LevelManager::CurrentLevel == nullptr) return nullptr;
        EXPECT_EQ(LevelManager::CurrentLevel->Id, 12);
        Tap(map->PlayButtonEnhanced->GetGameObject());
        EXPECT_EQ(content.Asked.back(), "popups/powerup/PowerUpPopup");
        Arrive();
        PowerUpPopup* powerUps = PowerUpPopup::Instance.Get();
        EXPECT_NE(powerUps, nullptr);
        if (powerUps == nullptr) return nullptr;
        Tap(Item(powerUps, PowerUpType::Health)->ButtonBuy->GetGameObject());
        EXPECT_EQ(Now(), (Purse{1000, 80, 50}));

        powerUps->PotionEquip->Click();
        EXPECT_TRUE(powerUps->ConsumablesHolder->ActiveSelf());
        EXPECT_EQ(powerUps->PotionItems().size(), 1u);
        if (powerUps->PotionItems().empty()) return nullptr;
        powerUps->PotionItems()[0]->OnClickItem();
        EXPECT_TRUE(boss->EquipedPotion && boss->EquipedPotion->Id == 31 && boss->EquipedPotion->Quantity == 3);

        Tap(powerUps->ButtonNext->GetGameObject());
        EXPECT_TRUE(RunUntil([&] { return content.PendingCount() > 0; }));
        EXPECT_EQ(content.Asked.back(), "popups/bossforhire/BossForHirePopup");
        Arrive();
        return BossForHirePopup::Instance.Get();
    }

    // The game's own template of a popup, from the shipped bundle, held for the content to hand out.
    void ShippedTemplate(const std::string& bundle, const std::string& name) {
        auto loaded = Platform::SceneTemplate::Load("bundles/" + bundle, name);
        ASSERT_TRUE(loaded) << loaded.Error;
        keptTemplates.push_back(loaded.Asset);
        GameObject* instance = loaded.Asset->Instantiate(nullptr);
        instance->SetActive(false);
        content.Templates[name] = instance;
    }

    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> keptTemplates;
    Corvane::UI::PopupHandler* popupHandler = nullptr;
    Corvane::GUI::Entry::LevelEntryPopups entryPopups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::ILevelEntryPopups*>> entryPopupsSlot;
    Corvane::GUI::Entry::LuckyCharmPopups charmPopups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> charmPopupsSlot;
    Corvane::Level::LocationAsset location;
    MapPanel* map = nullptr;
    Corvane::GUI::WorldMap::Node* node = nullptr;
};

TEST_F(LevelEntryRoadTest, ANodeAPowerUpAPotionAndAHireOpenTheLevelWithThoseChoices) {
    BossForHirePopup* hire = WalkToTheHire();
    ASSERT_NE(hire, nullptr);
    // The server's one mercenary and the row for no hire; the first boss is hired at once.
    EXPECT_EQ(hire->RowCount(), 2u);
    ASSERT_TRUE(handler->HiredBoss);
    EXPECT_EQ(handler->HiredBoss->BossName, "Mercenary");

    Tap(hire->NextButton->GetGameObject());
    ASSERT_TRUE(RunUntil([] { return Platform::LogSink::Contains("GameSceneState"); }));
    const auto opening = LastOpening();
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->LevelId, 12);
    EXPECT_EQ(opening->BossId, boss->Id);
    EXPECT_EQ(opening->EquipedPotionId, 31);
    ASSERT_TRUE(opening->PowerUps);
    EXPECT_EQ(*opening->PowerUps, std::vector<std::int32_t>{4});
    ASSERT_TRUE(boss->HiredBoss);
    EXPECT_EQ(boss->HiredBoss->Id, 900);
    // The lucky charms taken in are booked on both sides alike.
    EXPECT_EQ(opening->LuckyCharmSpent, 20 - boss->LuckyCharm());
    const Stored stored = OnServer();
    EXPECT_EQ(stored.equipedPotion, 31);
    EXPECT_EQ(stored.luckyCharm, boss->LuckyCharm());
}

TEST_F(LevelEntryRoadTest, ACancelledHireGivesBackGoldRubiesAndVipPointsExactly) {
    const Stored before = OnServer();
    BossForHirePopup* hire = WalkToTheHire();
    ASSERT_NE(hire, nullptr);
    hire->Cancel();
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(Now(), (Purse{1000, 100, 40}));
    EXPECT_FALSE(handler->HiredBoss);
    EXPECT_FALSE(Platform::LogSink::Contains("GameSceneState"));
    // Nothing reached the server: no opening, the same purse.
    EXPECT_FALSE(LastOpening());
    EXPECT_EQ(OnServer().purse, before.purse);
    EXPECT_EQ(OnServer().purse, (Purse{1000, 100, 40}));
}

TEST_F(LevelEntryRoadTest, ARaidLowersTheLuckyCharmsByTheAmountChosen) {
    node->OnTap();
    ASSERT_TRUE(RunUntil([&] { return map->HasSelectedNode() && LevelManager::CurrentLevel != nullptr; }));
    map->RaidButton();
    ASSERT_EQ(content.Asked.back(), "popups/raidconfirmation/RaidConfirmationPopup");
    Arrive();
    auto* raid = dynamic_cast<Corvane::GUI::Panels::RaidConfirmationPopup*>(popupHandler->CurrentPopup());
    ASSERT_NE(raid, nullptr);
    raid->OnIncreaseLuckyCharm();
    const int amount = raid->LuckyCharmWidget.CurrentSelectedLuckyCharm;
    EXPECT_EQ(amount, 10);
    raid->OnRaid();
    ASSERT_TRUE(RunUntil([&] { return boss->LuckyCharm() != 20; }));
    EXPECT_EQ(boss->LuckyCharm(), 20 - amount);
    EXPECT_EQ(OnServer().luckyCharm, 20 - amount);
}

// The server's level 12: 100 gold for its one condition, a chest of shop booster 7 for certain, 5
// rubies to double.
constexpr const char* ChestLevelLocations = R"json([
  {"Id": 1, "Name": "Crypts", "SceneName": "Game", "Levels": [
    {"Id": 12, "Name": "Crypt gate", "IsActive": true, "DoubleLootPrice": 5, "ShopBoosterToDrop": 7,
     "ChanceToDropShopBooster": 1.0, "LevelConditionsSerialized": [
      "{\"$type\":\"KillAllHeroesAllSpawnPointsCondition\",\"Id\":1201,\"Rewards\":{\"SoftCurrency\":100}}"
    ]}
  ]}
])json";

TEST_F(LevelEntryRoadTest, ARaidsChestShowsInTwoPhasesItsLootDoublesOnceAndTheRewardsAreCollected) {
    Platform::UI::UITemplateTypes::Register();
    Corvane::UI::UITemplateTypes::Register();
    Corvane::GUI::Panels::RaidTemplateTypes::Register();
    Corvane::GUI::Panels::ResultsTemplateTypes::Register();
    // The double loot's burst is an effect object with its particle child, timed by the frame loop
    // and the timers the lair's starter sets up.
    Corvane::Game::EffectTemplateTypes::Register();
    // The popups' reward widgets are the game's scene and VIP-screen types.
    Corvane::Game::SceneTemplateTypes::Register();
    Corvane::Game::VipScreenTemplateTypes::Register();
    Platform::MeshRendererTemplateType::Register();
    GameObject::Create("GameLoop")->AddComponent<Corvane::Gameplay::GameLoop::GameLoopManager>();
    Corvane::Gameplay::GameLoop::GameLoopManager::Setup();
    Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
    ASSERT_NO_FATAL_FAILURE(ShippedTemplate("popups/raidrewards", "RaidRewardsPopup"));
    ASSERT_NO_FATAL_FAILURE(ShippedTemplate("popups/doublereward", "DoubleRewardConfirmationPopup"));
    GameObject* simple = GameObject::Create("SimplePopupTemplate");
    MapEntryScene::PopupRoot<Corvane::UI::GenericConfirmationPopup>(simple);
    popupHandler->SimplePopupTemplate = simple;
    TestSupport::RecordingChestOpening chests;
    Corvane::Util::ScopedSlot chestsSlot(Corvane::GUI::Panels::IChestOpeningPopups::Current, &chests);
    Corvane::GUI::Panels::DoubleRewardPopups offers;
    Corvane::Util::ScopedSlot offersSlot(Corvane::GUI::Panels::IDoubleRewardPopups::Current, &offers);
    using Corvane::GUI::Rewards::RewardIconCreator;
    RewardIconCreator::BoosterLookup = [](int id) -> std::optional<RewardIconCreator::BoosterLook> {
        if (id != 7) return std::nullopt;
        return RewardIconCreator::BoosterLook{"Booster-Shop-Epic", Corvane::Units::Items::ItemRarity::Epic};
    };
    {
        // The server plays on a content of its own from here on; the player it keeps stays.
        TestSupport::TempContent serverContent;
        serverContent.Write("holder/Locations.json", ChestLevelLocations);
        ASSERT_TRUE(server.Restart({"--content", serverContent.Root().string()})) << server.Problem();
        Corvane::Network::Service::RequestHandler::UrlPrefix = server.BaseUrl();
        location.Levels[0].DoubleLootPrice = 5;
        static int collected = 0;
        collected = 0;
        map->OnRaidRewardCollected.Register(+[] { ++collected; });

        node->OnTap();
        ASSERT_TRUE(RunUntil([&] { return map->HasSelectedNode() && LevelManager::CurrentLevel != nullptr; }));
        map->RaidButton();
        Arrive();
        auto* raid = dynamic_cast<Corvane::GUI::Panels::RaidConfirmationPopup*>(popupHandler->CurrentPopup());
        ASSERT_NE(raid, nullptr);
        raid->OnRaid();
        ASSERT_TRUE(RunUntil([&] { return content.PendingCount() > 0; }));
        EXPECT_EQ(content.Asked.back(), "popups/raidrewards/RaidRewardsPopup");
        Arrive();
        auto* rewards = dynamic_cast<Corvane::GUI::Panels::RaidRewardsPopup*>(popupHandler->CurrentPopup());
        ASSERT_NE(rewards, nullptr);

        // First phase: the gold and the chest, the double loot not yet on offer.
        ASSERT_TRUE(rewards->Rewards() && rewards->Rewards()->BoosterReward);
        ASSERT_EQ(rewards->Rewards()->BoosterReward->size(), 1u);
        EXPECT_EQ((*rewards->Rewards()->BoosterReward)[0]->BoosterId, 7);
        EXPECT_EQ(rewards->Rewards()->SoftCurrency, 100);
        EXPECT_FALSE(rewards->ChestsOpened());
        EXPECT_FALSE(rewards->DoubleLootBlock->ActiveSelf());
        EXPECT_EQ(Now().soft, 1100);
        Tap(rewards->CollectButtonBehaviour->GetGameObject());
        ASSERT_EQ(chests.Opened.size(), 1u);
        EXPECT_EQ(chests.Opened[0], rewards->Rewards());
        chests.Close(0);
        RunUntil([] { return false; }, 3);

        // Second phase: everything, the double loot on offer for 5 rubies, and its offer opened by
        // itself for the epic chest.
        EXPECT_TRUE(rewards->ChestsOpened());
        EXPECT_TRUE(rewards->DoubleLootBlock->ActiveSelf());
        EXPECT_EQ(rewards->DoubleLootCostLabel->Text(), "5");
        EXPECT_EQ(rewards->RewardPanelBottomAnchor(), 250);
        ASSERT_TRUE(RunUntil([&] { return content.PendingCount() > 0; }));
        EXPECT_EQ(content.Asked.back(), "popups/doublereward/DoubleRewardConfirmationPopup");
        Arrive();
        auto* offer = dynamic_cast<Corvane::GUI::Panels::DoubleRewardConfirmationPopup*>(popupHandler->CurrentPopup());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Price(), 5);
        offer->Confirm();
        // Its effect's second, then the raid popup asks to confirm the price.
        ASSERT_TRUE(RunUntil([&] {
            auto* current = popupHandler->CurrentPopup();
            return current != nullptr && current != offer && current != rewards;
        }, 200));
        Corvane::UI::GenericConfirmationPopup* confirm = popupHandler->CurrentPopup();
        ASSERT_TRUE(RunUntil([&] { return !confirm->IsAnimating(); }));
        confirm->Confirm();
        // The doubled loot bursts over the popup once, and the burst hides when it has played.
        Platform::GameObject* burst = rewards->DoubleLootParticle.Get();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(RunUntil([&] { return burst->ActiveSelf(); })) << "the double loot's burst plays";
        ASSERT_TRUE(RunUntil([&] { return !rewards->ShowDoubleLoot; }));
        EXPECT_TRUE(RunUntil([&] { return !burst->ActiveSelf(); }, 600)) << "the burst is hidden once it has played";
        RunUntil([] { return false; }, 5);
        EXPECT_EQ(Now().hard, 95);
        EXPECT_FALSE(rewards->DoubleLootBlock->ActiveSelf());
        EXPECT_EQ(rewards->RewardPanelBottomAnchor(), 100);
        // The summed rewards: both chests, twice the gold.
        ASSERT_TRUE(rewards->Rewards()->BoosterReward);
        EXPECT_EQ(rewards->Rewards()->BoosterReward->size(), 2u);
        EXPECT_EQ(rewards->Rewards()->SoftCurrency, 200);

        // Asked again, the double loot opens nothing and sends nothing.
        const std::size_t open = popupHandler->OpenCount();
        rewards->DoubleLootButton();
        RunUntil([] { return false; }, 10);
        EXPECT_EQ(popupHandler->OpenCount(), open);

        Tap(rewards->CollectButtonBehaviour->GetGameObject());
        RunUntil([] { return false; }, 30);
        EXPECT_EQ(collected, 1);
        EXPECT_EQ(popupHandler->CurrentPopup(), nullptr);
        EXPECT_EQ(chests.Opened.size(), 1u);

        // The server charged the double loot once and keeps both chests' pieces.
        const PlayerPtr stored = LoadPlayer(Device);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->HardCurrency, 95);
        EXPECT_EQ(stored->SoftCurrency, 1200);
        ASSERT_TRUE(stored->Inventory);
        EXPECT_EQ(stored->Inventory->size(), 2u);
        EXPECT_EQ(Now().soft, 1200);
    }
}

}  // namespace

// The game's scenes as its content lays them out: the lair's boss screens reached by their bar
// entries, the popups copied from their templates answering their own copy, and the failure path of
// content that cannot be used.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "items/ItemCollectionAsset.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopPanel.h"
#include "meta/vip/VIPPanel.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Label.h"
#include "app/localization/LocalizationUtil.h"
#include "support/ShippedTexts.h"
#include "platform/ui/Sprite.h"
#include "core/pools/IGfxPool.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "screens/lair/NavigationBarButton.h"
#include "ui/InterfaceReferences.h"
#include "screens/lair/items/CraftedItem.h"
#include "screens/lair/items/CraftingItem.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicsFilterTierHandler.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "platform/render/Material.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"
#include "platform/render/Renderer.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "level/presentation/effects/CreateRender.h"
#include "level/presentation/followers/MapFollower.h"
#include "support/GameFixture.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/input/TouchLayer.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/TempContent.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialType.h"
#include "tutorial/lair/OptionalObjectivesTutorialScript.h"
#include "ui/CVUIState.h"
#include "social/friends/FriendsPanel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/LairScreenTemplate.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

class GameScenesTest : public TestSupport::ShippedLairFixture {
protected:
    void TearDown() override {
        ShippedLairFixture::TearDown();
        if (_bundlesRead) Corvane::Assets::CVAssetManager::Release();
    }

    // The bundles' manifest and table, as the game downloads them before any bundle of its screens;
    // with no asset server (the holder set aside meanwhile, so no network configuration names one)
    // it reads them from its own content folder. The asset manager goes with the test.
    void ReadBundlesFromContent() {
        const Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder> configured = Corvane::Util::Alias::Holder;
        Corvane::Util::Alias::Holder = nullptr;
        _bundlesRead = true;
        Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        for (int i = 0; i < 20 && !Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; ++i) Step();
        Corvane::Util::Alias::Holder = configured;
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedManifestCorrectly);
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly);
    }

    // Builds the lair as the scene manager does and lets its starter enter the lair's state.
    void OpenLair() {
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        ASSERT_TRUE(GameScenes::Build("lair"));
        Step(10);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    }
    // The run's manager runs the tutorial from its shipped template: its script once its first step
    // has begun, none when it does not come.
    template <class Script>
    static Script* RunShippedTutorial(Corvane::Tutorials::TutorialType type) {
        Corvane::Tutorials::TutorialManager::Current->RunTutorial(type);
        Script* script = nullptr;
        for (int frame = 0; frame < 300 && (script == nullptr || script->GetCurrentStep() < 0); ++frame) {
            Step();
            script = Platform::Object::FindObjectOfType<Script>();
        }
        return script;
    }
    static Corvane::Lair::NavigationBarButton* Entry(const char* name) {
        Platform::GameObject* go = Platform::GameObject::Find(name);
        return go != nullptr ? go->GetComponent<Corvane::Lair::NavigationBarButton>() : nullptr;
    }

private:
    bool _bundlesRead = false;
};

TEST_F(GameScenesTest, EveryLairScreenOpensByTouchOfItsBarEntryAndSelectsIt) {
    // A player who has played the lair's tutorials: the boss's screen opens on the inventory.
    TestSupport::PlayTheLairsTutorials();
    OpenLair();
    // The lair's interface pool is in the scene, so its effects have a pool.
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no interface pool in the scene"));
    EXPECT_NE(Corvane::Gameplay::Gfx::IGfxPool::Default(), nullptr);

    // Each entry in the order a player finds them: the screen it opens, and the state that holds it.
    const struct {
        const char* entry;
        CVUIPanelType opens;
        CVUIPanelType parent;
    } rows[] = {
        {"BossButton", CVUIPanelType::LairBossInventory, CVUIPanelType::LairBoss},
        {"ClassSkillsButton", CVUIPanelType::LairBossClassSkills, CVUIPanelType::LairBoss},
        {"InventoryButton", CVUIPanelType::LairBossInventory, CVUIPanelType::LairBoss},
        // The crafting screens open on their recipes.
        {"CraftButton", CVUIPanelType::LairCraftRecipes, CVUIPanelType::LairCraft},
        {"WorldMapButton", CVUIPanelType::LairWorldMap, CVUIPanelType::Lair},
        {"HubButton", CVUIPanelType::LairHub, CVUIPanelType::Lair},
    };
    for (const auto& row : rows) {
        Platform::GameObject* entry = Platform::GameObject::Find(row.entry);
        ASSERT_NE(entry, nullptr) << row.entry;
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(entry).Reached) << row.entry;
        Step(20);
        const CVUIState* current = CVUIState::CurrentState();
        ASSERT_NE(current, nullptr) << row.entry;
        EXPECT_EQ(current->Type, row.opens) << row.entry;
        ASSERT_NE(current->ParentState(), nullptr) << row.entry;
        EXPECT_EQ(current->ParentState()->Type, row.parent) << row.entry;
        EXPECT_TRUE(Entry(row.entry)->Selected) << row.entry;
    }
    // The main bar shows one screen selected: the hub's entry, the others not.
    for (const char* other : {"BossButton", "CraftButton", "WorldMapButton"}) EXPECT_FALSE(Entry(other)->Selected) << other;
}

// The boss's screen opens on one of its two screens: the skill tree while the inventory's tutorial is
// unplayed (the class skills' tutorial reads the tree there), the inventory once it is. Each entry
// reads the lock again.
TEST_F(GameScenesTest, TheBossScreenOpensOnTheTreeWhileTheInventoryIsLockedAndOnTheInventoryOnceItIsNot) {
    const struct {
        bool inventoryPlayed;
        CVUIPanelType opens;
        const char* shut;
    } rows[] = {
        {false, CVUIPanelType::LairBossClassSkills, "LairBossInventory"},
        {true, CVUIPanelType::LairBossInventory, "LairBossClassSkills"},
        {false, CVUIPanelType::LairBossClassSkills, "LairBossInventory"},
    };
    auto* manager = Corvane::Tutorials::TutorialManager::Current;
    ASSERT_NE(manager, nullptr) << "the game installs the tutorial manager";
    OpenLair();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.inventoryPlayed ? "inventory played" : "inventory locked");
        Corvane::Players::Player player;
        player.FinishedClassSkillTutorial = true;
        player.FinishedInventoryTutorial = row.inventoryPlayed;
        manager->SetInitialFeatureStatus(player);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("BossButton")).Reached);
        Step(20);
        const CVUIState* current = CVUIState::CurrentState();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->Type, row.opens);
        ASSERT_NE(current->ParentState(), nullptr);
        EXPECT_EQ(current->ParentState()->Type, CVUIPanelType::LairBoss);
        EXPECT_EQ(Platform::GameObject::Find(row.shut), nullptr) << "one screen of the two";
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("HubButton")).Reached);
        Step(20);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    }
}

// A purchase or a collection in the lair flies its gold or rubies: the lair's interface pool holds
// the flights' source, trail and impact (10000 to 10005), and a gold and a ruby flight play from it
// to their impact.
TEST_F(GameScenesTest, TheLairsInterfacePoolHoldsTheCurrencyFlightsAndTheyPlayFromIt) {
    OpenLair();
    Corvane::Gameplay::Gfx::IGfxPool* pool = Corvane::Gameplay::Gfx::IGfxPool::Default();
    ASSERT_TRUE(pool != nullptr && pool->GfxPool() != nullptr);
    for (int id : {10000, 10001, 10002, 10003, 10004, 10005}) EXPECT_NE(pool->GfxPool()->Item(id, nullptr), nullptr) << "effect " << id;
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    const auto linear = [](float t) { return t; };
    const Platform::TaskHandle gold = CurrencyGFXUtil::PlayGoldGfx({0, 0, 0}, {4, 2, 0}, linear, 0);
    const Platform::TaskHandle ruby = CurrencyGFXUtil::PlayRubyGfx({0, 0, 0}, {-4, 2, 0}, linear, 0);
    Step(120, 1.0f / 30.0f);
    EXPECT_FALSE(gold.IsRunning());
    EXPECT_FALSE(ruby.IsRunning());
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "effect pool for unique id")) << "every flight found its effects";
    // Each flight's pieces are back in their pools once they have played.
    Step(60, 1.0f / 30.0f);
    for (int id : {10000, 10001, 10002, 10003, 10004, 10005}) {
        auto* effects = pool->GfxPool()->Item(id, nullptr);
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->FreeCount(), effects->InstantiatedCount()) << "effect " << id;
    }
}

// A flight shown over a panel draws above it: each of its playing pieces hands the panel's render
// queue to the particles' renderer it names, its own copy's.
TEST_F(GameScenesTest, ACurrencyFlightsPiecesDrawTheirParticlesAtThePanelsRenderQueue) {
    OpenLair();
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    using Corvane::UI::CvRenderQueueAdjuster;
    const auto linear = [](float t) { return t; };
    const Platform::TaskHandle gold = CurrencyGFXUtil::PlayGoldGfx({0, 0, 0}, {4, 2, 0}, linear, 3120);
    Step(1, 1.0f / 30.0f);
    int playing = 0;
    for (CvRenderQueueAdjuster* adjuster : Platform::Object::FindObjectsOfType<CvRenderQueueAdjuster>()) {
        if (!adjuster->GetGameObject()->ActiveInHierarchy()) continue;
        ++playing;
        ASSERT_EQ(adjuster->ParticleRenderers.size(), 1u) << adjuster->GetGameObject()->Name();
        Platform::Renderer* renderer = adjuster->ParticleRenderers.front().Get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetGameObject()->GetTransform().Parent(), &adjuster->GetGameObject()->GetTransform()) << "its own copy's particles";
        ASSERT_FALSE(renderer->Materials().empty());
        EXPECT_EQ(renderer->Materials().front()->RenderQueue(), 3120) << adjuster->GetGameObject()->Name();
    }
    EXPECT_EQ(playing, 2) << "the source's burst and the trail";
    Step(180, 1.0f / 30.0f);
    EXPECT_FALSE(gold.IsRunning());
}

// The social entry opens the hub on the screen the player's standing gives: the friends screen while
// the guilds are locked, the guild search for a player in no guild once they are open, the player's
// guild for a member; the hub's friends button opens the friends screen among the hub's own.
TEST_F(GameScenesTest, TheSocialEntryOpensTheHubOnTheFriendsTheSearchOrTheGuildAsThePlayerStands) {
    OpenLair();
    const struct {
        bool guildsOpen;
        bool member;
        CVUIPanelType shown;
    } rows[] = {
            {false, false, CVUIPanelType::LairFriends},
            {true, false, CVUIPanelType::LairSocialFindGuild},
            {true, true, CVUIPanelType::LairSocialGuild},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "guilds open " << row.guildsOpen << ", member " << row.member);
        if (row.guildsOpen) TestSupport::PlayTheLairsTutorials();
        if (row.member) {
            auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
            membership->GuildId = "g-1";
            handler->Player->SetGuild(membership);
        }
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SocialButton")).Reached);
        Step(30);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        EXPECT_EQ(CVUIState::CurrentState()->Type, row.shown);
        ASSERT_NE(CVUIState::CurrentState()->ParentState(), nullptr);
        EXPECT_EQ(CVUIState::CurrentState()->ParentState()->Type, CVUIPanelType::LairSocial);
        if (!row.member) {
            ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("FriendsButton")).Reached);
            Step(30);
            EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairFriends);
            EXPECT_EQ(CVUIState::CurrentState()->ParentState()->Type, CVUIPanelType::LairSocial);
        }
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("HubButton")).Reached);
        Step(30);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    }
}

// The lair keeps its shop hidden until the shop button opens it: the open shop's look-up finds none
// before then, the look-up of the placed shop finds the lair's own, hidden, and both the same once open.
TEST_F(GameScenesTest, TheLairsShopIsFoundHiddenBeforeItFirstOpens) {
    TestSupport::PlayTheLairsTutorials();
    using Corvane::Shop::ShopPanel;
    OpenLair();
    EXPECT_EQ(ShopPanel::Instance(), nullptr) << "a hidden shop is no open one";
    ShopPanel* placed = ShopPanel::Placed();
    ASSERT_NE(placed, nullptr) << "the lair's hidden shop is not found";
    EXPECT_EQ(placed->GetGameObject()->Name(), "Shop");
    EXPECT_FALSE(placed->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("ShopButton")).Reached);
    Step(30);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Shop);
    EXPECT_EQ(ShopPanel::Instance(), placed);
    EXPECT_EQ(ShopPanel::Placed(), placed);
}

// The lair's shop holds the boosters, the gold, the offers and the consumables: it opens on the tab it
// remembers (the gold tab for a first opening), each tab button shows its own tab alone, and the
// fourth button, shut in every case, opens nothing.
TEST_F(GameScenesTest, TheShopOpensOnItsRememberedTabAndEachTabByTouch) {
    // A player who has played the lair's tutorials: the shop and its offers are open.
    TestSupport::PlayTheLairsTutorials();
    using Corvane::Shop::ShopPanel;
    ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("ShopButton")).Reached);
    Step(30);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Shop);
    ShopPanel* shop = ShopPanel::Instance();
    ASSERT_NE(shop, nullptr);
    const auto shown = [] {
        std::string names;
        for (const char* tab : {"ShopBoosters", "ShopGold", "ShopConsumables", "ShopOffers"}) {
            const Platform::GameObject* go = Platform::GameObject::Find(tab);
            if (go != nullptr && go->ActiveInHierarchy()) names += std::string(names.empty() ? "" : " ") + tab;
        }
        return names;
    };
    EXPECT_EQ(shown(), "ShopGold");
    // The content's three gold packs, each an entry of the tab's grid.
    ASSERT_NE(Corvane::Shop::ShopGoldPanel::Instance(), nullptr);
    EXPECT_EQ(Corvane::Shop::ShopGoldPanel::Instance()->Items().size(), 3u);

    const struct {
        const char* button;
        const char* tab;
        CVUIPanelType type;
    } rows[] = {
        {"ShopBoostersTab", "ShopBoosters", CVUIPanelType::ShopSchematics},
        {"ShopOffersTab", "ShopOffers", CVUIPanelType::ShopOffers},
        {"ShopConsumablesTab", "ShopConsumables", CVUIPanelType::ShopPotions},
        {"ShopGoldTab", "ShopGold", CVUIPanelType::ShopRubies},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(row.button)).Reached) << row.button;
        Step(30);
        EXPECT_EQ(shown(), row.tab) << row.button;
        ASSERT_GE(shop->CurrentSubPanel(), 0) << row.button;
        EXPECT_EQ(shop->SubPanelTypes[static_cast<std::size_t>(shop->CurrentSubPanel())], row.type) << row.button;
    }
    // The fourth button is shut in every case: the minerals tab there never opens.
    Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("ShopMineralsTab"));
    Step(30);
    EXPECT_EQ(shown(), "ShopGold");
    const Platform::GameObject* minerals = Platform::GameObject::Find("ShopMinerals");
    EXPECT_TRUE(minerals == nullptr || !minerals->ActiveInHierarchy());
    ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
}

// The consumables tab lists the content's potions, then its boosts; a potion's ruby button opens it in
// the checkout, whose plus raises the count and the price of both currencies.
TEST_F(GameScenesTest, TheConsumablesTabOpensAPotionInTheCheckout) {
    using Corvane::Shop::ShopPanel;
    ShopPanel::InitialWindowType = CVUIPanelType::ShopPotions;
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("ShopButton")).Reached);
    Step(30);
    const auto* tab = Corvane::Shop::ShopConsumablesPanel::Instance();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetGameObject()->ActiveInHierarchy());
    // Two potions and two boosts in the content's holder.
    ASSERT_EQ(tab->ShopItems().size(), 4u);
    auto* checkout = tab->ShopCheckoutPanel.Get();
    ASSERT_NE(checkout, nullptr);
    EXPECT_FALSE(checkout->GetGameObject()->ActiveInHierarchy()) << "shut until a potion is chosen";
    const auto* first = tab->ShopItems().front().Get();
    ASSERT_NE(first, nullptr);
    Platform::Transform* buy = first->GetGameObject()->GetTransform().Find("ConsumableBuyHard");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(buy->GetGameObject()).Reached);
    Step(20);
    ASSERT_TRUE(checkout->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(checkout->ItemCount->Text(), "1");
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("CheckoutIncrease")).Reached);
    Step(2);
    EXPECT_EQ(checkout->ItemCount->Text(), "2");
    // The small potion: 50 gold or 2 rubies each.
    EXPECT_EQ(checkout->PriceSoftBothLabel->Text(), "100");
    EXPECT_EQ(checkout->PriceHardBothLabel->Text(), "4");
    EXPECT_TRUE(Platform::GameObject::Find("CheckoutBothBuyHard") != nullptr);
    ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
}

// The top bar's VIP button opens the VIP screen with an entry per tier of the programme and the
// player's way to the next tier.
TEST_F(GameScenesTest, TheTopBarOpensTheVipScreenWithAnEntryPerTier) {
    vip->Tiers = std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>>{};
    for (const auto& [level, points] : {std::pair{1, 0}, std::pair{2, 100}, std::pair{3, 500}}) {
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = level;
        tier->RequiredEvilPoints = points;
        tier->VipName = "VipTier" + std::to_string(level);
        vip->Tiers->push_back(tier);
    }
    handler->Player->VipData->VipPoints = 150;
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("VIPButton")).Reached);
    Step(30);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairVIP);
    const auto* panel = Corvane::VIP::VIPPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Items().size(), 3u);
    ASSERT_NE(panel->VipPointsProgressLabel.Get(), nullptr);
    EXPECT_EQ(panel->VipPointsProgressLabel->Text(), "150/500");
    ASSERT_NE(panel->ProgressionLine.Get(), nullptr);
    EXPECT_FLOAT_EQ(panel->ProgressionLine->FillAmount, 0.3f);
}

TEST_F(GameScenesTest, TheSkillTreeIsLaidOutFromTheSceneForTheCurrentBoss) {
    OpenLair();
    for (const char* entry : {"BossButton", "ClassSkillsButton"}) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(entry)).Reached) << entry;
        Step(20);
    }
    const auto* panel = Corvane::Lair::ClassSkillsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Boss().get(), boss.get());
    // Twenty nodes in seven rows, as the lair's layout places them: the first three rows' five, the
    // passive row's three more, then four rows of three actives.
    ASSERT_EQ(panel->Nodes().size(), 20u);
    EXPECT_EQ(panel->Tiers().size(), 7u);
    EXPECT_EQ(panel->Nodes()[2].SlotId, 1);
    EXPECT_EQ(panel->Nodes()[2].TierId, 1);
    EXPECT_EQ(panel->Nodes()[5].SlotId, 17);
    EXPECT_EQ(panel->Nodes()[5].TierId, 2);
    EXPECT_EQ(panel->Nodes()[19].SlotId, 16);
    EXPECT_EQ(panel->Nodes()[19].TierId, 6);
}

// The crafting screen as the lair ships it: its preview, five alloy slots in slot order and the six
// filter buttons the minerals return to; its button, pressed with no recipe chosen, sends the player
// back to the recipes through the crafting area's state.
TEST_F(GameScenesTest, TheCraftingScreenShipsItsSlotsAndItsButtonWithoutARecipeOpensTheRecipes) {
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("CraftButton")).Reached);
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairCraftRecipes);
    CVUIState* craftArea = CVUIState::CurrentState()->ParentState();
    ASSERT_NE(craftArea, nullptr);
    Corvane::Lair::Items::CraftPanel::Equipment = nullptr;
    ASSERT_TRUE(craftArea->OpenSubstate(CVUIPanelType::LairCraftItemCraft));
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairCraftItemCraft);

    const auto* panel = Corvane::Lair::Items::CraftPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->Preview.Get(), nullptr);
    ASSERT_EQ(panel->SlotObjects.size(), 5u);
    for (std::size_t i = 0; i < panel->SlotObjects.size(); ++i) {
        const auto* object = panel->SlotObjects[i].Get();
        ASSERT_NE(object, nullptr) << "slot " << i;
        const auto* slot = object->GetComponent<Corvane::Lair::Items::CraftingItem>();
        ASSERT_NE(slot, nullptr) << "slot " << i;
        EXPECT_TRUE(slot->Locked) << "slot " << i << ": no recipe opens it";
    }
    for (auto kind : {Corvane::Minerals::MineralType::DPS, Corvane::Minerals::MineralType::Tank,
                      Corvane::Minerals::MineralType::Regen, Corvane::Minerals::MineralType::Speed,
                      Corvane::Minerals::MineralType::Enhancer, Corvane::Minerals::MineralType::Rune}) {
        EXPECT_NE(panel->GetSection(kind), nullptr) << static_cast<int>(kind);
    }
    EXPECT_EQ(panel->ButtonLabelKey, "CraftInnerSelectButton");
    // The mineral list and, under its filter, the rune list are copies of the entries the screen ships,
    // each a drag that carries a copy of it.
    for (const char* filter : {"FilterIronButton", "FilterRunesButton"}) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(filter)).Reached) << filter;
        Step(2);
        const auto& list = std::string(filter) == "FilterIronButton" ? panel->CraftMaterials() : panel->CraftRuneMaterials();
        ASSERT_FALSE(list.empty()) << filter;
        int shown = 0;
        for (const auto& ref : list) {
            const auto* entry = ref.Get();
            ASSERT_NE(entry, nullptr) << filter;
            if (!entry->Shown) continue;
            ++shown;
            EXPECT_TRUE(entry->GetGameObject()->ActiveInHierarchy()) << filter;
            EXPECT_NE(entry->Mineral, nullptr) << filter;
            const auto* drag = entry->GetGameObject()->GetComponent<Corvane::UI::UIDragDropItemEnhanced>();
            ASSERT_NE(drag, nullptr) << filter;
            EXPECT_TRUE(drag->CloneOnDrag) << filter;
        }
        EXPECT_GT(shown, 0) << filter << ": the shipped catalogue lists this kind";
    }

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("CraftItemButton")).Reached);
    Step(40);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairCraftRecipes);
    EXPECT_FALSE(panel->IsCrafting());
}

TEST_F(GameScenesTest, WhereToFindAnItemOpensTheWorldMapOnItsLevelOnce) {
    // A dragon warrior: the recipes screen filters its sets for the current boss's race and class,
    // and the shipped sets are for any playable race and class.
    boss->UnitType.Controller = Corvane::Units::UnitController::Player;
    boss->UnitType.Race = Corvane::Units::UnitRace::Dragon;
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Warrior;
    // The item catalogue ships in the configuration bundles and the schematic's popup in a bundle of
    // its own, both as the game downloads them.
    ASSERT_NO_FATAL_FAILURE(ReadBundlesFromContent());
    std::string error;
    ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) << error;
    Corvane::Util::Alias::Cache<Corvane::Units::Items::ItemCollectionAsset>();
    ASSERT_NE(Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>(), nullptr);
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("CraftButton")).Reached);
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairCraftRecipes);

    // A schematic whose item the shipped content drops at a level of the world.
    const auto* panel = Corvane::Lair::Items::SchematicsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    Corvane::Lair::Items::SchematicSlot* dropping = nullptr;
    for (const auto& row : panel->AllSchematicSets()) {
        if (row.Get() == nullptr || !row->GetGameObject()->ActiveInHierarchy()) continue;
        for (const auto& slot : row->Slots) {
            if (slot.Get() != nullptr && slot->Equipment != nullptr && !slot->Equipment->DroppedLevels.empty()) {
                dropping = slot.Get();
                break;
            }
        }
        if (dropping != nullptr) break;
    }
    ASSERT_NE(dropping, nullptr) << "no shown schematic drops at a level";
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(dropping->GetGameObject()).Reached);
    Step(40);
    auto* popupHandler = Corvane::UI::PopupHandler::Instance();
    ASSERT_NE(popupHandler, nullptr);
    ASSERT_NE(popupHandler->CurrentPopup(), nullptr);
    const auto popups = Platform::Object::FindObjectsOfType<Corvane::Lair::Items::RequestSelectedSetPopup>();
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_GE(popups[0]->ActiveDrops(), 1) << "the item's levels are levels the locations hold";
    Platform::GameObject* entry = popups[0]->DroppedItems[0]->GetGameObject();
    const std::optional<int> level = popups[0]->DroppedItems[0]->Level();
    ASSERT_TRUE(level.has_value());

    // The entry is tapped: the popup closes and the map opens on its level.
    auto* selection = Corvane::Lair::Items::ILevelSelection::Current;
    ASSERT_NE(selection, nullptr);
    ASSERT_FALSE(selection->HasPreChosenLevel());
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(entry).Reached);
    Step(40);
    EXPECT_EQ(popupHandler->CurrentPopup(), nullptr);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->HasSelectedNode());
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, *level);
    // Used once: the next opening of the map chooses nothing by itself.
    EXPECT_FALSE(selection->HasPreChosenLevel());
    // Fitted to its camera: the scroll blocker sits at the map camera's bottom-left corner, stretched
    // for 1280 x 720 ((4/3) / (16/9) = 0.75 across), at local depth -900; the camera draws only
    // inside the map's frame.
    const Platform::Transform* blocker = map->References.PlaythroughScrollBlocker3DUI.Get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FLOAT_EQ(blocker->LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(blocker->LocalPosition().z, -900.0f);
    const auto* fit = map->References.CameraDimensionsHandler.Get();
    ASSERT_NE(fit, nullptr);
    const auto* camera = fit->GetGameObject()->GetComponent<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_GT(camera->rect.width, 0.0f);
    EXPECT_LT(camera->rect.width, 1.0f);
}

// The world map wears the shipped campaign's textures: its background and its one continent.
TEST_F(GameScenesTest, TheWorldMapWearsTheCurrentPlaythroughsTextures) {
    // The playthroughs as the game configures them from its bundles once the player is loaded.
    ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    Corvane::Util::Alias::Cache<Corvane::Players::PlaythroughConfigurationAsset>();
    Corvane::Players::PlaythroughClientUtil::Configure(Corvane::Util::Alias::Get<Corvane::Players::PlaythroughConfigurationAsset>().get());
    // The locations' names as the player reads them.
    TestSupport::LoadShippedTexts();
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    Step(20);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    const auto* panel = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(panel, nullptr);
    auto* map = panel->CurrentMapController.Get();
    ASSERT_NE(map, nullptr);
    auto* background = map->BackgroundMapRenderer.Get();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->GetMaterial(), nullptr);
    EXPECT_EQ(background->GetMaterial()->MainTexture(), "WorldMap-Background-Campaign");
    ASSERT_EQ(map->ContinentMapRenderer.size(), 1u);
    ASSERT_NE(map->ContinentMapRenderer[0].Get(), nullptr);
    EXPECT_EQ(map->ContinentMapRenderer[0]->GetMaterial()->MainTexture(), "WorldMap-Continent0-Campaign");
    // Each location's model wears the campaign's node texture and the tint of its look; its title,
    // on the holder that bobs, names the location in size 60.
    const auto nodes = map->GetGameObject()->GetComponentsInChildren<Corvane::GUI::WorldMap::Node>(true);
    ASSERT_EQ(nodes.size(), 4u);
    for (const auto* node : nodes) {
        const std::string& name = node->GetGameObject()->Name();
        ASSERT_NE(node->NodeRenderer.Get(), nullptr) << name;
        const Platform::Material* material = node->NodeRenderer->GetMaterial();
        ASSERT_NE(material, nullptr) << name;
        EXPECT_EQ(material->MainTexture(), "WorldMap-Node-Campaign") << name;
        const Platform::Color tint = node->IsAvailable() ? Platform::Color(0.5f, 0.5f, 0.5f, 0.5f) : Platform::Color(0.25f, 0.25f, 0.25f, 0.5f);
        EXPECT_EQ(material->GetColor("_TintColor"), tint) << name;
        ASSERT_EQ(node->Labels.size(), 1u) << name;
        const Platform::TextMesh* title = node->Labels[0].TextMesh.Get();
        ASSERT_NE(title, nullptr) << name;
        ASSERT_NE(node->Labels[0].MeshRenderer.Get(), nullptr) << name;
        EXPECT_EQ(node->Labels[0].MeshRenderer->GetGameObject(), title->GetGameObject()) << name;
        ASSERT_NE(node->Location, nullptr) << name;
        EXPECT_FALSE(title->Text().empty()) << name;
        EXPECT_EQ(title->Text(), Corvane::Localization::LocalizationUtil::GetLocalizedText(node->Location->MapName)) << name;
        EXPECT_EQ(title->FontSize, 60) << name;
        ASSERT_NE(node->InfosHolder.Get(), nullptr) << name;
        EXPECT_EQ(title->GetTransform()->Parent(), node->InfosHolder.Get()) << name;
    }
    const Platform::Transform* holder = nodes[0]->InfosHolder.Get();
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int frame = 0; frame < 400; ++frame) {
        Step(1);
        lowest = std::min(lowest, holder->LocalPosition().z);
        highest = std::max(highest, holder->LocalPosition().z);
    }
    EXPECT_NEAR(highest - lowest, 0.05f, 2e-3f) << "a bob of 0.025 each way along local z";
}

// The shipped campaign's map and information panel are made from its templates when the map opens:
// the map under the map holder, shown, with the panel's centres; the panel under its holder, naming
// the campaign. Opening the map again makes neither a second time.
TEST_F(GameScenesTest, TheWorldMapMakesTheCampaignsMapAndInformationPanelFromItsTemplates) {
    OpenLair();
    for (int opening = 0; opening < 2; ++opening) {
        if (opening == 1) {
            ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("HubButton")).Reached);
            Step(20);
        }
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
        Step(20);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
        auto* panel = Corvane::GUI::WorldMap::MapPanel::Instance();
        ASSERT_NE(panel, nullptr);
        auto* map = panel->MapOf(0);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(panel->CurrentMapController.Get(), map);
        ASSERT_NE(panel->References.MapHolder.Get(), nullptr);
        EXPECT_EQ(panel->References.MapHolder->GetTransform().ChildCount(), 1u);
        EXPECT_EQ(map->GetTransform()->Parent(), &panel->References.MapHolder->GetTransform());
        EXPECT_TRUE(map->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(map->CenterMap.Get(), panel->References.CenterMap.Get());
        EXPECT_EQ(map->CenterNode.Get(), panel->References.CenterNode.Get());
        EXPECT_NE(map->GetGameObject()->GetComponentInChildren<Corvane::GUI::WorldMap::Node>(), nullptr);
        ASSERT_NE(panel->References.WorldMapInfosPanel.Get(), nullptr) << "the shipped holder of the information panels is a panel";
        EXPECT_FLOAT_EQ(panel->References.WorldMapInfosPanel->Alpha, 1.0f) << opening;
        ASSERT_NE(panel->References.MapOverlay.Get(), nullptr) << "the shipped overlay is a sprite";
        EXPECT_FLOAT_EQ(panel->References.MapOverlay->Alpha(), 0.0f) << "faded out once the map shows, " << opening;
        const Platform::Transform* infos = panel->References.WorldMapInfosPanel->GetTransform();
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < infos->ChildCount(); ++i) {
            const Platform::GameObject* shown = infos->GetChild(i)->GetGameObject();
            if (const auto* label = shown->GetComponent<Corvane::Localization::LocalizeLabel>()) keys.push_back(label->DesiredKey);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"PlaythroughCampaign"})) << opening;
    }
}

// The world map's quest pointers come from the scene's templates: one per node with a quest, a
// story quest's from the default template, aimed at the node's centre; opening
// the map again makes them anew rather than adding to them.
TEST_F(GameScenesTest, TheWorldMapPointsAtEachNodeWithAQuest) {
    OpenLair();
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(opening == 0 ? "WorldMapButton" : "HubButton")).Reached);
        Step(20);
        if (opening == 1) {
            ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
            Step(20);
        }
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
        const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
        ASSERT_NE(map, nullptr);
        std::vector<const Corvane::GUI::WorldMap::Node*> questNodes;
        for (const auto* node : Platform::Object::FindObjectsOfType<Corvane::GUI::WorldMap::Node>()) {
            if (node->HasActiveQuest() || node->HasOptionalQuest()) questNodes.push_back(node);
        }
        ASSERT_FALSE(questNodes.empty()) << "the first location holds the next story level";
        ASSERT_EQ(map->Pointers().size(), questNodes.size()) << "opening " << opening;
        for (std::size_t i = 0; i < questNodes.size(); ++i) {
            const auto* pointer = map->Pointers()[i].Get();
            ASSERT_NE(pointer, nullptr);
            EXPECT_NE(dynamic_cast<const Corvane::Followers::MapFollower*>(pointer), nullptr);
            EXPECT_EQ(pointer->Target.Get(), questNodes[i]->NodeCenter->GetGameObject());
            EXPECT_TRUE(pointer->GetGameObject()->ActiveInHierarchy());
        }
        // The handler moves only the map's pointers: none is left over from the last opening.
        EXPECT_EQ(map->References.MapFollowerHandler->LiveFollowers().size(), questNodes.size());
    }
}

// Browsing the map leaves the touches to the map camera and no way back; a chosen node slides the
// level details and the play button in, gives the touches to the interface camera and, once the
// details have arrived, offers the back button, whose tap undoes all of it.
TEST_F(GameScenesTest, AChosenNodeSlidesItsDetailsInAndTheBackButtonSlidesThemOut) {
    OpenLair();
    const auto layer = [](std::string_view name) -> const Platform::TouchLayer* {
        for (const Platform::TouchLayer* l : Platform::TouchLayer::Layers()) {
            if (l->Name == name) return l;
        }
        return nullptr;
    };
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    Step(20);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(map, nullptr);
    const Platform::TouchLayer* gui = layer("GUICamera");
    const Platform::TouchLayer* mapLayer = layer("Map-Camera");
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(mapLayer, nullptr);
    const Platform::Transform* details = map->References.InformationTransform.Get();
    const Platform::Transform* play = map->References.PlayButtonTransform.Get();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(map->References.MapBackButton.Get(), nullptr);
    const auto browsing = [&](const char* when) {
        EXPECT_FALSE(map->HasSelectedNode()) << when;
        EXPECT_EQ(details->LocalPosition(), (Platform::Vector3{1320.0f, 0.0f, 0.0f})) << when;
        EXPECT_EQ(play->LocalPosition(), (Platform::Vector3{630.0f, 0.0f, 0.0f})) << when;
        EXPECT_FALSE(map->References.MapBackButton->IsActive()) << when;
        EXPECT_TRUE(mapLayer->Enabled) << when;
        EXPECT_FALSE(gui->Enabled) << when;
    };
    browsing("opened");

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("Node0Marker")).Reached);
    Step();
    ASSERT_TRUE(map->HasSelectedNode());
    EXPECT_TRUE(gui->Enabled);
    EXPECT_FALSE(mapLayer->Enabled);
    // Still sliding: the back button waits for the details to arrive.
    EXPECT_GT(details->LocalPosition().x, 0.0f);
    EXPECT_FALSE(map->References.MapBackButton->IsActive());
    Step(20);
    EXPECT_EQ(details->LocalPosition(), Platform::Vector3{});
    EXPECT_EQ(play->LocalPosition(), Platform::Vector3{});
    EXPECT_TRUE(map->References.MapBackButton->IsActive());

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(map->References.MapBackButton->GetGameObject()).Reached);
    Step(20);
    browsing("released");
}

// The lair's tutorials look the world map's pieces up by name, each node offering the level its
// tutorials play there: "Map-Node-DeadMines" the level the raid tutorial raids (the campaign's fourth,
// 1104), "Map-Node-CursedChapel" the level the optional objectives tutorial chooses (the campaign's
// eighth, 1108), "Map-Node-WailingCaverns" the next location's level the raid tutorial plays after
// its raid (1201); and the map's back button "Map-Node-Back-Button", which lets a chosen node go.
TEST_F(GameScenesTest, TheWorldMapShipsThePiecesTheLairTutorialsLookUpByName) {
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    Step(20);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(map, nullptr);
    const auto nodeNamed = [](const char* name) -> Corvane::GUI::WorldMap::Node* {
        Platform::GameObject* go = Platform::GameObject::Find(name);
        return go != nullptr ? go->GetComponent<Corvane::GUI::WorldMap::Node>() : nullptr;
    };
    const struct {
        const char* node;
        int offers;
    } rows[] = {{"Map-Node-DeadMines", 1104}, {"Map-Node-CursedChapel", 1108}, {"Map-Node-WailingCaverns", 1201}};
    for (const auto& row : rows) {
        Corvane::GUI::WorldMap::Node* node = nodeNamed(row.node);
        ASSERT_NE(node, nullptr) << row.node;
        ASSERT_NE(node->Location, nullptr) << row.node;
        const auto& levels = node->Location->Levels;
        EXPECT_NE(std::find_if(levels.begin(), levels.end(), [&row](const auto& level) { return level.Id == row.offers; }), levels.end())
            << row.node << " offers level " << row.offers;
    }
    Corvane::GUI::WorldMap::Node* deadMines = nodeNamed("Map-Node-DeadMines");
    Platform::GameObject* back = Platform::GameObject::Find("Map-Node-Back-Button");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(map->References.MapBackButton.Get(), nullptr);
    EXPECT_EQ(back, map->References.MapBackButton->GetGameObject());

    // The node is chosen by its marker and let go by the button of that name.
    auto* marker = deadMines->GetGameObject()->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>(true);
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(marker->GetGameObject()).Reached);
    Step(20);
    ASSERT_TRUE(map->HasSelectedNode());
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLocation.Get(), deadMines->Location);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(back).Reached);
    Step(20);
    EXPECT_FALSE(map->HasSelectedNode());
}

// The optional objectives tutorial from its shipped template on the shipped lair: once the world map
// has switched in, it finds the map's "Map-Node-CursedChapel", centres the map on it and holds the map
// still; the node's selection chooses the campaign's eighth level (1108), on which its location opens,
// and the tutorial moves on to the objectives.
TEST_F(GameScenesTest, TheOptionalObjectivesTutorialFindsTheShippedChapelAndOpensItOnTheEighthLevel) {
    // Due once the seventh level is cleared: the chapel's location would open on its last open level,
    // the rings (1109), but for the tutorial's choice.
    handler->Player->Progression.assign({1101, 1102, 1103, 1104, 1105, 1106, 1107});
    // The tutorial's template ships in a bundle, read as the game downloads it.
    ASSERT_NO_FATAL_FAILURE(ReadBundlesFromContent());
    OpenLair();
    ASSERT_NE(Corvane::Tutorials::TutorialManager::Current, nullptr);
    using Script = Corvane::Tutorials::OptionalObjectivesTutorialScript;
    Script* script = RunShippedTutorial<Script>(Corvane::Tutorials::TutorialType::OptionalObjectives);
    ASSERT_NE(script, nullptr) << "the shipped \"OptionalObjectives-Tutorial.prefab\" runs";
    // As a finger on what the step shows once it takes presses; true once the tutorial moved past it.
    const auto obey = [script](int step, Platform::GameObject* target) {
        const auto ready = [script, step] {
            const Platform::GameObject* blocker = script->TransitionBlocker.Get();
            return script->GetCurrentStep() == step && !script->NextStepCooldownRunning() && (blocker == nullptr || !blocker->ActiveSelf());
        };
        for (int frame = 0; frame < 300 && !ready(); ++frame) Step();
        if (!ready() || target == nullptr) return false;
        Step(12);
        if (!Platform::UI::TouchDriver::Tap(target).Reached) return false;
        for (int frame = 0; frame < 120 && script->GetCurrentStep() == step; ++frame) Step();
        return script->GetCurrentStep() != step;
    };
    ASSERT_TRUE(obey(0, script->NextButton.Get())) << "the greeting";
    ASSERT_TRUE(obey(script->MapButtonStepIndex, Platform::GameObject::Find("WorldMapButton"))) << "the world map button";
    // The map switches in after the step has moved on; the node is looked for from then.
    for (int frame = 0; frame < 120 && script->CursedChapel() == nullptr; ++frame) Step();
    auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(map, nullptr);
    Corvane::GUI::WorldMap::Node* chapel = script->CursedChapel();
    ASSERT_NE(chapel, nullptr) << "the tutorial finds the shipped node";
    EXPECT_EQ(chapel->GetGameObject(), Platform::GameObject::Find("Map-Node-CursedChapel"));
    ASSERT_NE(map->CurrentMapController.Get(), nullptr);
    EXPECT_FALSE(map->CurrentMapController->IsActive) << "the map neither pans nor zooms";

    auto* marker = chapel->GetGameObject()->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(obey(script->CursedChapelTutorialStepIndex, marker->GetGameObject())) << "the chapel's node";
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLocation.Get(), chapel->Location);
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel.Get(), nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 1108);
    for (int frame = 0; frame < 120 && script->GetCurrentStep() != script->QuestDescriptionStepIndex; ++frame) Step();
    EXPECT_EQ(script->GetCurrentStep(), script->QuestDescriptionStepIndex);
    EXPECT_FALSE(map->CurrentMapController->IsActive) << "the map is still held";
}

// The inventory's item render rig is in the lair's scene with its pivot; it takes no camera by
// itself.
TEST_F(GameScenesTest, TheInventoryHoldsItsItemRenderRig) {
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("BossButton")).Reached);
    Step(20);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("InventoryButton")).Reached);
    Step(20);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairBossInventory);
    const auto rigs = Platform::Object::FindObjectsOfType<Corvane::Gameplay::Gfx::CreateRender>();
    ASSERT_EQ(rigs.size(), 1u);
    ASSERT_NE(rigs[0]->Pivot.Get(), nullptr);
    EXPECT_EQ(rigs[0]->Pivot->GetTransform().Parent(), &rigs[0]->GetGameObject()->GetTransform());
    Step(5);
    EXPECT_EQ(rigs[0]->Camera.Get(), nullptr);
}

// The recipes screen's filter bars as a player uses them: a bar opens on a tap, a choice tapped on it
// closes it and filters the list again. The shipped sets are two, of rank 0, tiers One and Two.
TEST_F(GameScenesTest, TheRecipesFilterBarsNarrowTheListByTouch) {
    boss->UnitType.Controller = Corvane::Units::UnitController::Player;
    boss->UnitType.Race = Corvane::Units::UnitRace::Dragon;
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Warrior;
    OpenLair();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("CraftButton")).Reached);
    Step(40);
    auto* panel = Corvane::Lair::Items::SchematicsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ActiveRows(), 2);
    auto* tierBar = panel->TierFilter.Get();
    ASSERT_NE(tierBar, nullptr);
    EXPECT_FALSE(tierBar->IsOpen());
    // A closed bar's choices take no touch.
    EXPECT_FALSE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("TierFilterItem1")).Reached);

    const struct {
        const char* bar;
        const char* item;
        int rows;
        const char* shown;  // the set the one row left shows, or none
    } rows[] = {
        {"TierFilter", "TierFilterItem1", 1, "SetEmber"},
        {"TierFilter", "TierFilterItem2", 1, "SetDread"},
        {"TierFilter", "TierFilterItem0", 2, nullptr},
        // Rank 1 passes neither: every row goes and the bars are free again.
        {"RankFilter", "RankFilterItem1", 0, nullptr},
        {"RankFilter", "RankFilterItem0", 2, nullptr},
    };
    for (const auto& row : rows) {
        auto* bar = Platform::GameObject::Find(row.bar)->GetComponent<Corvane::Lair::Items::SchematicsFilterHandler>();
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(bar->GetGameObject()).Reached) << row.item;
        Step(30);
        EXPECT_TRUE(bar->IsOpen()) << row.item;
        EXPECT_EQ(bar->FilterContainer->Width(), bar->FilterOpenWidth) << row.item;
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(row.item)).Reached) << row.item;
        Step(40);
        EXPECT_FALSE(bar->IsOpen()) << row.item;
        EXPECT_EQ(bar->FilterContainer->Width(), bar->FilterClosedWidth) << row.item;
        EXPECT_FALSE(panel->Loading()) << row.item;
        EXPECT_FALSE(bar->LockInteraction) << row.item;
        ASSERT_EQ(panel->ActiveRows(), row.rows) << row.item;
        if (row.shown != nullptr) {
            ASSERT_FALSE(panel->AllSchematicSets().empty());
            EXPECT_EQ(panel->AllSchematicSets()[0]->TitleKey, row.shown) << row.item;
        }
    }
    // The tier bar shows its choice by its markers: the last chosen (any tier) alone is active.
    auto* tier = dynamic_cast<Corvane::Lair::Items::SchematicsFilterTierHandler*>(tierBar);
    ASSERT_NE(tier, nullptr);
    for (std::size_t i = 0; i < tier->Markers.size(); ++i) EXPECT_EQ(tier->Markers[i]->ActiveSelf(), i == 0) << i;
    // The race bar shows the boss's race, chosen without opening it.
    EXPECT_EQ(panel->RaceFilter->SelectedIcon->SpriteName, "Icon-Race-Dragon");

    // The toggles: both shipped sets are campaign sets, so the campaign toggle switched off empties
    // the list and switched on again brings both back; the skin toggle leaves them (in crafting mode
    // it is not locked).
    ASSERT_NE(panel->RegularToggle.Get(), nullptr);
    ASSERT_NE(panel->SkinToggle.Get(), nullptr);
    EXPECT_EQ(panel->RegularToggle->State, Corvane::UI::ToggleState::ACTIVATED);
    EXPECT_EQ(panel->SkinToggle->State, Corvane::UI::ToggleState::ACTIVATED);
    const struct {
        const char* toggle;
        Corvane::UI::ToggleState state;
        int rows;
    } toggles[] = {
        {"RegularToggle", Corvane::UI::ToggleState::DISABLED, 0},
        {"RegularToggle", Corvane::UI::ToggleState::ACTIVATED, 2},
        {"SkinToggle", Corvane::UI::ToggleState::DISABLED, 2},
    };
    for (const auto& row : toggles) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find(row.toggle)).Reached) << row.toggle;
        Step(40);
        EXPECT_EQ(Platform::GameObject::Find(row.toggle)->GetComponent<Corvane::UI::ToggleComponent>()->State, row.state) << row.toggle;
        EXPECT_FALSE(panel->Loading()) << row.toggle;
        EXPECT_EQ(panel->ActiveRows(), row.rows) << row.toggle;
    }
    EXPECT_FALSE(panel->SkinsShown);
    EXPECT_TRUE(panel->CampaignShown);
}

TEST_F(GameScenesTest, EachCopyOfAPopupTemplateAnswersItsOwnCopy) {
    ASSERT_TRUE(GameScenes::Build("characterselection"));
    Step();
    auto* popups = Corvane::UI::PopupHandler::Instance();
    ASSERT_NE(popups, nullptr);
    Platform::GameObject* popupTemplate = popups->SimplePopupTemplate.Get();
    ASSERT_NE(popupTemplate, nullptr);
    auto* first = popups->InstantiatePopup(popupTemplate);
    auto* second = popups->InstantiatePopup(popupTemplate);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    int confirmedFirst = 0;
    int confirmedSecond = 0;
    first->Callback = [&confirmedFirst](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { confirmedFirst += confirmed; };
    second->Callback = [&confirmedSecond](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { confirmedSecond += confirmed; };
    Step();
    // The copy's button runs the action on the copy it belongs to, never on the template or a sibling.
    second->OkButtonBehaviour->GetGameObject()->GetComponent<Corvane::UI::UIClickAction>()->Run();
    EXPECT_EQ(confirmedSecond, 1);
    EXPECT_EQ(confirmedFirst, 0);
    first->Callback = nullptr;
    second->Callback = nullptr;
}

// The game's simple popup sounds as it comes in and as it goes out: opened once the screen has come
// in, closed by its Ok button as its callers close it.
TEST_F(GameScenesTest, TheSimplePopupPlaysItsSmallSoundsAsItOpensAndAsItCloses) {
    ASSERT_TRUE(GameScenes::Build("characterselection"));
    Step(60);
    auto* popups = Corvane::UI::PopupHandler::Instance();
    ASSERT_NE(popups, nullptr);
    const int inBefore = Platform::Audio::AudioManager::CountOf("SmallIn");
    const int outBefore = Platform::Audio::AudioManager::CountOf("SmallOut");
    const Platform::ObjectRef<Corvane::UI::PopupHandler> handler(popups);
    popups->OpenSimplePopup(
        [handler](bool, Corvane::UI::GenericConfirmationPopup* popup) {
            if (Corvane::UI::PopupHandler* h = handler.Get()) h->ClosePopup(popup);
        },
        "T", "D", "Ok");
    Step(60);
    Corvane::UI::GenericConfirmationPopup* popup = popups->CurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), inBefore + 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), outBefore);
    ASSERT_NE(popup->OkButtonBehaviour.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->OkButtonBehaviour->GetGameObject()).Reached);
    Step(60);
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), inBefore + 1);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallOut"), outBefore + 1);
}

TEST_F(GameScenesTest, AClickWhoseTargetIsGoneReachesNothing) {
    auto* button = Platform::GameObject::Create("Button");
    button->AddComponent<Corvane::UI::UIButtonEnhanced>();
    auto* action = button->AddComponent<Corvane::UI::UIClickAction>();
    static int reached = 0;
    reached = 0;
    Corvane::UI::UIClickAction::RegisterAction("Test.Reach", [](Platform::GameObject&) { ++reached; });
    auto* target = Platform::GameObject::Create("Target");
    action->Target = target;
    action->Method = "Test.Reach";
    Step();
    button->GetComponent<Corvane::UI::UIButtonEnhanced>()->onClick.Raise();
    EXPECT_EQ(reached, 1);
    Platform::Object::Destroy(target);
    Step();
    // The target is gone: the click neither reaches it nor falls back onto the button's own object.
    button->GetComponent<Corvane::UI::UIButtonEnhanced>()->onClick.Raise();
    EXPECT_EQ(reached, 1);
}

TEST_F(GameScenesTest, ContentThatCannotBeUsedFailsNamingWhatIsWrong) {
    TestSupport::TempContent content;
    content.WriteAsset("scenes/common", "Pendency", R"({"objects": [{"name": "Pendency", "components": [{"type": "PendencyManager"}]}]})");
    const struct {
        const char* name;
        const char* scene;
        const char* templateJson;
        const char* error;
    } rows[] = {
        {"no roots", R"({"rooms": []})", nullptr, "has no \"roots\" list"},
        {"a missing template", R"({"roots": ["Missing"]})", nullptr, "Missing"},
        {"an unknown click action", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "UIButtonEnhanced"}, {"type": "UIClickAction", "fields": {"Method": "Nope.Nothing"}}]}]})",
         "names no click action: \"Nope.Nothing\""},
        {"an unknown interface state", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "CVUIState", "fields": {"Type": "LairAttic"}}]}]})",
         "names no interface state: \"LairAttic\""},
        {"a skill node without its position", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "ClassSkillsPanel", "fields": {"Nodes": [{"TierId": 0}]}}]}]})",
         "ClassSkillsPanel.Nodes expects a whole number"},
        {"a location the content lacks", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "Node", "fields": {"Location": 4242}}]}]})",
         "the content has no location 4242"},
        {"a sound group that could never play", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "SoundGroupCreator", "fields": {"Groups": [{"Name": "Click", "Variations": []}]}}]}]})",
         "SoundGroupCreator.Groups expects each sound group to have a Name and Variations"},
        {"a menu starter's music that does not exist", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "StarterMenu", "fields": {"MusicIndex": 99}}]}]})",
         "StarterMenu.MusicIndex names no music"},
        {"a unit tester's slow that is no record", R"({"roots": ["Bad"]})",
         R"({"objects": [{"name": "Bad", "components": [{"type": "Test", "fields": {"SlowEffect": 3}}]}]})",
         "Test.SlowEffect is no object of Chance and Duration"},
    };
    for (const auto& row : rows) {
        GameScenes::Release();
        Platform::LogSink::Clear();
        const std::string folder = std::string("bad") + std::to_string(&row - rows);
        content.WriteAsset("scenes/" + folder, "Scene", row.scene);
        if (row.templateJson != nullptr) content.WriteAsset("scenes/" + folder, "Bad", row.templateJson);
        EXPECT_FALSE(GameScenes::Build(folder)) << row.name;
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, row.error)) << row.name;
    }
}

// A field its type does not take, in the friends screen's icon (a widget's height on a sprite, which
// takes a width but no height): the screen is not placed, and the log names the screen, the object,
// the type, the field and the fields the type takes; the same screen as shipped is placed.
TEST_F(GameScenesTest, AFieldItsTypeDoesNotTakeNamesTheScreenTheTypeAndTheFieldAndPlacesNone) {
    auto shipped = Platform::AssetLoader::ReadJson(Corvane::UI::LairScreenTemplate::Folder, "LairFriends");
    ASSERT_TRUE(shipped.Asset) << shipped.Error;
    nlohmann::json broken = *shipped.Asset;
    bool planted = false;
    for (auto& object : broken["objects"]) {
        if (object["name"] != "XPBonusIcon") continue;
        for (auto& component : object["components"]) {
            if (component["type"] == "Sprite") {
                component["fields"]["Height"] = 40;
                planted = true;
            }
        }
    }
    ASSERT_TRUE(planted) << "the shipped friends screen has its icon's sprite";
    Platform::GameObject* placed = Corvane::UI::LairScreenTemplate::Place("LairFriends", nullptr);
    ASSERT_NE(placed, nullptr) << "the shipped screen is placed";
    EXPECT_NE(placed->GetComponent<Corvane::Social::FriendsPanel>(), nullptr);
    Platform::Object::DestroyImmediate(placed);

    TestSupport::TempContent content;
    content.WriteAsset(Corvane::UI::LairScreenTemplate::Folder, "LairFriends", broken.dump());
    Platform::LogSink::Clear();
    EXPECT_EQ(Corvane::UI::LairScreenTemplate::Place("LairFriends", nullptr), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "the lair's screen LairFriends: scene template scenes/lair/LairFriends: object \"XPBonusIcon\": "
                                            "Sprite has no field \"Height\" (its fields: AtlasName, SpriteName, Width, Color)"));
    EXPECT_EQ(Platform::GameObject::Find("XPBonusLine"), nullptr) << "no part of the screen is placed";
}

}  // namespace

// The server clock lives on the boot scene's game manager; every later scene reads it, so the
// manager must outlive the scene changes that follow the boot.
TEST_F(GameScenesTest, TheBootsGameManagerOutlivesTheNextSceneChange) {
    Platform::SceneManager::RegisterSceneBuilder("GameScenesTestNext", [](Platform::Scene&) {});
    ASSERT_TRUE(GameScenes::Build("boot"));
    Platform::GameObject* booted = Platform::GameObject::Find("GameManager");
    ASSERT_NE(booted, nullptr);
    ASSERT_NE(booted->GetComponent<Corvane::App::GameManager>(), nullptr);
    const Platform::ObjectRef<Platform::GameObject> kept(booted);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("GameScenesTestNext"));
    ASSERT_NE(kept.Get(), nullptr) << "the game manager went with the boot scene";
    EXPECT_EQ(Platform::Object::FindObjectOfType<Corvane::App::GameManager>(), kept.Get()->GetComponent<Corvane::App::GameManager>());
}

// The menus' buttons and the arena's hits name their sounds from the boot on; the groups go with no
// scene change, or every later click and hit would be refused.
TEST_F(GameScenesTest, TheBootsSoundGroupsOutliveTheNextSceneChange) {
    Platform::SceneManager::RegisterSceneBuilder("GameScenesTestSoundsNext", [](Platform::Scene&) {});
    ASSERT_TRUE(GameScenes::Build("boot"));
    ASSERT_TRUE(Platform::SceneManager::LoadScene("GameScenesTestSoundsNext"));
    for (const char* group : {"Click", "MultTakeDamage"}) {
        EXPECT_TRUE(Platform::Audio::AudioManager::PlaySound(group).SoundPlayed) << group;
    }
}

// A crafted piece flies to the boss screen's inventory button: the lair's interface names it as the
// place screens fly things to.
TEST_F(GameScenesTest, TheLairNamesTheBossInventoryButtonAsWhereACraftedPieceFlies) {
    OpenLair();
    const auto* references = Corvane::UI::InterfaceReferences::Instance();
    ASSERT_NE(references, nullptr) << "the lair places the interface's references";
    const Platform::GameObject* button = references->BossInventoryButton.Get();
    ASSERT_NE(button, nullptr);
    const auto* entry = button->GetComponent<Corvane::Lair::NavigationBarButton>();
    ASSERT_NE(entry, nullptr) << button->Name();
    EXPECT_EQ(entry->StateType, CVUIPanelType::LairBossInventory) << "the entry that opens the boss's inventory";
}

// The reward icon grid: which widgets a reward makes for the kinds asked, how repeated entries
// merge, the names that order the grid, clearing, and the vouchers' late atlas.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemCollectionAsset.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/Potion.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/map/rewards/IMultiplayerPrizeLooks.h"
#include "screens/map/rewards/MinionDrops.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::Rewards::IconsToCreate;
using Corvane::GUI::Rewards::RewardIconCreator;
using Corvane::Players::RewardItemGui;

// Draws rewards through one RewardIconCreator and checks the widgets that result by name, order
// and quantity. The fixture registers an item catalogue with equipments 7 and 8 and gives the
// creator named templates, so a widget's name tells which template it came from and which sort key
// precedes it. Tests fill a reward or bundle, call CreateIcons with the kinds wanted, then read
// RewardObjects through Names and Quantity. CreateIcons adds to what the grid already holds, so a
// fresh grid needs ClearAllIcons first. The atlas loader, the drop record and the registry outlive
// a creator, so TearDown releases them before the engine goes down.
class RewardIconCreatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        // These two ids are the whole catalogue, so 55 or 99 in a test counts as unknown. Both are
        // Epic, which the checks on rarity sprite names rely on.
        for (int id : {7, 8}) {
            Corvane::Units::Items::EquipmentConfig equipment;
            equipment.Id = id;
            equipment.Rarity = Corvane::Units::Items::ItemRarity::Epic;
            equipment.IconSpriteName = "Sword-" + std::to_string(id);
            items->EquipmentList.push_back(equipment);
        }
        // The creator is not handed the catalogue; it finds it through the registry, so this must
        // happen before the first CreateIcons call.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        creator.RewardsParent = Platform::GameObject::Create("Grid");
        creator.ExperienceRewardPrefab = Template("Xp");
        creator.SoftCurrencyRewardPrefab = Template("Gold");
        creator.HardCurrencyRewardPrefab = Template("Ruby");
        creator.VipPointsCurrencyRewardPrefab = Template("Vip");
        creator.GuildRaidPointsRewardPrefab = Template("Raid");
        creator.DonationTicketRewardPrefab = Template("Ticket");
        creator.LuckCharmRewardPrefab = Template("Luck");
        creator.FragmentRewardPrefab = Template("Recipe");
        // Used for the vouchers, not for entries of Items.
        creator.RewardItemPrefab = Template("Voucher");
        creator.MultiplayerChestOrUpgradePrefab = Template("Chest");
        creator.MultiplayerItemPrefab = Template("Minion");
    }
    void TearDown() override {
        // A test's loader captures that test's locals by reference, so it must not stay in the
        // static slot once the test is over.
        RewardIconCreator::LoadEventAtlas = nullptr;
        Corvane::GUI::Rewards::MinionDrops::Release();
        Platform::AnalyticsService::Release();
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    // An inactive template with a quantity label and an icon.
    static Platform::GameObject* Template(const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->SetActive(false);
        auto* widget = object->AddComponent<RewardItemGui>();
        widget->QuantityLabel = object->AddComponent<Platform::UI::Label>();
        // Icon and rarity are two Sprite components on one object, so a test must reach them
        // through the widget's fields; asking the object for its Sprite could not tell them apart.
        widget->IconSprite = object->AddComponent<Platform::UI::Sprite>();
        widget->RaritySprite = object->AddComponent<Platform::UI::Sprite>();
        return object;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The list holds handles, not owners. One whose object is destroyed yields null and is
        // listed as (gone), so a stale entry shows up as a failed comparison instead of a crash.
        for (const auto& widget : creator.RewardObjects) names.push_back(widget.Get() != nullptr ? widget->Name() : "(gone)");
        return names;
    }
    std::string Quantity(std::size_t index) const {
        // The checked at() makes a missing widget fail the test with an exception instead of
        // reading past the list.
        return creator.RewardObjects.at(index)->GetComponent<RewardItemGui>()->QuantityLabel->Text();
    }
    static std::shared_ptr<POCO::Fragment> Fragment(int id, int quantity) {
        auto fragment = std::make_shared<POCO::Fragment>();
        fragment->Id = id;
        fragment->Quantity = quantity;
        return fragment;
    }
    static std::shared_ptr<POCO::Item> Item(int id) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        return item;
    }

    std::shared_ptr<Corvane::Units::Items::ItemCollectionAsset> items;
    RewardIconCreator creator;
};

TEST_F(RewardIconCreatorTest, AmountsMergeAcrossCallsUntilTheGridIsCleared) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.HardCurrency = 5;
    // Two kinds with an amount above 0 make two widgets; the fields left at their defaults make
    // none.
    creator.CreateIcons(reward, IconsToCreate::Currency);
    POCO::RewardInfo more;
    more.SoftCurrency = 50;
    creator.CreateIcons(more, IconsToCreate::Currency);
    // The second call adds 50 to the gold widget, giving 150, and leaves the 5 rubies alone. Ruby
    // comes first because its name has five leading A's against three for Gold, and A sorts before
    // G.
    EXPECT_EQ(Names(), (std::vector<std::string>{"AAAAARuby", "AAAGold"}));
    EXPECT_EQ(Quantity(1), "150");
    // The count is also kept as a number per widget, so it can be read without parsing the label.
    EXPECT_EQ(creator.CountOf(creator.RewardObjects[1].Get()), 150);

    // Without the currency bit nothing of them shows; amounts of 0 or less make no widget.
    POCO::RewardInfo none;
    none.SoftCurrency = 10;
    none.HardCurrency = -3;
    creator.CreateIcons(none, IconsToCreate::Fragment);
    EXPECT_EQ(Names().size(), 2u);

    creator.ClearAllIcons();
    // The list is empty right after the clear, before any frame has run, so new icons cannot merge
    // into widgets that are on their way out.
    EXPECT_TRUE(creator.RewardObjects.empty());
    Corvane::Players::RewardsIconBundle luck;
    luck.LuckCharm = 3;
    creator.CreateIcons(luck, IconsToCreate::Currency);
    // One frame passes so that the cleared widgets are really gone when the names are read.
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"AAAALuck"}));
    EXPECT_EQ(Quantity(0), "3");
}

TEST_F(RewardIconCreatorTest, NamesOrderTheKindsAndHigherIdsFirst) {
    Corvane::Players::RewardsIconBundle bundle;
    bundle.Experience = 1;
    bundle.SoftCurrency = 1;
    bundle.HardCurrency = 1;
    bundle.VipPoints = 1;
    bundle.GuildRaidPoints = 1;
    bundle.DonationTicket = 1;
    // Given in ascending id order on purpose: the grid must turn them round, showing 8 before 7.
    bundle.Fragments.emplace(std::vector{Fragment(7, 2), Fragment(8, 1)});
    bundle.Items.emplace(std::vector{Item(7)});
    bundle.UpgradeBoxes.emplace(std::vector{std::make_shared<POCO::Multiplayer::UpgradeBox>()});
    creator.CreateIcons(bundle, IconsToCreate::AllExceptBoosterContent);
    EXPECT_EQ(Names(), (std::vector<std::string>{"AAAAAAAAAAChest", "AAAAAAVip", "AAAAARuby", "AAAAXp", "AAAGold",
                                                 "AATicket", "ARaid", "F2147483639Recipe", "F2147483640Recipe",
                                                 "I2147483640Recipe"}));
    // A reader of the screen sees the kinds by their templates' names and the pieces by id, never
    // the sort keys.
    std::vector<std::string> shown;
    for (const auto& widget : creator.RewardObjects) shown.push_back(creator.RewardName(widget.Get()));
    EXPECT_EQ(shown, (std::vector<std::string>{"Chest", "Vip", "Ruby", "Xp", "Gold", "Ticket", "Raid", "Recipe 8",
                                               "Recipe 7", "Recipe 7"}));
    // The name looks like a real gold widget, but the object was not made by this creator, so it
    // gets an empty name. The lookup therefore goes by the object, not by its text.
    Platform::GameObject* stranger = Platform::GameObject::Create("AAAGold");
    EXPECT_EQ(creator.RewardName(stranger), "");
    EXPECT_EQ(RewardIconCreator::InvertedId(0), "2147483647");
    // 2147483647 + 1 does not fit a 32-bit signed integer, so the subtraction has to be done in a
    // wider type.
    EXPECT_EQ(RewardIconCreator::InvertedId(-1), "2147483648");
    EXPECT_EQ(RewardIconCreator::InvertedId(2147483647), "0");
}

TEST_F(RewardIconCreatorTest, RecipesMergeItemsNeverAndBoosterContentsJoinThem) {
    POCO::RewardInfo reward;
    reward.Fragments.emplace(std::vector{Fragment(7, 2), Fragment(99, 4)});
    auto booster = std::make_shared<POCO::BoosterReward>();
    // Fragment 7 lies both in the reward itself (2) and in the booster (3). With All the booster
    // is opened and its fragments join the same widget, hence the quantity 5 below.
    booster->Fragments.emplace(std::vector{Fragment(7, 3)});
    booster->Items.emplace(std::vector{Item(8)});
    reward.BoosterReward.emplace(std::vector{booster});
    reward.Items.emplace(std::vector{Item(8)});
    creator.CreateIcons(reward, IconsToCreate::All);
    // The unknown equipment 99 makes nothing; two items of one equipment make two widgets.
    EXPECT_EQ(Names(), (std::vector<std::string>{"F2147483640Recipe", "I2147483639Recipe", "I2147483639Recipe"}));
    EXPECT_EQ(Quantity(0), "5");
    // Fragment and whole item share the rarity part of the sprite name; the Fragment- prefix is
    // what sets a recipe's frame apart from an item's.
    EXPECT_EQ(creator.RewardObjects[0]->GetComponent<RewardItemGui>()->RaritySprite->SpriteName,
              "Fragment-Item-Quality-Epic");
    EXPECT_EQ(creator.RewardObjects[1]->GetComponent<RewardItemGui>()->RaritySprite->SpriteName, "Item-Quality-Epic");

    // The contents show under the contents bit alone.
    creator.ClearAllIcons();
    POCO::RewardInfo packed;
    packed.BoosterReward.emplace(std::vector{booster});
    creator.CreateIcons(packed, IconsToCreate::BoosterContents);
    EXPECT_EQ(Names(), (std::vector<std::string>{"F2147483640Recipe", "I2147483639Recipe"}));
}

// A stale id of any kind leaves its entry out and the rest of the reward shown.
TEST_F(RewardIconCreatorTest, EntriesTheirCatalogueLacksMakeNoWidget) {
    // Both templates are filled in here so that a missing template cannot be the reason these
    // entries stay out of the grid.
    creator.MineralRewardPrefab = Template("Mineral");
    creator.PotionRewardPrefab = Template("Potion");
    Corvane::Players::RewardsIconBundle bundle;
    // Unknown 55 stands before known 8, which shows that the loop goes on past a stale entry
    // instead of stopping there.
    bundle.Items.emplace(std::vector{Item(55), Item(8)});
    bundle.Fragments.emplace(std::vector{Fragment(56, 3)});
    auto mineral = std::make_shared<POCO::Mineral>();
    mineral->Id = 57;
    mineral->Quantity = 2;
    bundle.Minerals.emplace(std::vector{mineral});
    auto mineralFragment = std::make_shared<POCO::MineralFragment>();
    mineralFragment->Id = 58;
    mineralFragment->Quantity = 2;
    bundle.MineralsFragments.emplace(std::vector{mineralFragment});
    auto potion = std::make_shared<POCO::Potion>();
    potion->Id = 59;
    potion->Quantity = 2;
    bundle.Potions.emplace(std::vector{potion});
    creator.CreateIcons(bundle, IconsToCreate::All);
    EXPECT_EQ(Names(), (std::vector<std::string>{"I2147483639Recipe"}));
}

TEST_F(RewardIconCreatorTest, ChestsAndUpgradeBoxes) {
    const auto chests = std::vector{std::make_shared<POCO::Multiplayer::ChestContent>(),
                                    std::make_shared<POCO::Multiplayer::ChestContent>()};
    const auto boxes = std::vector{std::make_shared<POCO::Multiplayer::UpgradeBox>(),
                                   std::make_shared<POCO::Multiplayer::UpgradeBox>()};
    // Chests as packages share one widget that carries their number. Boxes without chests give one
    // package widget reading 1, though there are two of them, and under the contents bit one more
    // widget per box: 1 + 2 = 3 for All.
    const struct {
        const char* name;
        bool withChests;
        IconsToCreate kinds;
        std::vector<std::string> quantities;
    } rows[] = {
        {"two chests as packages", true, IconsToCreate::AllExceptBoosterContent, {"2"}},
        {"boxes beside chests are not looked at", true, IconsToCreate::Booster, {"2"}},
        {"boxes without chests, both bits", false, IconsToCreate::All, {"1", "1", "1"}},
        {"boxes without chests, packages only", false, IconsToCreate::Booster, {"1"}},
        {"nothing without either bit", false, IconsToCreate::Currency, {}},
    };
    for (const auto& row : rows) {
        Corvane::Players::RewardsIconBundle bundle;
        if (row.withChests) bundle.MultiplayerChests.emplace(chests);
        bundle.UpgradeBoxes.emplace(boxes);
        creator.CreateIcons(bundle, row.kinds);
        std::vector<std::string> quantities;
        for (std::size_t i = 0; i < creator.RewardObjects.size(); ++i) quantities.push_back(Quantity(i));
        EXPECT_EQ(quantities, row.quantities) << row.name;
        // Without this the next row would merge into the widgets of this one and its quantities
        // would be too high.
        creator.ClearAllIcons();
    }
}

TEST_F(RewardIconCreatorTest, VouchersAddUpAndALateAtlasForAGoneWidgetIsDropped) {
    // The loads are held back here, so the test decides when an atlas arrives and what has
    // happened to its widget by then.
    std::vector<std::function<void(const std::string&)>> pending;
    RewardIconCreator::LoadEventAtlas = [&](const std::string& bundle, const std::string& asset,
                                            std::function<void(const std::string&)> loaded) {
        EXPECT_EQ(bundle, "atlas/event/crawlingdragon");
        EXPECT_EQ(asset, "GUI-Crawling-Dragon-02");
        pending.push_back(std::move(loaded));
    };
    Corvane::Players::RewardsIconBundle vouchers;
    vouchers.Vouchers = 4;
    creator.CreateIcons(vouchers, IconsToCreate::Currency);
    creator.CreateIcons(vouchers, IconsToCreate::Currency);
    // The second call merges into the existing widget, 4 + 4 = 8, and so asks for no second atlas.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Voucher"}));
    EXPECT_EQ(Quantity(0), "8");
    // The atlas name and the sprite name are checked after the callback has run, since the atlas
    // name is known only then.
    pending[0]("DragonAtlas");
    auto* widget = creator.RewardObjects[0]->GetComponent<RewardItemGui>();
    EXPECT_EQ(widget->IconSprite->AtlasName, "DragonAtlas");
    EXPECT_EQ(widget->IconSprite->SpriteName, "Emerald-Dragon-CD");
    EXPECT_TRUE(widget->QuantityLabelsShown());

    creator.ClearAllIcons();
    creator.CreateIcons(vouchers, IconsToCreate::Currency);
    ASSERT_EQ(pending.size(), 2u);
    // The widget is cleared and a frame passes before its atlas arrives. The callback must notice
    // that its widget is gone and leave it alone; it must not add anything to the grid either.
    creator.ClearAllIcons();
    Step();
    pending[1]("DragonAtlas");
    EXPECT_TRUE(creator.RewardObjects.empty());
}

// The player-against-player catalogue as the grid sees it: two minion models and one kind of box.
struct PrizeLooks : Corvane::GUI::Rewards::IMultiplayerPrizeLooks {
    std::optional<MinionLook> Minion(int modelId) override {
        if (modelId == 101) return MinionLook{"icon_minion_goblin_archer", "GoblinArcher"};
        if (modelId == 201) return MinionLook{"icon_minion_troll", "Troll"};
        return std::nullopt;
    }
    std::optional<std::string> UpgradeBoxIcon(int upgradeBoxConfigId) override {
        if (upgradeBoxConfigId == 5) return std::string("Upgrade-Box-Attack");
        return std::nullopt;
    }
    // The drops the grid reported, in order.
    void MinionDropped(const std::string& modelName) override { Dropped.push_back(modelName); }
    std::vector<std::string> Dropped;
};

std::shared_ptr<POCO::Multiplayer::ChestContent> Chest(std::vector<int> models, std::vector<int> boxKinds) {
    auto chest = std::make_shared<POCO::Multiplayer::ChestContent>();
    // Both lists are created even when they stay empty, so a chest from here has present but
    // possibly empty contents, never absent ones.
    chest->Minions.emplace();
    for (int model : models) {
        auto minion = std::make_shared<POCO::Multiplayer::Minion>();
        minion->ModelId = model;
        chest->Minions->push_back(minion);
    }
    chest->UpgradeBoxes.emplace();
    for (int kind : boxKinds) {
        auto box = std::make_shared<POCO::Multiplayer::UpgradeBox>();
        box->UpgradeBoxConfigId = kind;
        chest->UpgradeBoxes->push_back(box);
    }
    return chest;
}

// Opened chests show one widget per minion model with its count, in the order the models are first
// met, and one per upgrade box with its kind's icon; a model the catalogue lacks shows nothing.
TEST_F(RewardIconCreatorTest, ChestContentsShowTheirMinionsByModelAndTheirBoxes) {
    PrizeLooks looks;
    // The slot holds a plain pointer. looks is declared first and so is destroyed after the slot,
    // which keeps the pointer valid for the slot's whole life.
    Corvane::Util::ScopedSlot looksSlot(Corvane::GUI::Rewards::IMultiplayerPrizeLooks::Current, &looks);
    Corvane::Players::RewardsIconBundle bundle;
    // Model 201 occurs 2 + 1 = 3 times and 101 occurs 1 + 1 = 2 times across the chests. 999 is
    // unknown, box kind 6 has no icon, and the null chest in the middle must be skipped without
    // losing the one after it.
    bundle.MultiplayerChests.emplace(std::vector<std::shared_ptr<POCO::Multiplayer::ChestContent>>{Chest({201, 101, 201, 999}, {5}), nullptr, Chest({101, 201}, {6})});
    creator.CreateIcons(bundle, IconsToCreate::All);

    // The two Chest widgets are the upgrade boxes of kinds 5 and 6, not the chests: with the
    // contents bit set the chests show opened. The minion widgets share one name, so the sort
    // cannot tell them apart and must leave them in the order they were added.
    ASSERT_EQ(Names(), (std::vector<std::string>{"AAAAAAAAAAChest", "AAAAAAAAAAChest", "Minion", "Minion"}));
    std::vector<std::string> icons;
    for (const auto& widget : creator.RewardObjects) icons.push_back(widget->GetComponent<RewardItemGui>()->IconSprite->SpriteName);
    // A box kind the configuration lacks keeps its template's icon.
    EXPECT_EQ(icons, (std::vector<std::string>{"Upgrade-Box-Attack", "", "icon_minion_troll", "icon_minion_goblin_archer"}));
    EXPECT_EQ(Quantity(2), "3");
    EXPECT_EQ(Quantity(3), "2");
    EXPECT_EQ(Quantity(0), "") << "a box keeps the quantity its template has";

    // Upgrade boxes of their own, opened, take their kind's icon too.
    creator.ClearAllIcons();
    Corvane::Players::RewardsIconBundle boxes;
    auto box = std::make_shared<POCO::Multiplayer::UpgradeBox>();
    box->UpgradeBoxConfigId = 5;
    boxes.UpgradeBoxes.emplace(std::vector{box});
    creator.CreateIcons(boxes, IconsToCreate::BoosterContents);
    ASSERT_EQ(creator.RewardObjects.size(), 1u);
    EXPECT_EQ(creator.RewardObjects[0]->GetComponent<RewardItemGui>()->IconSprite->SpriteName, "Upgrade-Box-Attack");

    // Without the player-against-player catalogue no minion shows.
    creator.ClearAllIcons();
    // Overrides the outer slot with null. As a later local it is destroyed first, so the two slots
    // unwind in the right order.
    Corvane::Util::ScopedSlot noLooks(Corvane::GUI::Rewards::IMultiplayerPrizeLooks::Current, nullptr);
    creator.CreateIcons(bundle, IconsToCreate::All);
    EXPECT_EQ(Names(), (std::vector<std::string>{"AAAAAAAAAAChest", "AAAAAAAAAAChest"}));
}

// Each model of an answer's chests is reported to the looks as a drop once, however many times and grids draw the
// answer; another answer's chests report again.
TEST_F(RewardIconCreatorTest, MinionDropsAreReportedOncePerAnswer) {
    PrizeLooks looks;
    Corvane::Util::ScopedSlot looksSlot(Corvane::GUI::Rewards::IMultiplayerPrizeLooks::Current, &looks);
    auto drops = [&looks] { return looks.Dropped; };
    Corvane::Players::RewardsIconBundle answer;
    // Model 101 comes twice in one chest and 201 in both, yet each is to be reported once, in the
    // order first met.
    answer.MultiplayerChests.emplace(std::vector{Chest({101, 201, 101}, {}), Chest({201}, {})});
    creator.CreateIcons(answer, IconsToCreate::All);
    const std::vector<std::string> once{"GoblinArcher", "Troll"};
    EXPECT_EQ(drops(), once);

    // Drawn again: after a clear, merged into the same grid, and in a second grid.
    creator.ClearAllIcons();
    creator.CreateIcons(answer, IconsToCreate::All);
    creator.CreateIcons(answer, IconsToCreate::All);
    // A second creator shares nothing with the first but the template, so the record of what was
    // reported has to live outside the creators. These chests hold no boxes, so the minion
    // template is the only one it needs.
    RewardIconCreator other;
    other.MultiplayerItemPrefab = creator.MultiplayerItemPrefab;
    other.CreateIcons(answer, IconsToCreate::All);
    EXPECT_EQ(drops(), once);
    // The packages alone report nothing.
    Corvane::Players::RewardsIconBundle next;
    next.MultiplayerChests.emplace(std::vector{Chest({201}, {})});
    creator.CreateIcons(next, IconsToCreate::AllExceptBoosterContent);
    EXPECT_EQ(drops(), once);

    // Drawing the packages did not mark this answer as reported, so opening it now adds exactly
    // one more Troll, although an earlier answer had one too.
    creator.CreateIcons(next, IconsToCreate::All);
    auto expected = once;
    expected.push_back("Troll");
    EXPECT_EQ(drops(), expected);
}

}  // namespace

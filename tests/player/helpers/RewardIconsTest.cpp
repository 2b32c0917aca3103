// Reward icons: the fragment progress, quality frames and rank icons, mineral quantities, booster
// icons and the flat icon bundle of a reward.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardUtil.h"
#include "support/EngineFixture.h"

using Corvane::Players::RewardItemGui;
using Corvane::Players::RewardUtil;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::ItemRarity;

namespace {

// Builds a reward icon from separate widgets and puts a recording atlas source in place of the
// real one, so the tests can check the sprites, labels and atlas requests that RewardUtil
// produces.
class RewardIconsTest : public TestSupport::EngineFixture {
protected:
    // Notes which atlas was asked for and keeps the callback without calling it. Loading thus
    // stays open until a test delivers an atlas name itself.
    struct Atlases final : Corvane::Players::IRewardAtlases {
        std::vector<std::string> Asked;
        // Filled together with Asked, so the same position in both lists belongs to the same
        // request.
        std::vector<Loaded> Waiting;
        // Only the set index is recorded; the tests do not see which tier, class or source was
        // asked for.
        void GetItemIconAtlas(Loaded loaded, Corvane::Units::Items::EquipmentTier, Corvane::Units::UnitClassNew,
                              Corvane::Units::Items::EquipmentSource, int setIndex) override {
            Asked.push_back("item " + std::to_string(setIndex));
            Waiting.push_back(std::move(loaded));
        }
        void GetTrinketItemIconAtlas(Loaded loaded) override {
            Asked.push_back("trinket");
            Waiting.push_back(std::move(loaded));
        }
        void GetMineralItemIconAtlas(Loaded loaded) override {
            Asked.push_back("mineral");
            Waiting.push_back(std::move(loaded));
        }
        void ShopBoosterIconAtlas(Loaded loaded) override {
            Asked.push_back("booster");
            Waiting.push_back(std::move(loaded));
        }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        // Current points at the recording source from here until the slot is reset in TearDown.
        atlasesSlot.emplace(Corvane::Players::IRewardAtlases::Current, &atlases);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        gui = Platform::GameObject::Create("Reward")->AddComponent<RewardItemGui>();
        gui->RaritySprite = Make<Platform::UI::Sprite>("Rarity");
        gui->IconSprite = Make<Platform::UI::Sprite>("Icon");
        gui->RankIconSprite = Make<Platform::UI::Sprite>("Rank");
        gui->QuantityLabel = Make<Platform::UI::Label>("Quantity");
        fragment.Id = 501;
        fragment.FragmendsNeeded = 20;
        fragment.Rarity = ItemRarity::Epic;
        fragment.Rank = 2;
        fragment.SetIndex = 3;
        fragment.IconSpriteName = "Helm_3";
    }
    void TearDown() override {
        EngineFixture::TearDown();
        atlasesSlot.reset();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
    }
    // Each widget gets a game object of its own, so one of them can be destroyed apart from the
    // others.
    template <class W>
    Platform::ObjectRef<W> Make(const char* name) {
        return Platform::ObjectRef<W>(Platform::GameObject::Create(name)->AddComponent<W>());
    }

    Atlases atlases;
    // Declared after atlases and therefore destroyed before it, so the slot never outlives the
    // object it points to.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*>> atlasesSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
    RewardItemGui* gui = nullptr;
    EquipmentConfig fragment;
};

TEST_F(RewardIconsTest, AFragmentShowsItsProgressInWhiteUntilCompleteThenInTheSuccessColour) {
    struct Row {
        int Owned;  // -1: never held
        const char* Text;
        bool Complete;
    } rows[] = {{-1, "0%", false}, {7, "35%", false}, {19, "95%", false}, {20, "100%", true}, {45, "100%", true}};
    // With 20 fragments needed, 7 give 35% and 19 give 95%. 45 would be 225% but the text stops at
    // 100%, and a fragment never held reads as 0%.
    for (const Row& row : rows) {
        // Ids and quantities are two lists matched by position, so they are cleared and filled
        // together.
        handler->Player->FragmentsEquipmentIds.clear();
        handler->Player->FragmentsQuantity.clear();
        if (row.Owned >= 0) {
            handler->Player->FragmentsEquipmentIds = {501};
            handler->Player->FragmentsQuantity = {row.Owned};
        }
        RewardUtil::SetupFragmentGUIIcon(*gui, fragment, true);
        EXPECT_EQ(gui->QuantityLabel.Get()->Text(), row.Text) << row.Owned;
        // This line and the next tie the colour to completion from both sides: the success colour
        // exactly when complete, white exactly when not.
        EXPECT_EQ(gui->QuantityLabel.Get()->GetColor() == RewardUtil::QuestSuccessColor, row.Complete) << row.Owned;
        EXPECT_EQ(gui->QuantityLabel.Get()->GetColor() == Platform::Color::white, !row.Complete) << row.Owned;
        EXPECT_TRUE(gui->QuantityLabelsShown()) << row.Owned;
    }
    // The icon keeps the address of the config and not a copy, so the config has to live as long
    // as the icon uses it.
    EXPECT_EQ(gui->Equipment, &fragment);
    EXPECT_EQ(gui->IconSprite.Get()->SpriteName, "Helm_3");
    // The frame's name is a prefix followed by the rarity. Fragments have a prefix of their own;
    // trinkets and minerals use the shorter one.
    EXPECT_EQ(gui->RaritySprite.Get()->SpriteName, "Fragment-Item-Quality-Epic");
    EXPECT_EQ(gui->RankIconSprite.Get()->SpriteName, "Rank-2-Icon");
    EXPECT_EQ(gui->RankIconSprite.Get()->Alpha(), 1.0f);
    EXPECT_EQ(atlases.Asked.back(), "item 3");

    // The same icon is set up again, so a label shown by an earlier call has to be hidden and not
    // just left alone.
    RewardUtil::SetupFragmentGUIIcon(*gui, fragment, false);
    EXPECT_FALSE(gui->QuantityLabelsShown());
}

TEST_F(RewardIconsTest, TrinketsMineralsFragmentsAndBoostersHaveTheirOwnFramesAndQuantities) {
    fragment.Id = 100004;
    // Rank 0 hides the rank icon by its alpha, which the fragment test expects at 1 for rank 2.
    fragment.Rank = 0;
    RewardUtil::SetupTrinketGUIIcon(*gui, fragment, true);
    EXPECT_EQ(gui->RaritySprite.Get()->SpriteName, "Item-Quality-Epic");
    EXPECT_EQ(gui->RankIconSprite.Get()->Alpha(), 0.0f);
    EXPECT_FALSE(gui->QuantityLabelsShown());
    EXPECT_EQ(atlases.Asked.back(), "trinket");

    Corvane::Minerals::MineralAsset rune;
    rune.Rarity = ItemRarity::Rare;
    rune.Rank = 1;
    rune.IconSpriteName = "Rune_1";
    // A single mineral shows no number; from the next call on, a quantity of 2 turns the label on.
    RewardUtil::SetupMineralGUIIcon(*gui, rune, 1);
    EXPECT_FALSE(gui->QuantityLabelsShown());
    RewardUtil::SetupMineralGUIIcon(*gui, rune, 2);
    EXPECT_TRUE(gui->QuantityLabelsShown());
    EXPECT_EQ(gui->QuantityLabel.Get()->Text(), "2");
    EXPECT_EQ(gui->RaritySprite.Get()->SpriteName, "Item-Quality-Rare");
    // Mineral and MineralFragment exclude each other: setting one up clears the other, so an icon
    // used again does not keep its old content.
    EXPECT_EQ(gui->Mineral, &rune);
    EXPECT_EQ(gui->MineralFragment, nullptr);

    Corvane::Minerals::MineralFragmentAsset shard;
    // No rarity is set on the shard, and the legendary frame is expected all the same.
    shard.IconSpriteName = "Shard_1";
    RewardUtil::SetupMineralFragmentGUIIcon(*gui, shard, 3);
    EXPECT_EQ(gui->RaritySprite.Get()->SpriteName, "Item-Quality-Legendary");
    EXPECT_EQ(gui->RankIconSprite.Get()->SpriteName, "Rank-0-Icon");
    EXPECT_EQ(gui->Mineral, nullptr);
    EXPECT_EQ(gui->MineralFragment, &shard);
    EXPECT_EQ(gui->QuantityLabel.Get()->Text(), "3");

    // A booster comes without a config: its id, sprite name and rarity are passed directly. It
    // takes the fragment frame but shows neither rank nor quantity.
    RewardUtil::SetupBoosterGUIIcon(*gui, 77, "Chest_Gold", ItemRarity::Legendary);
    EXPECT_EQ(gui->Booster, 77);
    EXPECT_EQ(gui->IconSprite.Get()->SpriteName, "Chest_Gold");
    EXPECT_EQ(gui->RaritySprite.Get()->SpriteName, "Fragment-Item-Quality-Legendary");
    EXPECT_EQ(gui->RankIconSprite.Get()->Alpha(), 0.0f);
    EXPECT_FALSE(gui->QuantityLabelsShown());
    // The exact list also proves that each setup asks once: one trinket, two runes, one shard, one
    // booster. Minerals and their fragments share an atlas.
    EXPECT_EQ(atlases.Asked, (std::vector<std::string>{"trinket", "mineral", "mineral", "mineral", "booster"}));
}

TEST_F(RewardIconsTest, AnAtlasReachesItsIconAndOneArrivingAfterTheIconIsGoneIsDropped) {
    RewardUtil::SetupFragmentGUIIcon(*gui, fragment, true);
    // The test plays the part of the finished load, and the name must land on the icon that asked
    // for it.
    atlases.Waiting.at(0)("Atlas_T1");
    EXPECT_EQ(gui->IconSprite.Get()->AtlasName, "Atlas_T1");
    RewardUtil::SetupFragmentGUIIcon(*gui, fragment, true);
    // The icon's sprite sits on its own object, so it is destroyed apart from the reward's, while
    // the second request is still waiting.
    Platform::Object::Destroy(gui->IconSprite.Get()->GetGameObject());
    Platform::Object::Destroy(gui->GetGameObject());
    Step();
    // The call itself is the check: the callback has to notice that its target is gone and return
    // without touching it.
    atlases.Waiting.at(1)("Atlas_T2");
}

// The amounts all differ, so two fields swapped in the copy would show.
TEST(RewardIconsBundleTest, TheBundleCarriesTheRewardsAmountsAndListsAndNoLuckyCharm) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 10;
    reward.HardCurrency = 2;
    reward.DonationTicket = 3;
    reward.Experience = 40;
    reward.GuildRaidPoints = 5;
    reward.VipPoints = 6;
    reward.Vouchers = 7;
    auto item = std::make_shared<POCO::Item>();
    item->Id = 9;
    // The list is optional and is created here; Fragments is left out, to be compared with it
    // below.
    reward.Items.emplace(std::vector{item});
    const auto bundle = RewardUtil::GetRewardsIconsBundle(reward);
    EXPECT_EQ(bundle.SoftCurrency, 10);
    EXPECT_EQ(bundle.HardCurrency, 2);
    EXPECT_EQ(bundle.DonationTicket, 3);
    EXPECT_EQ(bundle.Experience, 40);
    EXPECT_EQ(bundle.GuildRaidPoints, 5);
    EXPECT_EQ(bundle.VipPoints, 6);
    EXPECT_EQ(bundle.Vouchers, 7);
    EXPECT_EQ(bundle.LuckCharm, 0);
    ASSERT_TRUE(bundle.Items.has_value());
    // The pointers are compared, so the bundle shares the reward's item and does not copy it.
    EXPECT_EQ(bundle.Items->front(), item);
    // A list the reward does not have stays absent in the bundle and does not become an empty one.
    EXPECT_FALSE(bundle.Fragments.has_value());
}

}  // namespace

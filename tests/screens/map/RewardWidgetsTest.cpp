// The reward widgets' tooltips: what each kind shows, its colour tags, and that a widget holds one
// tooltip at most and takes it along when it goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/CVColorUtil.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/MineralAsset.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "meta/powerups/PowerUpAsset.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/PotionAsset.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/rewards/PotionRewardGui.h"
#include "screens/map/rewards/RewardItemGuiBooster.h"
#include "screens/map/rewards/RewardMineralGui.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"
#include "screens/map/entry/SkillItem.h"
#include "support/PresentationFixture.h"

namespace {

using Corvane::Followers::Tooltip::TooltipFollower;
using Corvane::Followers::Tooltip::TooltipHandler;
using Corvane::GUI::Rewards::MultiplayerRewardGui;
using Corvane::GUI::Rewards::PotionRewardGui;
using Corvane::GUI::Rewards::RewardItemGuiBooster;
using Corvane::GUI::Rewards::RewardMineralGui;
using Corvane::GUI::Rewards::TooltipRewardItemGui;
using Corvane::Units::Items::EquipmentTier;
using Corvane::Units::Items::ItemRarity;
using Platform::GameObject;

// Presses reward widgets, a power-up icon and a skill slot, and checks the tooltips they bring up.
// The fixture builds a TooltipHandler with its camera and two templates, and a table of texts that
// the localization reads. A test makes a widget, gives it its data and calls ShowTooltip, then
// reads the title, type and stats from the follower or counts the visible followers in the
// handler. Where a tooltip is replaced or its owner destroyed, frames have to run before counting,
// because the old follower does not vanish within the call. Each test gets a new handler and text
// table from SetUp.
class RewardWidgetsTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        auto* camera = GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        camera->orthographic = true;
        // Half of the screen height of 720, so that one world unit covers one pixel.
        camera->orthographicSize = 360.0f;
        GameObject* root = GameObject::Create("Tooltips");
        // The object stays inactive while the handler receives its camera, templates and
        // container, and is switched on afterwards, so the handler starts with these fields
        // filled. The two frames that follow give it time to do so.
        root->SetActive(false);
        handler = root->AddComponent<TooltipHandler>();
        handler->UICameraReference = camera;
        handler->DefaultTooltipTemplate = Template("default");
        handler->DescriptionTooltipTemplate = Template("description");
        handler->Container = root;
        root->SetActive(true);
        Frames(2);
        texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Each text is its own key in angle brackets, so an expected <Ruby> proves that the key
        // went through the table and was not shown raw.
        for (const char* key : {"GeneticPotion", "MinionRewardSinglePlayerTutorialUnfinishedTitle",
                                "MinionRewardSinglePlayerTutorialFinishedTitle", "Ruby", "HealingDraught"}) {
            texts->Data[key] = std::string("<") + key + ">";
        }
        Corvane::Localization::LocalizationUtil::Main = texts;
    }
    void TearDown() override {
        // The table sits in a static slot, so it is let go here; otherwise the next test could
        // read texts left over from this one.
        Corvane::Localization::LocalizationUtil::Main.reset();
        PresentationFixture::TearDown();
    }
    // Builds the smallest tooltip the handler can copy: a movement widget and a bounding box under
    // the root, and the three labels under a content object.
    static GameObject* Template(const char* name) {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        auto* tooltip = root->AddComponent<TooltipFollower>();
        tooltip->MovementWidget = Part<Platform::UI::Widget>(root, "movement");
        GameObject* content = GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        tooltip->Content = content;
        tooltip->TitleText = Part<Platform::UI::Label>(content, "title");
        tooltip->TypeText = Part<Platform::UI::Label>(content, "type");
        tooltip->StatsText = Part<Platform::UI::Label>(content, "stats");
        tooltip->BoundingBoxWidget = Part<Platform::UI::Widget>(root, "box");
        // Comes last, when the parts are attached and the fields are set.
        tooltip->Bake();
        return root;
    }
    // Makes a child object with one component. Passing false to SetParent keeps the child's local
    // placement instead of its world placement.
    template <class C>
    static C* Part(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<C>();
    }
    // Makes a widget without any data, so that a test can check the empty case before it fills in
    // a potion, mineral or booster. The rarity sprite sits on the widget's own object and the icon
    // on a child, so the two have separate colours.
    template <class W>
    W* Widget() {
        GameObject* go = GameObject::Create("Reward");
        auto* widget = go->AddComponent<W>();
        widget->RaritySprite = go->AddComponent<Platform::UI::Sprite>();
        widget->IconSprite = Part<Platform::UI::Sprite>(go, "icon");
        return widget;
    }
    // Counts followers that still exist and are active. Handles of destroyed ones yield null and
    // are skipped, and hidden ones do not count.
    int ShownTooltips() const {
        int shown = 0;
        for (const auto& follower : handler->LiveFollowers()) {
            if (follower.Get() != nullptr && follower->GetGameObject()->ActiveSelf()) ++shown;
        }
        return shown;
    }

    // Owned by its game object, not by the fixture.
    TooltipHandler* handler = nullptr;
    // Shared with LocalizationUtil::Main, so a text that a test adds here later is found by the
    // widgets at once.
    std::shared_ptr<Corvane::Localization::LocalizationManager> texts;
};

TEST_F(RewardWidgetsTest, ColourTagsByTierAndRarity) {
    const std::pair<EquipmentTier, const char*> tiers[] = {
        {EquipmentTier::One, "[c4af9f]"},  {EquipmentTier::Two, "[9eb900]"},  {EquipmentTier::Three, "[0067c4]"},
        {EquipmentTier::Four, "[8f00a2]"}, {EquipmentTier::Five, "[e07304]"}, {EquipmentTier::Six, "[e07304]"},
        {EquipmentTier::None, "[e07304]"}, {EquipmentTier::AnyTier, "[e07304]"},
    };
    // Tiers One to Four have tags of their own; Five, Six, None and AnyTier all end in the same
    // one, which makes it the fallback for the rest.
    for (const auto& [tier, tag] : tiers) EXPECT_EQ(RewardItemGuiBooster::TierTag(tier), tag) << static_cast<int>(tier);
    const std::pair<ItemRarity, const char*> rarities[] = {
        {ItemRarity::Common, "[c4af9f]"},  {ItemRarity::Uncommon, "[9eb900]"}, {ItemRarity::Rare, "[0067c4]"},
        {ItemRarity::Epic, "[8f00a2]"},    {ItemRarity::Legendary, "[e07304]"}, {ItemRarity::Mythical, ""},
        {ItemRarity::Heirloom, ""},        {ItemRarity::Arcane, ""},
    };
    // Rarities use the same five colours but have no such fallback: above Legendary the tag is
    // empty, and the title goes without a colour.
    for (const auto& [rarity, tag] : rarities) EXPECT_EQ(RewardMineralGui::RarityTag(rarity), tag) << static_cast<int>(rarity);
}

TEST_F(RewardWidgetsTest, RecipeProgressAndType) {
    const Platform::Color success = Corvane::Configuration::MiscColorsConfigurationAsset{}.QuestSuccessColor;
    // An owned count of -1 is shown as 0. The upper end is not capped, so 12 of 10 reads 12/10,
    // and the success colour starts when owned equals needed.
    const struct {
        int owned;
        int needed;
        const char* text;
        Platform::Color colour;
    } rows[] = {
        {-1, 10, "0/10", Platform::Color::white},
        {3, 10, "3/10", Platform::Color::white},
        {10, 10, "10/10", success},
        {12, 10, "12/10", success},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TooltipRewardItemGui::RecipeProgressText(row.owned, row.needed),
                  Corvane::Util::CVColorUtil::ColorString(row.text, row.colour))
            << row.owned;
    }
    // The type follows from the id alone: 100000 to 199999, both ends included, reads Equipment,
    // and the ids on either side read Recipe.
    EXPECT_EQ(TooltipRewardItemGui::RecipeTooltipType(100000), "Equipment");
    EXPECT_EQ(TooltipRewardItemGui::RecipeTooltipType(199999), "Equipment");
    EXPECT_EQ(TooltipRewardItemGui::RecipeTooltipType(200000), "Recipe");
    EXPECT_EQ(TooltipRewardItemGui::RecipeTooltipType(99999), "Recipe");
}

TEST_F(RewardWidgetsTest, AMythicalGemIsTitledWithoutATagAndAnEmptyWidgetShowsNothing) {
    Corvane::Minerals::MineralAsset mythical;
    mythical.Name = "Ruby";
    mythical.Rarity = ItemRarity::Mythical;
    mythical.Type = Corvane::Minerals::MineralType::Enhancer;
    auto* widget = Widget<RewardMineralGui>();
    widget->Mineral = &mythical;
    widget->ShowTooltip();
    ASSERT_TRUE(widget->TooltipShown());
    // The closing [-] is added even though a Mythical gem has no opening tag, so the expected text
    // ends in it.
    EXPECT_EQ(widget->Tooltip()->TitleText->Text(), "<Ruby>[-]");
    EXPECT_EQ(widget->TooltipType(), "Gem");
    // Without a mineral the widget shows nothing and hiding touches nothing.
    auto* empty = Widget<RewardMineralGui>();
    // Both calls run on a widget without a mineral, so hiding must also cope with a tooltip that
    // was never made.
    empty->ShowTooltip();
    empty->HideTooltip();
    EXPECT_FALSE(empty->TooltipShown());
}

// The level HUD's power-up icon on the same tooltip handler: pressed again, it shows one tooltip.
TEST_F(RewardWidgetsTest, AHudPowerUpPressedAgainShowsOneTooltip) {
    texts->Data["PowerUpTitle"] = "Power-up";
    texts->Data["PowerUpLifeDescription"] = "{0}% more health";
    auto* icon = GameObject::Create("PowerUp")->AddComponent<Corvane::GUI::Panels::In_Game::InGamePowerUpIcon>();
    auto powerUp = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    powerUp->Type = Corvane::PowerUps::PowerUpType::Health;
    // A share, not a percentage: 0.25 is multiplied by 100 and put in place of {0}, giving 25%
    // below.
    powerUp->Multiplier = 0.25f;
    icon->Setup(powerUp);
    icon->ShowTooltip();
    ASSERT_NE(icon->ShownTooltip(), nullptr);
    EXPECT_EQ(icon->ShownTooltip()->StatsText->Text(), "\n25% more health");
    icon->ShowTooltip();
    // Gives a replaced tooltip time to go, so the count of 1 shows the settled state and not the
    // moment of the change.
    Frames(30);
    EXPECT_EQ(ShownTooltips(), 1);
    icon->HideTooltip();
    Frames(30);
    EXPECT_EQ(ShownTooltips(), 0);
}

TEST_F(RewardWidgetsTest, APotionOrPrizePressedAgainAddsNoSecondTooltip) {
    Corvane::Potions::PotionAsset potion;
    potion.Infos.Name = "HealingDraught";
    auto* widget = Widget<PotionRewardGui>();
    // Pressed before a potion is set, to show that the empty widget makes no tooltip.
    widget->ShowTooltip();
    EXPECT_FALSE(widget->TooltipShown()) << "no potion, no tooltip";
    widget->Set(&potion);
    widget->ShowTooltip();
    TooltipFollower* first = widget->Tooltip();
    widget->ShowTooltip();
    // A potion keeps its tooltip on a second press: the same follower is returned, not a new one
    // in its place. That is why the count below needs no frames to settle.
    EXPECT_EQ(widget->Tooltip(), first);
    EXPECT_EQ(first->TitleText->Text(), "<HealingDraught>");
    EXPECT_EQ(widget->TooltipType(), "[ff0000]<GeneticPotion>[-]");
    EXPECT_EQ(ShownTooltips(), 1);

    auto* prize = Widget<MultiplayerRewardGui>();
    // Disabling tints the sprites and also switches the title to the unfinished text, in red.
    prize->SetEnabledFlag(false);
    EXPECT_EQ(prize->RaritySprite->GetColor(), prize->DisabledColorTint);
    prize->ShowTooltip();
    prize->ShowTooltip();
    EXPECT_EQ(prize->Tooltip()->TitleText->Text(), "[ff0000]<MinionRewardSinglePlayerTutorialUnfinishedTitle>[-]");
    // One tooltip for the prize and one for the potion, which is still up: the limit of one holds
    // per widget, not for the whole screen.
    EXPECT_EQ(ShownTooltips(), 2);
    prize->HideTooltip();
    // Changes the key used while the prize is enabled. The disabled title was read before this, so
    // the two do not mix.
    prize->ChangeEnabledKeyDescription("OtherTitle", "OtherText");
    EXPECT_EQ(prize->EnabledTitleKey(), "OtherTitle");
    prize->SetEnabledFlag(true);
    EXPECT_EQ(prize->IconSprite->GetColor(), Platform::Color::white);
}

TEST_F(RewardWidgetsTest, ARecipeShowsOneTooltipAtATimeAndTakesItAlongWhenDestroyed) {
    Corvane::Units::Items::EquipmentConfig sword;
    // Outside the range 100000 to 199999, so the type below reads Recipe.
    sword.Id = 42;
    sword.FragmendsNeeded = 10;
    auto* widget = Widget<TooltipRewardItemGui>();
    widget->Equipment = &sword;
    widget->ShowTooltip();
    widget->ShowTooltip();
    // The first tooltip needs some frames to disappear after the second press; counted at once, it
    // could still be among the live ones.
    Frames(20);
    EXPECT_EQ(ShownTooltips(), 1) << "showing again replaces the tooltip shown";
    EXPECT_EQ(widget->TooltipType(), "Recipe");
    // Nobody calls HideTooltip here. The widget itself has to release its follower on destruction,
    // or the tooltip would stay on the screen without an owner.
    Platform::Object::Destroy(widget->GetGameObject());
    Frames(20);
    EXPECT_EQ(ShownTooltips(), 0) << "a destroyed widget takes its tooltip along";
}

// A skill slot of the pre-level popups shows its skill's name and description; showing again
// replaces the tooltip, and a slot destroyed while its tooltip shows takes it along.
TEST_F(RewardWidgetsTest, ASkillSlotHoldsOneTooltipAndTakesItAlong) {
    Corvane::Units::ActiveSkillInfo cleave;
    cleave.Name = "SkillCleave";
    cleave.Description = "SkillCleaveDescription";
    texts->Data["SkillCleave"] = "Cleave";
    texts->Data["SkillCleaveDescription"] = "Hits all around";
    GameObject* object = GameObject::Create("SkillSlot");
    auto* slot = object->AddComponent<Corvane::GUI::Panels::SkillItem>();
    // The slot has no skill yet, so this press must leave its tooltip null.
    slot->ShowTooltip();
    EXPECT_EQ(slot->Tooltip(), nullptr) << "an empty slot shows nothing";
    slot->Setup(&cleave);
    slot->ShowTooltip();
    slot->ShowTooltip();
    ASSERT_NE(slot->Tooltip(), nullptr);
    // The name is wrapped in a colour tag, and the description gets a line break on both sides.
    // The texts are the looked-up ones, not the keys.
    EXPECT_EQ(slot->Tooltip()->TitleText->Text(), "[81D5FF]Cleave[-]");
    EXPECT_EQ(slot->Tooltip()->StatsText->Text(), "\nHits all around\n");
    Frames(20);
    EXPECT_EQ(ShownTooltips(), 1) << "showing again replaces the tooltip shown";
    Platform::Object::Destroy(object);
    Frames(20);
    EXPECT_EQ(ShownTooltips(), 0) << "a destroyed slot takes its tooltip along";
}

// What the base widget shows, first that applies: a booster's description, a crafted item's stats,
// a recipe's progress; the booster widget titles by tier (Five like None), and a booster the
// catalogue lacks shows nothing. A skin recipe has no line break before its progress line.
TEST_F(RewardWidgetsTest, ABoosterComesBeforeACraftedItemAndACraftedItemBeforeItsRecipe) {
    auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    auto catalogue = std::make_shared<Corvane::Booster::BoosterCollectionAsset>();
    // The entries get ids 1 and 3, so an id differs from its position in the list. Id 2 is missing
    // although there are two entries, which a lookup by position would not notice.
    catalogue->LevelBoosters.resize(2);
    catalogue->LevelBoosters[0].Infos.Id = 1;
    catalogue->LevelBoosters[0].Infos.Name = "SwampChest";
    catalogue->LevelBoosters[0].Infos.Description = "SwampChestDescription";
    // Tier and rarity are chosen to give different colours for one booster: Five gives e07304 and
    // Epic gives 8f00a2, so a title shows which of the two it was coloured by.
    catalogue->LevelBoosters[0].Tier = EquipmentTier::Five;
    catalogue->LevelBoosters[0].Rarity = ItemRarity::Epic;
    // Without a description key: the table's default text would describe it wrongly.
    catalogue->LevelBoosters[1].Infos.Id = 3;
    catalogue->LevelBoosters[1].Infos.Name = "CaveChest";
    catalogue->LevelBoosters[1].Tier = EquipmentTier::One;
    catalogue->LevelBoosters[1].Rarity = ItemRarity::Common;
    holder->Set<Corvane::Booster::BoosterCollectionAsset>(catalogue);
    texts->Data["SwampChest"] = "<SwampChest>";
    texts->Data["SwampChestDescription"] = "<SwampChestDescription>";
    texts->Data["CaveChest"] = "<CaveChest>";
    // Present so that looking up an empty description key would show as <Default> in the stats and
    // fail the checks for booster 3.
    texts->Data["GenericDefaultText"] = "<Default>";

    // The item stats use the same grey for other lines, so the progress line is found by its label.
    texts->Data["RaidRewardPopupRecipeProgression"] = "<Progress>";
    const std::string progress = "[727272]<Progress>[-]";
    Corvane::Units::Items::EquipmentConfig ring;
    // Inside the equipment range, so even a recipe has the type Equipment. The type cannot tell
    // recipe from crafted item here; the progress line does.
    ring.Id = 150000;
    ring.FragmendsNeeded = 4;
    ring.Rarity = ItemRarity::Rare;
    auto* widget = Widget<TooltipRewardItemGui>();
    widget->Equipment = &ring;
    widget->ShowTooltip();
    ASSERT_TRUE(widget->TooltipShown());
    EXPECT_EQ(widget->TooltipType(), "Equipment") << "a trinket recipe";
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // title begins with the Rare colour.
    EXPECT_EQ(widget->Tooltip()->TitleText->Text().rfind("[0067c4]", 0), 0u) << widget->Tooltip()->TitleText->Text();
    EXPECT_NE(widget->Tooltip()->StatsText->Text().find("\n" + progress), std::string::npos);

    Corvane::Units::Items::InventoryItem crafted;
    crafted.Equipment = &ring;
    // Equipment stays set, so both sources are present and the crafted item has to win over the
    // recipe.
    widget->InventoryItem = crafted;
    widget->ShowTooltip();
    EXPECT_EQ(widget->TooltipType(), "Equipment") << "a crafted item";
    EXPECT_EQ(widget->Tooltip()->StatsText->Text().find(progress), std::string::npos) << "no recipe progress";

    // Now all three sources are set, and the booster has to win. Its title is coloured by rarity,
    // Epic, and its description has no line break in front.
    widget->Booster = 1;
    widget->ShowTooltip();
    EXPECT_EQ(widget->TooltipType(), "") << "a description tooltip";
    EXPECT_EQ(widget->Tooltip()->TitleText->Text(), "[8f00a2]<SwampChest>[-]");
    EXPECT_EQ(widget->Tooltip()->StatsText->Text(), "<SwampChestDescription>") << "the shop description";
    Frames(20);
    EXPECT_EQ(ShownTooltips(), 1);
    widget->Booster = 3;
    widget->ShowTooltip();
    EXPECT_EQ(widget->Tooltip()->StatsText->Text(), "") << "no description key, no description";

    // The same booster 1 in its own widget: the title takes the colour of tier Five, the type is
    // filled, and the description starts with a line break.
    auto* booster = Widget<RewardItemGuiBooster>();
    booster->Booster = 1;
    booster->ShowTooltip();
    ASSERT_TRUE(booster->TooltipShown());
    EXPECT_EQ(booster->Tooltip()->TitleText->Text(), "[e07304]<SwampChest>[-]");
    EXPECT_EQ(booster->TooltipType(), "Booster");
    EXPECT_EQ(booster->Tooltip()->StatsText->Text(), "\n<SwampChestDescription>");
    booster->HideTooltip();
    booster->Booster = 3;
    booster->ShowTooltip();
    ASSERT_TRUE(booster->TooltipShown());
    // With no description key the line break alone is left, where the base widget shows an empty
    // text.
    EXPECT_EQ(booster->Tooltip()->StatsText->Text(), "\n");
    // Hidden first, so that a tooltip seen after the next press could not be the one of booster 3.
    booster->HideTooltip();
    booster->Booster = 2;
    booster->ShowTooltip();
    EXPECT_FALSE(booster->TooltipShown()) << "a booster the catalogue lacks";

    Corvane::Units::Items::EquipmentConfig skin;
    // Outside the equipment range, so the type reads Recipe.
    skin.Id = 300001;
    skin.FragmendsNeeded = 2;
    auto* skinWidget = Widget<TooltipRewardItemGui>();
    skinWidget->Equipment = &skin;
    skinWidget->ShowTooltip();
    ASSERT_TRUE(skinWidget->TooltipShown());
    EXPECT_EQ(skinWidget->TooltipType(), "Recipe");
    // A skin's own lines end in their line breaks, so only the progress line's presence is checked.
    EXPECT_NE(skinWidget->Tooltip()->StatsText->Text().find(progress), std::string::npos);
    // The test filled this global slot itself, and the fixture's own TearDown clears only the
    // texts, so it is emptied here.
    Corvane::Util::Alias::Holder.Reset();
}

}  // namespace

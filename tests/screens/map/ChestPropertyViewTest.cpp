// The property views beside an opened chest as the card fills them: each kind's frame, icon,
// quantity and type text, the atlas each asks for, and the rune fragments' one frame.

#include <gtest/gtest.h>

#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "screens/map/chests/OpenChestItemAccessoryProperties.h"
#include "screens/map/chests/OpenChestItemMineralFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralProperties.h"

#include "platform/log/LogSink.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/HolderAssetRows.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/PotionAsset.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestItemProperties.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingRewardAtlases.h"
#include "ui/CVUIAnimation.h"

namespace {

using Corvane::GUI::Panels::OpenChestItem;
using Corvane::GUI::Panels::OpenChestItemEffects;
using Corvane::GUI::Panels::OpenChestItemProperties;
using Corvane::GUI::Panels::OpenChestPopup;
using Corvane::Minerals::MineralType;
using Corvane::Units::Items::ItemRarity;
using Platform::GameObject;

// Puts rewards through an opened chest and reads what the property view beside it then holds. The
// fixture fills the mineral and fragment tables, installs a chest template built in code, and
// records each atlas request. The chest tests open a popup, let the held template arrive and end
// the fall, then repeat a tap, the showing of properties and the end of the opening for each
// reward. They call those effect steps by hand, so their order matters: the view is read between
// showing and ending. The remaining tests work on a view, or on the frame names, without a popup.
class ChestPropertyViewTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        Corvane::UI::UIContent::Install(&content);
        // The slot is filled here and not at construction, so that TearDown can empty it at a
        // chosen moment, ahead of the base fixture's own teardown.
        atlasesSlot.emplace(Corvane::Players::IRewardAtlases::Current, &atlases);
        // Each key is its own text, so an expected type such as "ItemTypeGem" shows which key the
        // view looked up.
        for (const char* key : {"ItemTypeMineral", "ItemTypeGem", "ItemTypeRune"}) content.Texts[key] = key;
        auto* holder = Corvane::Utils::ConfigAssetHolder::Instance();
        auto& minerals = holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>();
        // The three rows differ in type, rarity and rank, so that a view mixing up two minerals
        // gives a wrong frame, type or rank mark.
        AddMineral(minerals, 1, MineralType::DPS, ItemRarity::Epic);
        AddMineral(minerals, 2, MineralType::Enhancer, ItemRarity::Rare);
        AddMineral(minerals, 3, MineralType::Rune, ItemRarity::Common);
        Corvane::Minerals::MineralFragmentAsset fragment;
        fragment.Id = 5;
        fragment.IconSpriteName = "RuneBit";
        // The assignment replaces the whole fragment table: id 5 is its single row, and the
        // fragment reward in the test must use that id.
        holder->Edit<Corvane::Minerals::Slots::MineralFragments>() = {fragment};
        // The key is the template name that the potion test passes to SetupOfferRewards; it has to
        // be in place before a popup asks for it.
        content.Templates["Chest-Default"] = ChestModel();
    }
    void TearDown() override {
        atlasesSlot.reset();
        // The content is a member of this fixture, so the installed pointer is dropped before the
        // member is destroyed.
        Corvane::UI::UIContent::Install(nullptr);
        MapScreenFixture::TearDown();
    }
    // Adds a row whose remaining values follow from its id: id 2 gives rank 2 and the icon
    // "Mineral2". The tests expect exactly these icon names.
    static void AddMineral(Corvane::Minerals::MineralByIdDictionary& minerals, int id, MineralType type, ItemRarity rarity) {
        Corvane::Minerals::MineralAsset mineral;
        mineral.Id = id;
        mineral.Type = type;
        mineral.Rarity = rarity;
        // Id 1 alone gets rank 1, which makes it the one mineral expected to show the rank mark.
        mineral.Rank = id == 1 ? 1 : 2;
        mineral.IconSpriteName = "Mineral" + std::to_string(id);
        minerals.Add(id, mineral);
    }
    // Returns the new child, so a caller can add a component to it or keep it as a parent in the
    // same expression.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        return child;
    }
    // A view template of the kind the card fills.
    template <class V>
    static GameObject* View(GameObject* parent, const std::string& name) {
        GameObject* view = Child(parent, name);
        // A view rests inactive as a template does; the accessory test, which uses one without a
        // card, switches it on itself.
        view->SetActive(false);
        auto* animation = view->AddComponent<Corvane::UI::CVUIAnimation>();
        animation->StartsOnOpenPanel = true;
        animation->StartsOnClosePanel = true;
        auto* properties = view->AddComponent<V>();
        // Each part sits on a child of its own, so hiding the quantity's object leaves the icon,
        // the name and the other texts showing.
        properties->ItemIconFrame = Child(view, "Frame")->AddComponent<Platform::UI::Sprite>();
        properties->ItemIcon = Child(view, "Icon")->AddComponent<Platform::UI::Sprite>();
        properties->ItemQuantity = Child(view, "Quantity")->AddComponent<Platform::UI::Label>();
        properties->ItemType = Child(view, "Type")->AddComponent<Platform::UI::Label>();
        properties->ItemName = Child(view, "Name")->AddComponent<Platform::UI::Label>();
        properties->ItemStats = Child(view, "Stats")->AddComponent<Platform::UI::Label>();
        // The rank mark is linked as an object and not as a sprite component: its active state is
        // what the tests read.
        properties->RankSprite = Child(view, "Rank");
        return view;
    }
    // Builds the card from the root down. The root carries the effects and the card, and the view
    // templates hang below it, linked into the card by kind. The returned object goes into the
    // held content under the same name.
    static GameObject* ChestModel() {
        GameObject* root = GameObject::Create("Chest-Default");
        root->SetActive(false);
        // Keeps the template across a scene load, since the content goes on pointing at it.
        Platform::Object::DontDestroyOnLoad(root);
        auto* effects = root->AddComponent<OpenChestItemEffects>();
        effects->Animator = root->AddComponent<Platform::Animator>();
        auto* card = root->AddComponent<OpenChestItem>();
        card->ItemPlaceholder = &Child(root, "ItemPlaceholder")->GetTransform();
        card->MineralPropertiesPrefab = View<Corvane::GUI::Panels::OpenChestItemMineralProperties>(root, "MineralView");
        card->MineralFragmentPropertiesPrefab =
            View<Corvane::GUI::Panels::OpenChestItemMineralFragmentProperties>(root, "MineralFragmentView");
        // Potions and currencies get the same view type under different object names, so the name
        // of the shown view is what tells which template it was copied from.
        card->PotionPropertiesPrefab = View<OpenChestItemProperties>(root, "PotionView");
        card->CurrencyPropertiesPrefab = View<OpenChestItemProperties>(root, "CurrencyView");
        return root;
    }
    // The values are copied out of a view at its reveal, so they can still be compared after the
    // card has moved on to the next reward. A quantity whose object is inactive is stored as
    // "(hidden)", which keeps it apart from an empty text.
    struct Shown {
        std::string frame, icon, quantity, type;
        bool rank;
    };
    // The booster's rewards revealed one by one, each view read when its properties show.
    std::vector<Shown> RevealAll(const POCO::BoosterReward& booster) {
        POCO::RewardInfo reward;
        // The reward gets its own copy of the booster in a list of one, so the caller's object is
        // not shared with the popup.
        reward.BoosterReward.emplace({std::make_shared<POCO::BoosterReward>(booster)});
        auto* popup = GameObject::Create("Popup")->AddComponent<OpenChestPopup>();
        popup->ChestItemPropertiesPlaceholder = GameObject::Create("Properties");
        popup->StartOpeningPanel();
        popup->SetupBoosterRewards(reward);
        Step(2);
        // The held template is delivered here; the popup's chest is read after this point.
        content.Arrive();
        OpenChestItem* chest = popup->CurrentChest();
        // Ends the fall by hand, so the first tap meets a chest that has landed.
        chest->Effects()->EndFall();
        std::vector<Shown> shown;
        // The limit of ten rounds ends the loop even if the chest never reaches Closing. The
        // booster with four rewards should fill four entries, well inside that limit.
        for (int i = 0; i < 10 && chest->Effects()->State() != Corvane::GUI::Panels::OpenChestState::Closing; ++i) {
            chest->InputReceived();
            // The tap itself may have moved the chest to Closing, in which case there is no
            // further reward to read, so the state is checked again before the view is asked for.
            if (chest->Effects()->State() == Corvane::GUI::Panels::OpenChestState::Closing) break;
            chest->Effects()->ShowProperties();
            OpenChestItemProperties* view = chest->CurrentProperties();
            if (view == nullptr) break;
            shown.push_back({view->ItemIconFrame->SpriteName, view->ItemIcon->SpriteName,
                             view->ItemQuantity->GetGameObject()->ActiveSelf() ? view->ItemQuantity->Text() : "(hidden)",
                             view->ItemType->Text(), view->RankSprite->ActiveSelf()});
            // Ends this reveal, so that the next round's tap goes on to the next reward.
            chest->Effects()->EndOpen();
        }
        return shown;
    }

    TestSupport::HeldTemplateContent content;
    TestSupport::RecordingRewardAtlases atlases;
    // Declared after the atlases it points to: members are destroyed in reverse order, so the slot
    // goes first even if it is still filled then.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*>> atlasesSlot;
};

// A potion shows the plain view with its kind's tooltip texts: the shop name, its description on a
// line of its own, and the potion type in red; a kind the catalogue lacks shows only the type.
TEST_F(ChestPropertyViewTest, APotionShowsItsShopNameDescriptionAndTheRedPotionType) {
    // The potion row below holds these keys as its name and description; the view has to show the
    // texts stored under them, not the keys.
    texts->Data["HealingDraught"] = "Healing draught";
    texts->Data["HealingDraughtDescription"] = "Heals 40% of health";
    Corvane::Potions::PotionAsset kind;
    kind.Infos.Id = 2;
    kind.Infos.Name = "HealingDraught";
    kind.Infos.Description = "HealingDraughtDescription";
    // The catalogue holds id 2 alone, so the potion of id 9 in the reward finds no row.
    Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Potions::Slots::Potions>() = {kind};
    POCO::RewardInfo reward;
    reward.Potions.emplace();
    for (const int id : {2, 9}) {
        auto potion = std::make_shared<POCO::Potion>();
        potion->Id = id;
        potion->Quantity = 1;
        reward.Potions->push_back(potion);
    }
    auto* popup = GameObject::Create("Popup")->AddComponent<OpenChestPopup>();
    popup->ChestItemPropertiesPlaceholder = GameObject::Create("Properties");
    popup->StartOpeningPanel();
    popup->SetupOfferRewards(1, "Chest-Default", reward);
    Step(2);
    content.Arrive();
    OpenChestItem* chest = popup->CurrentChest();
    ASSERT_NE(chest, nullptr);
    chest->Effects()->EndFall();
    // The rows follow the order of the reward's potions: id 2 first, then the unknown id 9 with an
    // empty name and empty stats. The line break at the start of the stats is part of the expected
    // text.
    const struct {
        const char* name;
        const char* stats;
    } expected[] = {{"Healing draught", "\nHeals 40% of health"}, {"", ""}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        chest->InputReceived();
        chest->Effects()->ShowProperties();
        OpenChestItemProperties* view = chest->CurrentProperties();
        ASSERT_NE(view, nullptr);
        // rfind with position 0 yields 0 just when the name starts with "CurrencyView", so
        // anything added after the template's name does not matter.
        EXPECT_EQ(view->GetGameObject()->Name().rfind("CurrencyView", 0), 0u)
            << "a potion shows in the currencies' view, whatever the potions' own template";
        EXPECT_EQ(view->ItemName->Text(), e.name);
        EXPECT_EQ(view->ItemStats->Text(), e.stats);
        // The type is the request services' text of "GeneticPotion", which this scene does not install,
        // so the key stands for its text.
        EXPECT_EQ(view->ItemType->Text(), "[ff0000]GeneticPotion[-]");
        // Without this end of the opening, the second tap would come while the first potion is
        // still being revealed.
        chest->Effects()->EndOpen();
    }
}

// One booster holds three minerals and one fragment, and each must give one view. The fragment is
// expected first although the minerals are put in before it.
TEST_F(ChestPropertyViewTest, EachMineralAndRuneFragmentShowsItsFrameQuantityAndType) {
    POCO::BoosterReward booster;
    booster.BoosterId = 1;
    booster.Minerals.emplace();
    // Each pair is an id and a quantity; the quantities 3, 1 and 2 differ, so a text taken from
    // the wrong mineral is noticed.
    for (auto [id, quantity] : {std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 2}}) {
        auto mineral = std::make_shared<POCO::Mineral>();
        mineral->Id = id;
        mineral->Quantity = quantity;
        booster.Minerals->push_back(mineral);
    }
    auto fragment = std::make_shared<POCO::MineralFragment>();
    fragment->Id = 5;
    fragment->Quantity = 4;
    booster.MineralsFragments.emplace({fragment});
    const std::vector<Shown> shown = RevealAll(booster);
    ASSERT_EQ(shown.size(), 4u);
    // Mineral 1 was added as Epic, DPS and rank 1 and comes with quantity 3, which gives the Epic
    // frame, "x3", "ItemTypeMineral" and the rank mark. An Enhancer reads as a gem. The fragment
    // row sets no rarity in this fixture, yet its view must have the Legendary fragment frame. A
    // quantity of one is still written out, as "x1".
    const Shown expected[] = {
        {"Fragment-Item-Quality-Legendary", "RuneBit", "x4", "ItemTypeRune", false},
        {"Item-Quality-Epic", "Mineral1", "x3", "ItemTypeMineral", true},
        {"Item-Quality-Rare", "Mineral2", "x1", "ItemTypeGem", false},
        {"Item-Quality-Common", "Mineral3", "x2", "ItemTypeRune", false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].icon);
        EXPECT_EQ(shown[i].frame, expected[i].frame);
        EXPECT_EQ(shown[i].icon, expected[i].icon);
        EXPECT_EQ(shown[i].quantity, expected[i].quantity);
        EXPECT_EQ(shown[i].type, expected[i].type);
        // Index 0 is the fragment, whose rank mark is left unchecked; the three minerals are
        // compared.
        if (i > 0) {
            EXPECT_EQ(shown[i].rank, expected[i].rank) << "the rank-1 mark";
        }
    }
    // Four equal entries mean one request per view, with the fragment using the minerals' atlas
    // too.
    EXPECT_EQ(atlases.Asked, (std::vector<std::string>(4, "mineral")));
}

// An item shows the frame of its rarity, its own icon from its atlas (a trinket's from the trinket
// atlas), no quantity, the rank-1 mark only at rank 1, and the accessory type.
TEST_F(ChestPropertyViewTest, AnItemShowsItsRarityFrameNoQuantityItsRankAndTheAccessoryType) {
    content.Texts["ItemTypeAccessory"] = "Accessory";
    // The atlas field is the start of the expected request, not the whole of it.
    struct Case {
        int id;
        ItemRarity rarity;
        int rank;
        const char* frame;
        const char* atlas;
    };
    const Case cases[] = {{2001, ItemRarity::Legendary, 1, "Item-Quality-Legendary", "item"},
                          {100004, ItemRarity::Uncommon, 2, "Item-Quality-Uncommon", "trinket"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Emptied for each case, so that the single request asserted below belongs to this item
        // alone.
        atlases.Asked.clear();
        Corvane::Units::Items::EquipmentConfig equip;
        equip.Id = c.id;
        equip.Rarity = c.rarity;
        equip.Rank = c.rank;
        equip.IconSpriteName = "Icon" + std::to_string(c.id);
        Corvane::Units::Items::InventoryItem item;
        // The item keeps plain pointers to the config, which is declared before it in the same
        // round and so outlives it.
        item.Object = &equip;
        item.Equipment = &equip;
        GameObject* root = GameObject::Create("Root");
        GameObject* object = View<Corvane::GUI::Panels::OpenChestItemAccessoryProperties>(root, "ItemView");
        object->SetActive(true);
        auto* view = object->GetComponent<Corvane::GUI::Panels::OpenChestItemAccessoryProperties>();
        // Switched on first, so the check below shows that SetupAccessory hides the quantity and
        // that it was not hidden already.
        view->ItemQuantity->GetGameObject()->SetActive(true);
        view->SetupAccessory(item);
        EXPECT_EQ(view->ItemIconFrame->SpriteName, c.frame);
        EXPECT_EQ(view->ItemIcon->SpriteName, "Icon" + std::to_string(c.id));
        EXPECT_FALSE(view->ItemQuantity->GetGameObject()->ActiveSelf()) << "an item has no quantity";
        EXPECT_EQ(view->RankSprite->ActiveSelf(), c.rank == 1);
        EXPECT_EQ(view->ItemType->Text(), "Accessory");
        ASSERT_EQ(atlases.Asked.size(), 1u);
        EXPECT_EQ(atlases.Asked[0].rfind(c.atlas, 0), 0u) << atlases.Asked[0];
        Platform::Object::Destroy(root);
        // A frame lets the destroy take effect before the next case builds a root of the same
        // name.
        Step();
    }
}

// The name is put together from the fragment flag and the rarity, without any view: true with
// Heirloom gives "Fragment-Item-Quality-Heirloom", and false leaves the leading "Fragment-" out.
TEST_F(ChestPropertyViewTest, FrameSpritesNameTheRarity) {
    const struct {
        bool fragment;
        ItemRarity rarity;
        const char* sprite;
    } cases[] = {{false, ItemRarity::Common, "Item-Quality-Common"},     {false, ItemRarity::Arcane, "Item-Quality-Arcane"},
                 {true, ItemRarity::Heirloom, "Fragment-Item-Quality-Heirloom"}, {true, ItemRarity::Mythical, "Fragment-Item-Quality-Mythical"}};
    for (const auto& c : cases) EXPECT_EQ(OpenChestItemProperties::FrameSprite(c.fragment, c.rarity), c.sprite);
}

TEST_F(ChestPropertyViewTest, AnAtlasAnsweringAfterItsViewIsGoneIsDropped) {
    GameObject* object = GameObject::Create("View");
    auto* view = object->AddComponent<OpenChestItemProperties>();
    view->ItemIcon = object->AddComponent<Platform::UI::Sprite>();
    // Taken while the view lives and called after it is destroyed, as when an atlas finishes
    // loading late.
    auto callback = view->AtlasCallback();
    Platform::Object::Destroy(object);
    Step(1);
    // Cleared after the view is gone, so the counts below cover just what the late callback logs.
    Platform::LogSink::Clear();
    callback("Late");
    EXPECT_EQ(GameObject::Find("View"), nullptr);
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u) << "dropped quietly";
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Warning), 0u);
}

}  // namespace

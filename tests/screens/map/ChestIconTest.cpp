// The icons inside an opened chest: the frame each reward shows and its colour, the reveal sound, the
// atlas each asks for, and an atlas answering after its icon is gone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "meta/shop/PotionAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "screens/map/chests/OpenChestIconPrefab.h"
#include "support/EngineFixture.h"
#include "support/RecordingRewardAtlases.h"

namespace {

using Corvane::GUI::Panels::OpenChestIconPrefab;
using Corvane::Minerals::MineralType;
using Corvane::Units::Items::ItemRarity;
using Platform::Color;
using Platform::GameObject;

class ChestIconFrameTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        colours = std::make_shared<Corvane::Configuration::MiscColorsConfigurationAsset>();
        // The entries all differ, so a frame coloured from the wrong key fails its check.
        colours->MineralColorByMineralType.Add(MineralType::DPS, Color(0.9f, 0.1f, 0.1f, 1));
        // The mineral fragment's row sets no type and expects this colour.
        colours->MineralColorByMineralType.Add(MineralType::Rune, Color(0.2f, 0.2f, 0.9f, 1));
        colours->ItemColorByItemQuality.Add(ItemRarity::Common, Color(0.77f, 0.69f, 0.62f, 1));
        colours->ItemColorByItemQuality.Add(ItemRarity::Epic, Color(0.56f, 0, 0.64f, 1));
        colours->ItemColorByItemQuality.Add(ItemRarity::Legendary, Color(0.88f, 0.45f, 0.01f, 1));
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscColorsConfigurationAsset>(colours);
        // The slot is filled here and not at construction, so that TearDown can empty it at a
        // chosen moment.
        atlasesSlot.emplace(Corvane::Players::IRewardAtlases::Current, &atlases);
        // Names the two properties without giving them a colour; both read back as 0, 0, 0, 0 for
        // as long as nobody writes to the shared material.
        frameMaterial = std::make_shared<Platform::Material>("Frame", std::vector<std::string>{"_RedColor", "_GreenColor"});
    }
    void TearDown() override {
        // Undone in the reverse of SetUp: first the slot that points into this fixture, then the
        // published colours, and the engine last.
        atlasesSlot.reset();
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    GameObject* Frame(const char* name) {
        GameObject* frame = GameObject::Create(name);
        // Assigned as the shared material, so the renderer holds no instance of its own until
        // something asks for one to change.
        frame->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(frameMaterial);
        return frame;
    }
    OpenChestIconPrefab* NewIcon() {
        GameObject* object = GameObject::Create("Icon");
        auto* icon = object->AddComponent<OpenChestIconPrefab>();
        icon->ItemIcon = object->AddComponent<Platform::UI::Sprite>();
        // A marker name: an icon that still shows it has not been given an atlas.
        icon->ItemIcon->AtlasName = "TemplateAtlas";
        icon->MineralFrame = Frame("MineralFrame");
        icon->ItemFrame = Frame("ItemFrame");
        return icon;
    }
    // Reads the renderer's own material, the one a reward colours, and not the shared template.
    static Color Shown(const Platform::ObjectRef<GameObject>& frame, const char* property) {
        return frame->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor(property);
    }

    std::shared_ptr<Corvane::Configuration::MiscColorsConfigurationAsset> colours;
    TestSupport::RecordingRewardAtlases atlases;
    // Declared after the atlases it points to, so it would also be destroyed before them.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*>> atlasesSlot;
    std::shared_ptr<Platform::Material> frameMaterial;
};

TEST_F(ChestIconFrameTest, EachRewardColoursItsFrameAndPlaysItsSound) {
    Corvane::Minerals::MineralAsset epicMineral;
    epicMineral.Type = MineralType::DPS;
    // The rarity is heard and not seen: the frame takes the colour of the mineral's type, while
    // Epic picks the sound "Item2-rareEpic".
    epicMineral.Rarity = ItemRarity::Epic;
    epicMineral.IconSpriteName = "Ruby-Shard";
    Corvane::Minerals::MineralFragmentAsset fragment;
    fragment.IconSpriteName = "Rune-Bit";
    Corvane::Units::Items::EquipmentConfig legendary;
    legendary.Id = 40;
    legendary.Rarity = ItemRarity::Legendary;
    legendary.IconSpriteName = "Helm";
    Corvane::Potions::PotionAsset potion;
    // The reverse of the mineral: Epic colours the frame, but the sound stays
    // "Item1-commonUncommon".
    potion.Rarity = ItemRarity::Epic;
    // The potion's sprite name gets a prefix, so "Heal" is expected as "Transparent_Heal".
    potion.SpriteName = "Heal";
    const struct {
        const char* name;
        // Wraps the call, since each reward kind has its own overload and equipment goes through
        // SetupItem. The lambdas capture the assets above by reference, so those must outlive the
        // loop.
        std::function<void(OpenChestIconPrefab&)> setup;
        bool mineralFrame;
        // The two frames are coloured through different properties: "_GreenColor" on the mineral
        // frame and "_RedColor" on the item frame.
        const char* property;
        Color colour;
        const char* sound;
        const char* sprite;
    } cases[] = {
        {"an epic mineral", [&](OpenChestIconPrefab& i) { i.Setup(&epicMineral); }, true, "_GreenColor",
         Color(0.9f, 0.1f, 0.1f, 1), "Item2-rareEpic", "Ruby-Shard"},
        {"a mineral fragment", [&](OpenChestIconPrefab& i) { i.Setup(&fragment); }, true, "_GreenColor",
         Color(0.2f, 0.2f, 0.9f, 1), "Item1-commonUncommon", "Rune-Bit"},
        {"a legendary item", [&](OpenChestIconPrefab& i) { i.SetupItem(&legendary); }, false, "_RedColor",
         Color(0.88f, 0.45f, 0.01f, 1), "Item3-legendary", "Helm"},
        {"an epic potion", [&](OpenChestIconPrefab& i) { i.Setup(&potion); }, false, "_RedColor", Color(0.56f, 0, 0.64f, 1),
         "Item1-commonUncommon", "Transparent_Heal"},
        {"gold", [](OpenChestIconPrefab& i) { i.Setup(Corvane::Players::CurrencyType::Soft); }, false, "_RedColor",
         Color(0.77f, 0.69f, 0.62f, 1), "Item1-commonUncommon", "GOLD"},
        {"rubies", [](OpenChestIconPrefab& i) { i.Setup(Corvane::Players::CurrencyType::Hard); }, false, "_RedColor",
         Color(0.77f, 0.69f, 0.62f, 1), "Item1-commonUncommon", "RUBY"},
        {"experience", [](OpenChestIconPrefab& i) { i.Setup(Corvane::Players::CurrencyType::Experience); }, false, "_RedColor",
         Color(0.77f, 0.69f, 0.62f, 1), "Item1-commonUncommon", "XP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh icon for each reward, so that no frame state is left over from the one before.
        OpenChestIconPrefab* icon = NewIcon();
        c.setup(*icon);
        const auto& shown = c.mineralFrame ? icon->MineralFrame : icon->ItemFrame;
        const auto& hidden = c.mineralFrame ? icon->ItemFrame : icon->MineralFrame;
        EXPECT_TRUE(shown->ActiveSelf());
        // Checked as well because Frame leaves both frames active, so Setup has to hide the one
        // that does not belong.
        EXPECT_FALSE(hidden->ActiveSelf());
        EXPECT_EQ(Shown(shown, c.property), c.colour);
        EXPECT_EQ(icon->SoundName(), c.sound);
        EXPECT_EQ(icon->ItemIcon->SpriteName, c.sprite);
    }
    // Seven rewards have coloured their frames by now; one write to the shared material would have
    // shown here and on every frame still using it.
    EXPECT_EQ(frameMaterial->GetColor("_RedColor"), Color(0, 0, 0, 0)) << "the template's material keeps its colour";
    EXPECT_EQ(frameMaterial->GetColor("_GreenColor"), Color(0, 0, 0, 0));
}

TEST_F(ChestIconFrameTest, EachRewardAsksForItsAtlasAndKeepsTheTemplatesUntilItComes) {
    Corvane::Minerals::MineralAsset mineral;
    Corvane::Units::Items::EquipmentConfig equipment;
    equipment.Id = 40;
    // These fields choose the equipment's atlas and come back as numbers in the recorded request.
    equipment.Tier = Corvane::Units::Items::EquipmentTier::Three;
    equipment.Type.Class = Corvane::Units::UnitClassNew::Mage;
    equipment.Source = Corvane::Units::Items::EquipmentSource::Campaign;
    equipment.SetIndex = 6;
    Corvane::Units::Items::EquipmentConfig trinket;
    // Only the id is given, and it is enough for the request to be recorded as a trinket's and not
    // as an item's.
    trinket.Id = 100005;
    Corvane::Potions::PotionAsset potion;

    OpenChestIconPrefab* mineralIcon = NewIcon();
    mineralIcon->Setup(&mineral);
    OpenChestIconPrefab* equipmentIcon = NewIcon();
    equipmentIcon->SetupItem(&equipment);
    OpenChestIconPrefab* trinketIcon = NewIcon();
    trinketIcon->SetupItem(&trinket);
    OpenChestIconPrefab* potionIcon = NewIcon();
    potionIcon->Setup(&potion);
    NewIcon()->Setup(Corvane::Players::CurrencyType::Soft);
    const std::string item = "item 4 4 " + std::to_string(static_cast<int>(equipment.Source)) + " 6";
    // Recorded in the order of the Setup calls. In the item's entry the third number is its source
    // and the 6 is its SetIndex.
    EXPECT_EQ(atlases.Asked, (std::vector<std::string>{"mineral", item, "trinket"})) << "potions and currencies ask for none";
    // The request is still waiting, so the icon keeps the atlas it came with.
    EXPECT_EQ(equipmentIcon->ItemIcon->AtlasName, "TemplateAtlas");
    // One answer serves all the waiting requests, so three icons change together.
    atlases.Answer("IconAtlas");
    for (OpenChestIconPrefab* icon : {mineralIcon, equipmentIcon, trinketIcon}) EXPECT_EQ(icon->ItemIcon->AtlasName, "IconAtlas");
    // The potion made no request, so the answer passes it by.
    EXPECT_EQ(potionIcon->ItemIcon->AtlasName, "TemplateAtlas");
}

TEST_F(ChestIconFrameTest, AnAtlasAnsweringAfterItsIconIsGoneIsDropped) {
    Corvane::Minerals::MineralAsset mineral;
    OpenChestIconPrefab* icon = NewIcon();
    icon->Setup(&mineral);
    Platform::Object::Destroy(icon->GetGameObject());
    // The destruction takes effect within this step, so the answer below finds no icon.
    Step(1);
    atlases.Answer("LateAtlas");
    // The late request was taken off the list and not left waiting for an icon that cannot come
    // back.
    EXPECT_TRUE(atlases.Waiting.empty());
}

TEST_F(ChestIconFrameTest, WithoutAColourForTheRarityTheFrameKeepsItsOwn) {
    // Replaces the colours that SetUp published, so there is no table to look in.
    Corvane::Util::Alias::Set<Corvane::Configuration::MiscColorsConfigurationAsset>(nullptr);
    OpenChestIconPrefab* icon = NewIcon();
    icon->Setup(Corvane::Players::CurrencyType::Hard);
    // No instance means that nothing asked for a material to colour, so the frame still draws with
    // the shared one.
    EXPECT_FALSE(icon->ItemFrame->GetComponent<Platform::MeshRenderer>()->HasInstances());
}

}  // namespace

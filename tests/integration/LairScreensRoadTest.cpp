// The lair's boss screens driven end to end over real HTTP against the development server: a boss
// created in an empty slot, selected into the lair, a class-tree skill unlocked and dragged into the
// equip bar, and a rename for rubies; afterwards the server's player and the client's agree.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/registry/ScopedSlot.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/catalogues/RaceCollectionAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "net/records/config/UnitTypeText.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/ClassSkillDraggable.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/LairServer.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "units/skills/BossClass.h"
#include "units/skills/SkillCollectionAsset.h"
#include "support/DevServerSession.h"

namespace {

using namespace Corvane;
using ::Assets::Scripts::Service::PlayerService;
using Platform::UI::TouchDriver;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;
using Units::Items::BossInformation;

// The lair's screens as the game wires them (the real server actions), on the development server.
class LairScreensRoadTest : public LairTests::LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        lairServerSlot.emplace(Lair::ILairServer::Current, &lairServer);

        // The prices and levels the server also charges by: the shipped boss configuration.
        Platform::AssetLoader::ResetContentRoot();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        ASSERT_TRUE(bosses);
        config = bosses.Asset;
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(config);
        auto units = std::make_shared<Configuration::UnitConfigurationAsset>();
        units->MaximumClassSkillSlots = 3;
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units);
        auto races = std::make_shared<Units::RaceCollectionAsset>();
        for (auto race : {Units::UnitRace::Dragon, Units::UnitRace::Skeleton, Units::UnitRace::Squid}) {
            Units::RaceInfos info;
            info.Race = race;
            races->Races.push_back(info);
        }
        Util::Alias::Set<Units::RaceCollectionAsset>(races);
        // The shipped skill catalogue: the mage's tree is the one a player gets.
        auto catalogue = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(catalogue) << catalogue.Error;
        skills = catalogue.Asset;
        Util::Alias::Set<Units::SkillCollectionAsset>(skills);
        const auto* initial = skills->GetInitialSkill(Units::BossClass::Mage);
        ASSERT_NE(initial, nullptr);
        mageInitial = initial;
        for (const auto& s : skills->ActiveSkillInfos) {
            if (s.Class == Units::BossClass::Mage && s.Position == 1) mageSecond = &s;
        }
        for (const auto& s : skills->PassiveSkillInfos) {
            if (s.Class == Units::BossClass::Mage && magePassive == nullptr) magePassive = &s;
        }
        ASSERT_TRUE(mageSecond != nullptr && magePassive != nullptr);
    }
    void TearDown() override {
        lairServerSlot.reset();
        LairFixture::TearDown();
        Lair::LairPlayer::Override = nullptr;
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Util::Alias::Set<Units::RaceCollectionAsset>(nullptr);
        session.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) { return session.RunUntil(done, maxFrames); }
    PlayerPtr Stored(const std::string& device) { return session.LoadPlayer(device); }
    // A new player on the server with `rubies`, loaded into the client as the lair's player.
    void NewPlayer(const std::string& device, int rubies) {
        bool created = false;
        PlayerService::Instance()->Create(device, "Keeper", [&] { created = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return created; }));
        auto record = Stored(device);
        ASSERT_TRUE(record && record->Id);
        EXPECT_EQ(record->ExtraBossSlots, 1) << "a new player has the slot of its first boss";
        record->HardCurrency = rubies;
        // Arranged as the server would have paid it: the purses are not the client's to save.
        ASSERT_EQ(session.server.StorePlayer(*record), 200);
        record = Stored(device);
        loaded = Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
        Lair::LairPlayer::Override = loaded.get();
    }
    // Boss selection: the empty first slot, then Skeleton, then Mage, a name and confirm; `boss` is
    // the boss that then stands in the slot, as the server answered it.
    void CreateSkeletonMage(const std::string& name, std::shared_ptr<BossInformation>& boss) {
        auto& p = *loaded;
        auto* creation = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
        selection = Platform::GameObject::Create("Selection")->AddComponent<Lair::CharacterSelectionPanel>();
        auto* races = Platform::GameObject::Create("Races")->AddComponent<Lair::RaceSelectionPanel>();
        auto* names = Platform::GameObject::Create("Names")->AddComponent<Lair::CharacterSelectionNameInputPanel>();
        auto* classes = Platform::GameObject::Create("Classes")->AddComponent<Lair::ClassSelectionPanel>();
        classes->NamePanel = names;
        Step();
        selection->StartOpeningPanel();
        Step();
        ASSERT_FALSE(p.Bosses.empty()) << "the list is padded to the unlocked slots";
        selection->SelectBoss(0, false);
        selection->SelectButton();
        Step();
        EXPECT_EQ(creation->SelectedSlot, 0);
        races->SelectBoss(1, false);
        races->SelectButton();
        EXPECT_EQ(creation->SelectedRace, Units::UnitRace::Skeleton);
        classes->SelectThirdClass();
        names->OnChange(name);
        names->Confirm();
        ASSERT_TRUE(RunUntil([&] { return p.Bosses[0] != nullptr && p.Bosses[0]->Id != 0; }));
        boss = p.Bosses[0];
        EXPECT_EQ(boss->Name, name);
        EXPECT_EQ(boss->UnitType.Race, Units::UnitRace::Skeleton);
        EXPECT_EQ(boss->UnitType.Class, Units::UnitClassNew::Mage);
        EXPECT_EQ(boss->UnitType.Spec, Units::UnitSpec::Spec2);
    }
    static Platform::GameObject* Touchable(const std::string& name) {
        auto* go = Platform::GameObject::Create(name);
        go->AddComponent<Platform::UI::TouchArea>();
        return go;
    }

    TestSupport::DevServerSession session;
    Lair::LairServer lairServer;
    std::optional<Corvane::Util::ScopedSlot<Lair::ILairServer*>> lairServerSlot;
    std::unique_ptr<Players::Player> loaded;
    Lair::CharacterSelectionPanel* selection = nullptr;
    const Units::ActiveSkillInfo* mageInitial = nullptr;
    const Units::ActiveSkillInfo* mageSecond = nullptr;
    const Units::PassiveSkillInfo* magePassive = nullptr;
};

TEST_F(LairScreensRoadTest, ABossIsCreatedSelectedSkilledAndRenamedAndTheServerAgrees) {
    const std::string device = "lair-screens-device";
    NewPlayer(device, 120);
    ASSERT_NE(loaded, nullptr);
    auto& p = *loaded;

    std::shared_ptr<BossInformation> boss;
    CreateSkeletonMage("Gorath", boss);
    ASSERT_NE(boss, nullptr);
    {
        auto record = Stored(device);
        ASSERT_TRUE(record && record->Bosses && record->Bosses->size() == 1u);
        const auto type = POCO::UnitTypeText::Parse((*record->Bosses)[0]->UnitType);
        EXPECT_EQ(type.Race, POCO::UnitRace::Skeleton);
        EXPECT_EQ(type.Class, POCO::UnitClassNew::Mage);
        EXPECT_EQ(type.Spec, POCO::UnitSpec::Spec2) << "the server keeps the skeleton mage of the second specialisation";
    }

    // Select opens the lair: its top bar shows the boss's name and level.
    selection->SelectBoss(0, false);
    selection->SelectButton();
    Step();
    EXPECT_EQ(p.CurrentBoss(), boss.get());
    auto* bar = Platform::GameObject::Create("TopBar")->AddComponent<Lair::InformationBarHandler>();
    Step();
    EXPECT_EQ(bar->BossNameText, "Gorath");
    EXPECT_EQ(bar->LevelText, "GenericLvl1");

    // The class tree: unlock the second active skill, then drag it onto the first equip slot.
    auto* tree = Platform::GameObject::Create("Skills")->AddComponent<Lair::ClassSkillsPanel>();
    // The initial skill and the passive make the first row; the second row opens, as the shipped tree's
    // does, once two points are used: the initial skill's and the passive's, learnt first.
    tree->Build({{0, 0, {}, 0}, {magePassive->Position, 0, {}, 0}, {1, 1, {}, 0}}, {{0, 2, 0, false}, {1, 3, 0, false}});
    const int second = mageSecond->Id;
    auto* icon = Touchable("SkillIcon" + std::to_string(second));
    icon->AddComponent<Lair::ClassSkillDraggable>()->SkillId = second;
    Platform::GameObject* slots[3];
    for (int i = 0; i < 3; ++i) {
        slots[i] = Touchable("SkillSlot" + std::to_string(i));
        slots[i]->AddComponent<Lair::ClassSkillSlot>()->SlotIndex = i;
    }
    Step();
    tree->SelectSkill(magePassive->Id);
    tree->UnlockSkill();
    ASSERT_TRUE(RunUntil([&] { return boss->UnlockedPassiveSkills.size() == 1u && !tree->RequestInFlight(); }));
    TouchDriver::Tap(icon);
    ASSERT_EQ(tree->SelectedNode(), 2);
    EXPECT_EQ(tree->Button.Key, "BossSkillsMenuUnlockButton");
    tree->UnlockSkill();
    tree->UnlockSkill();
    ASSERT_TRUE(RunUntil([&] { return boss->UnlockedActiveSkills.size() == 2u; }));
    Step(5);
    EXPECT_EQ(boss->UnlockedActiveSkills.size(), 2u) << "one unlock for two presses";
    ASSERT_EQ(tree->SlotSprite(1), mageSecond->SpriteName) << "the unlocked skill fills the first empty slot";
    TouchDriver::Drag(icon, slots[0]);
    Step(30);
    EXPECT_EQ(tree->SlotSprite(0), mageSecond->SpriteName);
    EXPECT_EQ(tree->SlotSprite(1), mageInitial->SpriteName) << "the initial skill changes places with it";
    const std::string bossId = std::to_string(boss->Id);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("SKILL_ID_" + std::to_string(second) + "_BOSS_ID_" + bossId, -1), 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("SKILL_ID_" + std::to_string(mageInitial->Id) + "_BOSS_ID_" + bossId, -1), 1);

    // The rename costs the configuration's price in rubies.
    const int price = config->ChangeBossNamePrice;
    ASSERT_GT(price, 0);
    bar->EditBossName();
    ASSERT_EQ(popups.Top().Kind, "price");
    EXPECT_EQ(popups.Top().Price, price);
    popups.Answer(true);
    ASSERT_EQ(popups.Top().Kind, "input");
    popups.AnswerInput(true, "  Gorathos ");
    ASSERT_TRUE(RunUntil([&] { return boss->Name == "Gorathos"; }));
    EXPECT_EQ(bar->BossNameText, "Gorathos");
    EXPECT_EQ(p.HardCurrency(), 120 - price);

    // The server's player, read back as a new start would: same rubies, name, skills and slots.
    auto record = Stored(device);
    ASSERT_TRUE(record && record->Bosses && record->Bosses->size() == 1u);
    EXPECT_EQ(record->HardCurrency, p.HardCurrency());
    const auto& stored = *(*record->Bosses)[0];
    EXPECT_EQ(stored.Name, std::optional<std::string>("Gorathos"));
    ASSERT_TRUE(stored.UnlockedActiveSkills);
    EXPECT_NE(std::find(stored.UnlockedActiveSkills->begin(), stored.UnlockedActiveSkills->end(), second),
              stored.UnlockedActiveSkills->end());
    auto reloaded = Players::BossModelExtensionMethods::GetBossInformation(*(*record->Bosses)[0], true);
    reloaded->SetEquippedActiveSkills();  // as the player handler orders the bar once a player has loaded
    ASSERT_GE(reloaded->EquippedActiveSkills.size(), 2u);
    ASSERT_NE(reloaded->EquippedActiveSkills[0], nullptr);
    EXPECT_EQ(reloaded->EquippedActiveSkills[0]->Id, second) << "the local slot keys order the equip bar";
}

// A new player starts with the configuration's starting potions; its first boss, made through the
// screens, carries them into levels on the client and on the server, and a new start reads them back
// onto it within the per-level limit.
TEST_F(LairScreensRoadTest, ANewPlayersFirstBossCarriesTheStartingPotions) {
    const std::string device = "lair-potions-device";
    ASSERT_GT(config->InitialPotion, 0);
    ASSERT_GT(config->InitialPotionsQuantity, 0);
    const int carried = std::min(config->InitialPotionsQuantity, config->MaxUsablePotionsPerLevel);
    NewPlayer(device, 0);
    ASSERT_NE(loaded, nullptr);
    {
        auto record = Stored(device);
        ASSERT_TRUE(record && record->Potions && record->Potions->size() == 1u);
        EXPECT_EQ((*record->Potions)[0]->Id, config->InitialPotion);
        EXPECT_EQ((*record->Potions)[0]->Quantity, config->InitialPotionsQuantity);
    }
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*loaded, config->InitialPotion), config->InitialPotionsQuantity);

    std::shared_ptr<BossInformation> boss;
    CreateSkeletonMage("Potionkeeper", boss);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->EquipedPotion.has_value());
    EXPECT_EQ(boss->EquipedPotion->Id, config->InitialPotion);
    EXPECT_EQ(boss->EquipedPotion->Quantity, carried);

    auto record = Stored(device);
    ASSERT_TRUE(record && record->Bosses && record->Bosses->size() == 1u);
    EXPECT_EQ((*record->Bosses)[0]->EquipedPotion, config->InitialPotion) << "the server's boss carries it too";
    const auto reloaded = Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
    ASSERT_EQ(reloaded->Bosses.size(), 1u);
    ASSERT_TRUE(reloaded->Bosses[0]->EquipedPotion.has_value()) << "a new start reads the boss's potion";
    EXPECT_EQ(reloaded->Bosses[0]->EquipedPotion->Id, config->InitialPotion);
    EXPECT_EQ(reloaded->Bosses[0]->EquipedPotion->Quantity, carried);
}

}  // namespace

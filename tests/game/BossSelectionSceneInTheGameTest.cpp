// The boss selection scene as the game ships it: the player's bosses stand as models on their slots,
// an unlocked empty slot stays empty, locked slots show their gates, and the creation screens switch
// the menu cameras and a race's class pedestals.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "items/catalogues/RaceCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "player/helpers/RankedUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "support/ContentBundles.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::Units::Items::CharacterCreationHandler;

class BossSelectionSceneInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void TearDown() override {
        ShippedLairFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
        Corvane::Players::RankedUtil::Release();
        Corvane::Localization::LocalizationUtil::Release();
    }
    // Whether an object named after the asset (or its copy) stands under the object.
    static bool Holds(Platform::Transform& root, const std::string& name) {
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            Platform::Transform* child = root.GetChild(i);
            if (child->GetGameObject()->Name().rfind(name, 0) == 0 || Holds(*child, name)) return true;
        }
        return false;
    }
    std::shared_ptr<Corvane::Players::Player::Boss> MakeBoss(int id, Corvane::Units::UnitRace race, Corvane::Units::UnitClassNew kind) {
        auto made = std::make_shared<Corvane::Players::Player::Boss>();
        made->Id = id;
        made->Name = "Boss" + std::to_string(id);
        made->UnitType.Controller = Corvane::Units::UnitController::Player;
        made->UnitType.Race = race;
        made->UnitType.Class = kind;
        return made;
    }
    // One boss on the first of two unlocked slots, and the races the race screen offers, from the
    // configuration bundles as the start-up caches them.
    void OneBossAndAnEmptySlot() {
        auto& player = *handler->Player;
        player.UnlockedBossSlots = 2;
        player.Bosses = {MakeBoss(3, Corvane::Units::UnitRace::Skeleton, Corvane::Units::UnitClassNew::Archer)};
        player.SetCurrentBoss(player.Bosses[0]);
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        Corvane::Util::Alias::Cache<Corvane::Units::RaceCollectionAsset>();
        ASSERT_NE(Corvane::Util::Alias::Get<Corvane::Units::RaceCollectionAsset>(), nullptr);
    }
    // Builds the shipped scene and steps until every unlocked slot holds its entry.
    CharacterCreationHandler* OpenSelection(std::size_t unlocked) {
        if (!Corvane::Game::GameScenes::Build("characterselection")) return nullptr;
        CharacterCreationHandler* scene = nullptr;
        for (int i = 0; i < 300; ++i) {
            Step();
            scene = CharacterCreationHandler::Instance();
            if (scene != nullptr && scene->BossModelInstances.size() == unlocked) break;
        }
        return scene;
    }
    static bool Active(const Platform::ObjectRef<Platform::GameObject>& object) {
        return object.Get() != nullptr && object.Get()->ActiveSelf();
    }
};

TEST_F(BossSelectionSceneInTheGameTest, TheBossesStandOnTheirSlotsAndTheLockedSlotsShowTheirGates) {
    auto& player = *handler->Player;
    player.UnlockedBossSlots = 3;
    player.Bosses = {MakeBoss(3, Corvane::Units::UnitRace::Dragon, Corvane::Units::UnitClassNew::Warrior), nullptr,
                     MakeBoss(4, Corvane::Units::UnitRace::Squid, Corvane::Units::UnitClassNew::Mage)};
    player.SetCurrentBoss(player.Bosses[0]);
    CharacterCreationHandler* scene = OpenSelection(3);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->SelectionSlotHolders.size(), 6u) << "the shipped scene has six boss slots";
    ASSERT_EQ(scene->SelectionSlotGates.size(), 6u);
    ASSERT_EQ(scene->BossModelInstances.size(), 3u) << "one entry per unlocked slot";

    for (std::size_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(Active(scene->SelectionSlotGates[slot]), slot >= 3) << "the gate of slot " << slot;
    }
    for (std::size_t slot : {0u, 2u}) {
        Platform::GameObject* placeholder = scene->BossModelInstances[slot].Get();
        ASSERT_NE(placeholder, nullptr) << slot;
        EXPECT_TRUE(placeholder->ActiveInHierarchy()) << "the placeholder of slot " << slot << " stands in the scene";
        EXPECT_EQ(placeholder->GetTransform().Parent(), &scene->SelectionSlotHolders[slot].Get()->GetTransform()) << slot;
        EXPECT_NE(placeholder->GetComponentInChildren<Corvane::Units::Items::ModelEquipmentSwitcher>(true), nullptr)
                << "the boss model of slot " << slot << " stands under its placeholder";
    }
    Platform::GameObject* empty = scene->BossModelInstances[1].Get();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Name(), CharacterCreationHandler::EmptySlotName);
    EXPECT_EQ(scene->SelectionSlotHolders[1].Get()->GetComponentInChildren<Corvane::Units::Items::ModelEquipmentSwitcher>(true), nullptr);
    EXPECT_FALSE(scene->BossPrefabFake.Get()->ActiveSelf()) << "the authored placeholder itself stays dormant";
}

TEST_F(BossSelectionSceneInTheGameTest, TheCreationScreensSwitchTheMenuCamerasAndShowTheRacesClasses) {
    ASSERT_NO_FATAL_FAILURE(OneBossAndAnEmptySlot());
    CharacterCreationHandler* scene = OpenSelection(2);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->CameraHolders.size(), 3u);
    ASSERT_EQ(scene->ClassSlotHolders.size(), 3u);
    EXPECT_TRUE(Active(scene->CameraHolders[0]));
    EXPECT_FALSE(Active(scene->CameraHolders[1]));
    EXPECT_FALSE(Active(scene->CameraHolders[2]));

    // The empty slot's select opens race selection, whose camera takes over.
    CVUIState* selection = CVUIState::CurrentState();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->Type, CVUIPanelType::CharSelection);
    auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->SelectBoss(1, false);
    panel->SelectButton();
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::CharCreationRaceSelection);
    EXPECT_EQ(scene->SelectedSlot, 1);
    EXPECT_FALSE(Active(scene->CameraHolders[0]));
    EXPECT_TRUE(Active(scene->CameraHolders[1]));
    EXPECT_FALSE(Active(scene->CameraHolders[2]));

    // The race chosen puts up its own class pedestals alone, under the class screen's camera.
    auto* races = Corvane::Lair::RaceSelectionPanel::Instance();
    ASSERT_NE(races, nullptr);
    races->SelectBoss(2, false);
    Step(5);
    races->SelectButton();
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::CharCreationClassSelection);
    EXPECT_EQ(scene->SelectedRace, Corvane::Units::UnitRace::Squid);
    for (std::size_t group = 0; group < 3; ++group) EXPECT_EQ(Active(scene->ClassSlotHolders[group]), group == 2) << "group " << group;
    EXPECT_FALSE(Active(scene->CameraHolders[0]));
    EXPECT_FALSE(Active(scene->CameraHolders[1]));
    EXPECT_TRUE(Active(scene->CameraHolders[2]));
}

// The shipped information box of the focused slot: a created boss's level, class, name, title and
// select text, its rank badge with the level inside from the first rank; an empty slot's and a
// locked slot's own texts; the box's select button acts as the panel's.
TEST_F(BossSelectionSceneInTheGameTest, TheInformationBoxShowsTheFocusedSlotsBossOrItsEmptyOrLockedTexts) {
    ASSERT_NO_FATAL_FAILURE(OneBossAndAnEmptySlot());
    auto& player = *handler->Player;
    // A title the boss earned with an achievement, in the game's own English texts.
    player.Bosses[0]->Title = "AchGoldTitle1";
    ASSERT_NO_FATAL_FAILURE(LoadTheGamesTexts());
    ASSERT_NE(OpenSelection(2), nullptr);
    auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->BossInfos.Get(), nullptr) << "the shipped panel links its information box";
    const auto text = [](const char* name) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        auto* label = object != nullptr ? object->GetComponent<Platform::UI::Label>() : nullptr;
        return label != nullptr ? label->Text() : std::string("<no label ") + name + ">";
    };
    const auto sprite = [](const char* name) { return Platform::GameObject::Find(name)->GetComponent<Platform::UI::Sprite>(); };
    struct Row {
        int Slot;
        const char* Level;
        const char* Name;
        const char* Title;
        const char* Button;
        const char* Class;
    };
    const std::string level = std::to_string(player.Bosses[0]->ClampedExperienceLevel());
    for (const Row& row : {Row{0, level.c_str(), "Boss3", "Treasure Hunter", "Select", "Class-Archer"},
                           Row{1, "00", "Empty slot", "Create a new boss", "Create boss", "Class-All"},
                           Row{2, "00", "Locked slot", "Buy a new slot", "Buy slot", "Class-All"}}) {
        SCOPED_TRACE(row.Slot);
        panel->SelectBoss(row.Slot, true);
        EXPECT_EQ(text("BossInfosLevel"), row.Level);
        EXPECT_EQ(text("BossInfosName"), row.Name);
        EXPECT_EQ(text("BossInfosTitle"), row.Title);
        EXPECT_EQ(text("SelectButton"), row.Button);
        EXPECT_EQ(sprite("BossInfosClass")->SpriteName, row.Class);
        EXPECT_FLOAT_EQ(sprite("BossInfosRankFrame")->Alpha(), 0.0f) << "no badge below the first rank";
    }
    // A boss of the second rank wears its badge with its level inside; its rank-up pops the badge.
    player.Bosses[0]->Rank = 2;
    panel->SelectBoss(0, true);
    EXPECT_FLOAT_EQ(sprite("BossInfosRankFrame")->Alpha(), 1.0f);
    EXPECT_EQ(sprite("BossInfosRankIcon")->SpriteName, "Prestige-Rank-2");
    EXPECT_EQ(text("BossInfosRankLevel"), level);
    panel->UpdateBossInformations(player.Bosses[0], true);
    Platform::Transform& badge = Platform::GameObject::Find("BossInfosRankFrame")->GetTransform();
    EXPECT_GT(badge.LocalScale().x, 1.0f) << "the badge grows as the boss ranks up";
    Step(10);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1.0f) << "and settles back";

    // The box's select button on the empty slot opens the race screen, as the panel's does.
    panel->SelectBoss(1, true);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SelectButton")).Reached);
    Step(40);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::CharCreationRaceSelection);
}

// Holding a class pedestal of the shipped class screen shows that class's tooltip with its title and
// description; it fades away when
// the finger slides onto another pedestal (whose own tooltip opens) and when the finger lifts.
TEST_F(BossSelectionSceneInTheGameTest, HoldingAClassPedestalShowsItsTooltipUntilTheFingerSlidesOffOrLifts) {
    using Platform::UI::TouchDriver;
    ASSERT_NO_FATAL_FAILURE(OneBossAndAnEmptySlot());
    // The game's own texts, whose Naga class texts the tooltips read once the Naga is chosen.
    ASSERT_NO_FATAL_FAILURE(LoadTheGamesTexts());
    ASSERT_NE(OpenSelection(2), nullptr);
    auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->SelectBoss(1, false);
    panel->SelectButton();
    Step(40);
    auto* races = Corvane::Lair::RaceSelectionPanel::Instance();
    ASSERT_NE(races, nullptr);
    races->SelectBoss(2, false);
    Step(5);
    races->SelectButton();
    Step(40);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::CharCreationClassSelection);
    auto* classes = Corvane::Lair::ClassSelectionPanel::Instance();
    ASSERT_NE(classes, nullptr);
    ASSERT_EQ(classes->ClassPopups.size(), 3u) << "one tooltip per pedestal: Warrior, Archer, Mage";
    auto shown = [&](std::size_t index) {
        auto* tooltip = classes->ClassPopups[index].Get();
        return tooltip != nullptr && tooltip->GetGameObject()->ActiveInHierarchy() && tooltip->Alpha() > 0.99f;
    };
    auto hidden = [&](std::size_t index) {
        auto* tooltip = classes->ClassPopups[index].Get();
        return tooltip != nullptr && !tooltip->GetGameObject()->ActiveSelf();
    };
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(hidden(i)) << "tooltip " << i << " before any hold";

    ASSERT_TRUE(TouchDriver::Press(Platform::GameObject::Find("ClassArcherButton")).Reached);
    Step(20);  // past the fade-in
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(hidden(0));
    EXPECT_TRUE(hidden(2));
    // The tooltip carries its class's title and description for the chosen race.
    const auto text = [](const char* name) { return Platform::GameObject::Find(name)->GetComponent<Platform::UI::Label>()->Text(); };
    EXPECT_EQ(text("ClassArcherTooltipTitle"), "Naga Archer");
    EXPECT_EQ(text("ClassArcherTooltipDescription"), "Strikes swiftly with venom-tipped bolts.");

    ASSERT_TRUE(TouchDriver::MoveTo(Platform::GameObject::Find("ClassMageButton")).Reached);
    Step(20);  // past the fade-out
    EXPECT_TRUE(hidden(1)) << "slid off";
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(text("ClassMageTooltipTitle"), "Naga Mage");

    TouchDriver::Release();
    Step(20);
    EXPECT_TRUE(hidden(2)) << "lifted";
}

// A boss among the ranked level's first five stands in boss selection with its place's flag and aura,
// from the shipped ranked rewards' bundle; a boss ranked elsewhere wears neither.
TEST_F(BossSelectionSceneInTheGameTest, ARankedBossStandsWithItsPlacesFlagAndAura) {
    ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());
    Corvane::Util::Alias::Cache<Corvane::Configuration::RankedConfigurationAsset>();
    const int ranked = Corvane::Players::RankedUtil::RankedLevelId;
    ASSERT_NE(ranked, 0) << "the ranked level of the shipped configuration";
    auto& player = *handler->Player;
    player.UnlockedBossSlots = 2;
    player.Bosses = {MakeBoss(3, Corvane::Units::UnitRace::Dragon, Corvane::Units::UnitClassNew::Warrior),
                     MakeBoss(4, Corvane::Units::UnitRace::Skeleton, Corvane::Units::UnitClassNew::Mage)};
    player.Bosses[0]->LastRanking = {{ranked, 2}};
    player.Bosses[1]->LastRanking = {{ranked + 1, 1}};
    player.SetCurrentBoss(player.Bosses[0]);
    CharacterCreationHandler* scene = OpenSelection(2);
    ASSERT_NE(scene, nullptr);
    Step(10);
    Platform::GameObject* first = scene->BossModelInstances[0].Get();
    Platform::GameObject* second = scene->BossModelInstances[1].Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Holds(first->GetTransform(), "flag_reward_2")) << "the second place's flag";
    EXPECT_TRUE(Holds(first->GetTransform(), "aura_reward_2")) << "the second place's aura";
    EXPECT_FALSE(Holds(second->GetTransform(), "flag_reward_")) << "ranked on another level";
    EXPECT_FALSE(Holds(second->GetTransform(), "aura_reward_"));
}

// The shipped rank-up button: for a boss at its rank's cap its header, value and frame grow to full
// size, its icon shows the next rank's badge and it takes presses; a tap opens the rank-up popup; on
// the empty slot it stops taking presses and its parts shrink away.
TEST_F(BossSelectionSceneInTheGameTest, TheRankUpButtonOfABossAtItsCapGrowsInWithTheNextRanksBadgeAndOpensTheRankUp) {
    ASSERT_NO_FATAL_FAILURE(OneBossAndAnEmptySlot());
    // The popups' bundles, as the boot sets them up.
    ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());
    // As the boot caches it: the caps of the ranks.
    Corvane::Util::Alias::Cache<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    auto& atCap = *handler->Player->Bosses[0];
    const int cap = atCap.LevelCapOfRank();
    ASSERT_GT(cap, 0) << "the shipped configuration caps rank 0";
    atCap.InitializeExperiences(cap);
    ASSERT_NE(OpenSelection(2), nullptr);
    auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ButtonRankUp.Get(), nullptr) << "the shipped panel links each part of its rank-up button";
    ASSERT_NE(panel->LabelHeaderRankUp.Get(), nullptr);
    ASSERT_NE(panel->LabelValueRankUp.Get(), nullptr);
    ASSERT_NE(panel->ButtonFrame.Get(), nullptr);
    ASSERT_NE(panel->IconRankUp.Get(), nullptr);
    ASSERT_NE(panel->ButtonGFX.Get(), nullptr);
    const auto scaled = [](const Platform::Component* part) { return part->GetGameObject()->GetTransform().LocalScale().x; };

    panel->SelectBoss(0, true);
    Step(30);
    EXPECT_FALSE(panel->RankUpButtonHide);
    EXPECT_EQ(panel->IconRankUp->SpriteName, "Prestige-Rank-1");
    for (const Platform::Component* part : {static_cast<const Platform::Component*>(panel->LabelHeaderRankUp.Get()),
                                            static_cast<const Platform::Component*>(panel->LabelValueRankUp.Get()),
                                            static_cast<const Platform::Component*>(panel->ButtonFrame.Get())}) {
        EXPECT_FLOAT_EQ(scaled(part), 1.0f) << part->GetGameObject()->Name();
    }
    EXPECT_TRUE(panel->ButtonRankUp->IsActive());
    EXPECT_TRUE(panel->ButtonGFX->ActiveSelf());
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->ButtonRankUp->GetGameObject()).Reached);
    Corvane::Lair::DedidezuvuzPopup* popup = nullptr;
    for (int i = 0; i < 120 && popup == nullptr; ++i) {
        Step();
        popup = dynamic_cast<Corvane::Lair::DedidezuvuzPopup*>(Corvane::UI::PopupHandler::Instance()->CurrentPopup());
    }
    ASSERT_NE(popup, nullptr) << "the rank-up popup opened from its bundle";
    Corvane::UI::PopupHandler::Instance()->ClosePopup();
    Step(30);

    panel->SelectBoss(1, true);
    EXPECT_TRUE(panel->RankUpButtonHide);
    EXPECT_FALSE(panel->ButtonRankUp->IsActive());
    EXPECT_FALSE(panel->ButtonGFX->ActiveSelf());
    Step(30);
    EXPECT_FLOAT_EQ(scaled(panel->ButtonFrame.Get()), 0.0f);
    EXPECT_FLOAT_EQ(scaled(panel->LabelHeaderRankUp.Get()), 0.0f);
}

}  // namespace

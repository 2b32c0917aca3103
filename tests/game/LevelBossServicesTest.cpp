#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/assets/CVAssetManager.h"
#include "app/assets/HealthBarTemplates.h"
#include "core/registry/Alias.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "support/ContentBundles.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/npc/encounters/IEncounterPresentation.h"
#include "units/npc/encounters/evilboss/AuthoredEvilBossUnit.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;
using Gameplay::Unit::Controllers::BossController;

// The swamp's content level played in the game's level scene on what the composition root installs:
// the player's boss under the boss controller with the game's boss controller services, the evil
// boss's presentation the game's.
class LevelBossServicesTest : public TestSupport::GameFixture {
protected:
    // The shipped skull charm (an item of the catalogue's trinket set) and the skill it carries.
    static constexpr int SkullCharmItemId = 100001;
    static constexpr int TrinketSkillId = 900;
    static constexpr float Dt = 1.0f / 30.0f;

    void SetUp() override {
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        auto items = essential->LoadAsset<Units::Items::ItemCollectionAsset>("ItemCollection");
        ASSERT_TRUE(units && bosses && skills && items);
        itemCatalogue = items.Asset;
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(bosses.Asset);
        catalogue = std::make_shared<Units::SkillCollectionAsset>(*skills.Asset);
        Util::Alias::Set<Units::SkillCollectionAsset>(catalogue);
        auto location = Platform::AssetLoader::Load<Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        swamp = *location.Asset;

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* managerObject = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(managerObject);
        manager = managerObject->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Archer,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        handler->Player->Bosses.push_back(boss);
        Game::LevelScene::Register();
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    }
    void TearDown() override {
        Gameplay::Unit::Encounters::EvilBossController::Release();
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        for (const char* group : {"Evilboss-Speak", "Evilboss-Laugh"}) Platform::Audio::AudioManager::DeleteSoundGroup(group);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Corvane::Assets::HealthBarTemplates::Release();
        Corvane::Assets::CVAssetManager::HealthBarsBundle.reset();
        Corvane::Assets::AssetBundleUtil::Release();
        GameFixture::TearDown();
    }

    // Enters the first swamp level and plays until its first hero is in, with the player's boss built.
    Gameplay::Unit::Bosses::Boss* EnterTheLevel() {
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = &swamp.Levels[0];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
        return BossController::PlayerControlledBoss();
    }
    // The shipped catalogue's skull trinket at that chance (the catalogue is the test's copy).
    void CatalogueTrinketChance(float chance) {
        for (auto& trinket : catalogue->TrinketSkillInfos) {
            if (trinket.Id == TrinketSkillId) trinket.ChanceToCast = chance;
        }
    }
    // The player's boss wears the shipped skull charm on its first finger, as an equipped piece of
    // the server's record comes in.
    void WearTheSkullCharm() {
        const Units::Items::EquipmentConfig* charm = itemCatalogue->EquipmentById(SkullCharmItemId);
        ASSERT_NE(charm, nullptr) << "the item catalogue ships the skull charm";
        Units::Items::InventoryItem worn;
        worn.Equipment = charm;
        worn.InstanceId = 1;
        handler->Player->Bosses.front()->EquipStoredItem(worn, 1, false);
    }
    // The trinket skill the level gave the boss for what it wears.
    static Gameplay::Unit::Skills::IBossSkillComponent* WornTrinket(Gameplay::Unit::Bosses::Boss& boss, int trinketSkillId) {
        for (auto* trinket : boss.SkillCasterComponent.TrinketSkills) {
            if (trinket->GetDefinition() != nullptr && trinket->GetDefinition()->ActiveSkillId == trinketSkillId) return trinket;
        }
        return nullptr;
    }
    static Gameplay::Unit::Skills::IBossSkillComponent* SkillOf(Gameplay::Unit::Bosses::Boss& boss, int activeSkillId) {
        for (auto& skill : boss.OwnedSkills) {
            if (skill->GetDefinition()->ActiveSkillId == activeSkillId) return skill.get();
        }
        return nullptr;
    }

    std::shared_ptr<Units::SkillCollectionAsset> catalogue;
    std::shared_ptr<Units::Items::ItemCollectionAsset> itemCatalogue;
    Level::LocationAsset swamp;
    App::GameManager* manager = nullptr;
    Players::PlayerHandler* handler = nullptr;
};

// The boss wears the shipped skull charm; the level gives it the charm's trinket skill from the
// catalogue, which fires at the first decision slot at a chance of 100 and never at 0.
TEST_F(LevelBossServicesTest, ATrinketOfTheCataloguesChanceHundredFiresAtTheFirstSlotAndOfChanceZeroNever) {
    WearTheSkullCharm();
    if (HasFatalFailure()) return;
    struct Case {
        float Chance;
        bool Fires;
    };
    for (const Case c : {Case{100.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.Chance);
        CatalogueTrinketChance(c.Chance);
        Gameplay::Unit::Bosses::Boss* boss = EnterTheLevel();
        ASSERT_NE(boss, nullptr);
        auto* trinket = WornTrinket(*boss, TrinketSkillId);
        ASSERT_NE(trinket, nullptr) << "the level builds the boss the skull's trinket skill from the shipped catalogue";
        ASSERT_TRUE(trinket->IsAvailable());
        // A decision slot comes every 20 frames; three seconds hold several.
        bool fired = false;
        for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / Dt) && !fired; ++i) {
            Step(1, Dt);
            fired = trinket->CurrentCooldown() > 0.0f;
        }
        EXPECT_EQ(fired, c.Fires);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The skull's shield as the shipped skill names its looks: the glow shows on the boss while the
// shield lasts, and the blast plays at the boss the frame the shield ends.
TEST_F(LevelBossServicesTest, TheSkullsShieldGlowsOnTheBossWhileItLastsAndBurstsAsItEnds) {
    static constexpr int GlowId = 7407;
    static constexpr int BlastId = 7408;
    const auto playing = [](int id) {
        int count = 0;
        for (auto* gfx : Platform::Object::FindObjectsOfType<Gameplay::Gfx::PoolableGFXHandler>()) {
            if (gfx->UniqueId() == id && gfx->GetGameObject()->ActiveInHierarchy()) ++count;
        }
        return count;
    };
    WearTheSkullCharm();
    if (HasFatalFailure()) return;
    CatalogueTrinketChance(100.0f);
    Gameplay::Unit::Bosses::Boss* boss = EnterTheLevel();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(WornTrinket(*boss, TrinketSkillId), nullptr);
    EXPECT_EQ(playing(GlowId), 0);
    auto& effects = boss->ApplicableEffectComponent;
    int shieldedAt = -1;
    int endedAt = -1;
    int blastsAtTheEnd = 0;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(10.0f / Dt) && endedAt < 0; ++frame) {
        Step(1, Dt);
        if (shieldedAt < 0 && effects.CurrentShield != nullptr) {
            shieldedAt = frame;
            EXPECT_EQ(playing(GlowId), 1) << "the glow shows as the shield comes";
            EXPECT_EQ(playing(BlastId), 0);
        }
        if (shieldedAt >= 0 && effects.CurrentShield == nullptr) {
            endedAt = frame;
            blastsAtTheEnd = playing(BlastId);
        }
    }
    ASSERT_GE(shieldedAt, 0) << "the skull fired its shield";
    ASSERT_GE(endedAt, 0) << "the shield ended within its five seconds";
    EXPECT_EQ(blastsAtTheEnd, 1) << "the blast plays as the shield ends";
    // A stopped loop lets its last glow (1 s) fade before the copy goes back to its pool.
    Step(Platform::Mathf::FloatToInt(2.0f / Dt), Dt);
    EXPECT_EQ(playing(GlowId), 0) << "the glow went with the shield";
}

// A finger on the level's skill bar: the button of the Archer's standing volley casts nothing while
// the game manager says the game is in a menu, reviving or holding the units, and casts once it plays.
TEST_F(LevelBossServicesTest, TheSkillBarCastsOnlyWhileTheGameManagerSaysPlaying) {
    Gameplay::Unit::Bosses::Boss* boss = EnterTheLevel();
    ASSERT_NE(boss, nullptr);
    auto* volley = SkillOf(*boss, 301);
    ASSERT_NE(volley, nullptr) << "the Archer's standing volley";
    Platform::GameObject* button = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && button == nullptr; ++i) {
        Step(1, Dt);
        const auto* skills = Gameplay::UI::Ingame::BossSkillBarHandler::Skills();
        for (int k = 0; skills != nullptr && k < skills->Count; ++k) {
            auto* item = (*skills)[k].UI.Get();
            if ((*skills)[k].Component == volley && item != nullptr) button = item->GetGameObject();
        }
    }
    ASSERT_NE(button, nullptr) << "the level's bar has the volley's button";
    ASSERT_EQ(manager->State, App::GameState::Playing) << "the level's start set it";
    for (App::GameState paused : {App::GameState::InMenu, App::GameState::Reviving, App::GameState::PausedAI}) {
        SCOPED_TRACE(static_cast<int>(paused));
        manager->State = paused;
        EXPECT_TRUE(Platform::UI::TouchDriver::Tap(button).Reached);
        EXPECT_NE(boss->SkillCasterComponent.CurrentSkill, volley) << "nothing was cast";
        EXPECT_LE(volley->CurrentCooldown(), 0.0f) << "its cooldown has not begun";
        // Half a second between taps, as a finger goes.
        Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    }
    manager->State = App::GameState::Playing;
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(button).Reached);
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, volley);
}

// The shipped throne played in the game's level scene: its evil boss made by the level from its unit
// template (its model and its dialogue point), seen by the level's camera, wearing the level's health
// bar, with the level's own camera effects and speech bubbles.
class EvilBossLevelServicesTest : public LevelBossServicesTest {
protected:
    static constexpr int ThroneLevel = 1105;

    void SetUp() override {
        LevelBossServicesTest::SetUp();
        Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
        ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
        Platform::Audio::AudioManager::ClearJournal();
        // The encounter's sound groups, as the boss's content brings them.
        for (const char* group : {"Evilboss-Speak", "Evilboss-Laugh"}) {
            Platform::Audio::AudioManager::CreateSoundGroup({group, {{group, 0.3f, 1.0f}}, false, "SFX"});
        }
        Level::Level* throne = nullptr;
        for (Level::Level& level : swamp.Levels) {
            if (level.Id == ThroneLevel) throne = &level;
        }
        ASSERT_NE(throne, nullptr) << "the swamp ships its throne";
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = throne;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && Gameplay::Unit::Encounters::EvilBossController::Boss() == nullptr; ++i) Step(1, Dt);
        player = BossController::PlayerControlledBoss();
        ASSERT_NE(player, nullptr);
        evil = dynamic_cast<Gameplay::Unit::Encounters::AuthoredEvilBossUnit*>(Gameplay::Unit::Encounters::EvilBossController::Boss());
        ASSERT_NE(evil, nullptr) << "the throne's spawn point brings the evil boss in";
        effects = Platform::Object::FindObjectOfType<Gameplay::Cameras::CameraEffectsHandler>();
        ASSERT_NE(effects, nullptr) << "the level scene's camera rig carries its effects";
        dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance();
        ASSERT_NE(dialogues, nullptr) << "the level scene's interface carries its speech bubbles";
        Step(1, Dt);
    }
    Platform::UI::Widget* BarContainer() const {
        auto* record = Gameplay::UI::InGame::HealthBar::HealthBarController::EntityBarOf(&evil->BasicComponents.Alive);
        auto* bar = record != nullptr ? record->HealthBar.Get() : nullptr;
        return bar != nullptr ? bar->Container.Get() : nullptr;
    }
    static int Plays2D(const char* group) {
        int n = 0;
        for (const auto& call : Platform::Audio::AudioManager::JournalOf(Platform::Audio::AudioCall::Kind::Play2D)) n += call.Name == group ? 1 : 0;
        return n;
    }
    // The third bar breaks: the last floor is 1, and the boss is held there.
    void BreakTheThirdBar() {
        auto& controller = *Gameplay::Unit::Encounters::EvilBossController::Instance();
        controller.BrokenBarsCount = 2;
        Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(evil->BasicComponents.Attributes, Gameplay::Unit::AttributeType::Health, 1.0f);
        Step(1, Dt);
    }

    Gameplay::Unit::Bosses::Boss* player = nullptr;
    Gameplay::Cameras::CameraEffectsHandler* effects = nullptr;
    Followers::Dialogue::DialogueFollowerHandler* dialogues = nullptr;
    Gameplay::Unit::Encounters::AuthoredEvilBossUnit* evil = nullptr;
};

TEST_F(EvilBossLevelServicesTest, TheFinalFormSpeaksOverTheBossWithItsSoundAndShakesTheLevelsCamera) {
    ASSERT_NE(Gameplay::Unit::Encounters::IEncounterPresentation::Current, nullptr) << "the game installs the encounters' presentation";
    BreakTheThirdBar();
    ASSERT_TRUE(Gameplay::Unit::Encounters::EvilBossController::Instance()->IsInFinalForm);
    EXPECT_EQ(dialogues->DialoguesOpen(), 1) << "the first line's bubble over the boss";
    EXPECT_EQ(Plays2D("Evilboss-Speak"), 1);
    // The boss's heavy steps shake the level's camera lightly all along; the growth's shake is the
    // first at full intensity.
    EXPECT_LT(effects->multiplier, 1.0f) << "no growth's shake before the six seconds";
    // Six seconds of real time, then the growth's shake.
    Step(Platform::Mathf::FloatToInt(6.5f / Dt), Dt);
    EXPECT_FLOAT_EQ(effects->multiplier, 1.0f) << "the growth shakes the camera at intensity 1";
    // The growth, two seconds, the laugh and its shake, two seconds, the second line.
    Step(Platform::Mathf::FloatToInt(11.0f / Dt), Dt);
    EXPECT_EQ(Plays2D("Evilboss-Laugh"), 1);
    EXPECT_EQ(Plays2D("Evilboss-Speak"), 2);
    EXPECT_TRUE(Gameplay::Unit::Encounters::EvilBossController::Instance()->FinalFormDone);
}

TEST_F(EvilBossLevelServicesTest, TheBossesBarIsHiddenAndShownAgainWhileItStaysRegistered) {
    auto* presentation = Gameplay::Unit::Encounters::IEncounterPresentation::Current.Get();
    ASSERT_NE(presentation, nullptr);
    Platform::UI::Widget* container = BarContainer();
    ASSERT_NE(container, nullptr) << "the boss wears the level's bar";
    EXPECT_FLOAT_EQ(container->Alpha(), 1.0f);
    presentation->SetHealthBarAlpha(*evil, 0.0f);
    EXPECT_FLOAT_EQ(container->Alpha(), 0.0f);
    Step(10, Dt);
    EXPECT_FLOAT_EQ(container->Alpha(), 0.0f) << "the bars' fades leave a hidden bar hidden";
    EXPECT_EQ(BarContainer(), container) << "still registered";
    presentation->SetHealthBarAlpha(*evil, 1.0f);
    EXPECT_FLOAT_EQ(container->Alpha(), 1.0f);
}

// The bars take their fill from the unit configuration the game reads, not a colour of their own:
// the evil boss, an enemy of the player's side, wears the shipped enemy colour (0.85, 0.15, 0.1), its
// trail at 70 %.
TEST_F(EvilBossLevelServicesTest, TheBossesBarWearsTheShippedEnemyColourWithItsTrailAtSeventyPercent) {
    auto* record = Gameplay::UI::InGame::HealthBar::HealthBarController::EntityBarOf(&evil->BasicComponents.Alive);
    auto* bar = record != nullptr ? record->HealthBar.Get() : nullptr;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->HealthBar.Get(), nullptr);
    ASSERT_NE(bar->BackHealthBar.Get(), nullptr);
    const Platform::Color fill = bar->HealthBar->GetColor();
    EXPECT_FLOAT_EQ(fill.r, 0.85f);
    EXPECT_FLOAT_EQ(fill.g, 0.15f);
    EXPECT_FLOAT_EQ(fill.b, 0.1f);
    const Platform::Color trail = bar->BackHealthBar->GetColor();
    EXPECT_FLOAT_EQ(trail.r, 0.85f * 0.7f);
    EXPECT_FLOAT_EQ(trail.g, 0.15f * 0.7f);
    EXPECT_FLOAT_EQ(trail.b, 0.1f * 0.7f);
    EXPECT_FLOAT_EQ(trail.a, 1.0f);
}

// A shake asked for with a delay lands after it; one still waiting when the level goes reaches nothing,
// nor does the bubble still open.
TEST_F(EvilBossLevelServicesTest, ADelayedShakeLandsAfterItsDelayAndNeverAfterTheLevelIsReleased) {
    auto* presentation = Gameplay::Unit::Encounters::IEncounterPresentation::Current.Get();
    ASSERT_NE(presentation, nullptr);
    presentation->ShakeCamera(1.0f, 28, 0.05f, 0.2f);
    Step(3, 0.05f);
    EXPECT_LT(effects->multiplier, 1.0f) << "still waiting (the boss's steps shake the camera lightly meanwhile)";
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(effects->multiplier, 1.0f);

    presentation->ShakeCamera(2.0f, 28, 0.05f, 0.5f);
    presentation->ShowDialog(*evil, "RegularThroneOfDarknessCutscene03", 6.0f, false);
    EXPECT_EQ(dialogues->DialoguesOpen(), 1);
    Gameplay::Unit::Encounters::EvilBossController::Release();
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(1, 0.05f);
    // The next scene's camera effects are not the level's: nothing of it reaches them.
    auto* next = Platform::GameObject::Create("CameraEffects")->AddComponent<Gameplay::Cameras::CameraEffectsHandler>();
    Step(Platform::Mathf::FloatToInt(8.0f / 0.05f), 0.05f);
    EXPECT_FLOAT_EQ(next->multiplier, 0.0f);
    EXPECT_EQ(Followers::Dialogue::DialogueFollowerHandler::Instance(), nullptr);
}

}  // namespace

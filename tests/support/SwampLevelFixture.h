#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/HiredBossInformation.h"
#include "app/localization/LocalizationUtil.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/skills/SkillCollectionAsset.h"
#include "app/GameManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/camera/Camera.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/TouchDriver.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"

namespace TestSupport {

// The whole game with the swamp's content levels to play in its own level scene: the essential
// configuration, a game manager and a player handler kept across loads, and the player's current
// boss, a level 10 Dragon Warrior fighting on its own. The player-and-boss configuration is a copy
// a test may change before it plays.
class SwampLevelFixture : public GameFixture {
protected:
    static constexpr std::uint32_t DrawSeed = 7;
    void SetUp() override {
        using namespace Corvane;
        GameFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        ASSERT_TRUE(StartTheBundleSystemOverContent());
        // The configuration bundles open as the boot leaves them for the run: a level's set-up reads its
        // units' names from the miscellaneous one, whatever a test before this one opened or closed.
        std::string bundlesError;
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&bundlesError)) << bundlesError;
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(units && bosses && skills);
        BossConfig = std::make_shared<Configuration::PlayerAndBossConfigurationAsset>(*bosses.Asset);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(BossConfig);
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        auto location = Platform::AssetLoader::Load<Corvane::Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        Swamp = *location.Asset;
        // The campaign's first level, the stronger second one, the outpost, the ambush, the evil boss's
        // throne, the soccer pitch, the Hammer Time moles, the Explosion Barrels and the Genius rings,
        // then Freedom Bringer's and Gladiator's one level each, then the traps.
        ASSERT_EQ(Swamp.Levels.size(), 12u);

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
        Platform::Object::DontDestroyOnLoad(manager);
        manager->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        Handler = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(Handler);
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        Handler->Player->Bosses.push_back(boss);
        Corvane::Game::LevelScene::Register();
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
        // A level's fights draw from the game's generator and the engine's: each test starts both from
        // the same seed, so that what it plays does not depend on what the tests before it drew.
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
    }
    void TearDown() override {
        using namespace Corvane;
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Corvane::Level::GameplaySceneConfig::Release();
        Corvane::Game::LevelSceneLoader::ReleaseLevelContent();
        Corvane::Game::LevelPlayReport::Reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Corvane::Assets::CVAssetManager::CloseConfigurationBundles();
        Corvane::Assets::AssetBundleUtil::Release();
        GameFixture::TearDown();
    }

    Corvane::Units::Items::BossInformation& CurrentBoss() { return *Handler->Player->Bosses.front(); }
    // The player's language, loaded as the boot loads it (the display says the objectives in it, the
    // tooltips speak it); a test that loads it drops it (`LocalizationUtil::Main.reset()`) as it leaves.
    bool LoadThePlayersLanguage() {
        using namespace Corvane::Localization;
        LocalizationUtil::Setup();
        for (int i = 0; i < 60 && !LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main); ++i) Step(1);
        return LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main);
    }
    // A level 8 Dragon Warrior of another player, as the hire takes it into the level.
    void Hire() {
        using namespace Corvane::Units;
        auto hired = std::make_shared<Items::HiredBossInformation>();
        hired->Id = 4242;
        hired->Name = "Ember";
        hired->UnitType = UnitType{UnitController::Player, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::None, UnitSpecial::None};
        hired->InitializeBoss();
        hired->SetExperienceLevel(8);
        CurrentBoss().HiredBoss = hired;
    }

    // Enters the level (the fixture's own copy may be changed first) and steps until its first hero
    // has come in, within five seconds of game time; the player's boss is then in play.
    Corvane::Gameplay::Unit::Bosses::Boss* EnterUntilTheFirstHero(Corvane::Level::Level& level) {
        using namespace Corvane;
        Corvane::Level::LevelManager::CurrentLevel = &level;
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && Corvane::Game::LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
        return Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    }

    // Steps until the bar is built, within five seconds of game time.
    bool UntilTheBarIsBuilt() {
        using Corvane::Gameplay::UI::Ingame::BossSkillBarHandler;
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && !BossSkillBarHandler::IsBuilt(); ++i) Step(1, Dt);
        return BossSkillBarHandler::IsBuilt();
    }
    // The nearest living enemy of the player's boss, where it stands.
    static bool NearestHero(Platform::Vector3& at) {
        using namespace Corvane::Gameplay::Unit;
        auto* boss = Controllers::BossController::PlayerControlledBoss();
        if (boss == nullptr || boss->GetTransform() == nullptr || !UnitRegister::IsSetup()) return false;
        const Platform::Vector3 from = boss->GetTransform()->Position();
        const auto team = boss->UnitComponent.GetTeam();
        float best = -1.0f;
        UnitRegister::Entities().ExecuteOnAll([&](Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == team || AliveUtil::IsDead(*entity)) return;
            auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
            if (world == nullptr || world->Transform == nullptr) return;
            const float distance = (world->Transform->Position() - from).sqrMagnitude();
            if (best >= 0.0f && distance >= best) return;
            best = distance;
            at = world->Transform->Position();
        });
        return best >= 0.0f;
    }
    // While set, called after every frame the finger steps, its taps' frames included: what a test
    // times frame by frame misses none of them.
    std::function<void()> EveryFrame;
    void StepFrame() {
        Step(1, Dt);
        if (EveryFrame) EveryFrame();
    }
    // A finger on the floor where the level's camera shows the point, lifted there.
    void TapFloor(Platform::Vector3 point) {
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const Platform::Vector3 screen = camera->WorldToScreenPoint(point);
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
        StepFrame();
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
        StepFrame();
        Platform::Touchscreen::Reset();
    }
    // Plays the level to its end: whenever a button shows its skill ready and a hero is in, the finger
    // taps it, and when the skill waits for its aim, taps the floor under the nearest hero. Returns the
    // casts the bar started (a skill whose cooldown began after its tap). `eachFrame`, when given, is
    // called after each frame the finger waits on (not within a tap's two frames).
    int PlayByTheBar(float maxSeconds, const std::function<void()>& eachFrame = {}) {
        using namespace Corvane;
        using Gameplay::UI::Ingame::BossSkillBarHandler;
        using Gameplay::UI::Ingame::BossSkillInstance;
        using Gameplay::Unit::Controllers::BossController;
        using Platform::Vector3;
        int casts = 0;
        const int budget = static_cast<int>(maxSeconds / Dt);
        for (int frame = 0; frame < budget && !Game::LevelPlayReport::Current().Ended; ++frame) {
            StepFrame();
            if (eachFrame) eachFrame();
            const auto* skills = BossSkillBarHandler::Skills();
            Vector3 hero;
            if (skills == nullptr || !NearestHero(hero)) continue;
            // A channel that nothing cancels (the Archer's volley) aims where the finger is: the finger
            // follows the nearest hero while it runs.
            if (auto* boss = BossController::PlayerControlledBoss(); boss != nullptr && frame % 6 == 0) {
                const auto* current = boss->SkillCasterComponent.CurrentSkill;
                if (current != nullptr && boss->SkillCasterComponent.IsCasting() &&
                    current->GetCurrentCancelationType() == Gameplay::Unit::Skills::BossSkillCancelationType::Nothing) {
                    TapFloor(hero);
                    continue;
                }
            }
            for (int i = 0; i < skills->Count; ++i) {
                const BossSkillInstance& skill = (*skills)[i];
                auto* item = skill.UI.Get();
                if (item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
                if (skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
                if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
                StepFrame();
                const bool aimed = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 ||
                                   Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
                if (aimed && NearestHero(hero)) TapFloor(hero);
                // A channelled skill starts its cooldown when its channel ends; it is cast once it runs.
                const auto started = [&skill] {
                    auto* boss = BossController::PlayerControlledBoss();
                    return skill.Component->CurrentCooldown() > 0.0f || (boss != nullptr && boss->SkillCasterComponent.CurrentSkill == skill.Component);
                };
                for (int wait = 0; wait < Platform::Mathf::FloatToInt(2.0f / Dt) && !started(); ++wait) {
                    StepFrame();
                    if (eachFrame) eachFrame();
                }
                if (started()) ++casts;
                break;
            }
        }
        Step(Platform::Mathf::FloatToInt(2.0f / Dt), Dt);
        return casts;
    }

    static constexpr float Dt = 1.0f / 30.0f;
    Corvane::Level::LocationAsset Swamp;
    Corvane::Players::PlayerHandler* Handler = nullptr;
    std::shared_ptr<Corvane::Configuration::PlayerAndBossConfigurationAsset> BossConfig;
};

}  // namespace TestSupport

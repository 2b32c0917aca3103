#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "game/HeadlessBossModels.h"
#include "items/ItemCollectionAsset.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/EquipmentGFXReferences.h"
#include "items/equipment/InventoryItem.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/helpers/BossUtil.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/CarrierComponent.h"
#include "units/core/movement/RootMotionTransferer.h"

// Inside the game's namespace rather than a using-directive, which would leak into the test files
// it is compiled with.
namespace Corvane {
namespace {

using Platform::LogSink;
using Units::Items::BossDummyType;
using Units::Items::ModelEquipmentSwitcher;
using Units::UnitClassNew;
using Units::UnitRace;

// The player's boss in the game's own level scene on the shipped content: its model comes from the
// content's boss models through the game's model source and is dressed by its equipment switcher.
class BossDressingInTheGameTest : public ::TestSupport::SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto items = essential->LoadAsset<Units::Items::ItemCollectionAsset>("ItemCollection");
        ASSERT_TRUE(items) << items.Error;
        Items = items.Asset;
    }

    // The boss wears the catalogue's ember helm (1000, for any race and class).
    void WearTheEmberHelm() {
        const auto* helm = Items->EquipmentById(1000);
        ASSERT_NE(helm, nullptr);
        Units::Items::InventoryItem worn;
        worn.InstanceId = 31;
        worn.Equipment = helm;
        CurrentBoss().Equipments.Equips = {worn};
    }

    // Enters the first level and steps until the boss is in play and its model dressed.
    ModelEquipmentSwitcher* EnterDressed() {
        Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
        if (boss == nullptr) return nullptr;
        auto* switcher = boss->GetGameObject()->GetComponentInChildren<ModelEquipmentSwitcher>(true);
        for (int i = 0; i < 60 && switcher != nullptr && switcher->OutstandingArrivals() > 0; ++i) Step(1, Dt);
        return switcher;
    }

    void Leave() {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        Game::LevelPlayReport::Reset();
    }

    // The piece hung on a point: its child that is drawn (a point may also hold other points).
    static Platform::GameObject* PieceOn(const ModelEquipmentSwitcher& switcher, BossDummyType dummy) {
        Platform::Transform* point = switcher.GetDummyReferenceByType(dummy);
        for (std::size_t i = 0; point != nullptr && i < point->ChildCount(); ++i) {
            Platform::GameObject* child = point->GetChild(i)->GetGameObject();
            if (child->GetComponent<Platform::Renderer>() != nullptr) return child;
        }
        return nullptr;
    }

    std::shared_ptr<Units::Items::ItemCollectionAsset> Items;
};

TEST_F(BossDressingInTheGameTest, EveryRaceAndClassComesIntoTheLevelWearingItsHelmOnItsShippedModel) {
    struct Case {
        UnitRace Race;
        UnitClassNew Class;
        // A weapon point of the class's model, and one the class's model does not have.
        BossDummyType OwnWeapon;
        BossDummyType OtherWeapon;
    };
    const std::vector<Case> cases = {
        {UnitRace::Dragon, UnitClassNew::Warrior, BossDummyType::WarriorTwoHandedDummy, BossDummyType::MageStaff},
        {UnitRace::Dragon, UnitClassNew::Archer, BossDummyType::RangerBow, BossDummyType::WarriorTankShieldDummy},
        {UnitRace::Dragon, UnitClassNew::Mage, BossDummyType::MageOrb, BossDummyType::RangerRifle},
        {UnitRace::Skeleton, UnitClassNew::Warrior, BossDummyType::WarriorDualOffDummy, BossDummyType::MageBook},
        {UnitRace::Skeleton, UnitClassNew::Archer, BossDummyType::RangerLeftCrossbow, BossDummyType::WarriorDualMainDummy},
        {UnitRace::Skeleton, UnitClassNew::Mage, BossDummyType::MageWand, BossDummyType::RangerBow},
        {UnitRace::Squid, UnitClassNew::Warrior, BossDummyType::WarriorTankSwordDummy, BossDummyType::MageOrb},
        {UnitRace::Squid, UnitClassNew::Archer, BossDummyType::RangerRightCrossbow, BossDummyType::WarriorTwoHandedDummy},
        {UnitRace::Squid, UnitClassNew::Mage, BossDummyType::MageStaff, BossDummyType::RangerRightCrossbow},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(Utils::EnumCache<UnitRace>::String(c.Race)) + " " + Utils::EnumCache<UnitClassNew>::String(c.Class);
        SCOPED_TRACE(name);
        LogSink::Clear();
        CurrentBoss().UnitType.Race = c.Race;
        CurrentBoss().UnitType.Class = c.Class;
        CurrentBoss().UnitType.Spec = Units::UnitSpec::None;
        ASSERT_NO_FATAL_FAILURE(WearTheEmberHelm());
        ModelEquipmentSwitcher* switcher = EnterDressed();
        ASSERT_NE(switcher, nullptr) << "the boss's model carries its equipment switcher";
        EXPECT_EQ(switcher->OutstandingArrivals(), 0) << "dressed";
        EXPECT_FALSE(LogSink::Contains("shown undressed"));
        EXPECT_FALSE(LogSink::Contains("HeadlessBossModels")) << "every model and piece asked for ships";
        // The helm's two parts hang on the head and the mouth, in place of their placeholders.
        for (BossDummyType point : {BossDummyType::Head, BossDummyType::Mouth}) {
            Platform::GameObject* piece = PieceOn(*switcher, point);
            ASSERT_NE(piece, nullptr) << "a drawn part on point " << static_cast<int>(point);
            EXPECT_FALSE(switcher->PlaceholderShown(point));
        }
        EXPECT_TRUE(switcher->PlaceholderShown(BossDummyType::Chest)) << "no chest piece: its placeholder shows";
        EXPECT_NE(switcher->GetDummyReferenceByType(c.OwnWeapon), nullptr) << "the class's weapon point";
        EXPECT_EQ(switcher->GetDummyReferenceByType(c.OtherWeapon), nullptr) << "another class's weapon point";
        EXPECT_EQ(switcher->GetDummyReferenceByType(BossDummyType::DragonTailPart01) != nullptr, c.Race == UnitRace::Dragon)
            << "tail points on dragons only";
        if (c.Race == UnitRace::Dragon) {
            EXPECT_EQ(PieceOn(*switcher, BossDummyType::Head)->Name(), "dragon_helm_main_2");
            EXPECT_EQ(PieceOn(*switcher, BossDummyType::Mouth)->Name(), "dragon_helm_jaw_2");
            // The helm's shipped effect takes its element's effect colour from the catalogue.
            const auto* references = PieceOn(*switcher, BossDummyType::Head)->GetComponent<Units::Items::EquipmentGFXReferences>();
            ASSERT_NE(references, nullptr);
            ASSERT_EQ(references->ChildParticles.size(), 1u);
            Platform::GameObject* glow = references->ChildParticles[0].Get();
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->GetTransform().Parent(), &PieceOn(*switcher, BossDummyType::Head)->GetTransform()) << "the copy's own effect";
            const auto* colours = Items->EquipmentById(1000)->Colors.GetGFXColors(Units::Items::EquipmentElement::Regular);
            ASSERT_TRUE(colours != nullptr && !colours->Colors.empty());
            EXPECT_EQ(glow->GetComponent<Platform::ParticleSystem>()->StartColor, colours->Colors[0]);
        }
        // The boss speaks from its model's dialogue point, beside its drawn body.
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        Platform::Transform* speech =
            Gameplay::Unit::DummyUtil::GetReference(boss->DummyReferencesComponent, Gameplay::Unit::DummyReferenceType::DummyDialogue);
        ASSERT_NE(speech, nullptr);
        EXPECT_EQ(speech->Parent(), &switcher->GetGameObject()->GetTransform());
        // The model's animator and carry point are its switcher's, and the boss carries at that point.
        EXPECT_EQ(switcher->BossAnimator.Get(), switcher->GetGameObject()->GetComponent<Platform::Animator>());
        EXPECT_NE(switcher->BossAnimator.Get(), nullptr);
        EXPECT_EQ(boss->AnimationComponent.Animator, switcher->BossAnimator.Get()) << "the boss animates through the switcher's animator";
        ASSERT_NE(switcher->CarryDummy.Get(), nullptr);
        EXPECT_EQ(switcher->CarryDummy->GetTransform().Parent(), &switcher->GetGameObject()->GetTransform());
        auto* carrier = boss->GetEntityComponent<Gameplay::Unit::Components::CarrierComponent>(
            Gameplay::Unit::EntityComponentIds::CarrierComponent);
        ASSERT_NE(carrier, nullptr);
        EXPECT_EQ(carrier->CarryPoint.Get(), &switcher->CarryDummy->GetTransform());
        Leave();
    }
}

// The boss helpers' model load on the game's model source and the shipped unit configuration: the
// model the configuration names for a boss type comes from the type's base bundle as the shipped
// model, an instance the caller keeps; a minion boss of the same race and class has a model of its own
// name.
TEST_F(BossDressingInTheGameTest, TheBossModelLoadGivesTheShippedModelTheUnitConfigurationNames) {
    struct Case {
        UnitRace Race;
        UnitClassNew Class;
        Units::UnitSpec Spec;
        Units::UnitSpecial Special;
        const char* Model;
    };
    const std::vector<Case> cases = {
        {UnitRace::Dragon, UnitClassNew::Warrior, Units::UnitSpec::Spec1, Units::UnitSpecial::None, "Dragon-Warrior-Spec1"},
        {UnitRace::Skeleton, UnitClassNew::Mage, Units::UnitSpec::None, Units::UnitSpecial::None, "Skeleton-Mage"},
        {UnitRace::Squid, UnitClassNew::Archer, Units::UnitSpec::Spec3, Units::UnitSpecial::MinionBasic, "Squid-Archer-Spec3-Minion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Model);
        LogSink::Clear();
        Units::UnitType type;
        type.Controller = Units::UnitController::Player;
        type.Race = c.Race;
        type.Class = c.Class;
        type.Spec = c.Spec;
        type.Special = c.Special;
        Platform::ObjectRef<Platform::GameObject> got;
        int answers = 0;
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Players::BossUtil::GetBossModel(type, [&](Platform::GameObject* model) {
                                           ++answers;
                                           got = model;
                                       }));
        for (int i = 0; i < 10 && answers == 0; ++i) Step(1, Dt);
        ASSERT_EQ(answers, 1);
        ASSERT_NE(got.Get(), nullptr);
        EXPECT_EQ(got->Name(), c.Model);
        EXPECT_NE(got->GetComponent<ModelEquipmentSwitcher>(), nullptr) << "the shipped model";
        EXPECT_NE(got->GetTransform().Find("CarryDummy"), nullptr);
        EXPECT_FALSE(LogSink::Contains("names no model"));
        Platform::Object::Destroy(got.Get());
        Step(1, Dt);
    }
}

// Each shipped boss model links its own animator and carry point and carries the root-motion
// transferer that walks its boss, read from the model's template alone (no model source between).
TEST_F(BossDressingInTheGameTest, EachShippedModelLinksItsAnimatorAndCarryPointAndWalksByRootMotion) {
    for (const char* race : {"dragon", "skeleton", "squid"}) {
        for (const char* bossClass : {"warrior", "mage", "archer"}) {
            const std::string bundle = std::string("boss/") + race + bossClass + "/base";
            SCOPED_TRACE(bundle);
            auto loaded = Platform::SceneTemplate::Load(bundle, "Model");
            ASSERT_TRUE(loaded) << loaded.Error;
            // Under a sleeping holder, as a template waits: the transferer wakes only under its boss.
            Platform::GameObject* holder = Platform::GameObject::Create("Holder");
            holder->SetActive(false);
            Platform::GameObject* model = loaded.Asset->Instantiate(&holder->GetTransform());
            ASSERT_NE(model, nullptr);
            auto* switcher = model->GetComponent<ModelEquipmentSwitcher>();
            ASSERT_NE(switcher, nullptr);
            auto* animator = model->GetComponent<Platform::Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(switcher->BossAnimator.Get(), animator);
            EXPECT_EQ(animator->CurrentState(), "Movement") << "it starts in the walk";
            EXPECT_FALSE(animator->RecordJournal);
            for (const char* clip : {"Movement", "Attack", "Skill", "Combo", "Spin", "Charge", "Carrying", "Dash", "SkillLoop"}) {
                EXPECT_NE(animator->FindClip(clip), nullptr) << clip;
            }
            ASSERT_NE(switcher->CarryDummy.Get(), nullptr);
            EXPECT_EQ(switcher->CarryDummy->Name(), "CarryDummy");
            EXPECT_EQ(switcher->CarryDummy->GetTransform().Parent(), &model->GetTransform());
            EXPECT_NE(model->GetComponent<Gameplay::Unit::Movement::RootMotionTransferer>(), nullptr);
            Platform::Object::DestroyImmediate(holder);
        }
    }
}

// A copy of a model (the level copies the loaded template under its boss) dresses its own points:
// a piece never lands on the template's.
TEST_F(BossDressingInTheGameTest, ACopiedModelHangsItsPiecesOnItsOwnPoints) {
    ASSERT_NO_FATAL_FAILURE(WearTheEmberHelm());
    Game::HeadlessBossModels models;
    Platform::GameObject* original = models.MakeShippedModel("boss/dragonwarrior/base", "Player-Dragon-Warrior-Spec3-None");
    ASSERT_NE(original, nullptr);
    Platform::GameObject* copy = Platform::Object::Instantiate(original);
    auto* copied = copy->GetComponent<ModelEquipmentSwitcher>();
    auto* source = original->GetComponent<ModelEquipmentSwitcher>();
    ASSERT_TRUE(copied != nullptr && source != nullptr);
    EXPECT_EQ(copied->GetDummyReferenceByType(BossDummyType::Head)->GetGameObject()->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_NE(copied->GetDummyReferenceByType(BossDummyType::Head), source->GetDummyReferenceByType(BossDummyType::Head));
    Platform::Object::DestroyImmediate(original);
    EXPECT_NE(copied->GetDummyReferenceByType(BossDummyType::Chest), nullptr) << "the copy's points outlive the template";
    Platform::Object::DestroyImmediate(copy);
    models.Uninstall();
}

// A model destroyed while its pieces are on their way from the game's model source: what it waits
// for is withdrawn, no part is made, and nothing reaches the model.
TEST_F(BossDressingInTheGameTest, AModelDestroyedWhileItsPiecesAreOnTheirWayIsNeverReached) {
    ASSERT_NO_FATAL_FAILURE(WearTheEmberHelm());
    Game::HeadlessBossModels models;
    models.Install();
    Platform::GameObject* model = models.MakeShippedModel("boss/skeletonmage/base", "Player-Skeleton-Mage-None-None");
    ASSERT_NE(model, nullptr);
    model->GetTransform().SetParent(nullptr, false);
    auto* switcher = model->GetComponent<ModelEquipmentSwitcher>();
    ASSERT_NE(switcher, nullptr);
    int completions = 0;
    std::function<void(ModelEquipmentSwitcher*)> count = [&completions](ModelEquipmentSwitcher*) { ++completions; };
    Callback<ModelEquipmentSwitcher*>::ActionType onComplete{&count};
    switcher->OnModelComplete.Register(&onComplete);
    Units::Items::BossInformation boss;
    boss.UnitType = Units::UnitType{Units::UnitController::Player, UnitRace::Skeleton, UnitClassNew::Mage, Units::UnitSpec::None,
                                    Units::UnitSpecial::None};
    switcher->ApplyEquipmentVisuals(boss, CurrentBoss().Equipments.Equips, "", std::nullopt, -1);
    Step(1);
    ASSERT_GT(models.PendingCount(), 0u) << "the helm's parts and the controller are on their way";
    Platform::Object::DestroyImmediate(model);
    Step(2);
    EXPECT_EQ(models.PendingCount(), 0u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Platform::GameObject::Find("skeleton_helm_main_2"), nullptr) << "no part made";
    models.Uninstall();
}

// What the game's model source answers: a boss bundle's shipped model with the standard motion, an
// equipment part's model, an unshipped boss model as the standard undressed one, an unshipped part as
// missing.
TEST_F(BossDressingInTheGameTest, TheModelSourceAnswersFromTheShippedModels) {
    Game::HeadlessBossModels models;
    struct Answer {
        std::string Bundle;
        std::string Asset;
        Platform::GameObject* Got = nullptr;
        bool Came = false;
    };
    std::vector<Answer> answers = {{"boss/squidmage/base", "Player-Squid-Mage-Spec1-None"},
                                   {"equipment/dragon/helm2", "dragon_helm_main_2"},
                                   {"equipment/dragon/helm2", "dragon_helm_main_2-Elemental"},
                                   {"boss/npcwarrior/base", "Player-NPC-Warrior-None-None"},
                                   {"equipment/dragon/helm2", "no_such_part"}};
    for (Answer& a : answers) {
        models.LoadModel(a.Bundle, a.Asset, [&a](Platform::GameObject* got) {
            a.Got = got;
            a.Came = true;
        });
    }
    EXPECT_FALSE(answers[0].Came) << "answers come on a later frame";
    LogSink::Clear();
    Step(1);
    for (const Answer& a : answers) EXPECT_TRUE(a.Came) << a.Asset;

    Platform::GameObject* squid = answers[0].Got;
    ASSERT_NE(squid, nullptr);
    EXPECT_EQ(squid->Name(), "Player-Squid-Mage-Spec1-None");
    ASSERT_NE(squid->GetComponent<ModelEquipmentSwitcher>(), nullptr);
    EXPECT_NE(squid->GetComponent<Platform::Animator>(), nullptr) << "the standard motion";
    EXPECT_NE(squid->GetTransform().Find("CarryDummy"), nullptr);
    EXPECT_NE(squid->GetTransform().Find("DummyDialogue"), nullptr);
    EXPECT_NE(squid->GetComponentInChildren<Platform::Renderer>(true), nullptr) << "a drawn body";

    for (std::size_t i : {1u, 2u}) {
        ASSERT_NE(answers[i].Got, nullptr) << answers[i].Asset;
        EXPECT_NE(answers[i].Got->GetComponent<Platform::Renderer>(), nullptr) << "a piece is drawn at its root";
        EXPECT_EQ(answers[i].Got->GetComponent<Platform::Animator>(), nullptr) << "a piece has no motion";
    }
    ASSERT_NE(answers[3].Got, nullptr);
    EXPECT_EQ(answers[3].Got->GetComponent<ModelEquipmentSwitcher>(), nullptr) << "undressed";
    EXPECT_NE(answers[3].Got->GetComponent<Platform::Animator>(), nullptr);
    EXPECT_EQ(answers[4].Got, nullptr);
    EXPECT_TRUE(LogSink::Contains(Platform::LogLevel::Warning, "no model no_such_part in equipment/dragon/helm2"));
    for (const Answer& a : answers) {
        if (a.Got != nullptr) Platform::Object::DestroyImmediate(a.Got);
    }
    models.Uninstall();
}

}  // namespace
}  // namespace Corvane

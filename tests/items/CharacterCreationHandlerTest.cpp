#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "FakeModelSource.h"
#include "ItemsWorld.h"
#include "core/util/CVRandom.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/bosses/IMenuEffectPlayer.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/animation/Animator.h"

namespace ItemsTests {
namespace {

// The player's boss slots, with the ranked visuals and slot removals it was asked for.
class SlotsContext : public FakePlayerContext {
public:
    std::vector<std::unique_ptr<BossInformation>> Slots;
    int Unlocked = 0;
    std::vector<int> Cleared;
    std::vector<std::string> Ranked;

    std::vector<BossInformation*> PlayerBosses() override {
        std::vector<BossInformation*> bosses;
        for (auto& boss : Slots) bosses.push_back(boss.get());
        return bosses;
    }
    int UnlockedBossSlots() override { return Unlocked; }
    void ClearPlayerBoss(int slot) override {
        Cleared.push_back(slot);
        Slots[static_cast<std::size_t>(slot)].reset();
    }
    void ApplyRankedRewardsVisual(const BossInformation& boss, ModelEquipmentSwitcher* switcher, const UnitType& type, bool onlyFlag) override {
        Ranked.push_back(boss.UnitType.ToString() + (switcher != nullptr ? " dressed " : " bare ") + type.ToString() + (onlyFlag ? " flag" : ""));
    }
};

class RecordingEffects : public IMenuEffectPlayer {
public:
    std::vector<std::string> Calls;
    void Initialise(GameObject& effect) override { Calls.push_back("init " + effect.Name()); }
    void Play(GameObject& effect) override { Calls.push_back("play " + effect.Name()); }
};

class CharacterCreationHandlerTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        LinearExperienceTable(60);
        slotsSlot.emplace(IItemsPlayerContext::Current, &slots);
        // Over whatever the game installed, which comes back when the test ends.
        modelSlot.emplace(IModelAssetSource::Current, &source);
        effectsSlot.emplace(IMenuEffectPlayer::Current, &effects);
        // Every boss model template carries an animator.
        source.Decorate = [](GameObject* model) { model->AddComponent<Platform::Animator>(); };
    }
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelSlot;
    void TearDown() override {
        effectsSlot.reset();
        modelSlot.reset();
        slotsSlot.reset();
        ItemsFixture::TearDown();
    }

    BossInformation& AddBoss(std::size_t slot, UnitRace race, int experience = 0) {
        if (slots.Slots.size() <= slot) slots.Slots.resize(slot + 1);
        auto boss = std::make_unique<BossInformation>();
        boss->UnitType = UnitType{UnitController::Player, race, UnitClassNew::Warrior, UnitSpec::None, UnitSpecial::None};
        boss->InitializeExperiences(experience);
        slots.Slots[slot] = std::move(boss);
        return *slots.Slots[slot];
    }

    CharacterCreationHandler* MakeScene(int slotCount) {
        GameObject* scene = GameObject::Create("Scene");
        scene->SetActive(false);
        auto* handler = scene->AddComponent<CharacterCreationHandler>();
        GameObject* fake = GameObject::Create("BossPrefabFake");
        handler->BossPrefabFake = fake;
        for (int i = 0; i < slotCount; ++i) {
            handler->SelectionSlotHolders.emplace_back(GameObject::Create("Slot" + std::to_string(i)));
            handler->SelectionSlotGates.emplace_back(GameObject::Create("Gate" + std::to_string(i)));
        }
        for (int i = 0; i < 3; ++i) {
            handler->CameraHolders.emplace_back(GameObject::Create("Camera" + std::to_string(i)));
            handler->ClassSlotHolders.emplace_back(GameObject::Create("Classes" + std::to_string(i)));
        }
        handler->DeleteBossGfx = GameObject::Create("DeleteBossGfx");
        handler->DedidezuvuzUp = GameObject::Create("RankUpGfx");
        scene->SetActive(true);
        return handler;
    }

    std::vector<std::string> InstanceNames(const CharacterCreationHandler& handler) {
        std::vector<std::string> names;
        for (const auto& entry : handler.BossModelInstances) names.push_back(entry.Get() != nullptr ? entry.Get()->Name() : "(gone)");
        return names;
    }

    SlotsContext slots;
    std::optional<Corvane::Util::ScopedSlot<IItemsPlayerContext*>> slotsSlot;
    FakeModelSource source;
    RecordingEffects effects;
    std::optional<Corvane::Util::ScopedSlot<IMenuEffectPlayer*>> effectsSlot;
};

TEST_F(CharacterCreationHandlerTest, SlotsFillOneAfterAnotherWithGatesOnLockedSlots) {
    slots.Unlocked = 3;
    AddBoss(0, UnitRace::Dragon);
    AddBoss(2, UnitRace::Squid);
    CharacterCreationHandler* handler = MakeScene(6);
    EXPECT_EQ(CharacterCreationHandler::Instance(), handler);
    EXPECT_EQ(effects.Calls, (std::vector<std::string>{"init DeleteBossGfx", "init RankUpGfx"}));

    handler->RefreshCharSelectionBosses();
    // Slot 0 waits for its model before slot 1 is looked at.
    EXPECT_TRUE(handler->BossModelInstances.empty());
    ASSERT_EQ(source.Loaded.size(), 1u);
    EXPECT_EQ(source.Loaded[0], "boss/dragonwarrior/base/Player-Dragon-Warrior-None-None");
    source.DeliverAll();
    Step();
    ASSERT_EQ(source.Loaded.back(), "boss/squidwarrior/base/Player-Squid-Warrior-None-None");
    source.DeliverUntilQuiet();
    Step();

    ASSERT_EQ(handler->BossModelInstances.size(), 3u);
    EXPECT_EQ(InstanceNames(*handler), (std::vector<std::string>{"BossPrefabFake(Clone)", "EmptySlot", "BossPrefabFake(Clone)"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(handler->SelectionSlotGates[i].Get()->ActiveSelf(), i >= 3) << "gate " << i;
    // Each model stands under its placeholder, which stands under its slot holder.
    GameObject* placeholder = handler->BossModelInstances[2].Get();
    EXPECT_EQ(placeholder->GetTransform().Parent(), &handler->SelectionSlotHolders[2].Get()->GetTransform());
    ASSERT_EQ(placeholder->GetTransform().ChildCount(), 1u);
    GameObject* model = placeholder->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(model->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(slots.Ranked, (std::vector<std::string>{"Player-Dragon-Warrior-None-None dressed Player-Dragon-Warrior-None-None",
                                                      "Player-Squid-Warrior-None-None dressed Player-Squid-Warrior-None-None"}));
}

TEST_F(CharacterCreationHandlerTest, LargerBossesStandLargerAndMoveSlower) {
    EXPECT_FLOAT_EQ(CharacterCreationHandler::AnimationSpeedForScale(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(CharacterCreationHandler::AnimationSpeedForScale(2.0f), 0.4f);
    EXPECT_FLOAT_EQ(CharacterCreationHandler::AnimationSpeedForScale(1.5f), 0.75f);

    slots.Unlocked = 1;
    // Level 51 of the first rank: scale 1 + 0.02 x 50 = 2.
    BossInformation& boss = AddBoss(0, UnitRace::Skeleton, 100 * (50 * 51 / 2));
    ASSERT_FLOAT_EQ(boss.Scale(), 2.0f);
    CharacterCreationHandler* handler = MakeScene(1);
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
    handler->RefreshCharSelectionBosses();
    source.DeliverUntilQuiet();
    Step();
    GameObject* placeholder = handler->BossModelInstances.at(0).Get();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FLOAT_EQ(placeholder->GetTransform().LocalScale().x, 2.0f);
    const float speed = placeholder->GetComponentInChildren<Platform::Animator>()->Speed();
    EXPECT_GE(speed, 0.4f * 0.8f);
    EXPECT_LE(speed, 0.4f * 1.2f);
}

TEST_F(CharacterCreationHandlerTest, BossesWithoutARaceAndMissingEntriesShowEmptySlots) {
    slots.Unlocked = 4;
    AddBoss(0, UnitRace::None);
    AddBoss(1, UnitRace::Dragon);
    slots.Slots.resize(2);  // fewer bosses than unlocked slots
    source.Missing.insert("Player-Dragon-Warrior-None-None");  // and this template never arrives
    CharacterCreationHandler* handler = MakeScene(4);
    handler->RefreshCharSelectionBosses();
    source.DeliverUntilQuiet();
    Step(2);
    // A missing template does not stop the slots after it from filling.
    EXPECT_EQ(InstanceNames(*handler), (std::vector<std::string>{"EmptySlot", "BossPrefabFake(Clone)", "EmptySlot", "EmptySlot"}));
}

TEST_F(CharacterCreationHandlerTest, RemovingABossLeavesAnEmptySlotAndPlaysTheEffectThere) {
    slots.Unlocked = 2;
    AddBoss(0, UnitRace::Dragon);
    AddBoss(1, UnitRace::Squid);
    CharacterCreationHandler* handler = MakeScene(2);
    handler->SelectionSlotHolders[1].Get()->GetTransform().SetPosition(Platform::Vector3(5, 0, 0));
    handler->RefreshCharSelectionBosses();
    source.DeliverUntilQuiet();
    Step();
    source.DeliverUntilQuiet();
    Step();
    ASSERT_EQ(handler->BossModelInstances.size(), 2u);

    handler->RemoveBoss(1);
    EXPECT_EQ(handler->BossModelInstances.size(), 2u);
    EXPECT_EQ(handler->BossModelInstances[1].Get()->Name(), "EmptySlot");
    EXPECT_EQ(handler->BossModelInstances[1].Get()->GetTransform().Parent(), &handler->SelectionSlotHolders[1].Get()->GetTransform());
    EXPECT_EQ(slots.Cleared, std::vector<int>{1});
    GameObject* effect = handler->DeleteBossGfx.Get();
    EXPECT_EQ(effect->GetTransform().Position().x, 5.0f);
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(effects.Calls.back(), "play DeleteBossGfx");
    handler->RemoveBoss(7);  // outside the list: nothing
    EXPECT_EQ(slots.Cleared, std::vector<int>{1});

    // A refresh rebuilds from the player's list, now with slot 1 empty.
    handler->RefreshCharSelectionBosses();
    source.DeliverUntilQuiet();
    Step(2);
    EXPECT_EQ(InstanceNames(*handler), (std::vector<std::string>{"BossPrefabFake(Clone)", "EmptySlot"}));
}

TEST_F(CharacterCreationHandlerTest, CamerasAndRaceClassesShowOneAtATime) {
    CharacterCreationHandler* handler = MakeScene(1);
    handler->SwitchCamera(1);
    handler->ShowRaceClasses(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(handler->CameraHolders[i].Get()->ActiveSelf(), i == 1);
        EXPECT_EQ(handler->ClassSlotHolders[i].Get()->ActiveSelf(), i == 2);
    }
}

TEST_F(CharacterCreationHandlerTest, ASceneLeftWhileAModelLoadsIsNeverReached) {
    slots.Unlocked = 2;
    AddBoss(0, UnitRace::Dragon);
    AddBoss(1, UnitRace::Squid);
    CharacterCreationHandler* handler = MakeScene(2);
    handler->RefreshCharSelectionBosses();
    Platform::Object::Destroy(handler->GetGameObject());
    for (int i = 0; i < 2; ++i) Platform::Object::Destroy(handler->SelectionSlotHolders[i].Get());
    Step();
    EXPECT_EQ(CharacterCreationHandler::Instance(), nullptr);
    source.DeliverUntilQuiet();  // the model arrives for a slot that is gone and is destroyed
    Step(2);
    EXPECT_EQ(GameObject::Find("Player-Dragon-Warrior-None-None"), nullptr);
    EXPECT_EQ(source.Loaded.size(), 1u);
}

}  // namespace
}  // namespace ItemsTests

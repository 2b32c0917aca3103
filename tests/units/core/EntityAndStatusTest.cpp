/*
 * Checks the entity and the helpers around it: the component table, flags, statuses, dummy
 * references, the unit register, controllers and names. Components are mostly local objects
 * attached by reference, so the tests can compare addresses and read or write fields directly. A
 * lookup by id goes to the table, while GetEntityComponents gives a cached list that adding leaves
 * alone. Several helpers start from a component and reach its entity, so the component has to be
 * attached first. The register and the names are static state, which their tests set up and
 * release themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"
#include "support/UnitFakes.h"
#include "units/core/Entity.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/BossUnitComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/NameUtil.h"
#include "units/core/rules/StationarySkillessUnitComponents.h"

namespace {

using namespace Corvane::Gameplay::Unit;

class EntityTest : public TestSupport::EngineFixture {
protected:
    // The new entity has no components and no permission flags; a test adds what it needs.
    Entity* MakeEntity(const char* name = "Unit") { return Platform::GameObject::Create(name)->AddComponent<Entity>(); }
};

// Follows one entity through its two views of the components: the table, which is current at once,
// and the cached list, which takes in additions when CacheComponentList runs.
TEST_F(EntityTest, ComponentTableByIdWithACachedList) {
    Entity* entity = MakeEntity("Knight");
    // The name is reached through the world component's transform, so without that component a
    // placeholder comes back and not a crash.
    EXPECT_EQ(entity->GetGOName(), "<NULL>") << "no world component yet";
    Components::UnitComponent unit;
    Components::AliveEntityComponent alive;
    Components::WorldEntityComponent world;
    world.Transform = entity->GetTransform();
    entity->AddEntityComponent(unit);
    entity->AddEntityComponent(alive);
    EXPECT_TRUE(entity->GetEntityComponents().empty()) << "adding does not touch the cached list";
    EXPECT_TRUE(entity->GetAllComponentsOfType<Components::IUnitComponent>().empty());
    entity->CacheComponentList();
    // Added after the caching on purpose: the list stays at 2, yet the name is found at once
    // because that lookup uses the table.
    entity->AddEntityComponent(world);
    EXPECT_EQ(entity->GetEntityComponents().size(), 2u);
    EXPECT_EQ(entity->GetGOName(), "Knight");
    EXPECT_EQ(unit.Entity(), entity);

    EXPECT_EQ(entity->GetEntityComponent<Components::AliveEntityComponent>(10), &alive);
    EXPECT_EQ(entity->GetEntityComponent<Components::UnitComponent>(10), nullptr) << "another kind under the id";
    // Starts out non-null, so the check below proves that the call itself sets it to null.
    Components::UnitComponent* wrongKind = &unit;
    // True says that the id is taken, not that the type fits. A caller has to test the pointer as
    // well: here id 10 holds the alive component, and the result is true with a null pointer.
    EXPECT_TRUE(entity->TryGetEntityComponent(10, wrongKind));
    EXPECT_EQ(wrongKind, nullptr);
    EXPECT_FALSE(entity->TryGetEntityComponent(90, wrongKind));

    // An unknown id is passed over silently and the list keeps its size.
    entity->RemoveEntityComponent(999);
    EXPECT_EQ(entity->GetEntityComponents().size(), 2u);
    // Unlike adding, removing changes the cached list too: it drops from 2 to 1 without a new
    // caching.
    entity->RemoveEntityComponent(10);
    EXPECT_EQ(entity->GetEntityComponents().size(), 1u);
    EXPECT_FALSE(entity->HasEntityComponent(10));

    // Emptied first, so the message found below must come from the clash that follows.
    Platform::LogSink::Clear();
    Components::UnitComponent second;
    entity->AddEntityComponent(second);
    EXPECT_EQ(entity->GetEntityComponent<Components::UnitComponent>(0), &second) << "the later one replaces the earlier";
    bool logged = false;
    for (const auto& e : Platform::LogSink::Entries()) logged = logged || e.Message.find("HAS TWO COMPONENTS WITH ID 0") != std::string::npos;
    EXPECT_TRUE(logged) << "and the clash is logged";
    entity->ClearComponentList();
    // Clearing the list clears the table as well, so the lookup by id finds nothing any more.
    EXPECT_FALSE(entity->HasEntityComponent(0));
}

// Some ids are kept in a slot of their own beside the table: an id there and an id only in the table
// (between the steps, past the last slot, below the first) are found, replaced, removed and cleared
// alike, and a copy of the entity starts with none of them.
template <int Id>
class IdComponent final : public Components::EntityComponentBase<Id> {};

// Walks each id through the same life: absent, added, replaced, removed, added again, cleared. An
// id that is stored differently must not behave differently at any step.
TEST_F(EntityTest, EveryIdIsFoundReplacedRemovedAndClearedAlikeWhereverItIsKept) {
    struct Row {
        const char* id;
        IEntityComponent* first;
        IEntityComponent* second;
    };
    // Two objects share each id, so the checks can tell a replacement from the first one by its
    // address.
    IdComponent<0> unitA, unitB;
    IdComponent<150> effectsA, effectsB;
    IdComponent<105> soundA, soundB;
    IdComponent<155> betweenA, betweenB;
    IdComponent<160> pastA, pastB;
    IdComponent<1000> farA, farB;
    IdComponent<-10> belowA, belowB;
    const Row rows[] = {
        {"0", &unitA, &unitB},       {"150", &effectsA, &effectsB}, {"105", &soundA, &soundB}, {"155", &betweenA, &betweenB},
        {"160", &pastA, &pastB},     {"1000", &farA, &farB},        {"-10", &belowA, &belowB},
    };
    for (const Row& row : rows) {
        // A new entity for each row, so nothing stored under an earlier id can answer for this
        // one.
        Entity* entity = MakeEntity();
        const int id = row.first->UniqueComponentTypeId();
        EXPECT_EQ(entity->FindEntityComponent(id), nullptr) << row.id << ": nothing before it is added";
        entity->AddEntityComponent(*row.first);
        EXPECT_EQ(entity->FindEntityComponent(id), row.first) << row.id;
        // Guards against a slot computed wrongly: after adding 150, a lookup of 160 must not land
        // on it.
        EXPECT_EQ(entity->FindEntityComponent(id + 10), nullptr) << row.id << ": the next id is still free";
        EXPECT_EQ(row.first->Entity(), entity) << row.id;

        // Copied while the original holds a component. A copied table would leave two entities
        // pointing at one component, whose Entity() names just one of them.
        auto* copy = Platform::GameObject::Create("Copy")->AddComponent<Entity>(*entity);
        EXPECT_EQ(copy->FindEntityComponent(id), nullptr) << row.id << ": a copy's table starts empty";

        entity->AddEntityComponent(*row.second);
        EXPECT_EQ(entity->FindEntityComponent(id), row.second) << row.id << ": the later one replaces the earlier";
        entity->RemoveEntityComponent(id);
        EXPECT_EQ(entity->FindEntityComponent(id), nullptr) << row.id << ": removed";
        // Put back so that the clearing has something to remove; the table was empty after the
        // step before.
        entity->AddEntityComponent(*row.first);
        entity->ClearComponentList();
        EXPECT_EQ(entity->FindEntityComponent(id), nullptr) << row.id << ": cleared";
    }
}

// AsEntity has to give the same answer as a dynamic_cast from the interface, for a real scene unit
// as well as for another implementation.
TEST_F(EntityTest, TheSceneUnitBehindTheInterfaceIsTheCastsAnswer) {
    Entity* entity = MakeEntity();
    IEntity& asInterface = *entity;
    EXPECT_EQ(asInterface.AsEntity(), entity);
    EXPECT_EQ(asInterface.AsEntity(), dynamic_cast<Entity*>(&asInterface));
    TestSupport::FakeUnit fake(7, "Fake", Teams::HeroesTeam);
    // Implements IEntity without deriving from Entity, so callers of AsEntity have to expect null.
    IEntity& standIn = fake;
    EXPECT_EQ(standIn.AsEntity(), nullptr) << "a stand-in is no scene unit";
    EXPECT_EQ(dynamic_cast<Entity*>(&standIn), nullptr);
}

// The frame's lookups skip the entity's cast through the class tree: for every kind stored under an
// id they must give what that cast gives, the unit interface by each of its implementations included.
TEST_F(EntityTest, FrameLookupsGiveWhatTheEntitysCastGivesForEveryStoredKind) {
    Entity* entity = MakeEntity();
    Components::UnitComponent unit;
    Components::BossUnitComponent boss;
    TestSupport::FakeUnit fake(7, "Fake", Teams::HeroesTeam);
    Components::StatusComponent status;
    Components::AliveEntityComponent alive;
    // The booleans are the answers written out by hand for the four types asked for. The boss row
    // shows why the interface and the class are kept apart: a boss is an IUnitComponent but no
    // UnitComponent.
    struct Row {
        const char* stored;
        IEntityComponent* component;
        bool isUnit, isUnitComponent, isStatus, isAlive;
    };
    const Row rows[] = {
        {"a unit component", &unit, true, true, false, false},
        {"a boss unit component", &boss, true, false, false, false},
        {"another implementation of the unit interface", &fake, true, false, false, false},
        {"a status component", &status, false, false, true, false},
        {"an alive component", &alive, false, false, false, true},
        {"nothing", nullptr, false, false, false, false},
    };
    // An id for the row that stores nothing; the lookups must return null there and not fail.
    constexpr int FreeId = 40;
    for (const Row& row : rows) {
        // The entity is shared by the rows, so it is emptied to leave this row's component as the
        // one thing to be found.
        entity->ClearComponentList();
        if (row.component != nullptr) entity->AddEntityComponent(*row.component);
        const int id = row.component != nullptr ? row.component->UniqueComponentTypeId() : FreeId;
        // The same id is asked for as four types, so a shortcut that trusted the id and skipped
        // the type would hand back a wrong pointer here.
        auto* asUnit = EntityComponentCast::Get<Components::IUnitComponent>(*entity, id);
        auto* asUnitComponent = EntityComponentCast::Get<Components::UnitComponent>(*entity, id);
        auto* asStatus = EntityComponentCast::Get<Components::StatusComponent>(*entity, id);
        auto* asAlive = EntityComponentCast::Get<Components::AliveEntityComponent>(*entity, id);
        // Compared with the table of answers first: the comparison of the two lookups further down
        // would also pass if both were wrong in the same way.
        EXPECT_EQ(asUnit != nullptr, row.isUnit) << row.stored;
        EXPECT_EQ(asUnitComponent != nullptr, row.isUnitComponent) << row.stored;
        EXPECT_EQ(asStatus != nullptr, row.isStatus) << row.stored;
        EXPECT_EQ(asAlive != nullptr, row.isAlive) << row.stored;
        EXPECT_EQ(asUnit, entity->GetEntityComponent<Components::IUnitComponent>(id)) << row.stored;
        EXPECT_EQ(asUnitComponent, entity->GetEntityComponent<Components::UnitComponent>(id)) << row.stored;
        EXPECT_EQ(asStatus, entity->GetEntityComponent<Components::StatusComponent>(id)) << row.stored;
        EXPECT_EQ(asAlive, entity->GetEntityComponent<Components::AliveEntityComponent>(id)) << row.stored;
    }
}

TEST_F(EntityTest, FlagsAndIdentity) {
    Entity* a = MakeEntity();
    Entity* b = MakeEntity();
    // The test asks for a greater id and not for the next one, so other entities may draw from the
    // counter too.
    EXPECT_GT(b->Id(), a->Id()) << "ids come from the run-wide counter in order";
    a->SetFlags(EntityContraint::CanDie);
    // HasFlag asks whether all bits of the mask are set, so an empty mask is always satisfied and
    // a mask of two bits fails when one of them is missing.
    EXPECT_TRUE(a->HasFlag(0u));
    EXPECT_FALSE(a->HasFlag(EntityContraint::CanDie | EntityContraint::CanBeStunned));
    a->AddFlag(EntityContraint::CanBeStunned);
    EXPECT_TRUE(a->HasFlag(EntityContraint::CanDie | EntityContraint::CanBeStunned));
    a->RemoveFlag(EntityContraint::CanDie);
    EXPECT_FALSE(a->HasFlag(EntityContraint::CanDie));
    // The free functions return the new value and leave their input alone: 1 | 4 = 5, and 5
    // without bit 4 is 1.
    EXPECT_EQ(EntityUtil::AddFlag(1u, 4u), 5u);
    EXPECT_EQ(EntityUtil::RemoveFlag(5u, 4u), 1u);
}

// AddStatus is a request: for a single status the entity's flags decide whether it is taken up,
// and a refusal shows in nothing but the unchanged field.
TEST_F(EntityTest, StatusesNeedTheirPermissionFlag) {
    Entity* entity = MakeEntity();
    Components::StatusComponent status;
    // Attached before the first AddStatus, since the permission flags belong to the entity and are
    // reached through the component.
    entity->AddEntityComponent(status);
    StatusUtil::AddStatus(status, EntityStatus::Stunned);
    EXPECT_FALSE(StatusUtil::HasStatus(status, EntityStatus::Stunned)) << "no CanBeStunned";
    // The entity still has no flags. The permission test deals with single statuses, so a mask of
    // two goes straight in; whoever passes a combination has to check the permissions first.
    StatusUtil::AddStatus(status, EntityStatus::Stunned | EntityStatus::Slowed);
    EXPECT_TRUE(StatusUtil::HasStatus(status, EntityStatus::Stunned | EntityStatus::Slowed)) << "a combination is set untested";
    // Leaves one of the two bits, which shows that HasStatus wants all of the mask and not just a
    // part.
    status.Status = EntityStatus::Stunned;
    EXPECT_FALSE(StatusUtil::HasStatus(status, EntityStatus::Stunned | EntityStatus::Slowed));
    entity->SetFlags(EntityContraint::CanDie);
    // Stunned is still set from above, so the field holds both bits when RemoveAllStatus runs, and
    // Dead is the one that stays.
    StatusUtil::AddStatus(status, EntityStatus::Dead);
    StatusUtil::RemoveAllStatus(status);
    EXPECT_EQ(status.Status, EntityStatus::Dead) << "dead stays, stunned goes";
    // The movement component may be null for a unit that has none; the status alone decides then.
    EXPECT_FALSE(EntityUtil::CanEntityDoAnything(status, nullptr));
    status.Status = 0;
    EXPECT_TRUE(EntityUtil::CanEntityDoAnything(status, nullptr));
    Components::MovementComponent moving;
    // Walking a path blocks other actions even with a status of 0.
    moving.CurrentMoveState = Components::MovementComponent::MoveState::IteratingPath;
    EXPECT_FALSE(EntityUtil::CanEntityDoAnything(status, &moving));
}

TEST_F(EntityTest, DummyReferencesSearchFromTheNewestAndFallBackToTheUnit) {
    Entity* entity = MakeEntity();
    Components::DummyReferencesComponent dummy;
    Components::WorldEntityComponent world;
    // This transform is what GetReferenceOrDefault falls back to when the wanted type has no
    // entry.
    world.Transform = entity->GetTransform();
    entity->AddEntityComponent(dummy);
    entity->AddEntityComponent(world);
    auto* older = &Platform::GameObject::Create("Older")->GetTransform();
    auto* newer = &Platform::GameObject::Create("Newer")->GetTransform();
    auto* replaced = &Platform::GameObject::Create("Replaced")->GetTransform();
    EXPECT_EQ(DummyUtil::GetReferenceOrDefault(dummy, DummyReferenceType::DummyTorso), entity->GetTransform());
    DummyUtil::AddReference(dummy, DummyReferenceType::DummyTorso, older);
    // The same type may be entered more than once. Entries keep their order, and the search starts
    // at the end, so the newer one wins.
    DummyUtil::AddReference(dummy, DummyReferenceType::DummyTorso, newer);
    EXPECT_EQ(DummyUtil::GetReference(dummy, DummyReferenceType::DummyTorso), newer);
    // Search and replacement work from opposite ends: the list becomes replaced, newer, and
    // GetReference would still give newer until it is removed below.
    DummyUtil::SetReference(dummy, DummyReferenceType::DummyTorso, replaced);
    EXPECT_EQ(dummy.DummyReferences[0].Reference, replaced) << "SetReference changes the oldest";
    DummyUtil::RemoveReferenceByTransform(dummy, newer);
    EXPECT_EQ(DummyUtil::GetReference(dummy, DummyReferenceType::DummyTorso), replaced);
    // The plain lookup has no fallback and gives null for a type without an entry.
    EXPECT_EQ(DummyUtil::GetReference(dummy, DummyReferenceType::DummyHead), nullptr);
}

TEST_F(EntityTest, UnitRegisterCountsEnemiesAndNeverBelowZero) {
    UnitRegister::Setup();
    Entity* entity = MakeEntity();
    Components::UnitComponent hero;
    // The register counts a unit of the heroes' team among the enemies, so registering this one
    // takes the count to 1.
    hero.Team = Teams::HeroesTeam;
    entity->AddEntityComponent(hero);
    int added = 0;
    auto onAdded = [&added](Components::IUnitComponent*) { ++added; };
    UnitRegister::OnUnitAdded().Register(&onAdded);
    UnitRegister::RegisterEntity(hero);
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 1);
    EXPECT_EQ(added, 1);
    // The count is returned by reference, so the test can force it to 0 while the unit is still
    // registered. Taking the unit out would then give -1 without the lower bound.
    UnitRegister::EnemiesCurrentCount() = 0;
    UnitRegister::UnregisterEntity(hero);
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 0);
    // The unit leaves the list of entities even though the count had nothing left to take away.
    EXPECT_EQ(IUnitRegister::Current->AllEntities().Count(), 0);
    // Takes the register out of the Current slot again, so code that runs after a release must
    // expect null there.
    UnitRegister::Release();
    EXPECT_EQ(IUnitRegister::Current, nullptr);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a unit handed to a controller type that has
// none".
TEST_F(EntityTest, ChangingToAMissingControllerIsRefusedAndKeepsTheUnitControlled) {
    Entity* entity = MakeEntity();
    // Does just enough to show a handover: AddEntity sets the unit's controller pointer,
    // StopControlling clears it and counts the call.
    struct Controller final : IEntityController {
        Entity* SpawnEntity(Entity&, const SpawnEntityOption&) override { return nullptr; }
        EntityControllerType GetEntityControllerType() const override { return EntityControllerType::Stationary; }
        void AddEntity(IEntity& e) override { e.SetEntityController(this); }
        void Stop(IEntity&, std::int32_t) override {}
        void RemoveEntity(IEntity&) override {}
        void StopControlling(IEntity& e) override {
            ++stopped;
            e.SetEntityController(nullptr);
        }
        void ReleaseEntity(IEntity&) override {}
        int stopped = 0;
    } current;
    current.AddEntity(*entity);
    // No controller is known for this type. The new one has to be looked up before the old one is
    // stopped; in the other order the unit would be left with a null controller and stopped would
    // be 1.
    EXPECT_FALSE(EntityUtil::ChangeEntityController(*entity, EntityControllerType::GRingController));
    EXPECT_EQ(entity->EntityController(), &current);
    EXPECT_EQ(current.stopped, 0);
    EXPECT_EQ(EntityUtil::GetEntityController(EntityControllerType::BossController), nullptr);
}

TEST_F(EntityTest, NamesAreDealtWithoutRepetitionPerKind) {
    // Needs the names to be unset, which is why the test calls Release at its end.
    EXPECT_EQ(NameUtil::GetRandomName(3), "<NO_NAME>") << "before set-up";
    auto names = std::make_shared<Corvane::Units::NameCollectionAsset>();
    names->NameList = {{3, {"a", "b", "c"}}, {4, {"solo"}}};
    // The function turns a key into the shown name. Its prefix proves that the result went through
    // it: key a comes back as name:a.
    NameUtil::Setup(names, [](const std::string& key) { return "name:" + key; });
    std::set<std::string> first;
    // Three draws from three names fill the set with all three just when none repeats, whatever
    // the random order is.
    for (int i = 0; i < 3; ++i) first.insert(NameUtil::GetRandomName(3));
    EXPECT_EQ(first, (std::set<std::string>{"name:a", "name:b", "name:c"}));
    EXPECT_EQ(first.count(NameUtil::GetRandomName(3)), 1u) << "a new cycle starts";
    // A kind with one name has to repeat it, so a new cycle starts with each draw.
    EXPECT_EQ(NameUtil::GetRandomName(4), "name:solo");
    EXPECT_EQ(NameUtil::GetRandomName(4), "name:solo");
    NameUtil::Release();
}

}  // namespace

namespace {

using namespace Corvane::Gameplay::Unit;

class StationaryUnitTest : public TestSupport::EngineFixture {};

// Setup attaches the components, caches the list and links the attributes; release has to undo all
// of it.
TEST_F(StationaryUnitTest, SkillessUnitsCarryNineComponentsAndReleaseThem) {
    auto* entity = Platform::GameObject::Create("Totem")->AddComponent<Entity>();
    StationarySkillessUnitComponents components;
    // Set before the setup call, which takes the default value of the health attribute from it: 50
    // here.
    components.Alive.Health = {50, 50};
    EntityUtil::SetupStationarySkillessBasicUnit(*entity, components);
    EXPECT_EQ(entity->GetEntityComponents().size(), 9u);
    EXPECT_FALSE(entity->HasEntityComponent(EntityComponentIds::CombatantComponent));
    // The attribute points into the alive component and is no copy, so the components object has
    // to outlive every use of the attributes.
    EXPECT_EQ(components.Attributes.Health, &components.Alive.Health);
    EXPECT_EQ(components.Attributes.AttackPower, nullptr) << "no combatant, no combat attributes";
    EXPECT_FLOAT_EQ(components.Attributes.HealthCache.DefaultValue, 50.0f);
    EntityUtil::ReleaseStationarySkillessUnit(*entity, components);
    EXPECT_TRUE(entity->GetEntityComponents().empty());
    // Release also cuts the link, so nothing can reach the health through the attributes
    // afterwards.
    EXPECT_EQ(components.Attributes.Health, nullptr);
}

}  // namespace

/*
 * Checks carrying from catch to throw on a small walkable grid: a caught unit is parented to the
 * carrier's point, paused and stripped of its flags, and a throw gives back its flags and former
 * parent and sends it to a target cell. Carriers are plain components made in the tests, each with
 * its own carry point. Listeners on the catch and throw events count calls, so a refused or empty
 * action shows as a count that did not move. The last test destroys the unit while it is held.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "support/MovementLevel.h"
#include "support/PathGrid.h"
#include "support/UnitFakes.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/CarrierComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/rules/CarrierUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Components::CarrierComponent;
using Platform::Vector3;
using TestSupport::Cell;
using TestSupport::WalkingUnit;

// Registered by pointer with an event, so the test's own object does the counting and can be read
// after each action. It must outlive the calls of that event.
struct Seen {
    int calls = 0;
    IEntity* last = nullptr;
    void operator()(IEntity* e) {
        ++calls;
        last = e;
    }
};

class CarryingTest : public TestSupport::EngineFixture {
protected:
    // The level is ten cells wide and six high with no character but the dot, so the cells used
    // below, up to (8, 4), lie inside it.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::MovementLevel>(std::initializer_list<std::string_view>{
            "..........", "..........", "..........", "..........", "..........", "..........",
        });
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // A carrier with its own carry point (a child of its object) at the given place.
    Platform::Transform* MakeCarrier(CarrierComponent& carrier, Vector3 at) {
        auto* boss = Platform::GameObject::Create("Boss");
        boss->GetTransform().SetPosition(at);
        auto* dummy = Platform::GameObject::Create("CarryDummy");
        dummy->GetTransform().SetParent(&boss->GetTransform(), false);
        // The offset from the boss makes the carry point differ from the boss's own position, so a
        // unit attached to the wrong transform is noticed.
        dummy->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.5f});
        carrier.CarryPoint = &dummy->GetTransform();
        return &dummy->GetTransform();
    }
    std::unique_ptr<TestSupport::MovementLevel> level;
};

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a catch by the carrier".
TEST_F(CarryingTest, EachCarrierHoldsAtItsOwnPointAndASecondCatchIsRefused) {
    CarrierComponent first;
    CarrierComponent second;
    // The two carriers stand in different cells, so their points differ in place as well as in
    // identity.
    Platform::Transform* firstPoint = MakeCarrier(first, Cell(1, 1));
    Platform::Transform* secondPoint = MakeCarrier(second, Cell(8, 4));
    WalkingUnit* a = WalkingUnit::Spawn(Cell(3, 3));
    WalkingUnit* b = WalkingUnit::Spawn(Cell(4, 3));
    Seen caught;
    first.OnCatchEntity.Register(&caught);

    ASSERT_TRUE(CarrierUtil::StartCarryingEntity(first, *a));
    ASSERT_TRUE(CarrierUtil::StartCarryingEntity(second, *b));
    // Checked by parent, since a unit merely moved to the right place would not follow the
    // carrier.
    EXPECT_EQ(a->GetGameObject()->GetTransform().Parent(), firstPoint);
    EXPECT_EQ(b->GetGameObject()->GetTransform().Parent(), secondPoint) << "not the player's boss's point";
    // The parent alone does not prove the place: a unit that kept its old world position would
    // have the right parent and still lie cells away.
    EXPECT_LT(Vector3::Distance(b->GetGameObject()->GetTransform().Position(), secondPoint->Position()), 1e-4f);
    EXPECT_EQ(caught.calls, 1);
    EXPECT_EQ(caught.last, a);

    // The unit offered is already held by the second carrier, so a refusal must also leave it
    // there: its parent stays the second point, and the catch event of the first stays at one
    // call.
    EXPECT_FALSE(CarrierUtil::StartCarryingEntity(first, *b)) << "already carrying";
    EXPECT_TRUE(CarrierUtil::IsCarryingEntity(first, *a));
    EXPECT_FALSE(CarrierUtil::IsCarryingEntity(first, *b));
    EXPECT_EQ(b->GetGameObject()->GetTransform().Parent(), secondPoint);
    EXPECT_EQ(caught.calls, 1);
}

TEST_F(CarryingTest, ACarriedUnitLosesItsFlagsWhileHeldAndGetsThemBackWithTheThrow) {
    CarrierComponent carrier;
    MakeCarrier(carrier, Cell(1, 1));
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(3, 3));
    const std::uint32_t before = EntityContraint::CanBeCarried | EntityContraint::CanTakeDamage | EntityContraint::CanBeStunned;
    // Three flags are set so that the restore is compared with a known mix, not with whatever the
    // unit was spawned with.
    unit->SetFlags(before);
    ASSERT_TRUE(CarrierUtil::StartCarryingEntity(carrier, *unit));
    EXPECT_EQ(unit->Flags(), 0u);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Status, EntityStatus::Paused));
    EXPECT_EQ(unit->Animation.Animator->CurrentState(), "Carried");
    // The throw must join the saved flags with those gained meanwhile. Writing the saved ones back
    // over them would lose CanBeHealed, and keeping the current ones would lose the first three.
    unit->AddFlag(EntityContraint::CanBeHealed);  // given while carried

    Seen thrown;
    carrier.OnThrowEntity.Register(&thrown);
    CarrierUtil::StopCarryingEntity(carrier, Cell(8, 4));
    EXPECT_EQ(unit->Flags(), before | EntityContraint::CanBeHealed);
    EXPECT_EQ(unit->GetGameObject()->GetTransform().Parent(), nullptr) << "back under its former parent";
    // Being thrown is a status of its own: the flags and parent are back at once, but the unit is
    // still in flight and its pause lasts until it lands.
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Status, EntityStatus::Throwed));
    EXPECT_EQ(thrown.calls, 1);
    EXPECT_FALSE(CarrierUtil::IsCarrying(carrier));
    // Sixty frames leave time for the flight to end; the landing is judged to within 0.3 of the
    // cell, not exactly.
    Step(60);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Status, EntityStatus::Paused)) << "unpaused on landing";
    EXPECT_LT(Vector3::Distance(unit->GetGameObject()->GetTransform().Position(), Cell(8, 4)), 0.3f);

    // The carrier was emptied by the first throw, so a second stop must raise no event and leave
    // the count at one.
    CarrierUtil::StopCarryingEntity(carrier, Cell(1, 1));  // not carrying: nothing
    EXPECT_EQ(thrown.calls, 1);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a catch by the carrier".
TEST_F(CarryingTest, OnlyCarriableUnitsWithAPlaceInTheWorldCanBeCarried) {
    CarrierComponent carrier;
    MakeCarrier(carrier, Cell(1, 1));
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(3, 3));
    // This fake stands for a unit with no world component, so there is nothing to attach to a
    // carry point, whatever its flags are.
    TestSupport::FakeUnit bodiless(99, "Ghost", Teams::HeroesTeam);
    EXPECT_FALSE(CarrierUtil::IsCarryingEntity(carrier, *unit));
    EXPECT_FALSE(CarrierUtil::CanCarryEntity(carrier, bodiless)) << "no world component";
    unit->SetFlags(EntityContraint::CanTakeDamage);
    EXPECT_FALSE(CarrierUtil::CanCarryEntity(carrier, *unit)) << "without the carry flag";
    unit->AddFlag(EntityContraint::CanBeCarried);
    EXPECT_TRUE(CarrierUtil::CanCarryEntity(carrier, *unit));
    // The same unit was just accepted by CanCarryEntity, so the lock on the carrier is the one
    // thing left to refuse it, and the carrier must stay empty.
    carrier.Locked = true;
    EXPECT_FALSE(CarrierUtil::StartCarryingEntity(carrier, *unit));
    EXPECT_FALSE(CarrierUtil::IsCarrying(carrier));
}

TEST_F(CarryingTest, ACarriedUnitDestroyedWhileHeldIsNotReachedByTheThrow) {
    CarrierComponent carrier;
    MakeCarrier(carrier, Cell(1, 1));
    WalkingUnit* unit = WalkingUnit::Spawn(Cell(3, 3));
    ASSERT_TRUE(CarrierUtil::StartCarryingEntity(carrier, *unit));
    Seen thrown;
    carrier.OnThrowEntity.Register(&thrown);
    // The destruction is followed by a frame before the carrier is asked, so by then the unit is
    // gone and CarriedEntity has to report null instead of the old pointer.
    Platform::Object::Destroy(unit->GetGameObject());
    Step();
    EXPECT_EQ(CarrierUtil::CarriedEntity(carrier), nullptr);
    // The throw still has to empty the carrier, but without a unit there is nobody to report, so
    // the throw event is not raised.
    CarrierUtil::StopCarryingEntity(carrier, Cell(5, 5));  // under the sanitizer: no use of the freed unit
    EXPECT_FALSE(CarrierUtil::IsCarrying(carrier));
    EXPECT_EQ(thrown.calls, 0);
}

}  // namespace

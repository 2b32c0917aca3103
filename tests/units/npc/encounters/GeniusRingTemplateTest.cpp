/*
 * Checks how ring units are built from JSON templates and how they are torn down. One test parses
 * a small document, instantiates its prototype and reads the fields back, then feeds in documents
 * that must be rejected. Another creates a ring directly and watches its release through a
 * recording controller, and the last loads the shipped level templates. Type registration in SetUp
 * comes before any of them parses or loads a template.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityControllerType.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"
#include "units/npc/encounters/genius/GeniusTemplateTypes.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

class GeniusRingTemplateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The documents name GeniusRingUnit as a string, so the type has to be registered before a
        // template using it can be parsed.
        GeniusTemplateTypes::Register();
    }
};

// A copy of a ring (the level's pool makes them) keeps its colour, identity, team and effects; a
// colour outside the four fails the load.
TEST_F(GeniusRingTemplateTest, ARingsCopyKeepsItsColourAndEffectsAndOtherColoursFailTheLoad) {
    // Lit and Hit become children of the ring through their parent entry, and the two link fields
    // refer to them by object name. Both start inactive.
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Ring", "components": [
            {"type": "GeniusRingUnit", "fields": {"UniqueId": 5603, "Flags": 512, "Team": 4, "Health": 1, "Diameter": 1.5, "Type": 2,
                                                  "FireGfx": {"link": "Lit"}, "HitGfx": {"link": "Hit"}}}]},
        {"name": "Lit", "parent": "Ring", "active": false},
        {"name": "Hit", "parent": "Ring", "active": false}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Ring");
    ASSERT_TRUE(loaded) << loaded.Error;
    // The checks run on an instantiated copy rather than the prototype, so a field that is parsed
    // but lost in copying would fail here.
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded.Asset->Prototype());
    const auto* ring = copy->GetComponent<GeniusRingUnit>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Type, GeniusRingType::GREEN);
    EXPECT_EQ(ring->UniqueId(), 5603);
    EXPECT_EQ(ring->Components.Unit.Team, Teams::HeroesTeam);
    EXPECT_FLOAT_EQ(ring->Components.World.Diameter, 1.5f);
    // Both links are checked for null first, because the name checks below dereference them.
    ASSERT_NE(ring->FireGfx.Get(), nullptr);
    ASSERT_NE(ring->HitGfx.Get(), nullptr);
    EXPECT_EQ(ring->FireGfx->Name(), "Lit");
    EXPECT_EQ(ring->HitGfx->Name(), "Hit");

    // Four ways to fail: -1 and 4 lie just below and just above the four colour values 0 to 3,
    // "red" is text where a number is expected, and the last links to an object its document does
    // not contain.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "GeniusRingUnit", "fields": {"Type": -1}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "GeniusRingUnit", "fields": {"Type": 4}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "GeniusRingUnit", "fields": {"Type": "red"}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "GeniusRingUnit", "fields": {"HitGfx": {"link": "Elsewhere"}}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}

// A ring is a target that lights up and is hit: it carries the unit, alive, dummy references, status,
// world, sound and poolable components and nothing more; destroyed, it lets them go and hands itself
// to its controller's release once.
TEST_F(GeniusRingTemplateTest, ARingCarriesItsSevenComponentsAndLetsThemGoWhenDestroyed) {
    // Only ReleaseEntity records anything; the other overrides are empty because the interface
    // demands them. The controller lives on the stack, so the ring pointing at it has to be
    // destroyed before the test returns.
    struct RecordingController final : IEntityController {
        Entity* SpawnEntity(Entity&, const SpawnEntityOption&) override { return nullptr; }
        EntityControllerType GetEntityControllerType() const override { return EntityControllerType::GRingController; }
        void AddEntity(IEntity&) override {}
        void Stop(IEntity&, std::int32_t) override {}
        void RemoveEntity(IEntity&) override {}
        void StopControlling(IEntity&) override {}
        void ReleaseEntity(IEntity& entity) override { released.push_back(&entity); }
        // These pointers are only compared, never dereferenced, since the entity is gone by the
        // time they are read.
        std::vector<IEntity*> released;
    } controller;
    auto* ring = Platform::GameObject::Create("Ring")->AddComponent<GeniusRingUnit>();
    const struct {
        int Id;
        // The false rows matter as much as the true ones: they catch a ring that gains attributes,
        // animation, movement or skills.
        bool Carried;
    } rows[] = {{EntityComponentIds::UnitComponent, true},       {EntityComponentIds::AliveEntityComponent, true},
                {EntityComponentIds::DummyReferencesComponent, true}, {EntityComponentIds::StatusComponent, true},
                {EntityComponentIds::WorldEntityComponent, true}, {EntityComponentIds::SoundComponent, true},
                {EntityComponentIds::PoolableComponent, true},   {EntityComponentIds::AttributeComponent, false},
                {EntityComponentIds::AnimationComponent, false}, {EntityComponentIds::MovementComponent, false},
                {EntityComponentIds::SkillCasterComponent, false}};
    for (const auto& row : rows) EXPECT_EQ(ring->HasEntityComponent(row.Id), row.Carried) << row.Id;
    EXPECT_EQ(ring->Components.World.Transform, ring->GetTransform()) << "its world component is set up";

    ring->SetEntityController(&controller);
    // Converted to the interface while the ring still exists, because the controller records
    // IEntity pointers and the ring must not be used after its destruction.
    IEntity* const self = ring;
    // Immediate destruction makes the release happen inside this call, so no frame has to pass
    // before the list is read. A size of exactly one also rules out a second release.
    Platform::Object::DestroyImmediate(ring->GetGameObject());
    ASSERT_EQ(controller.released.size(), 1u);
    EXPECT_EQ(controller.released[0], self);
}

// The swamp's Genius level places one ring of each of the four colours, which the game's sequences
// draw from.
TEST_F(GeniusRingTemplateTest, TheShippedRingsAreOneOfEachColour) {
    // Loads from the default content root, where the shipped level data is looked up.
    Platform::AssetLoader::ResetContentRoot();
    const struct {
        const char* Template;
        GeniusRingType Type;
    } rows[] = {{"units/RingBlue", GeniusRingType::BLUE},
                {"units/RingRed", GeniusRingType::RED},
                {"units/RingGreen", GeniusRingType::GREEN},
                {"units/RingPurple", GeniusRingType::PURPLE}};
    // Each template is paired with its own colour, so two swapped colours fail even though all
    // four would still be present. A failed ASSERT ends the test, leaving the remaining rows
    // unchecked.
    for (const auto& row : rows) {
        auto loaded = Platform::SceneTemplate::Load("levels/swamp", row.Template);
        ASSERT_TRUE(loaded) << row.Template << ": " << loaded.Error;
        const auto* ring = loaded.Asset->Instantiate()->GetComponent<GeniusRingUnit>();
        ASSERT_NE(ring, nullptr) << row.Template;
        EXPECT_EQ(ring->Type, row.Type) << row.Template;
    }
}

}  // namespace

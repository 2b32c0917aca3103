/*
 * Checks that a mole hole read from a scene template ends up with usable moles. One test parses a
 * small JSON document, copies its prototype and inspects the copy, then feeds in faulty documents
 * that must be refused. The other loads the shipped hole and looks for the mole kinds the game
 * needs. Both depend on the component types registered in SetUp.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeTemplateTypes.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

class HammerTimeHoleTemplateTest : public TestSupport::EngineFixture {
protected:
    // The types are registered before a template is read, because the documents refer to
    // components by type name.
    void SetUp() override {
        EngineFixture::SetUp();
        HammerTimeTemplateTypes::Register();
        Platform::AnimatorTemplateType::Register();
    }
};

// A copy of the hole (the level's pool makes them) holds its own moles and their animators, each
// mole of the kind listed at its place.
TEST_F(HammerTimeHoleTemplateTest, AHolesCopyHoldsItsOwnMolesOfTheListedKindsWithTheirAnimators) {
    // MoleTypes and MoleTemplates are two lists paired by position: 1 goes with Gold and 3 with
    // Minus, so the hole gets a VOUCHER mole first and a TIME_MINUS mole second.
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Hole", "components": [
            {"type": "Animator"},
            {"type": "HammerTimeHoleUnit", "fields": {"UniqueId": 5501, "Team": 4, "Health": 1, "HealthBarType": 9,
                                                      "MoleTypes": [1, 3], "MoleTemplates": [{"link": "Gold"}, {"link": "Minus"}]}}]},
        {"name": "Gold", "parent": "Hole", "active": false, "components": [{"type": "Animator"}]},
        {"name": "Minus", "parent": "Hole", "active": false, "components": [{"type": "Animator"}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Hole");
    ASSERT_TRUE(loaded) << loaded.Error;
    Platform::GameObject* copy = Platform::Object::Instantiate(loaded.Asset->Prototype());
    auto* hole = copy->GetComponent<HammerTimeHoleUnit>();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->UniqueId(), 5501);
    // Stops the test on a wrong size, since the loop below indexes both entries.
    ASSERT_EQ(hole->MoleReferences.size(), 2u);
    const struct {
        HammerTimeMoleType type;
        const char* name;
    } expected[] = {{HammerTimeMoleType::VOUCHER, "Gold"}, {HammerTimeMoleType::TIME_MINUS, "Minus"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const HammerTimeMoleReferences& mole = hole->MoleReferences[i];
        EXPECT_EQ(mole.Type, expected[i].type) << i;
        ASSERT_NE(mole.Template.Get(), nullptr) << i;
        EXPECT_EQ(mole.Template->Name(), expected[i].name);
        // The prototype has moles with the same names, so the name alone proves little. The parent
        // shows that the link was carried over to the copy's own child.
        EXPECT_EQ(mole.Template->GetTransform().Parent(), &copy->GetTransform()) << "the copy's own mole";
        // The document never links the animator in the hole's fields; it has to be found on the
        // mole object itself.
        EXPECT_EQ(mole.AnimationComponent.Animator, mole.Template->GetComponent<Platform::Animator>()) << i;
    }

    // Four faults, each of which must fail the parse: a kind just below the range 1 to 3, one just
    // above it, a single number in place of a list, and a link to an object the document does not
    // contain.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "HammerTimeHoleUnit", "fields": {"MoleTypes": [0]}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "HammerTimeHoleUnit", "fields": {"MoleTypes": [4]}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "HammerTimeHoleUnit", "fields": {"MoleTypes": 1}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "HammerTimeHoleUnit", "fields": {"MoleTemplates": [{"link": "Elsewhere"}]}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}

// The shipped hole of the swamp's Hammer Time level carries a mole for each kind the shipped
// configuration draws.
TEST_F(HammerTimeHoleTemplateTest, TheShippedHoleCarriesAMoleOfEachKind) {
    Platform::AssetLoader::ResetContentRoot();
    auto loaded = Platform::SceneTemplate::Load("levels/swamp", "units/MoleHole");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* hole = loaded.Asset->Instantiate()->GetComponent<HammerTimeHoleUnit>();
    ASSERT_NE(hole, nullptr);
    for (HammerTimeMoleType type : {HammerTimeMoleType::VOUCHER, HammerTimeMoleType::TIME_PLUS, HammerTimeMoleType::TIME_MINUS}) {
        bool found = false;
        for (const HammerTimeMoleReferences& mole : hole->MoleReferences) {
            // One entry must have the kind, a template and an animator together; a listed kind
            // whose template did not resolve counts as missing. Order and additional moles do not
            // matter.
            if (mole.Type == type && mole.Template.Get() != nullptr && mole.AnimationComponent.Animator != nullptr) found = true;
        }
        EXPECT_TRUE(found) << static_cast<int>(type);
    }
}

}  // namespace

/*
 * Clones game objects and checks where the links of the clone lead. Each row parses a small JSON
 * scene, picks the object to clone, and reads its component links twice through the same function,
 * once on the original and once on the clone. A link to a part inside the cloned tree must lead to
 * a new part under the clone, while a link that leaves the tree must keep the original's pointer.
 * The bomb and the orb ring are each cloned alone and with their holder, so a field such as
 * ExplosionGFX changes sides between rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/flow/LineProjectile.h"
#include "level/flow/projectiles/ProjectileTemplateTypes.h"
#include "level/presentation/PresentationTemplateTypes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/particles/ParticleSystem.h"
#include "support/PresentationFixture.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/placeables/OrbHolder.h"

namespace {

using Corvane::Gameplay::Level::LineProjectile;
using Corvane::Gameplay::Placeables::Bomb;
using Corvane::Gameplay::Placeables::ExplosiveFigure;
using Corvane::Gameplay::Placeables::OrbHolder;
using Platform::Component;
using Platform::GameObject;

// A bomb or an arrow stands in a holder beside the effects it plays. A copy plays its own parts: a
// copy of the whole holder (a level's copy of the loaded boss templates) its copy's effects, a pool's
// copy of the bomb or the orb ring alone its own idle effect or orbs and the holder's effect templates,
// which it does not copy.
class PooledHolderCopyTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // The rows name components by strings such as "Bomb" and "LineProjectile", so both
        // registrations are done here, before the test body parses its first scene.
        Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
        Corvane::Gameplay::Level::ProjectileTemplateTypes::Register();
    }
};

// One reading of an object's links. The same function fills it for the original and the copy, so
// index i in a list means the same field in both. The pointers own nothing and hold only until the
// row destroys its objects.
struct PlaceableLinks {
    // Links to parts of what is copied, and links to parts outside it.
    std::vector<const Component*> Own;
    // Compared as a whole: same number, same order, same addresses. It stays empty when the whole
    // holder is copied, since the linked effects then lie inside the copy.
    std::vector<const Component*> Outside;
};

// The holders start inactive, so the searches below them pass true, and at(0) stops the test if
// the component was not built.
TEST_F(PooledHolderCopyTest, ACopyPlaysItsOwnPartsAndTheTemplatesItDoesNotCopy) {
    struct Row {
        const char* Name;
        const char* Json;
        // The object copied, with any link set by code before the copy.
        std::function<GameObject*(GameObject& holder)> Copied;
        // Called on the original and then on the copy, so it must start from the object it is
        // given and not capture anything found earlier.
        std::function<PlaceableLinks(GameObject& copied)> Links;
    };
    const std::vector<Row> rows{
        {"the bomb by its pool", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "Trigger", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7621}}]},
            {"name": "Blast", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7622}}]},
            {"name": "Bomb", "parent": "Holder", "components": [{"type": "Bomb", "fields": {"UniqueId": 7620,
                "TriggerGFX": {"link": "Trigger"}, "ExplosionGFX": {"link": "Blast"}}}]}]})",
         [](GameObject& holder) {
             auto* bomb = holder.GetComponentsInChildren<Bomb>(true).at(0);
             // The idle effect has no template field: code sets it, on an object of the bomb.
             auto* smoke = GameObject::Create("Smoke");
             // The parent has to be the bomb itself: only then is the smoke part of what is
             // copied, and the copy's IdleGFX can be expected to lead to a new object. Beside the
             // bomb it would belong with the outside links.
             smoke->GetTransform().SetParent(&bomb->GetGameObject()->GetTransform());
             bomb->IdleGFX = Platform::ObjectRef<Platform::ParticleSystem>(smoke->AddComponent<Platform::ParticleSystem>());
             // Returning the bomb's object and not the holder leaves Trigger and Blast, its
             // siblings, out of the copy.
             return bomb->GetGameObject();
         },
         [](GameObject& copied) {
             auto* bomb = copied.GetComponent<Bomb>();
             // Of the three links only IdleGFX points below the bomb; the other two point to
             // siblings, so the copy must share them with the original.
             return PlaceableLinks{{bomb->IdleGFX.Get()}, {bomb->TriggerGFX, bomb->ExplosionGFX}};
         }},
        {"the bomb's holder", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "Trigger", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7621}}]},
            {"name": "Blast", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7622}}]},
            {"name": "Bomb", "parent": "Holder", "components": [{"type": "Bomb", "fields": {"UniqueId": 7620,
                "TriggerGFX": {"link": "Trigger"}, "ExplosionGFX": {"link": "Blast"}}}]}]})",
         [](GameObject& holder) { return &holder; },
         [](GameObject& copied) {
             auto* bomb = copied.GetComponentsInChildren<Bomb>(true).at(0);
             // The same two fields as in the row before, now on the own side, because Trigger and
             // Blast are children of the copied holder.
             return PlaceableLinks{{bomb->TriggerGFX, bomb->ExplosionGFX}, {}};
         }},
        {"the explosive figure's holder", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "Trigger", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7762}}]},
            {"name": "Blast", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7763}}]},
            {"name": "Figure", "parent": "Holder", "components": [{"type": "ExplosiveFigure", "fields": {"UniqueId": 7761,
                "TriggerGFX": {"link": "Trigger"}, "ExplosionGFX": {"link": "Blast"}}}]}]})",
         [](GameObject& holder) { return &holder; },
         [](GameObject& copied) {
             auto* figure = copied.GetComponentsInChildren<ExplosiveFigure>(true).at(0);
             return PlaceableLinks{{figure->TriggerGFX, figure->ExplosionGFX}, {}};
         }},
        {"the orb ring by its pool", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "OrbBlast", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7631}}]},
            {"name": "Ring", "parent": "Holder", "components": [{"type": "OrbHolder", "fields": {"UniqueId": 7630,
                "ExplosionGFX": {"link": "OrbBlast"}, "OrbsToRotate": [{"link": "Orb"}], "OrbsRotationSpeed": [90.0]}}]},
            {"name": "Orb", "parent": "Ring"}]})",
         [](GameObject& holder) { return holder.GetComponentsInChildren<OrbHolder>(true).at(0)->GetGameObject(); },
         [](GameObject& copied) {
             auto* ring = copied.GetComponent<OrbHolder>();
             // Orb is a child of Ring, so this also covers a link kept inside a list: element 0
             // must lead to the copy's orb. OrbBlast is a sibling of Ring and stays shared.
             return PlaceableLinks{{ring->OrbsToRotate.at(0).Get()}, {ring->ExplosionGFX}};
         }},
        {"the orb ring's holder", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "OrbBlast", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7631}}]},
            {"name": "Ring", "parent": "Holder", "components": [{"type": "OrbHolder", "fields": {"UniqueId": 7630,
                "ExplosionGFX": {"link": "OrbBlast"}}}]}]})",
         [](GameObject& holder) { return &holder; },
         [](GameObject& copied) { return PlaceableLinks{{copied.GetComponentsInChildren<OrbHolder>(true).at(0)->ExplosionGFX}, {}}; }},
        {"the arrows' holder", R"({"objects": [{"name": "Holder", "active": false},
            {"name": "Hit", "parent": "Holder", "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": 7609}}]},
            {"name": "Arrow", "parent": "Holder", "components": [{"type": "LineProjectile", "fields": {"UniqueId": 7610,
                "ProjectileSpeed": 24.0, "ExplosionGfx": {"link": "Hit"}}}]}]})",
         [](GameObject& holder) { return &holder; },
         [](GameObject& copied) {
             return PlaceableLinks{{copied.GetComponentsInChildren<LineProjectile>(true).at(0)->ExplosionGfx}, {}};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(row.Json), "boss/templates/Holder");
        ASSERT_TRUE(parsed) << parsed.Error;
        GameObject* holder = parsed.Asset->Instantiate();
        // Runs before the first reading of the links, since a row may still set a link here, as
        // the first one does with IdleGFX.
        GameObject* original = row.Copied(*holder);
        const PlaceableLinks originals = row.Links(*original);
        // The copy gets the original's parent. A bomb copied alone thus becomes a second bomb
        // under the same Holder, beside the one Trigger and the one Blast it shares.
        GameObject* copy = Platform::Object::Instantiate(original, original->GetTransform().Parent());
        const PlaceableLinks copied = row.Links(*copy);
        // Guards the indexing of both lists by the same i below.
        ASSERT_EQ(copied.Own.size(), originals.Own.size());
        for (std::size_t i = 0; i < copied.Own.size(); ++i) {
            ASSERT_NE(copied.Own[i], nullptr) << "own part " << i;
            // Both checks are needed: this one shows that the part hangs under the copy, the next
            // that it is not the original's part.
            EXPECT_TRUE(copied.Own[i]->GetGameObject()->GetTransform().IsChildOf(&copy->GetTransform())) << "own part " << i;
            EXPECT_NE(copied.Own[i], originals.Own[i]) << "own part " << i;
        }
        // Without this, a link that was null on both sides would pass the comparison below as
        // equal.
        for (const Component* outside : originals.Outside) ASSERT_NE(outside, nullptr);
        EXPECT_EQ(copied.Outside, originals.Outside);
        // Rows reuse names and ids such as 7620, so both objects are destroyed and a frame runs
        // before the next row builds its own. The copy goes first, as it may be a child of the
        // holder.
        Platform::Object::Destroy(copy);
        Platform::Object::Destroy(holder);
        Frame();
    }
}

}  // namespace

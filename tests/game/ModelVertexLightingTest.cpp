/*
 * Runs the lighting helper on the shipped model and the menu effect player on objects built by
 * hand. Find hands out the model's own VertexLitObject, and Pause, Refresh and IgnoreMeshes then
 * change that record, so the tests read each result from its public fields. The effect test
 * borrows the lighting fixture only for its engine set-up.
 */
#include "game/ModelVertexLighting.h"

#include <gtest/gtest.h>

#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Gameplay::Lighting::VertexLightingUtil;
using Corvane::Gameplay::Lighting::VertexLitObject;
using Platform::GameObject;

class ModelVertexLightingTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        // The vertex lighting is static and outlives a test, so it is released here; otherwise
        // what one test's model set up could carry over into the next.
        VertexLightingUtil::Release();
        TestSupport::GameFixture::TearDown();
    }
    // The shipped Dragon Warrior's model, as the boss's model source makes it.
    static GameObject* ShippedModel() {
        auto loaded = Platform::SceneTemplate::Load("boss/dragonwarrior/base", "Model");
        // A function that returns a value can't use ASSERT, so a failed load is recorded here and
        // handed on as null; callers must assert on the pointer before using it.
        EXPECT_TRUE(loaded) << loaded.Error;
        return loaded ? loaded.Asset->Instantiate() : nullptr;
    }
    Corvane::Game::ModelVertexLighting lighting;
};

TEST_F(ModelVertexLightingTest, ADressingPausesTheModelsLightingAndSetsItUpAgainWhenDone) {
    GameObject* model = ShippedModel();
    ASSERT_NE(model, nullptr);
    auto* lit = model->GetComponent<VertexLitObject>();
    ASSERT_NE(lit, nullptr) << "the shipped model is lit";
    // Set up as it came in: its body's mesh, not its blob shadow.
    ASSERT_TRUE(lit->IsSetup);
    ASSERT_EQ(lit->MeshFilters.size(), 1u);
    EXPECT_EQ(lit->MeshFilters[0]->GetGameObject()->Name(), "Body");
    // Taken off first, so that the registration seen after Refresh is not one left over from
    // instantiation.
    lit->Unregister();

    // The record the dressing keeps is the model's VertexLitObject.
    ASSERT_EQ(lighting.Find(*model), lit);
    lighting.Pause(*lit);
    EXPECT_TRUE(lit->IsPaused);
    lighting.Refresh(*lit);
    EXPECT_FALSE(lit->IsPaused);
    EXPECT_TRUE(lit->IsSetup);
    EXPECT_TRUE(lit->IsRegistered);
    lighting.Refresh(*lit);  // registered already: painted again, registered once
    EXPECT_TRUE(lit->IsRegistered);

    // A model without a lighting record has none to keep.
    GameObject* unlit = GameObject::Create("Unlit");
    EXPECT_EQ(lighting.Find(*unlit), nullptr);
}

TEST_F(ModelVertexLightingTest, AnExtraVisualsMeshesAreLeftUnlitInactiveOnesIncluded) {
    GameObject* model = ShippedModel();
    ASSERT_NE(model, nullptr);
    auto* lit = model->GetComponent<VertexLitObject>();
    ASSERT_NE(lit, nullptr);
    GameObject* crown = GameObject::Create("Crown");
    crown->AddComponent<Platform::MeshFilter>();
    GameObject* jewel = GameObject::Create("Jewel");
    jewel->GetTransform().SetParent(&crown->GetTransform(), false);
    jewel->AddComponent<Platform::MeshFilter>();
    jewel->SetActive(false);
    GameObject* empty = GameObject::Create("Empty");
    // Has no MeshFilter, so it must not be listed: three objects under the visual, two entries,
    // the parent ahead of its inactive child.
    empty->GetTransform().SetParent(&crown->GetTransform(), false);

    // The crown is not parented to the model, so its meshes must be gathered from the visual
    // passed in.
    lighting.IgnoreMeshes(*lighting.Find(*model), *crown);
    ASSERT_EQ(lit->IgnoredObjects.size(), 2u);
    EXPECT_EQ(lit->IgnoredObjects[0].Get(), crown);
    EXPECT_EQ(lit->IgnoredObjects[1].Get(), jewel);
}

}  // namespace

#include "game/MenuEffectPlayer.h"
#include "level/presentation/effects/SimpleGFXHandler.h"

namespace {

TEST_F(ModelVertexLightingTest, MenuEffectsAreInitialisedAndPlayedThroughTheirEffectObject) {
    Corvane::Game::MenuEffectPlayer player;
    GameObject* effect = GameObject::Create("DeleteBossGfx");
    auto* handler = effect->AddComponent<Corvane::Gameplay::Gfx::SimpleGFXHandler>();
    player.Initialise(*effect);
    EXPECT_TRUE(handler->Initialized());
    player.Play(*effect);
    EXPECT_FALSE(handler->Stopped());
    // An object without an effect is left alone.
    GameObject* bare = GameObject::Create("Bare");
    // Nothing is expected of these two calls beyond returning without a handler to reach.
    player.Initialise(*bare);
    player.Play(*bare);
}

}  // namespace

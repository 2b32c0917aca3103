// A level lit as the game ships it: the level scene's object hands its lighting settings to the
// vertex lighting, the level's time of day picks the preset and the light groups that exist, the
// scene's lights paint the heroes and the player's boss as they come in (the boss's shadow left
// unlit), and the scene's fake lights and ambient are listed for whatever reads them. The scene's
// authoring aids (the bake utility, the light switch, the fake-light converter) work on the level's
// own copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "level/flow/scene/LightmapBakeUtility.h"
#include "level/presentation/lighting/DynamicFakeLight.h"
#include "level/presentation/lighting/FakeLight.h"
#include "level/presentation/lighting/LightSwitch.h"
#include "level/presentation/lighting/LightsSingleton.h"
#include "level/presentation/lighting/VertexDynamicUnlitObject.h"
#include "level/presentation/lighting/VertexLight.h"
#include "level/presentation/lighting/VertexLightConverter.h"
#include "level/presentation/lighting/VertexLightDependentObject.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "support/LevelPlayFixture.h"

namespace {

using namespace Corvane;
using Gameplay::Lighting::VertexLight;
using Gameplay::Lighting::VertexLightingTimeIndex;
using Gameplay::Lighting::VertexLightingUtil;
using Gameplay::Lighting::VertexLitObject;
using Platform::Color32;

class LevelLightingInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    // The colour a lit object at `at` takes: the ambient blended toward each light in reach by one
    // less the squared distance over the squared radius, channel by channel, truncated; red, green
    // and blue then times the multiplier, truncated. The lights are those in reach, at most one here.
    static Color32 Expected(Color32 ambient, Platform::Vector3 at, float multiplier, int& inReach) {
        float c[4] = {static_cast<float>(ambient.r), static_cast<float>(ambient.g), static_cast<float>(ambient.b), static_cast<float>(ambient.a)};
        inReach = 0;
        for (VertexLight* light : Platform::Object::FindObjectsOfType<VertexLight>()) {
            if (!light->GetGameObject()->ActiveInHierarchy()) continue;
            const float d2 = (light->GetGameObject()->GetTransform().Position() - at).sqrMagnitude();
            const float r2 = light->Radius * light->Radius;
            if (d2 > r2) continue;
            ++inReach;
            const float t = 1.0f - d2 / r2;
            const float to[4] = {static_cast<float>(light->Color.r), static_cast<float>(light->Color.g), static_cast<float>(light->Color.b),
                                 static_cast<float>(light->Color.a)};
            for (int i = 0; i < 4; ++i) c[i] = static_cast<float>(Platform::Mathf::FloorToInt(c[i] + (to[i] - c[i]) * t));
        }
        return Color32(static_cast<std::uint8_t>(Platform::Mathf::FloorToInt(c[0] * multiplier)),
                       static_cast<std::uint8_t>(Platform::Mathf::FloorToInt(c[1] * multiplier)),
                       static_cast<std::uint8_t>(Platform::Mathf::FloorToInt(c[2] * multiplier)), static_cast<std::uint8_t>(c[3]));
    }
    static void ExpectNear(Color32 got, Color32 want, const std::string& what) {
        // A channel may differ by one where the float blend rounds across a whole number.
        EXPECT_LE(std::abs(got.r - want.r), 1) << what;
        EXPECT_LE(std::abs(got.g - want.g), 1) << what;
        EXPECT_LE(std::abs(got.b - want.b), 1) << what;
        EXPECT_EQ(got.a, want.a) << what;
    }
    // Each painted lit object's colour is the blend at the place it was painted, and every vertex of
    // its meshes carries it; returns how many were painted with a light in reach.
    static int ExpectPaintedByTheLights(Color32 ambient) {
        int lit = 0;
        for (VertexLitObject* object : Platform::Object::FindObjectsOfType<VertexLitObject>()) {
            if (!object->IsRegistered || !object->GetGameObject()->ActiveInHierarchy()) continue;
            const std::string what = object->GetGameObject()->Name();
            int inReach = 0;
            const Color32 want = Expected(ambient, object->LastUpdatedPosition, object->LastPaintedMultiplier, inReach);
            EXPECT_LE(inReach, 1) << what << ": the level's lights do not overlap";
            ExpectNear(object->LastColor, want, what);
            EXPECT_FALSE(object->MeshFilters.empty()) << what << ": its meshes are lit";
            for (const auto& filter : object->MeshFilters) {
                Platform::Mesh* mesh = filter.Get() != nullptr ? filter.Get()->GetMesh() : nullptr;
                EXPECT_NE(mesh, nullptr) << what;
                if (mesh == nullptr) continue;
                EXPECT_EQ(mesh->Colors32().size(), mesh->vertices.size()) << what;
                for (const Color32& vertex : mesh->Colors32()) EXPECT_TRUE(vertex == object->LastColor) << what;
            }
            if (inReach > 0) ++lit;
        }
        return lit;
    }
};

// Level 1101 is played by day, the traps of the shrine at no time of its own (the last preset, the
// night's ambient, and neither the day's nor the night's light groups).
TEST_F(LevelLightingInTheGameTest, TheLevelsLightsPaintItsUnitsInTheAmbientOfItsTimeOfDay) {
    const struct {
        int LevelIndex;
        int LevelId;
        VertexLightingTimeIndex Time;
        Color32 Ambient;
        int Lights;
        const char* KeptGroup;
        const char* GoneGroup;
    } rows[] = {
        {0, 1101, VertexLightingTimeIndex::Day, Color32(170, 170, 180, 255), 2, "DayLanterns", "NightLanterns"},
        {11, 1202, VertexLightingTimeIndex::None, Color32(90, 100, 150, 255), 1, nullptr, "DayLanterns"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.LevelId);
        Level::Level& level = swamp.Levels[static_cast<std::size_t>(row.LevelIndex)];
        ASSERT_EQ(level.Id, row.LevelId);
        Game::LevelPlayReport::Reset();
        ASSERT_NE(EnterUntilTheFirstHero(level), nullptr);
        // A hero's first paint, and its next slots: ten frames.
        Step(12, Dt);
        ASSERT_TRUE(VertexLightingUtil::IsSetUp());
        EXPECT_EQ(VertexLightingUtil::CurrentTimeIndex(), row.Time);
        EXPECT_TRUE(VertexLightingUtil::AmbientColor() == row.Ambient);
        EXPECT_EQ(VertexLightingUtil::LightsCount(), row.Lights);
        EXPECT_EQ(VertexLightingUtil::QueuedLightsCount(), 0);
        if (row.KeptGroup != nullptr) {
            Platform::GameObject* kept = Platform::GameObject::Find(row.KeptGroup);
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(kept->ActiveInHierarchy());
        }
        EXPECT_EQ(Platform::GameObject::Find(row.GoneGroup), nullptr);

        // The heroes and the player's boss are lit, and the campfire in the middle reaches them.
        EXPECT_GE(VertexLightingUtil::LitObjectsCount(), 2);
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        auto* bossLit = boss->GetGameObject()->GetComponentInChildren<VertexLitObject>();
        ASSERT_NE(bossLit, nullptr) << "the boss's model is lit";
        EXPECT_TRUE(bossLit->IsRegistered);
        // Its body is lit, its blob shadow left unlit.
        Platform::Transform* shadow = bossLit->GetGameObject()->GetTransform().Find("Shadow");
        ASSERT_NE(shadow, nullptr);
        auto* shadowMesh = shadow->GetGameObject()->GetComponent<Platform::MeshFilter>();
        ASSERT_NE(shadowMesh, nullptr);
        EXPECT_FALSE(bossLit->MeshFilters.empty());
        for (const auto& filter : bossLit->MeshFilters) EXPECT_NE(filter.Get(), shadowMesh);
        EXPECT_GE(ExpectPaintedByTheLights(row.Ambient), 2);

        // The scene's ambient, its pulsing torch and its steady lantern are in the fake lights' registry.
        const auto& registry = Gameplay::Lighting::LightsSingleton::Instance();
        EXPECT_FLOAT_EQ(registry.AmbientLight.r, 170.0f / 255.0f);
        const auto fakes = Platform::Object::FindObjectsOfType<Gameplay::Lighting::FakeLight>();
        ASSERT_EQ(fakes.size(), 2u);
        EXPECT_EQ(Platform::Object::FindObjectsOfType<Gameplay::Lighting::DynamicFakeLight>().size(), 1u);
        for (const auto* fake : fakes) {
            EXPECT_NE(std::find_if(registry.FakeLights.begin(), registry.FakeLights.end(), [&](const auto& light) { return light.Get() == fake; }),
                      registry.FakeLights.end())
                << fake->GetGameObject()->Name();
        }

        ExpectTheNextLoadReleasesTheLevel();
        EXPECT_FALSE(VertexLightingUtil::IsSetUp());
    }
}

// The level scene carries its authoring aid for the baked lighting: it collects the scene's engine
// lights (the campfire's glow and the sun, in the order they stand), an edited colour paints its
// light, and going back restores the collected colours for the next edit.
TEST_F(LevelLightingInTheGameTest, TheLevelScenesBakeUtilityCollectsItsEngineLightsAndTunesThem) {
    Level::Level& level = swamp.Levels.front();
    ASSERT_NE(EnterUntilTheFirstHero(level), nullptr);
    auto* bake = Platform::Object::FindObjectOfType<Level::LightmapBakeUtility>();
    ASSERT_NE(bake, nullptr) << "the level scene carries the bake utility";
    bake->GetLights();
    ASSERT_EQ(bake->Lights.size(), 2u);
    ASSERT_NE(bake->Lights[0].Get(), nullptr);
    ASSERT_NE(bake->Lights[1].Get(), nullptr);
    EXPECT_EQ(bake->Lights[0]->GetGameObject()->Name(), "CampfireGlow");
    EXPECT_EQ(bake->Lights[1]->GetGameObject()->Name(), "Sun");
    const Platform::Color glow(1.0f, 0.7f, 0.4f, 1.0f);
    EXPECT_TRUE(bake->LightColors[0] == glow);
    EXPECT_EQ(bake->Lights[0]->range, 6.0f);
    EXPECT_EQ(bake->Lights[0]->intensity, 1.5f);
    EXPECT_EQ(bake->OriginalColorLights.size(), 2u);

    const Platform::Color dusk(0.5f, 0.3f, 0.6f, 1.0f);
    bake->LightColors[0] = dusk;
    bake->OnSettingsChanged();
    EXPECT_TRUE(bake->Lights[0]->color == dusk);
    bake->BackToOriginal();
    EXPECT_TRUE(bake->LightColors[0] == glow);
    EXPECT_TRUE(bake->Lights[0]->color == dusk) << "the light changes on the next edit only";
    bake->OnSettingsChanged();
    EXPECT_TRUE(bake->Lights[0]->color == glow);
}

// Each light group of the level scene is shown only at the times it supports: at the level's time of
// day a supported group is shown and any other is gone with its lights (a group kept at the wrong
// time would paint the units with lanterns of another hour). The shrine's traps have no time of
// their own: both groups wait hidden for one.
TEST_F(LevelLightingInTheGameTest, EachLightGroupOfTheLevelIsShownOnlyAtTheTimesItSupports) {
    using Gameplay::Lighting::VertexLightDependentObject;
    enum class Group { Shown, Gone, Hidden };
    const struct {
        int LevelIndex;
        int LevelId;
        Group Day;
        Group Night;
    } rows[] = {
        {0, 1101, Group::Shown, Group::Gone},
        {11, 1202, Group::Hidden, Group::Hidden},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.LevelId);
        Level::Level& level = swamp.Levels[static_cast<std::size_t>(row.LevelIndex)];
        ASSERT_EQ(level.Id, row.LevelId);
        Game::LevelPlayReport::Reset();
        ASSERT_NE(EnterUntilTheFirstHero(level), nullptr);
        std::map<std::string, const VertexLightDependentObject*> groups;
        for (const VertexLightDependentObject* group : Platform::Object::FindObjectsOfType<VertexLightDependentObject>()) {
            groups[group->GetGameObject()->Name()] = group;
        }
        ASSERT_EQ(groups.size(), 2u);
        const struct {
            const char* Name;
            VertexLightingTimeIndex Time;
            Group State;
        } expected[] = {
            {"DayLights", VertexLightingTimeIndex::Day, row.Day},
            {"NightLights", VertexLightingTimeIndex::Night, row.Night},
        };
        for (const auto& want : expected) {
            SCOPED_TRACE(want.Name);
            ASSERT_EQ(groups.count(want.Name), 1u);
            const VertexLightDependentObject* group = groups[want.Name];
            const auto& times = group->SupportedTimes;
            EXPECT_NE(std::find(times.begin(), times.end(), want.Time), times.end());
            const bool supported = std::find(times.begin(), times.end(), VertexLightingUtil::CurrentTimeIndex()) != times.end();
            EXPECT_EQ(supported, want.State == Group::Shown);
            Platform::GameObject* holder = group->LightsHolder.Get();
            EXPECT_EQ(holder == nullptr, want.State == Group::Gone) << "a group at another time is destroyed";
            if (holder != nullptr) {
                EXPECT_EQ(holder->ActiveInHierarchy(), want.State == Group::Shown);
            }
        }
        ExpectTheNextLoadReleasesTheLevel();
    }
}

// The boss's parts marked as dynamically unlit (its blob shadow) are left out of its lit meshes and
// keep no painted colour, while every other mesh of the model is painted.
TEST_F(LevelLightingInTheGameTest, TheBosssDynamicallyUnlitPartsAreLeftOutOfItsPaintedMeshes) {
    using Gameplay::Lighting::VertexDynamicUnlitObject;
    ASSERT_NE(EnterUntilTheFirstHero(swamp.Levels.front()), nullptr);
    Step(12, Dt);
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    auto* lit = boss->GetGameObject()->GetComponentInChildren<VertexLitObject>();
    ASSERT_NE(lit, nullptr);
    ASSERT_TRUE(lit->IsRegistered);
    int unlit = 0, painted = 0;
    for (Platform::MeshFilter* filter : lit->GetGameObject()->GetComponentsInChildren<Platform::MeshFilter>(false)) {
        const bool listed = std::find_if(lit->MeshFilters.begin(), lit->MeshFilters.end(), [&](const auto& f) { return f.Get() == filter; }) !=
                            lit->MeshFilters.end();
        const bool dynamicUnlit = filter->GetGameObject()->GetComponent<VertexDynamicUnlitObject>() != nullptr;
        SCOPED_TRACE(filter->GetGameObject()->Name());
        EXPECT_NE(listed, dynamicUnlit);
        if (dynamicUnlit) {
            ++unlit;
            EXPECT_EQ(filter->GetGameObject()->Name(), "Shadow");
            Platform::Mesh* mesh = filter->GetMesh();
            ASSERT_NE(mesh, nullptr);
            for (const Color32& vertex : mesh->Colors32()) EXPECT_FALSE(vertex == lit->LastColor) << "the shadow is never painted";
        } else {
            ++painted;
        }
    }
    EXPECT_EQ(unlit, 1) << "the shipped model marks its shadow";
    EXPECT_GE(painted, 1);
    ExpectTheNextLoadReleasesTheLevel();
}

// The level scene's light switch, the authoring aid for its engine lights: it gathers the scene's
// lights with their parents, turns them off and on, hangs them under itself and back where they
// stood. Its fake-light converter lists the level's own torch and lantern, never the template's.
TEST_F(LevelLightingInTheGameTest, TheLevelScenesLightSwitchAndConverterWorkOnTheLevelsOwnLights) {
    using Gameplay::Lighting::FakeLight;
    using Gameplay::Lighting::LightSwitch;
    using Gameplay::Lighting::VertexLightConverter;
    ASSERT_NE(EnterUntilTheFirstHero(swamp.Levels.front()), nullptr);
    auto* lightSwitch = Platform::Object::FindObjectOfType<LightSwitch>();
    ASSERT_NE(lightSwitch, nullptr) << "the level scene carries the light switch";
    EXPECT_EQ(lightSwitch->GetGameObject()->Name(), "Lights");
    lightSwitch->GrabLights();
    ASSERT_EQ(lightSwitch->lights.size(), 2u);
    ASSERT_EQ(lightSwitch->transforms.size(), 2u);
    std::map<std::string, std::string> parents;
    for (std::size_t i = 0; i < lightSwitch->lights.size(); ++i) {
        ASSERT_NE(lightSwitch->lights[i].Get(), nullptr);
        ASSERT_NE(lightSwitch->transforms[i].Get(), nullptr);
        parents[lightSwitch->lights[i]->GetGameObject()->Name()] = lightSwitch->transforms[i]->GetGameObject()->Name();
    }
    EXPECT_EQ(parents, (std::map<std::string, std::string>{{"CampfireGlow", "Campfire"}, {"Sun", "Lights"}}));
    Platform::GameObject* glow = Platform::GameObject::Find("CampfireGlow");
    ASSERT_NE(glow, nullptr);

    lightSwitch->TurnLightsOff();
    for (const auto& light : lightSwitch->lights) EXPECT_FALSE(light->GetGameObject()->ActiveSelf());
    lightSwitch->TurnLightsOn();
    for (const auto& light : lightSwitch->lights) EXPECT_TRUE(light->GetGameObject()->ActiveInHierarchy());
    lightSwitch->NewParent();
    EXPECT_EQ(glow->GetTransform().Parent(), lightSwitch->GetTransform());
    lightSwitch->OldParent();
    ASSERT_NE(glow->GetTransform().Parent(), nullptr);
    EXPECT_EQ(glow->GetTransform().Parent()->GetGameObject()->Name(), "Campfire");

    auto* converter = lightSwitch->GetGameObject()->GetComponent<VertexLightConverter>();
    ASSERT_NE(converter, nullptr);
    const auto live = Platform::Object::FindObjectsOfType<FakeLight>();
    std::vector<std::string> names;
    for (const auto& light : converter->LightVertex) {
        ASSERT_NE(light.Get(), nullptr);
        names.push_back(light->GetGameObject()->Name());
        EXPECT_NE(std::find(live.begin(), live.end(), light.Get()), live.end()) << "the level's own copy";
        EXPECT_TRUE(light->GetGameObject()->GetTransform().IsChildOf(lightSwitch->GetTransform()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Torch", "Lantern"}));
    ExpectTheNextLoadReleasesTheLevel();
}

}  // namespace

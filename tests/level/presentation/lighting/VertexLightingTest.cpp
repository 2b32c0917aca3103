/*
 * Checks how ambient colour and point lights are baked into mesh vertex colours, and how light
 * registries, pulsing lights and a light switch behave around that. The painting tests share one
 * path: Setup gives the presets, Choose picks a variant, and a lit object is then painted as it
 * registers and looked at again on a ten-frame slot. Lights and objects made before that path has
 * run wait in a queue. The lighting state is static and outlives a single test, so the fixture
 * releases it after each one. Expected colours are worked out by hand from the preset's ambient,
 * the light's falloff and a resting multiplier of 0.2.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/presentation/lighting/AmbientLight.h"
#include "level/presentation/lighting/DynamicFakeLight.h"
#include "level/presentation/lighting/LightSwitch.h"
#include "level/presentation/lighting/LightsSingleton.h"
#include "level/presentation/lighting/VertexLight.h"
#include "level/presentation/lighting/VertexLightDependentObject.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/render/LightmapSettings.h"
#include "platform/render/MeshFilter.h"
#include "support/AllocationCounter.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::Lighting;
using Platform::Color32;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class VertexLightingTest : public TestSupport::PresentationFixture {
protected:
    // Lightmaps here are known by name only; the bundle loader the game installs has its own test.
    void SetUp() override {
        PresentationFixture::SetUp();
        // The installed loader is saved before it is cleared, because TearDown has nothing else to
        // restore it from. With no loader a variant can be run to its end without a frame passing.
        installed = VertexLightingUtil::Assets;
        VertexLightingUtil::Assets = nullptr;
    }
    void TearDown() override {
        // The lighting state and the light registry are static, so anything left in them would be
        // counted by the next test. The loader goes back last, which means Release and the base
        // teardown still run without it.
        VertexLightingUtil::Release();
        LightsSingleton::Instance().Clear();
        PresentationFixture::TearDown();
        VertexLightingUtil::Assets = installed;
    }
    ILightingAssets* installed = nullptr;
    // Preset order matters: Night is last, and the last preset is the one an index without a
    // preset falls back to. The two presets differ in ambient, alpha and number of lightmaps, so a
    // test can tell which one was applied.
    static VertexLightingSceneConfig Config() {
        VertexLightingSceneConfig c;
        c.MapPresets = {{VertexLightingTimeIndex::Day, Color32(100, 100, 100, 255), {"day0", "day1"}},
                        {VertexLightingTimeIndex::Night, Color32(20, 40, 80, 200), {"night0"}}};
        return c;
    }
    // Runs the variant task to its end on the engine's runner.
    void Choose(VertexLightingTimeIndex index) {
        // Stepping the task by hand finishes it inside this call, so no frame passes and the slot
        // counts in the tests start from a known point.
        Platform::Task task = VertexLightingUtil::SetVertexLightVariant(index, true);
        while (task.MoveNext()) {
        }
    }
    static VertexLitObject* LitObject(const char* name, Vector3 at, bool flashes = true) {
        GameObject* go = GameObject::Create(name);
        // The object stays inactive until its position, mesh and flags are set. Activating it is
        // what registers it, and once a variant is chosen it is painted right then, so a field set
        // later would miss that first paint.
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        auto* filter = go->AddComponent<Platform::MeshFilter>();
        // Each object gets a fresh mesh, so painting one cannot show up in the colours of another.
        filter->sharedMesh = std::make_shared<Platform::Mesh>();
        filter->sharedMesh->vertices = {Vector3(), Vector3(1, 0, 0), Vector3(0, 0, 1)};
        auto* lit = go->AddComponent<VertexLitObject>();
        lit->CheckForDynamicMeshes = true;
        lit->HasTakeDamageEffect = flashes;
        go->SetActive(true);
        return lit;
    }
    static VertexLight* Light(Vector3 at, Color32 color, float radius) {
        GameObject* go = GameObject::Create("light");
        // Colour and radius are filled in while the light is inactive, so it registers with its
        // final values and not with defaults.
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        auto* l = go->AddComponent<VertexLight>();
        l->Color = color;
        l->Radius = radius;
        go->SetActive(true);
        return l;
    }
    // Reads the first vertex only. That vertex sits at the local origin, so the expected colour
    // follows from the object's position alone. The object must have been painted already, or
    // there is no first colour to read.
    static Color32 Painted(VertexLitObject* o) { return o->MeshFilters[0]->GetMesh()->Colors32()[0]; }
};

TEST_F(VertexLightingTest, PaintBlendsAmbientTowardLightsByDistance) {
    // The last case tells a falloff on squared distance from one on plain distance. Squared gives
    // t = 1 - 2/4 = 0.5 and a red of 35; plain distance would give t = 1 - 1.41/2, about 0.29, and
    // a red near 29.
    struct Case {
        const char* name;
        Vector3 at;
        Color32 painted;
    } cases[] = {
        // Out of reach: ambient times 0.2 on red, green and blue; ambient alpha.
        {"far", Vector3(50, 0, 0), Color32(20, 20, 20, 255)},
        // On the light: its colour (t = 1), then the multiplier.
        {"on", Vector3(0, 0, 0), Color32(51, 0, 0, 255)},
        // At the radius: unchanged (t = 0).
        {"edge", Vector3(2, 0, 0), Color32(20, 20, 20, 255)},
        // d^2 = 2, r^2 = 4: half-way, truncated: (177, 50, 50) * 0.2.
        {"half", Vector3(1, 0, 1), Color32(35, 10, 10, 255)},
    };
    VertexLightingUtil::Setup(Config());
    Light(Vector3(), Color32(255, 0, 0, 255), 2.0f);
    Light(Vector3(9, 0, 9), Color32(0, 255, 0, 255), 0.0f);  // no radius: reaches nothing
    Choose(VertexLightingTimeIndex::Day);
    for (const Case& c : cases) {
        // No frame is run between making the object and reading its colour, so this also shows
        // that an object joining after the variant is chosen is painted at once.
        VertexLitObject* o = LitObject(c.name, c.at);
        EXPECT_EQ(Painted(o), c.painted) << c.name;
    }
    EXPECT_EQ(Platform::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(Platform::LightmapSettings::lightmaps()[1].lightmapColor->name, "day1");
}

TEST_F(VertexLightingTest, QueuedLightsAndObjectsWaitForTheVariantAndGoneOnesAreDropped) {
    VertexLight* early = Light(Vector3(), Color32(255, 255, 255, 255), 3.0f);
    // This light is black, has zero alpha and shares its place and radius with the white one, so
    // if it still took part after being destroyed it could spoil the painted colour as well as the
    // count.
    VertexLight* gone = Light(Vector3(), Color32(0, 0, 0, 0), 3.0f);
    VertexLitObject* lit = LitObject("early", Vector3(0, 0, 0));
    VertexLitObject* goneLit = LitObject("goneLit", Vector3(5, 0, 0));
    EXPECT_EQ(VertexLightingUtil::QueuedLightsCount(), 2);
    Platform::Object::DestroyImmediate(gone->GetGameObject());
    Platform::Object::DestroyImmediate(goneLit->GetGameObject());
    VertexLightingUtil::Setup(Config());
    Choose(VertexLightingTimeIndex::Night);
    EXPECT_EQ(VertexLightingUtil::LightsCount(), 1);
    EXPECT_EQ(VertexLightingUtil::LitObjectsCount(), 1);
    // The object stands on the white light, so t = 1 and the night ambient drops out entirely: 255
    // * 0.2 = 51 on each channel, with the light's alpha of 255 and not the preset's 200.
    EXPECT_EQ(Painted(lit), Color32(51, 51, 51, 255));
    (void)early;
}

TEST_F(VertexLightingTest, AStillObjectIsSkippedUntilItMovesOrFlashesAndSettlesAfterAFlash) {
    VertexLightingUtil::Setup(Config());
    Choose(VertexLightingTimeIndex::Day);
    VertexLitObject* o = LitObject("unit", Vector3(50, 0, 0));
    // Taken after the object has registered, so its first paint is already in the baseline. Thirty
    // frames then cover three of its slots.
    const int paints = VertexLightingUtil::Paints();
    Frames(30);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints);  // still: looked at, not repainted
    // The multiplier jumps to 1 at once, but the mesh changes only when the object's slot comes
    // round. At rest red is 100 * 0.2 = 20, so any value above 20 after ten frames must come from
    // the flash.
    o->PlayDamageEffect();
    EXPECT_FLOAT_EQ(o->ColorMultiplier, 1.0f);
    Frames(10);
    EXPECT_GT(Painted(o).r, 20);  // the flash shows at its slot
    // A restart would put the multiplier back to 1, so a value below 1 straight after the call
    // shows that the running flash was left alone.
    o->PlayDamageEffect();       // during a flash: not restarted
    EXPECT_LT(o->ColorMultiplier, 1.0f);
    Frames(30);                  // 0.5 s: the flash has died down
    EXPECT_FLOAT_EQ(o->ColorMultiplier, 0.2f);
    EXPECT_EQ(Painted(o), Color32(20, 20, 20, 255));  // painted back at rest though it never moved
    const int settled = VertexLightingUtil::Paints();
    Frames(30);
    EXPECT_EQ(VertexLightingUtil::Paints(), settled);
    // There are no lights here, so both places give the plain ambient. The paint is skipped
    // because the resulting colour is equal, not because the move went unnoticed.
    o->GetTransform()->SetPosition(Vector3(52, 0, 0));
    Frames(10);
    EXPECT_EQ(VertexLightingUtil::Paints(), settled);  // moved, but the colour is the same: skipped
}

// Each object keeps its own ten-frame slot from its last forced paint: a clone registered three frames
// later is looked at three frames later, and a destroyed neighbour leaves the others on their slots.
TEST_F(VertexLightingTest, EachObjectIsLookedAtOnItsOwnSlotClonesIncluded) {
    VertexLightingUtil::Setup(Config());
    Light(Vector3(60, 0, 0), Color32(255, 0, 0, 255), 3.0f);
    Choose(VertexLightingTimeIndex::Day);
    VertexLitObject* a = LitObject("a", Vector3(50, 0, 0));
    // Counting from a's registration as frame 0, b registers at frame 3. Their slots then fall at
    // 10 and 13, and the steps below stop at frames 9, 10, 12 and 13 to catch each paint on its
    // exact frame.
    Frames(3);
    auto* b = Platform::Object::Instantiate(a->GetGameObject())->GetComponent<VertexLitObject>();
    EXPECT_EQ(VertexLightingUtil::LitObjectsCount(), 2);
    a->GetTransform()->SetPosition(Vector3(60, 0, 0));  // onto the light: a new colour
    b->GetTransform()->SetPosition(Vector3(60, 0, 0));
    const int paints = VertexLightingUtil::Paints();
    Frames(6);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints);
    Frames(1);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints + 1);  // a, ten frames after it registered
    EXPECT_EQ(Painted(a), Color32(51, 0, 0, 255));
    Frames(2);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints + 1);
    Frames(1);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints + 2);  // b, three frames later
    EXPECT_EQ(Painted(b), Color32(51, 0, 0, 255));
    Platform::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_EQ(VertexLightingUtil::LitObjectsCount(), 1);
    b->GetTransform()->SetPosition(Vector3(50, 0, 0));
    // b was last looked at on frame 13, so ten frames land exactly on its next slot at 23. Had
    // removing a shifted b's slot later, the extra paint would not be seen yet.
    Frames(10);
    EXPECT_EQ(VertexLightingUtil::Paints(), paints + 3);
    EXPECT_EQ(Painted(b), Color32(20, 20, 20, 255));
}

TEST_F(VertexLightingTest, APooledCloneShownMidLevelJoinsAndPaintsItsOwnMeshWithoutTheHeap) {
    VertexLightingUtil::Setup(Config());
    Choose(VertexLightingTimeIndex::Day);
    // A baked template waiting inactive, and its clones as a pool's fill makes them.
    GameObject* templateObject = GameObject::Create("template");
    // The template is never activated, so it does not register; the count of two further down is
    // the two clones alone.
    templateObject->SetActive(false);
    auto* filter = templateObject->AddComponent<Platform::MeshFilter>();
    filter->sharedMesh = std::make_shared<Platform::Mesh>();
    filter->sharedMesh->vertices = {Vector3(), Vector3(1, 0, 0), Vector3(0, 0, 1)};
    auto* lit = templateObject->AddComponent<VertexLitObject>();
    lit->MeshFilters.emplace_back(filter);
    // The baked entry holds three colours to match the mesh's three vertices. This is the room the
    // clone paints into, and it is copied when the clone is made, not when it is shown.
    lit->Colors.push_back(VertexLitObjectColors{3, std::vector<Color32>(3)});
    GameObject* first = Platform::Object::Instantiate(templateObject);
    GameObject* second = Platform::Object::Instantiate(templateObject);
    first->SetActive(true);  // the engine's own lists take their room on the first one shown
    {
        // The counter lives only in this block, so it sees the activation and nothing else. Where
        // counting is not available the check is skipped, since a zero would prove nothing.
        const TestSupport::AllocationCounter counter;
        second->SetActive(true);
        if (TestSupport::AllocationCounter::Available()) {
            EXPECT_EQ(counter.Count(), 0u) << "the clone's mesh and its colours' room were made with the clone";
        }
    }
    EXPECT_EQ(VertexLightingUtil::LitObjectsCount(), 2);
    auto* shown = second->GetComponent<VertexLitObject>();
    ASSERT_EQ(shown->MeshFilters.size(), 1u);
    Platform::MeshFilter* ownFilter = shown->MeshFilters[0].Get();
    ASSERT_NE(ownFilter, filter);
    EXPECT_NE(ownFilter->GetMesh(), filter->sharedMesh.get()) << "a mesh of the clone's own";
    EXPECT_EQ(ownFilter->GetMesh()->Colors32().size(), 3u) << "painted";
    EXPECT_TRUE(filter->sharedMesh->Colors32().empty()) << "the template's mesh is left unpainted";
}

TEST_F(VertexLightingTest, UnknownIndexUsesTheLastPresetButRecordsTheAskedIndex) {
    GameObject* holder = GameObject::Create("nightLights");
    // Only the holder starts inactive. The group component sits on a separate, active object, so
    // it still gets the frame on which it registers.
    holder->SetActive(false);
    GameObject* groupObject = GameObject::Create("group");
    auto* group = groupObject->AddComponent<VertexLightDependentObject>();
    group->SupportedTimes = {VertexLightingTimeIndex::Elite};
    group->LightsHolder = holder;
    VertexLightingUtil::Setup(Config());
    Frames(1);  // the group registers on its first frame and waits
    Choose(VertexLightingTimeIndex::Elite);
    // The asked index is kept even though Night's colours are used. The group supports Elite only,
    // so recording Night here would leave its holder switched off.
    EXPECT_EQ(VertexLightingUtil::CurrentTimeIndex(), VertexLightingTimeIndex::Elite);
    EXPECT_EQ(VertexLightingUtil::AmbientColor(), Color32(20, 40, 80, 200));
    EXPECT_TRUE(holder->ActiveSelf());
}

TEST_F(VertexLightingTest, EmptyPresetsReleaseTwiceAndAnAbandonedVariantTask) {
    VertexLightingUtil::Setup(Config());
    Choose(VertexLightingTimeIndex::Day);
    VertexLightingUtil::Release();
    VertexLightingUtil::Release();
    EXPECT_EQ(VertexLightingUtil::AmbientColor(), Color32(100, 100, 100, 255));  // kept across scenes
    // With no presets there is nothing to fall back to, so choosing a variant logs a message and
    // leaves the earlier ambient as it was.
    VertexLightingUtil::Setup(VertexLightingSceneConfig{});
    Choose(VertexLightingTimeIndex::Night);
    EXPECT_TRUE(Platform::LogSink::Contains("no lighting presets"));
    EXPECT_EQ(VertexLightingUtil::AmbientColor(), Color32(100, 100, 100, 255));

    // A loader that takes a frame per texture; the scene goes away while it waits.
    struct SlowAssets : ILightingAssets {
        std::string CurrentLocationBundleName() const override { return "loc"; }
        // The strings are taken by value because the coroutine reads the name after it has been
        // suspended, when a reference to the caller's string might no longer be valid. The result
        // is written only on resuming, so the target of out must live until then.
        Platform::Task LoadTexture(std::string, std::string name, bool, std::shared_ptr<Platform::Texture2D>* out) override {
            co_yield nullptr;
            *out = std::make_shared<Platform::Texture2D>(Platform::Texture2D{name});
        }
        void UnloadUnusedAssets() override {}
    } slow;
    VertexLightingUtil::Assets = &slow;
    VertexLightingUtil::Setup(Config());
    Platform::Task task = VertexLightingUtil::SetVertexLightVariant(VertexLightingTimeIndex::Day, false);
    // One step starts the task and leaves it unfinished. Release then runs, and draining the rest
    // must not bring the released scene's state back.
    task.MoveNext();
    VertexLightingUtil::Release();
    while (task.MoveNext()) {
    }
    EXPECT_EQ(VertexLightingUtil::LitObjectsCount(), 0);
    EXPECT_FALSE(VertexLightingUtil::IsSetUp());
    // The loader is a local of this test, and TearDown calls Release before it replaces the
    // pointer, so the pointer must be cleared before the local goes out of scope.
    VertexLightingUtil::Assets = nullptr;
}

TEST_F(VertexLightingTest, DefaultBundleNameIsTheSceneNameBeforeItsDash) {
    EXPECT_EQ(VertexLightingUtil::GetSceneDefaultLightmapAssetBundleName("Graveyard-02"), "scenes/nodes/graveyard/assets");
    EXPECT_EQ(VertexLightingUtil::GetSceneDefaultLightmapAssetBundleName("Mines"), "scenes/nodes/mines/assets");
}

TEST_F(VertexLightingTest, FakeLightsRegisterWithTheirPositionsAndTheAmbientAsFloats) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetPosition(Vector3(1, 0, 0));
    a->AddComponent<FakeLight>();
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetPosition(Vector3(2, 0, 0));
    b->AddComponent<FakeLight>();
    // Disabling the light that registered first makes the other move to index 0. The position list
    // has to shrink in step with the light list, or index 0 would still hold a's place.
    a->SetActive(false);
    auto& registry = LightsSingleton::Instance();
    ASSERT_EQ(registry.FakeLights.size(), 1u);
    EXPECT_EQ(registry.FakeLightsPos[0], Vector3(2, 0, 0));
    GameObject* amb = GameObject::Create("ambient");
    amb->SetActive(false);
    amb->AddComponent<AmbientLight>()->Color = Color32(255, 128, 0, 255);
    amb->SetActive(true);
    EXPECT_EQ(registry.AmbientLight, Platform::Color(1, 128.0f / 255.0f, 0, 1));
}

TEST_F(VertexLightingTest, DynamicFakeLightSwingsOneChainAndStopsWithItsObject) {
    GameObject* go = GameObject::Create("pulse");
    go->SetActive(false);
    auto* light = go->AddComponent<DynamicFakeLight>();
    light->MinRadius = 1.0f;
    light->MaxRadius = 3.0f;
    light->LoopDuration = 0.5f;
    light->InitialColor = Platform::Color(1, 0, 0, 1);
    light->FinalColor = Platform::Color(0, 0, 1, 1);
    go->SetActive(true);
    // Switching off and on again would leave extra tweens running if each enable started a chain
    // of its own; the count of two shows that the first chain was not doubled.
    go->SetActive(false);
    go->SetActive(true);  // re-enabled: still one chain
    const auto tweensNow = Platform::Tweening::Tweens::ActiveCount();
    EXPECT_EQ(tweensNow, 2u);
    // The swing takes 0.5 s each way, and the run goes one 0.05 s step past the turn. An even
    // swing over a range of 2 moves 0.2 per step, which the tolerance of 0.3 allows for.
    Run(0.55f, 0.05f);
    EXPECT_NEAR(light->CurrentRadius, 3.0f, 0.3f);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(light->CurrentRadius, 1.0f, 0.3f);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 2u);
    Platform::Object::Destroy(go);
    Run(1.0f, 0.05f);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

TEST_F(VertexLightingTest, LightSwitchActsOnTheGrabbedLights) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* l = GameObject::Create("lamp");
    l->GetTransform().SetParent(&parent->GetTransform());
    l->AddComponent<Platform::Light>();
    GameObject* sw = GameObject::Create("switch");
    auto* lightSwitch = sw->AddComponent<LightSwitch>();
    // Before GrabLights the switch holds no lights, so this call must do nothing and the lamp
    // stays on.
    lightSwitch->TurnLightsOff();  // nothing grabbed yet
    EXPECT_TRUE(l->ActiveSelf());
    lightSwitch->GrabLights();
    // The lamp starts under another parent. Moving it under the switch must not lose that parent,
    // because OldParent has to put it back there.
    lightSwitch->NewParent();
    EXPECT_EQ(l->GetTransform().Parent(), &sw->GetTransform());
    lightSwitch->OldParent();
    EXPECT_EQ(l->GetTransform().Parent(), &parent->GetTransform());
    lightSwitch->TurnLightsOff();
    EXPECT_FALSE(l->ActiveSelf());
    lightSwitch->TurnLightsOn();
    EXPECT_TRUE(l->ActiveSelf());
}

}  // namespace

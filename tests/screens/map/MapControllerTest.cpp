// The map camera: limits baked per screen shape, pinches and pans kept inside them, the per-frame
// easing, and the instant and animated centring on a node.

#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"

#include <cmath>

#include "core/util/MathUtils.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "screens/map/worldmap/MapController.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::WorldMap::MapBounds;
using Corvane::GUI::WorldMap::MapController;
using Platform::Vector2;
using Platform::Vector3;

// The screen's answer to whether a node is selected. The hook set in SetUp reads this variable on
// every call, so a test can freeze the map half-way through.
bool selected = false;

class MapControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        selected = false;
        MapController::ScreenHasSelectedNode = [] { return selected; };
    }
    // The hook and the shared MathUtils and DeviceInfo state outlive a fixture, so they are reset
    // here to keep one test's screen from reaching the next.
    void TearDown() override {
        EngineFixture::TearDown();
        MapController::ScreenHasSelectedNode = nullptr;
        Corvane::Utils::MathUtils::Release();
        Platform::DeviceInfo::Release();
    }
    // A map whose plain (4:3) and ideal (16:9) limits differ, made on a screen of that size.
    MapController* Map(int width, int height, float minScale = 1.0f, float maxScale = 2.0f) {
        // The screen size and the limits are set while the object is inactive, because the limits
        // are baked from the screen shape once the component wakes. Another screen shape therefore
        // needs a new map.
        Corvane::Utils::MathUtils::Release();
        Platform::DeviceInfo::SetScreenSize(width, height);
        Platform::GameObject* object = Platform::GameObject::Create("Map");
        object->SetActive(false);
        auto* map = object->AddComponent<MapController>();
        // Each set holds a top-left corner, a bottom-right corner and a scale. The corners bound
        // the map's position, with the largest x and the smallest y in the top-left one: here both
        // x and y run from -10 to 10. The maximum sets belong to the largest zoom and allow more
        // travel.
        map->MinimumIdealBounds = {{10, -10}, {-10, 10}, {minScale, minScale, 1}};
        map->MaximumIdealBounds = {{30, -30}, {-30, 30}, {maxScale, maxScale, 1}};
        map->MinimumBounds = {{20, -20}, {-20, 20}, {minScale, minScale, 1}};
        map->MaximumBounds = {{50, -50}, {-50, 50}, {maxScale, maxScale, 1}};
        map->CenteringDuration = 0.5f;
        object->SetActive(true);
        return map;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
};

TEST_F(MapControllerTest, LimitsAreBakedForTheScreenShape) {
    const struct {
        int width, height;
        float minTopLeftX, maxTopLeftX;
        float centeredScale;
    } rows[] = {
        {1920, 1080, 10, 30, 1.0f},  // 16:9: the ideal limits
        {1024, 768, 20, 50, 1.4f},   // 4:3: the plain limits
        // 2:1: factor -0.5, beyond the ideal ones by half the difference.
        {2000, 1000, 5, 20, 0.8f},
    };
    // The limits are interpolated by aspect ratio, with factor 0 at 16:9 and 1 at 4:3, and the
    // factor is not clamped. For 2:1 it is (1.778 - 2) / (1.778 - 1.333) = -0.5, so the top-left x
    // is 10 - 0.5 * (20 - 10) = 5 at the smallest zoom and 30 - 0.5 * (50 - 30) = 20 at the
    // largest. The centred scale follows the same factor: 1.0 - 0.5 * 0.4 = 0.8.
    for (const auto& row : rows) {
        MapController* map = Map(row.width, row.height);
        EXPECT_NEAR(map->BakedMinimumBounds().TopLeftPosition.x, row.minTopLeftX, 1e-3f) << row.width;
        EXPECT_NEAR(map->BakedMaximumBounds().TopLeftPosition.x, row.maxTopLeftX, 1e-3f) << row.width;
        EXPECT_NEAR(map->CenteredScale().x, row.centeredScale, 1e-3f) << row.width;
        Platform::Object::Destroy(map->GetGameObject());
        // The frame lets the destruction take effect before the next row makes its map.
        Step();
    }
}

TEST_F(MapControllerTest, PinchesAndPansStayInsideTheLimits) {
    MapController* map = Map(1920, 1080);
    // Pinching out past the largest scale takes the largest bounds' whole scale.
    map->OnTransformGesture(5.0f, {0, 0});
    ExpectNear(map->TargetZoom(), {2, 2, 1}, "largest");
    EXPECT_FLOAT_EQ(map->ZoomLevel(), 1.0f);
    map->OnTransformGesture(0.1f, {0, 0});
    ExpectNear(map->TargetZoom(), {1, 1, 1}, "smallest");
    EXPECT_FLOAT_EQ(map->ZoomLevel(), 0.0f);

    const struct {
        Vector2 pan;
        Vector3 target;
    } pans[] = {
        {{15, 0}, {10, 0, 0}},    // past top-left x: stops on it
        {{-40, 0}, {-10, 0, 0}},  // past bottom-right x
        {{0, -40}, {-10, -10, 0}},
        {{0, 60}, {-10, 10, 0}},
    };
    // The pans add up, each starting where the last one was stopped: the second goes from x 10
    // towards -30 and stops at -10, the fourth from y -10 towards 50 and stops at 10. The zoom is
    // still the smallest, so the minimum bounds apply.
    for (const auto& row : pans) {
        map->OnTransformGesture(1.0f, row.pan);
        ExpectNear(map->TargetPosition(), row.target, "pan");
    }
    // Half-way zoom: limits half-way between the two sets.
    map->OnTransformGesture(1.5f, {0, 0});
    // Scale 1.5 between 1 and 2 is zoom level 0.5, so the top-left x is 10 + 0.5 * (30 - 10) = 20.
    EXPECT_NEAR(map->CurrentBounds().TopLeftPosition.x, 20.0f, 1e-3f);

    // Gestures are ignored while inactive and while the screen has a node selected.
    const Vector3 before = map->TargetPosition();
    // Each switch is tried alone. The limits are wider now and a pan of 3 has room, so an unmoved
    // target means the gesture was dropped and not just clamped.
    map->IsActive = false;
    map->OnTransformGesture(1.0f, {3, 3});
    map->IsActive = true;
    selected = true;
    map->OnTransformGesture(1.0f, {3, 3});
    ExpectNear(map->TargetPosition(), before, "frozen");
}

TEST_F(MapControllerTest, CrossedLimitsAndEqualScales) {
    MapController* map = Map(1920, 1080, 1.0f, 1.0f);
    // Equal smallest and largest scales: zoom 0, never a division by zero.
    map->OnTransformGesture(1.5f, {0, 0});
    EXPECT_FLOAT_EQ(map->ZoomLevel(), 0.0f);
    // A zoom level of 0 / 0 would be NaN and would spread into the interpolated limits.
    EXPECT_TRUE(std::isfinite(map->CurrentBounds().TopLeftPosition.x));

    Platform::GameObject* object = Platform::GameObject::Create("Crossed");
    object->SetActive(false);
    auto* crossed = object->AddComponent<MapController>();
    // The corners are swapped, so no position meets both: x would have to be at most -5 and at
    // least 5. The clamp must still give one definite result.
    crossed->MinimumIdealBounds = crossed->MaximumIdealBounds = {{-5, 5}, {5, -5}, {1, 1, 1}};
    crossed->MinimumBounds = crossed->MaximumBounds = crossed->MinimumIdealBounds;
    object->SetActive(true);
    crossed->OnTransformGesture(1.0f, {-20, 20});
    ExpectNear(crossed->TargetPosition(), {5, -5, 0}, "bottom-right wins");
}

TEST_F(MapControllerTest, TheMapEasesEightTenthsPerFrameUnlessFrozen) {
    MapController* map = Map(1920, 1080);
    map->OnTransformGesture(1.0f, {10, 0});
    // Each frame covers 0.8 of what is left: 0 to 8, then 8 + 0.8 * 2 = 9.6. The very different
    // frame times show that elapsed time plays no part.
    Step(1, 0.5f);
    EXPECT_NEAR(map->GetTransform()->Position().x, 8.0f, 1e-3f);
    Step(1, 0.001f);
    EXPECT_NEAR(map->GetTransform()->Position().x, 9.6f, 1e-3f);
    selected = true;
    Step(3);
    EXPECT_NEAR(map->GetTransform()->Position().x, 9.6f, 1e-3f);
}

TEST_F(MapControllerTest, InstantCentringMovesWithoutZooming) {
    MapController* map = Map(1920, 1080);
    Platform::GameObject* center = Platform::GameObject::Create("Center");
    center->GetTransform().SetPosition({3, 4, 0});
    map->TargetCenter = &center->GetTransform();
    Platform::GameObject* node = Platform::GameObject::Create("Node");
    // As a child the node moves with the map, which has to shift by (2, 3) to bring it from (1, 1)
    // to the centre at (3, 4).
    node->GetTransform().SetParent(map->GetTransform(), false);
    node->GetTransform().SetLocalPosition({1, 1, 0});

    // Instant: moved, not scaled.
    map->CenterAtPosition(&node->GetTransform(), true);
    ExpectNear(node->GetTransform().Position(), {3, 4, 0}, "instant");
    ExpectNear(map->GetTransform()->LocalScale(), {1, 1, 1}, "instant keeps the zoom");
    EXPECT_FALSE(map->Centering());

}

TEST_F(MapControllerTest, AnimatedCentringEndsExactlyAndStopsWithAGoneTarget) {
    Corvane::Utils::MathUtils::Release();
    Platform::DeviceInfo::SetScreenSize(1920, 1080);
    Platform::GameObject* object = Platform::GameObject::Create("Map");
    object->SetActive(false);
    auto* map = object->AddComponent<MapController>();
    // The centred scale, like the limits, is set before activation. Limits of 100 are wide enough
    // not to clamp the centred position, and on a 16:9 screen the wide scale applies unmixed.
    map->CenteredWideScale = {1.5f, 1.5f, 1};
    map->MinimumIdealBounds = map->MinimumBounds = {{100, -100}, {-100, 100}, {1, 1, 1}};
    map->MaximumIdealBounds = map->MaximumBounds = {{100, -100}, {-100, 100}, {2, 2, 1}};
    map->CenteringDuration = 0.5f;
    object->SetActive(true);
    Platform::GameObject* center = Platform::GameObject::Create("Center");
    center->GetTransform().SetPosition({-2, 0, 0});
    map->TargetCenter = &center->GetTransform();
    Platform::GameObject* node = Platform::GameObject::Create("Node");
    node->GetTransform().SetParent(map->GetTransform(), false);
    node->GetTransform().SetLocalPosition({2, 2, 0});

    map->CenterAtPosition(&node->GetTransform(), false);
    EXPECT_TRUE(map->Centering());
    // Forty frames of 0.05 make 2 seconds, well past the duration of 0.5. At scale 1.5 the node
    // lies (3, 3) from the map's origin, so the map ends at (-5, -3).
    Step(40, 0.05f);
    EXPECT_FALSE(map->Centering());
    ExpectNear(map->GetTransform()->LocalScale(), {1.5f, 1.5f, 1}, "centred scale");
    ExpectNear(node->GetTransform().Position(), {-2, 0, 0}, "under the centre");
    // Targets left at their old values would let the per-frame easing pull the map away again.
    ExpectNear(map->TargetPosition(), map->GetTransform()->Position(), "targets follow");

    // A target destroyed mid-way ends the centring where the map stands.
    Platform::GameObject* other = Platform::GameObject::Create("Other");
    other->GetTransform().SetParent(map->GetTransform(), false);
    other->GetTransform().SetLocalPosition({-3, 1, 0});
    map->CenterAtPosition(&other->GetTransform(), false);
    // These two frames and the three after the destruction make 0.25 of the 0.5 seconds, so the
    // centring cannot have ended by running its full time.
    Step(2, 0.05f);
    Platform::Object::Destroy(other);
    Step(3, 0.05f);
    EXPECT_FALSE(map->Centering());
    // The map itself destroyed mid-way takes its centring with it.
    map->CenterAtPosition(&node->GetTransform(), false);
    Platform::Object::Destroy(object);
    // A full second covers the rest of the centring, which must not touch the destroyed map. The
    // test passes by getting through these frames.
    Step(20, 0.05f);
}

// A playthrough dresses the map's background and continents in its own textures: none given keeps
// what they wear, a list dresses the continents in order, as far as both reach; a surface without a
// material, or gone, is passed over.
TEST_F(MapControllerTest, SelectingTheMapShowsItAndStartsEachOfItsEffectsOverAndUnselectingHidesIt) {
    MapController* map = Map(1600, 1200);
    auto* glow = map->GetGameObject()->AddComponent<Platform::ParticleSystem>();
    Platform::GameObject* mist = Platform::GameObject::Create("Mist");
    mist->GetTransform().SetParent(map->GetTransform());
    auto* fog = mist->AddComponent<Platform::ParticleSystem>();
    // One effect sits on the map itself and one on a child, and both must be reached. With
    // PlayOnAwake off, showing the map again adds no play of its own, so the two extra plays
    // counted below come from SetSelected.
    for (auto* effect : {glow, fog}) {
        effect->PlayOnAwake = false;
        effect->Play(false);
    }
    Step(30);
    fog->Stop(false);
    ASSERT_GT(glow->PlaybackTime(), 0.4f);
    map->SetSelected();
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_FLOAT_EQ(glow->PlaybackTime(), 0.0f) << "a running effect starts over";
    EXPECT_TRUE(fog->IsPlaying()) << "a stopped effect plays again";

    map->SetUnselected();
    EXPECT_FALSE(map->GetGameObject()->ActiveSelf());
    const int plays = glow->PlayCount() + fog->PlayCount();
    map->SetSelected();
    EXPECT_TRUE(map->GetGameObject()->ActiveSelf());
    EXPECT_EQ(glow->PlayCount() + fog->PlayCount(), plays + 2) << "each effect played once more";
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_TRUE(fog->IsPlaying());
}

TEST_F(MapControllerTest, APlaythroughsTexturesDressTheSurfacesTheyName) {
    auto surface = [](const char* name, const char* texture) {
        auto* renderer = Platform::GameObject::Create(name)->AddComponent<Platform::MeshRenderer>();
        // The third argument is the main texture, the one a playthrough replaces. Distinct names
        // tell a kept texture from a new one.
        renderer->SetSharedMaterial(std::make_shared<Platform::Material>(name, std::vector<std::string>{}, texture));
        return renderer;
    };
    struct Case {
        const char* name;
        std::string background;
        std::vector<std::string> continents;
        std::string backgroundAfter;
        std::vector<std::string> continentsAfter;
    };
    const Case cases[] = {
        {"nothing given", "", {}, "Map", {"C0", "C1"}},
        {"both continents", "Campaign", {"A0", "A1"}, "Campaign", {"A0", "A1"}},
        {"a shorter list", "", {"A0"}, "Map", {"A0", "C1"}},
        {"a longer list", "Hard", {"A0", "A1", "A2"}, "Hard", {"A0", "A1"}},
    };
    for (const Case& c : cases) {
        auto* map = Platform::GameObject::Create("Map")->AddComponent<MapController>();
        map->BackgroundMapRenderer = surface("Background", "Map");
        map->ContinentMapRenderer = {surface("Continent0", "C0"), surface("Continent1", "C1")};
        map->ChangeBackgroundTexture(c.background);
        map->ChangeContinentTextures(c.continents);
        EXPECT_EQ(map->BackgroundMapRenderer->GetMaterial()->MainTexture(), c.backgroundAfter) << c.name;
        for (std::size_t i = 0; i < c.continentsAfter.size(); ++i) {
            EXPECT_EQ(map->ContinentMapRenderer[i]->GetMaterial()->MainTexture(), c.continentsAfter[i]) << c.name << ", continent " << i;
        }
    }
    auto* bare = Platform::GameObject::Create("Map")->AddComponent<MapController>();
    bare->BackgroundMapRenderer = Platform::GameObject::Create("NoMaterial")->AddComponent<Platform::MeshRenderer>();
    auto* gone = surface("Gone", "C0");
    bare->ContinentMapRenderer = {gone};
    // The list keeps its entry for the destroyed renderer. DestroyImmediate is used because no
    // frame runs before the calls below, which have to get past both this entry and the background
    // without a material.
    Platform::Object::DestroyImmediate(gone->GetGameObject());
    bare->ChangeBackgroundTexture("Campaign");
    bare->ChangeContinentTextures({"A0"});
    EXPECT_EQ(bare->BackgroundMapRenderer->GetMaterial(), nullptr);
}

}  // namespace

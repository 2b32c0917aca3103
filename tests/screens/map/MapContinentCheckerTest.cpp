/*
 * Checks that a map continent takes its tint when its object is activated, from the levels the
 * player has beaten. Each row sets the player's progression, builds a fresh inactive continent and
 * activates it, then reads the colour back from the renderer's material. The order matters: the
 * player handler is reached through its shared instance, and the requirements and the material
 * must be in place before the checker wakes.
 */
#include "screens/map/worldmap/MapContinentChecker.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::WorldMap::MapContinentChecker;

class MapContinentCheckerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        // The instance is static, so it is cleared for the test that comes next.
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // A continent whose first playthrough requires level 1101 and whose second requires 1201.
    MapContinentChecker* Continent() {
        auto* go = Platform::GameObject::Create("Continent");
        go->SetActive(false);
        renderer = go->AddComponent<Platform::MeshRenderer>();
        // The material declares _RedColor, the property that carries the tint.
        renderer->SetSharedMaterial(std::make_shared<Platform::Material>("Continent", std::vector<std::string>{"_RedColor"}));
        auto* checker = go->AddComponent<MapContinentChecker>();
        checker->RequirementConfig = {{0, 1101}, {1, 1201}};
        return checker;
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    Platform::MeshRenderer* renderer = nullptr;
};

TEST_F(MapContinentCheckerTest, AContinentIsLitOnceItsPlaythroughsChapterIsBeatenAndGreyBefore) {
    // In the third row 1201 meets only the entry of playthrough 1. The continent stays grey
    // because 1101, the requirement of playthrough 0, is the one that counts here.
    const struct {
        const char* name;
        std::vector<int> beaten;
        Platform::Color tint;
    } rows[] = {
        {"nothing beaten", {}, {0.5f, 0.5f, 0.5f, 1.0f}},
        {"the first playthrough's chapter beaten", {1001, 1101}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"only another playthrough's chapter beaten", {1201}, {0.5f, 0.5f, 0.5f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        handler->Player->Progression = row.beaten;
        auto* checker = Continent();
        checker->GetGameObject()->SetActive(true);
        const Platform::Color shown = renderer->Materials().front()->GetColor("_RedColor");
        EXPECT_FLOAT_EQ(shown.r, row.tint.r);
        EXPECT_FLOAT_EQ(shown.g, row.tint.g);
        EXPECT_FLOAT_EQ(shown.a, 1.0f);
    }
}

}  // namespace

// The pool handler's templates as the game's registry reads them: an authored pool template, cloned by
// the handler for a unit type, registers under its pool name and preloads its own copies of the prefab
// it carries; a pool that goes with the scene is cleared up at the unload, a kept one is not.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/pools/PoolHandler.h"
#include "items/UnitType.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/SpawnPool.h"
#include "support/GameFixture.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Gameplay::Pool::PoolHandler;
using Corvane::UI::CVUIStateMachine;
using Platform::GameObject;
using Platform::SpawnPool;
using namespace Corvane::Units;

// Each call builds a fresh value with the same four fields, so registering a pool with one and
// looking it up with another shows the handler matches unit types by their content.
UnitType Mage() {
    UnitType type;
    type.Controller = UnitController::AI;
    type.Race = UnitRace::Dragon;
    type.Class = UnitClassNew::Mage;
    type.Spec = UnitSpec::Spec1;
    return type;
}

class PoolTemplatesTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CVUIStateMachine::SetInstance(&stateMachine);
    }
    // The state machine is a member of this fixture, so its registered pointer is cleared here,
    // before the member is destroyed. The handler singleton is reset as well, so that no pool
    // registered in one test is found by the next.
    void TearDown() override {
        GameFixture::TearDown();
        PoolHandler::ResetInstance();
        CVUIStateMachine::SetInstance(nullptr);
    }

    // A pool object carrying a switched-off prefab, as a designer authors one.
    std::shared_ptr<Platform::SceneTemplate> Authored(bool keep, int preload) {
        // The lists are spelled with json::array because nlohmann reads a braced list of
        // string-led pairs as an object: {{"link", "MageBody"}} becomes an object with the key
        // link. MageBody is a child of MagePool, so cloning the pool copies the prefab too, and
        // the link can lead to the clone's own copy.
        const nlohmann::json document = {
            {"objects",
             nlohmann::json::array(
                 {{{"name", "MagePool"},
                   {"components", nlohmann::json::array({{{"type", "SpawnPool"},
                                                          {"fields",
                                                           {{"PoolName", "Mages"},
                                                            {"DontDestroyOnLoad", keep},
                                                            {"PrefabPools", nlohmann::json::array({{{"Prefab", {{"link", "MageBody"}}},
                                                                                                    {"PreloadAmount", preload}}})}}}}})}},
                  {{"name", "MageBody"}, {"parent", "MagePool"}, {"active", false}, {"components", nlohmann::json::array()}}})}};
        auto parsed = Platform::SceneTemplate::Parse(document, "MagePool");
        // An ASSERT cannot be used in a function that returns a value, so a failed parse is
        // reported here and the null asset is returned; the caller has to check it.
        EXPECT_NE(parsed.Asset, nullptr) << parsed.Error;
        return parsed.Asset;
    }

    CVUIStateMachine stateMachine;
};

TEST_F(PoolTemplatesTest, TheHandlerClonesAnAuthoredPoolTemplateThatPreloadsItsOwnPrefabsCopies) {
    const struct {
        const char* Case;
        bool Keep;
        int Preload;
    } rows[] = {{"scene-bound", false, 2}, {"kept across scenes", true, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        auto authored = Authored(row.Keep, row.Preload);
        ASSERT_NE(authored, nullptr);
        // Fetched anew for each row, since the previous row ends by destroying the handler's
        // object.
        PoolHandler* handler = PoolHandler::Instance();
        handler->Initialize(Mage(), authored->Prototype());
        SpawnPool* pool = handler->GetPool(Mage());
        ASSERT_NE(pool, nullptr) << "the clone is the unit type's pool";
        EXPECT_EQ(pool->RegisteredName(), "Mages");
        EXPECT_EQ(Platform::PoolManager::Get("Mages"), pool);
        EXPECT_NE(pool->GetGameObject(), authored->Prototype()) << "a clone, not the template";
        ASSERT_EQ(pool->PrefabPools.size(), 1u);
        GameObject* body = pool->PrefabPools[0].Prefab.Get();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->GetTransform().IsChildOf(pool->GetTransform())) << "the clone's own prefab";
        // Counted before the spawn below, while the preloaded copies are all still waiting: 2 for
        // the scene-bound row, 3 for the kept one.
        EXPECT_EQ(pool->DespawnedCount(body), static_cast<std::size_t>(row.Preload)) << "copies made as the clone woke";
        Platform::Transform* spawned = pool->Spawn(body);
        ASSERT_NE(spawned, nullptr);
        EXPECT_TRUE(pool->IsSpawned(spawned));

        handler->ClearUpPools("Level");
        // The frame step lets the destruction take effect before the registry is read.
        Step(1);
        EXPECT_EQ(Platform::PoolManager::Get("Mages") != nullptr, row.Keep) << "only a scene-bound pool is cleared up";
        // The handler's object holds the kept pools: they go with it.
        Platform::Object::Destroy(handler->GetGameObject());
        Step(1);
        // Both rows register the name "Mages", so it has to be free again before the next row
        // starts.
        EXPECT_EQ(Platform::PoolManager::Get("Mages"), nullptr);
    }
}

TEST_F(PoolTemplatesTest, APoolTemplateWithABadPrefabPoolFailsToLoadNamingTheField) {
    // Each row breaks one thing. MagePool is the template's only object, so links to it resolve
    // and the rows for the amount and the unknown key fail for those alone; "Elsewhere" names
    // nothing in the template.
    const struct {
        const char* Case;
        nlohmann::json PrefabPools;
    } rows[] = {
        {"not a list", {{"Prefab", {{"link", "MagePool"}}}}},
        {"no prefab", nlohmann::json::array({{{"PreloadAmount", 1}}})},
        {"a negative amount", nlohmann::json::array({{{"Prefab", {{"link", "MagePool"}}}, {"PreloadAmount", -1}}})},
        {"an unknown key", nlohmann::json::array({{{"Prefab", {{"link", "MagePool"}}}, {"Amount", 1}}})},
        {"a prefab outside the template", nlohmann::json::array({{{"Prefab", {{"link", "Elsewhere"}}}}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        const nlohmann::json document = {
            {"objects",
             nlohmann::json::array({{{"name", "MagePool"},
                                     {"components", nlohmann::json::array({{{"type", "SpawnPool"}, {"fields", {{"PrefabPools", row.PrefabPools}}}}})}}})}};
        auto parsed = Platform::SceneTemplate::Parse(document, "MagePool");
        EXPECT_EQ(parsed.Asset, nullptr);
        // A null asset alone could come from some other parse error, so the message must also name
        // the field.
        EXPECT_NE(parsed.Error.find("PrefabPools"), std::string::npos) << parsed.Error;
    }
}

}  // namespace

/*
 * Fills the component type registry with the developer tools, without creating any of them. Each
 * type is entered under a string name; a few also list members that can be filled by name, and one
 * brings a function that finds its collider on a game object. The registry is the only state
 * touched, and no registration uses the result of another.
 */
#include "tools/DeveloperTools.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Transform.h"
#include "tools/admin/TutorialTest.h"
#include "tools/bots/BotsGeneratorTest.h"
#include "tools/cheats/HackManager.h"
#include "tools/components/ClassSkillBake.h"
#include "tools/components/EasyCollider.h"
#include "tools/components/GFXScreenCap.h"
#include "tools/components/MathS.h"
#include "tools/components/MultiplayerGuildRaidUpgradInspector.h"
#include "tools/components/ObjectiveListCreator.h"
#include "tools/components/PowerUpPanel.h"
#include "tools/components/RandomizeTransform.h"
#include "tools/components/SelfDestroyingDebugLogger.h"
#include "tools/server/ServerTest.h"
#include "tools/server/StressTestServer.h"

namespace Corvane::Tools {

void DeveloperTools::Install() {
    using Platform::ComponentTypeRegistry;
    // The string is the key and is separate from the C++ type: renaming a class leaves the key as
    // it was, and the compiler does not notice a misspelt one.
    ComponentTypeRegistry::Register<BotsGeneratorTest>("BotsGeneratorTest");
    ComponentTypeRegistry::Register<TutorialTest>("TutorialTest");
    ComponentTypeRegistry::Register<HackManager>("HackManager");
    ComponentTypeRegistry::Register<ServerTest>("ServerTest");
    ComponentTypeRegistry::Register<StressTestServer>("StressTestServer")
        .Field("times", &StressTestServer::times)
        .Field("playerId", &StressTestServer::playerId);
    ComponentTypeRegistry::Register<GFXScreenCap>("GFXScreenCap")
        .Field("convertFromAnimationToRegularTime", &GFXScreenCap::convertFromAnimationToRegularTime)
        .Field("timeToCapture", &GFXScreenCap::timeToCapture)
        .Field("subfolderName", &GFXScreenCap::subfolderName)
        .Field("fps", &GFXScreenCap::fps)
        .Field("basePath", &GFXScreenCap::basePath);
    ComponentTypeRegistry::Register<RandomizeTransform>("RandomizeTransform")
        .Field("RandomRotation", &RandomizeTransform::RandomRotation)
        .Field("RandomScale", &RandomizeTransform::RandomScale)
        .Field("RandomPosition", &RandomizeTransform::RandomPosition);
    // The collider is a component on an object and not a plain value, so a function sets it: it
    // takes the game object of the given Transform and stores a reference to the BoxCollider found
    // there.
    ComponentTypeRegistry::Register<EasyCollider>("EasyCollider").Link("col", [](EasyCollider& c, Platform::Transform& t) {
        c.col = Platform::ObjectRef<Platform::BoxCollider>(t.GetGameObject()->GetComponent<Platform::BoxCollider>());
    });
    ComponentTypeRegistry::Register<SelfDestroyingDebugLogger>("SelfDestroyingDebugLogger");
    ComponentTypeRegistry::Register<PowerUpPanel>("PowerUpPanel");
    ComponentTypeRegistry::Register<ClassSkillBake>("ClassSkillBake");
    ComponentTypeRegistry::Register<MathS>("MathS");
    ComponentTypeRegistry::Register<MultiplayerGuildRaidUpgradInspector>("MultiplayerGuildRaidUpgradInspector");
    ComponentTypeRegistry::Register<ObjectiveListCreator>("ObjectiveListCreator");
}

}  // namespace Corvane::Tools

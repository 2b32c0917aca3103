/*
 * Registers one component type under many names and hangs a do-nothing reader on each field listed
 * for a name. Register keeps no state of its own; its whole effect is on the component type
 * registry.
 */
#include "game/InertDeveloperTool.h"

#include "platform/assets/ComponentTypeRegistry.h"

namespace Corvane::Game {

void InertDeveloperTool::Register() {
    using Platform::ComponentTypeRegistry;
    // One reader serves every field because it never looks at the JSON value, whatever that
    // value's type.
    const auto ignore = [](InertDeveloperTool&, const nlohmann::json&) {};
    for (const char* tool : {"BotsGeneratorTest", "TutorialTest", "HackManager", "ServerTest", "SelfDestroyingDebugLogger", "PowerUpPanel",
                             "ClassSkillBake", "MathS", "MultiplayerGuildRaidUpgradInspector", "ObjectiveListCreator"}) {
        ComponentTypeRegistry::Register<InertDeveloperTool>(tool);
    }
    // From here on the names carry fields, so each needs its own chain; those in the loop above
    // register none.
    ComponentTypeRegistry::Register<InertDeveloperTool>("StressTestServer").Custom("times", ignore).Custom("playerId", ignore);
    ComponentTypeRegistry::Register<InertDeveloperTool>("GFXScreenCap")
        .Custom("convertFromAnimationToRegularTime", ignore)
        .Custom("timeToCapture", ignore)
        .Custom("subfolderName", ignore)
        .Custom("fps", ignore)
        .Custom("basePath", ignore);
    ComponentTypeRegistry::Register<InertDeveloperTool>("RandomizeTransform")
        .Custom("RandomRotation", ignore)
        .Custom("RandomScale", ignore)
        .Custom("RandomPosition", ignore);
    ComponentTypeRegistry::Register<InertDeveloperTool>("EasyCollider").Custom("col", ignore);
}

}  // namespace Corvane::Game

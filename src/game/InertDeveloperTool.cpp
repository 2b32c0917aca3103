#include "game/InertDeveloperTool.h"

#include "platform/assets/ComponentTypeRegistry.h"

namespace Corvane::Game {

void InertDeveloperTool::Register() {
    using Platform::ComponentTypeRegistry;
    const auto ignore = [](InertDeveloperTool&, const nlohmann::json&) {};
    ComponentTypeRegistry::Register<InertDeveloperTool>("BotsGeneratorTest");
    ComponentTypeRegistry::Register<InertDeveloperTool>("TutorialTest");
    ComponentTypeRegistry::Register<InertDeveloperTool>("ServerTest");
    ComponentTypeRegistry::Register<InertDeveloperTool>("StressTestServer").Custom("times", ignore).Custom("playerId", ignore);
}

}  // namespace Corvane::Game

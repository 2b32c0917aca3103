#include "tools/DeveloperTools.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "tools/admin/TutorialTest.h"
#include "tools/bots/BotsGeneratorTest.h"
#include "tools/server/ServerTest.h"
#include "tools/server/StressTestServer.h"

namespace Corvane::Tools {

void DeveloperTools::Install() {
    Platform::ComponentTypeRegistry::Register<BotsGeneratorTest>("BotsGeneratorTest");
    Platform::ComponentTypeRegistry::Register<TutorialTest>("TutorialTest");
    Platform::ComponentTypeRegistry::Register<ServerTest>("ServerTest");
    Platform::ComponentTypeRegistry::Register<StressTestServer>("StressTestServer")
        .Field("times", &StressTestServer::times)
        .Field("playerId", &StressTestServer::playerId);
}

}  // namespace Corvane::Tools

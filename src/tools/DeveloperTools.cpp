#include "tools/DeveloperTools.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "tools/admin/TutorialTest.h"
#include "tools/bots/BotsGeneratorTest.h"

namespace Corvane::Tools {

void DeveloperTools::Install() {
    Platform::ComponentTypeRegistry::Register<BotsGeneratorTest>("BotsGeneratorTest");
    Platform::ComponentTypeRegistry::Register<TutorialTest>("TutorialTest");
}

}  // namespace Corvane::Tools

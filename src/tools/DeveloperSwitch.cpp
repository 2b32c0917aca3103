#include "tools/DeveloperSwitch.h"

#include <string>

#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Tools {

// The refusal is logged whatever the pipeline's verbosity: a developer pressing a tool that does
// nothing needs to read why.
bool DeveloperSwitch::On() { return Network::Service::RequestHandler::Configuration().UseDevelopmentServer; }

bool DeveloperSwitch::Allows(std::string_view tool) {
    if (On()) return true;
    Platform::Debug::LogWarning("The developer tool '" + std::string(tool) +
                                "' acts only on the development server: nothing is done");
    return false;
}

}  // namespace Corvane::Tools

#pragma once

namespace Corvane::Util::Logging {

// Start-up hook of logging; the game's initialisation calls it. Nothing needs configuring today.
class LoggingConfiguration {
public:
    static void ConfigureAllLogging() {}
};

}  // namespace Corvane::Util::Logging

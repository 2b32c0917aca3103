/*
 * Logs a placeholder's notice on the first question only, until Rearm clears the flag.
 */
#include "game/SeamPlaceholder.h"

#include "platform/log/LogSink.h"

namespace Corvane::Game {

void SeamPlaceholder::Asked() const {
    if (_logged) return;
    _logged = true;
    Platform::Debug::Log(_seam + " is a placeholder until the " + _subsystem + " subsystem is built: it answers its default");
}

}  // namespace Corvane::Game

/*
 * Awake destroys the whole game object, not just this component; Log is static and passes its
 * message straight on.
 */
#include "tools/components/SelfDestroyingDebugLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Tools {

void SelfDestroyingDebugLogger::Awake() { Platform::Object::Destroy(GetGameObject()); }

void SelfDestroyingDebugLogger::Log(std::string_view message) { Platform::Debug::Log(message); }

}  // namespace Corvane::Tools

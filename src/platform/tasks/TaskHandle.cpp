/*
 * Treats the empty handle as not running and asks TaskScheduler otherwise.
 */
#include "platform/tasks/TaskHandle.h"

#include "platform/tasks/TaskScheduler.h"

namespace Platform {

bool TaskHandle::IsRunning() const { return Id != 0 && TaskScheduler::IsRunning(*this); }

}  // namespace Platform

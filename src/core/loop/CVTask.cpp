/*
 * Lets a handle be stepped as a wait that ends once TaskUtil no longer holds it valid.
 */
#include "core/loop/CVTask.h"

#include "core/loop/TaskUtil.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

bool CVTask::MoveNext() { return TaskUtil::IsValid(*this); }

Platform::TaskYield& CVTask::Current() {
    static Platform::TaskYield nothing;
    nothing.Clear();
    return nothing;
}

}  // namespace Corvane::Gameplay::Tasks

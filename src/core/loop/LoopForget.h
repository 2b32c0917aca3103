#pragma once

#include <type_traits>

#include "core/loop/GameLoopManager.h"
#include "core/loop/ILateUpdatable.h"
#include "core/loop/IUpdatable.h"

namespace Corvane::Gameplay::GameLoop {

// Takes an object about to go off the frame loop's lists it is still on (none: nothing happens): the
// undoing of a context's state whose owner was not released before the context ended.
template <class T>
void ForgetInLoop(T* object) {
    if (object == nullptr) return;
    if constexpr (std::is_base_of_v<IUpdatable, T>) {
        if (object->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(object);
    }
    if constexpr (std::is_base_of_v<ILateUpdatable, T>) {
        if (object->RegisteredOnLateUpdate()) GameLoopManager::UnregisterLateUpdate(object);
    }
}

}  // namespace Corvane::Gameplay::GameLoop

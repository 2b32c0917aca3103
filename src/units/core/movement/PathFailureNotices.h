#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/collections/Action.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// Who waits to hear that a unit will get no path to where it was sent (no route, or no path service
// in the scene): a walk that ends on OnReachTarget would otherwise wait for ever with its unit
// standing still. Listeners are kept per movement component, in registration order.
//
// Lifetime contract: a listener registers when its walk starts and unregisters when the walk ends
// or its owner is released, so nothing here outlives the walk; raising calls a copy of the list, so
// a listener may unregister (itself or another) while it is called.
class PathFailureNotices {
public:
    using Listener = Callbacks::Action<>;

    static void Register(const Components::MovementComponent& movement, const Listener& listener);
    static void Unregister(const Components::MovementComponent& movement, const Listener& listener);
    static void Raise(const Components::MovementComponent& movement);
    // Listeners waiting, over all units (tests).
    static std::size_t Count();

private:
    // The running fight's listeners, gone with its context.
    struct Waiting final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::PathFailureNotices;
        std::unordered_map<const Components::MovementComponent*, std::vector<Listener>> Listeners;
    };
    static std::unordered_map<const Components::MovementComponent*, std::vector<Listener>>& Listeners();
};

}  // namespace Corvane::Gameplay::Unit::Movement

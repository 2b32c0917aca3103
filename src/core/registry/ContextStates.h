#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Corvane::Util {

// The state a context keeps for the classes whose static names read it (a fight's effect manager, its
// world grid): one slot per kind, named by the kind's `Slot` (an index into the context's own list of
// kinds), made on first use and destroyed with the context, the last made first. A kind's destructor
// undoes whatever its state registered outside it (a frame loop entry, a seam), so a context that ends
// without its owner's release leaves nothing pointing into it.
class ContextStates {
public:
    struct State {
        virtual ~State() = default;
    };

    explicit ContextStates(std::size_t kinds) : _slots(kinds), _order() { _order.reserve(kinds); }
    ~ContextStates() { Clear(); }
    ContextStates(const ContextStates&) = delete;
    ContextStates& operator=(const ContextStates&) = delete;

    template <class T>
    T& Get() {
        std::unique_ptr<State>& slot = _slots[static_cast<std::size_t>(T::Slot)];
        if (slot == nullptr) {
            slot = std::make_unique<T>();
            _order.push_back(static_cast<std::size_t>(T::Slot));
        }
        return static_cast<T&>(*slot);
    }
    // The state of kind T if one was made; never makes one (a removal from a state that was never
    // made has nothing to remove, and must not leave an empty one behind).
    template <class T>
    T* Find() {
        return static_cast<T*>(_slots[static_cast<std::size_t>(T::Slot)].get());
    }
    // The kinds made so far.
    std::size_t Count() const { return _order.size(); }
    // Destroys every state, the last made first.
    void Clear() {
        while (!_order.empty()) {
            const std::size_t kind = _order.back();
            _order.pop_back();
            // Out of its slot first: what its undoing asks of this kind finds no half-destroyed state.
            std::unique_ptr<State> going = std::move(_slots[kind]);
        }
    }

private:
    std::vector<std::unique_ptr<State>> _slots;
    std::vector<std::size_t> _order;
};

}  // namespace Corvane::Util

#pragma once

#include <cstddef>
#include <vector>

#include "core/collections/Action.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Callbacks {

// One entry of an event list. A marked entry holds no action and waits for a Call to drop it.
template <class T>
struct CallbackItem {
    bool Removed = false;
    T Callback;
};

}  // namespace Corvane::Gameplay::Callbacks

// An event list: subscribers register actions, the owner calls them all with the event's values.
// Calling walks the entries in place, allocates nothing, and lets the running actions register and
// unregister (themselves included) on the same list. Outside a Call, Unregister removes the entry at
// once, so a list whose owner never fires it (the death list of a unit that never dies) does not grow
// with every subscriber that came and went. During a Call it only marks the entry: the walk that
// reaches a marked entry drops it, and the outermost walk drops the rest when it ends.
// `Callback<>` takes no argument.
template <class... Args>
class Callback {
public:
    using ActionType = Corvane::Gameplay::Callbacks::Action<Args...>;
    using Item = Corvane::Gameplay::Callbacks::CallbackItem<ActionType>;

    explicit Callback(int quantity = 1, bool callForwards = false) : _forwards(callForwards) {
        if (quantity > 0) _callbacks.reserve(static_cast<std::size_t>(quantity));
    }

    // Subscribers belong to the object they subscribed to: a copy (a cloned owner) starts without any.
    Callback(const Callback& other) : _forwards(other._forwards) { _callbacks.reserve(other._callbacks.capacity()); }
    Callback& operator=(const Callback& other) {
        if (this != &other) Clear();
        return *this;
    }

    // Room for that many entries, taken as the owner is made rather than as subscribers come while
    // a level plays.
    void Reserve(std::size_t quantity) { _callbacks.reserve(quantity); }

    // No duplicate test: an action registered twice is called twice.
    void Register(const ActionType& callback) {
        if (!callback) {
            Platform::Debug::LogError("Callback.Register: empty action ignored");
            return;
        }
        _callbacks.push_back(Item{false, callback});
    }

    void Unregister(const ActionType& callback) {
        if constexpr (sizeof...(Args) >= 3) {
            for (std::size_t i = _callbacks.size(); i-- > 0;) {
                if (TryRemove(i, callback)) return;
            }
        } else {
            for (std::size_t i = 0; i < _callbacks.size(); ++i) {
                if (TryRemove(i, callback)) return;
            }
        }
    }

    bool IsRegisterd(const ActionType& method) const
        requires(sizeof...(Args) > 0)
    {
        for (const auto& item : _callbacks) {
            if (!item.Removed && item.Callback == method) return true;
        }
        return false;
    }

    // Entries marked during a Call count until that Call ends.
    int Count() const {
        return static_cast<int>(_callbacks.size());
    }

    void Call(Args... values) {
        if (_callbacks.empty()) return;
        if (_callbacks.size() == 1 && !_forwards && _walks == nullptr && _marked == 0) {
            // The usual list of one listener, outside any walk: the action is a copy, so whatever it
            // does to the list (unregister itself, register others, clear) cannot reach this call,
            // and a backward walk would call nothing registered meanwhile either. The call is still a
            // walk for the list: an entry unregistered inside it is marked and counted until it ends.
            const ActionType action = _callbacks.front().Callback;
            Walk walk{0, false, nullptr};
            {
                WalkScope scope{this, &walk};
                action(values...);
            }
            DropMarked();
            return;
        }
        CallAll(values...);
    }

    void Clear() {
        _callbacks.clear();
        _marked = 0;
        // Running walks continue on the emptied list: a forwards walk from its start, a backwards one ends.
        for (Walk* w = _walks; w != nullptr; w = w->outer) w->position = w->forwards ? -1 : 0;
    }

private:
    // A Call in progress. Nested Calls of the same list chain their walks, so that an entry dropped by
    // one walk shifts the positions of the others instead of making them skip or repeat an entry.
    struct Walk {
        std::ptrdiff_t position;
        bool forwards;
        Walk* outer;
    };
    struct WalkScope {
        Callback* list;
        Walk* walk;
        WalkScope(Callback* l, Walk* w) : list(l), walk(w) { list->_walks = w; }
        ~WalkScope() { list->_walks = walk->outer; }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;
    };

    // The walk proper, kept out of line so that the one-listener call above stays small where it is
    // inlined.
    [[gnu::noinline]] void CallAll(Args&... values) {
        Walk walk{_forwards ? 0 : static_cast<std::ptrdiff_t>(_callbacks.size()) - 1, _forwards, _walks};
        WalkScope scope{this, &walk};
        if (_forwards) {
            while (walk.position < Size()) {
                if (Step(walk, values...)) ++walk.position;
            }
        } else {
            while (walk.position >= 0) {
                // An action may have shortened the list (Clear or a nested Call); never read past its end.
                if (walk.position >= Size()) {
                    walk.position = Size() - 1;
                    continue;
                }
                Step(walk, values...);
                --walk.position;
            }
        }
        // A failure inside an action skips this: its marked entries wait for the next Call.
        if (walk.outer == nullptr) DropMarked();
    }

    std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(_callbacks.size()); }

    // Removes the entry at `index` when it holds `callback`: at once outside a Call, by marking inside one
    // (erasing would shift the entries under the running walks).
    bool TryRemove(std::size_t index, const ActionType& callback) {
        Item& item = _callbacks[index];
        if (item.Removed || !(item.Callback == callback)) return false;
        if (_walks == nullptr) {
            _callbacks.erase(_callbacks.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            item = Item{true, ActionType{}};
            ++_marked;
        }
        return true;
    }

    // Erasing keeps the capacity, so a list that settles at some size stops allocating.
    void DropMarked() {
        if (_marked == 0) return;
        _marked = 0;
        std::erase_if(_callbacks, [](const Item& item) { return item.Removed; });
    }

    // Returns true when the entry at the walk's position was called (false when it was dropped).
    bool Step(Walk& walk, Args&... values) {
        const auto index = walk.position;
        if (_callbacks[static_cast<std::size_t>(index)].Removed) {
            _callbacks.erase(_callbacks.begin() + index);
            --_marked;
            for (Walk* w = _walks; w != nullptr; w = w->outer) {
                if (w == &walk) continue;
                // Entries above the dropped one move down; a forwards walk standing on it must
                // revisit the position, which now holds the next entry.
                if (w->position > index || (w->forwards && w->position == index)) --w->position;
            }
            return false;
        }
        // Copy: the action may register on this list and move the entries.
        const ActionType action = _callbacks[static_cast<std::size_t>(index)].Callback;
        action(values...);
        return true;
    }

    std::vector<Item> _callbacks;
    bool _forwards;
    Walk* _walks = nullptr;
    std::size_t _marked = 0;  // entries marked during a Call and not dropped yet
};

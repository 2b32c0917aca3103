#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Corvane::Util {

// The state a context keeps for the classes whose static names read it (a fight's effect manager, its
// world grid): one slot per kind, named by the kind's `Slot` (an index into the context's own list of
// kinds), made on first use and destroyed with the context, the last made first. A kind's destructor
// undoes whatever its state registered outside it (a frame loop entry, a seam), so a context that ends
// without its owner's release leaves nothing pointing into it.
//
// A destroyed state's storage is kept for the next state of its kind (every level makes the same
// kinds again), so a level's set-up does not ask the allocator again for what the last one gave back;
// only the storage is kept, every value goes with the destructor, and the kept storage is poisoned
// under AddressSanitizer so a reach into a gone state is still caught. A kind whose set-up would ask
// for large buffers again has `Reuse()` instead: it undoes what its destructor undoes and puts every
// value back to a new state's, keeping only its buffers' capacity, and the state is kept whole for
// the next context.
//
// A context's event list lives in its state, and one of its subscribers may end the context (a
// level's end heard on the boss's death): the list's firing holds a CallScope, and states cleared
// while any is held are destroyed when the outermost one goes, so the walk never steps on a destroyed
// list.
class ContextStates {
public:
    struct State {
        virtual ~State() = default;

    private:
        friend class ContextStates;
        // The next kept state of a reused kind.
        State* _nextKept = nullptr;
    };

    // Held while a context's event list is called.
    class CallScope {
    public:
        CallScope() { ++_calls; }
        ~CallScope() {
            if (--_calls == 0) DestroyDeferred();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
    };

    explicit ContextStates(std::size_t kinds) : _slots(kinds), _order() { _order.reserve(kinds); }
    ~ContextStates() { Clear(); }
    ContextStates(const ContextStates&) = delete;
    ContextStates& operator=(const ContextStates&) = delete;

    template <class T>
    T& Get() {
        Slot& slot = _slots[static_cast<std::size_t>(T::Slot)];
        if (slot.state == nullptr) {
            slot.state = Make<T>();
            slot.recycle = &Recycle<T>;
            _order.push_back(static_cast<std::size_t>(T::Slot));
        }
        return static_cast<T&>(*slot.state);
    }
    // The state of kind T if one was made; never makes one (a removal from a state that was never
    // made has nothing to remove, and must not leave an empty one behind).
    template <class T>
    T* Find() {
        return static_cast<T*>(_slots[static_cast<std::size_t>(T::Slot)].state);
    }
    // The kinds made so far.
    std::size_t Count() const { return _order.size(); }
    // Destroys every state, the last made first (after the outermost list call, while one runs).
    void Clear();
    // States cleared during a list call and not destroyed yet.
    static std::size_t Deferred();

private:
    struct Slot {
        State* state = nullptr;
        void (*recycle)(State*) = nullptr;
    };
    // The storage of destroyed states of kind T, linked through their first word; the states of a
    // reused kind, whole.
    template <class T>
    struct Spare {
        static inline void* head = nullptr;
        static inline State* reused = nullptr;
    };
    template <class T>
    static constexpr bool Reused = requires(T& state) { state.Reuse(); };

    template <class T>
    static T* Make() {
        if constexpr (Reused<T>) {
            State* kept = Spare<T>::reused;
            if (kept == nullptr) return new T();
            Spare<T>::reused = kept->_nextKept;
            kept->_nextKept = nullptr;
            return static_cast<T*>(kept);
        }
        void* block = Spare<T>::head;
        if (block != nullptr) {
            Unpoison(block, sizeof(T));
            Spare<T>::head = *static_cast<void**>(block);
        } else {
            block = ::operator new(sizeof(T), std::align_val_t{alignof(T)});
        }
        try {
            return ::new (block) T();
        } catch (...) {
            Keep<T>(block);
            throw;
        }
    }
    template <class T>
    static void Keep(void* block) {
        static_assert(sizeof(T) >= sizeof(void*));
        *static_cast<void**>(block) = Spare<T>::head;
        Spare<T>::head = block;
        Poison(static_cast<char*>(block) + sizeof(void*), sizeof(T) - sizeof(void*));
    }
    template <class T>
    static void Recycle(State* state) {
        T* going = static_cast<T*>(state);
        if constexpr (Reused<T>) {
            going->Reuse();
            going->_nextKept = Spare<T>::reused;
            Spare<T>::reused = going;
        } else {
            going->~T();
            Keep<T>(going);
        }
    }
    static void Poison(void* at, std::size_t size);
    static void Unpoison(void* at, std::size_t size);
    static void DestroyDeferred();

    std::vector<Slot> _slots;
    std::vector<std::size_t> _order;
    static inline int _calls = 0;
};

}  // namespace Corvane::Util

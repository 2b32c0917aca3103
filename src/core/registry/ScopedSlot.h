#pragma once

#include <utility>

#include "core/registry/TableSlot.h"

namespace Corvane::Util {

// A seam's slot (an interface pointer, a function pointer, a std::function, any assignable value) set
// for as long as this guard lives: it takes what the slot held and puts it back when it goes, so an
// install is written once and its uninstall is derived. Guards of one slot must end in the reverse
// order of their start (as scopes and an InstallList do); a guard that ends out of order would bring
// back a value another guard has since replaced.
template <class T>
class ScopedSlot {
public:
    template <class V>
    ScopedSlot(T& slot, V&& value) : _slot(&slot), _previous(std::exchange(slot, std::forward<V>(value))) {}
    ~ScopedSlot() { Restore(); }

    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;
    ScopedSlot(ScopedSlot&& other) noexcept : _slot(std::exchange(other._slot, nullptr)), _previous(std::move(other._previous)) {}
    ScopedSlot& operator=(ScopedSlot&&) = delete;

    // Puts the replaced value back now; the guard then does nothing more.
    void Restore() {
        if (_slot == nullptr) return;
        *_slot = std::move(_previous);
        _slot = nullptr;
    }

private:
    T* _slot;
    T _previous;
};

template <class T, class V>
ScopedSlot(T&, V&&) -> ScopedSlot<T>;
// A row of a seams' table guards the value it names.
template <class S, class V>
    requires TableSlotName<S>
ScopedSlot(const S&, V&&) -> ScopedSlot<typename S::Value>;

}  // namespace Corvane::Util

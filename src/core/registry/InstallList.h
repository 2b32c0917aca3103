#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/registry/ScopedSlot.h"

namespace Corvane::Util {

// What one owner (the composition root, a level's context, a test's fixture) has installed into the
// seams below it, undone in the reverse order of the installs when the list is cleared or goes. Each
// install is one line: Set for a slot that is assigned, Call for a seam that has its own install and
// uninstall functions.
class InstallList {
public:
    InstallList() = default;
    InstallList(const InstallList&) = delete;
    InstallList& operator=(const InstallList&) = delete;
    ~InstallList() { Clear(); }

    // Sets the slot to value until the list is cleared, then restores what it held.
    template <class T, class V>
    void Set(T& slot, V&& value) {
        _undo.push_back(std::make_unique<Undo<ScopedSlot<T>>>(slot, std::forward<V>(value)));
    }
    template <class S, class V>
        requires TableSlotName<S>
    void Set(const S& slot, V&& value) {
        Set(slot.Get(), std::forward<V>(value));
    }
    // Calls install now and uninstall when the list is cleared.
    void Call(const std::function<void()>& install, std::function<void()> uninstall) {
        install();
        _undo.push_back(std::make_unique<Undo<Deferred>>(std::move(uninstall)));
    }
    // Runs undo when the list is cleared, in its place among the installs (registrations that are
    // forgotten as a whole, caches released with what filled them).
    void AtClear(std::function<void()> undo) { _undo.push_back(std::make_unique<Undo<Deferred>>(std::move(undo))); }
    // Undoes every install, the latest first.
    void Clear() {
        while (!_undo.empty()) {
            auto last = std::move(_undo.back());
            _undo.pop_back();
            last.reset();
        }
    }
    bool Empty() const { return _undo.empty(); }
    std::size_t Size() const { return _undo.size(); }

private:
    struct UndoBase {
        virtual ~UndoBase() = default;
    };
    template <class G>
    struct Undo final : UndoBase {
        template <class... A>
        explicit Undo(A&&... args) : Guard(std::forward<A>(args)...) {}
        G Guard;
    };
    struct Deferred {
        explicit Deferred(std::function<void()> f) : Run(std::move(f)) {}
        ~Deferred() {
            if (Run) Run();
        }
        Deferred(const Deferred&) = delete;
        Deferred& operator=(const Deferred&) = delete;
        std::function<void()> Run;
    };

    std::vector<std::unique_ptr<UndoBase>> _undo;
};

}  // namespace Corvane::Util

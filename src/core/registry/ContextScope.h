#pragma once

#include <string>

#include "core/registry/InstallList.h"

namespace Corvane::Util {

// What a context (a level's, one battle's units) installs into the seams below it for its life, under
// one rule for every kind: contexts nest strictly. One begun while another is current runs inside it,
// and the inner one ends first; ending a context that is not the innermost is refused with an error,
// so no slot is ever put back under a context still running. A context destroyed while others run
// inside it (a programming error) ends them first, with the error, so that every slot comes back to
// what it held before the outer one began and none is left pointing into what has gone.
class ContextScope {
public:
    explicit ContextScope(std::string kind);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

    // The list its owner installs into; undone at its end.
    InstallList& Installs() { return _installs; }
    // A service the context was given answers its seam for the context's life; one it was not given
    // (none) leaves the slot as it is.
    template <class T>
    void SetIfGiven(T*& slot, T* service) {
        if (service != nullptr) _installs.Set(slot, service);
    }
    template <class S, class T>
        requires TableSlotName<S>
    void SetIfGiven(const S&, T* service) {
        SetIfGiven(S::Ref(), static_cast<typename S::Value>(service));
    }

    // Undoes its installs; true when it has ended. Refused, with an error naming both, while a context
    // begun inside it still runs; nothing happens when it has already ended.
    bool End();
    bool Ended() const { return _ended; }
    const std::string& Kind() const { return _kind; }
    ContextScope* Outer() const { return _outer; }

    // The context that began last and has not ended (none between contexts).
    static ContextScope* Innermost() { return _innermost; }

private:
    void Unwind();

    std::string _kind;
    ContextScope* _outer = nullptr;
    bool _ended = false;
    InstallList _installs;
    static inline ContextScope* _innermost = nullptr;
};

}  // namespace Corvane::Util

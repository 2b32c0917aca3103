/*
 * Keeps the running contexts as a chain through _outer, with _innermost as its head. Construction
 * pushes onto the chain and Unwind pops from it, so only the head may be unwound.
 */
#include "core/registry/ContextScope.h"

#include <utility>

#include "platform/log/LogSink.h"

namespace Corvane::Util {

ContextScope::ContextScope(std::string kind) : _kind(std::move(kind)), _outer(_innermost) { _innermost = this; }

// With A, B and C begun in that order, destroying A unwinds C, B, then A. The inner two are then
// marked ended, so their own destructors return at once.
ContextScope::~ContextScope() {
    if (_ended) return;
    if (_innermost != this) {
        Platform::Debug::LogError("ContextScope: the " + _kind + " context goes while the " + _innermost->_kind +
                                  " context runs inside it; the inner contexts end first");
        while (_innermost != this) _innermost->Unwind();
    }
    Unwind();
}

bool ContextScope::End() {
    if (_ended) return true;
    if (_innermost != this) {
        Platform::Debug::LogError("ContextScope: the " + _kind + " context cannot end while the " + _innermost->_kind +
                                  " context runs inside it; that one ends first");
        return false;
    }
    Unwind();
    return true;
}

void ContextScope::Unwind() {
    _installs.Clear();
    _ended = true;
    _innermost = _outer;
}

}  // namespace Corvane::Util

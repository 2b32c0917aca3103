/*
 * Numbers running effects so that callers can hold a plain int instead of a pointer. Add first
 * clears out ended runs and then picks a free number; the other calls search the entries for it in
 * order.
 */
#include "level/presentation/services/GfxHandleTable.h"

#include <algorithm>
#include <limits>

namespace Corvane::Gameplay::Gfx {

void GfxHandleTable::DropEnded() {
    std::erase_if(_entries, [](const auto& e) { return !e.second.Playing(); });
}

GfxHandleTable::GfxHandleTable() { _entries.reserve(32); }

int GfxHandleTable::Add(PoolableGFXHandler* gfx) {
    if (gfx == nullptr) return 0;
    // Clearing happens only on adding, so ended entries can linger until then; dropping them first
    // also frees their numbers for the search below.
    DropEnded();
    auto inUse = [this](int id) {
        return std::any_of(_entries.begin(), _entries.end(), [id](const auto& e) { return e.first == id; });
    };
    do {
        _next = _next == std::numeric_limits<int>::max() ? 1 : _next + 1;
    } while (inUse(_next));
    _entries.emplace_back(_next, GfxRunHandle(gfx));
    return _next;
}

void GfxHandleTable::Stop(int handle, bool immediate) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->first != handle) continue;
        // The run is copied out because erasing destroys the entry, and the number is already gone
        // from the table when the effect is told to stop.
        const GfxRunHandle run = it->second;
        _entries.erase(it);
        run.Stop(immediate);
        return;
    }
}

bool GfxHandleTable::Playing(int handle) const {
    for (const auto& e : _entries) {
        if (e.first == handle) return e.second.Playing();
    }
    return false;
}

PoolableGFXHandler* GfxHandleTable::Current(int handle) const {
    for (const auto& e : _entries) {
        if (e.first == handle) return e.second.Current();
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Gfx

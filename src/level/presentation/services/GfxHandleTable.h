#pragma once

#include <utility>
#include <vector>

#include "level/presentation/effects/GfxRunHandle.h"

namespace Corvane::Gameplay::Gfx {

// The pooled effects the lower layers played, by the plain number they were handed. A number names
// one run of one instance: once that run has ended (the instance may already serve another caller)
// or the instance is gone, stopping it does nothing.
class GfxHandleTable {
public:
    // Made with room for the effects a level runs at once, so that numbering one in a frame does not
    // grow the table.
    GfxHandleTable();
    // 0 for no effect; otherwise a number above 0 not in use by a live entry.
    int Add(PoolableGFXHandler* gfx);
    void Stop(int handle, bool immediate);
    bool Playing(int handle) const;
    // The instance of that number's run while it lasts; none once the run has ended or the instance is gone.
    PoolableGFXHandler* Current(int handle) const;
    void Clear() { _entries.clear(); }

private:
    void DropEnded();

    std::vector<std::pair<int, GfxRunHandle>> _entries;
    int _next = 0;
};

}  // namespace Corvane::Gameplay::Gfx

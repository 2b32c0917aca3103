#pragma once

namespace Corvane::Guild {

// The guild client, a singleton scene component; the registry only keeps a reference to it.
class IGuildManager {
public:
    virtual ~IGuildManager() = default;
};

}  // namespace Corvane::Guild

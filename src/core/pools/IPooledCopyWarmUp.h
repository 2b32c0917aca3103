#pragma once

namespace Corvane::Gameplay::Pool {

// A part of a pooled scene object that makes, as its pool makes the copy (a scene's set-up), what it
// would otherwise make as the copy first wakes or runs in the middle of play. The pool's instantiator
// calls it on every such part of the copy, inactive ones included, before the copy is switched off.
class IPooledCopyWarmUp {
public:
    virtual ~IPooledCopyWarmUp() = default;
    virtual void WarmUpCopy() = 0;
};

}  // namespace Corvane::Gameplay::Pool

#pragma once

#include "core/pools/IPoolableInstantiator.h"

namespace Corvane::Gameplay::Pool::Specifics {

// What every instantiator of scene objects shares: their pool keeps each one's instance id, since a
// scene object can go outside the pool (with its scene, or a parent destroyed). T is a scene object
// or one of its components.
template <class T>
class SceneObjectInstantiatorBase : public IPoolableInstantiator<T> {
public:
    int SceneInstanceId(const T* instance) const final { return instance->GetInstanceID(); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics

#pragma once

namespace Corvane::Gameplay::Pool {

// Makes the instances of a pool.
template <class T>
class IPoolableInstantiator {
public:
    virtual ~IPoolableInstantiator() = default;
    virtual T* Instantiate() = 0;
    // Ends an instance the pool lets go for good (when the pool is released). Plain objects made with
    // `new` are deleted here; scene objects belong to their scene, so the default keeps them.
    virtual void Dispose(T* instance) { (void)instance; }
    // The engine's instance id of a scene object it made, by which the pool tells later whether the
    // object is still alive; 0 for plain objects, which only their users end.
    virtual int SceneInstanceId(const T* instance) const {
        (void)instance;
        return 0;
    }
};

}  // namespace Corvane::Gameplay::Pool

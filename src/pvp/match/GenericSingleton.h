#pragma once

#include <memory>

namespace Corvane::Multiplayer {

// A plain singleton made on its first reading: one T for the whole run, default-constructed and never
// cleared. It holds no scene object, so it lives through every scene change.
template <class T>
class GenericSingleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

protected:
    GenericSingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Corvane::Multiplayer

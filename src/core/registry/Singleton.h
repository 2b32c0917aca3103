#pragma once

#include <memory>

namespace Corvane::Util::Singleton {

// A plain (non-component) lazily created single instance.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return _instance.get();
    }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Corvane::Util::Singleton

#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "core/util/ILog.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Corvane::Utils {

namespace Detail {
// "Namespace::Class" of a type, for naming the objects that host created services.
std::string FullTypeName(const std::type_info& type);
}  // namespace Detail

// Base of the long-lived services of which one component is expected. `Instance()` finds the one
// in the loaded scenes, or creates it on a new object, and caches it until it is destroyed.
template <class T>
class SingletonComponent : public Platform::Component {
public:
    static inline Corvane::Util::Logging::ILog Log;

    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (T* cached = _instance.Get()) return cached;
        T* found = Platform::Object::FindObjectOfType<T>();
        if (found == nullptr) {
            Platform::GameObject* host = Platform::GameObject::Create("(singleton) " + Detail::FullTypeName(typeid(T)));
            found = host->AddComponent<T>();
        }
        _instance = Platform::ObjectRef<T>(found);
        return found;
    }

    static bool HasInstance() { return _instance.Get() != nullptr; }

    // Replaces the cached instance (tests and tools); no lookup.
    static void MockupInstance(T* mock) { _instance = Platform::ObjectRef<T>(mock); }

    static void ResetInstance() { _instance = Platform::ObjectRef<T>(); }

    // Lets code without a component of its own run a task hosted by this service.
    Platform::TaskHandle StartTaskExternal(Platform::Task task) { return StartCoroutine(std::move(task)); }

protected:
    // Empties the cache whichever instance is destroyed; the next lookup finds a remaining one.
    void OnDestroy() override { ResetInstance(); }

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static inline Platform::ObjectRef<T> _instance;
};

}  // namespace Corvane::Utils

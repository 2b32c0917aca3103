#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Corvane::Util {

// A hidden host that lives for the run: it runs engine tasks for code that has no component of its
// own, and pumps the asset-bundle download requests once per frame.
class ComponentEventUtil : public Platform::Component {
public:
    // The per-frame pump of pending asset-bundle requests; the asset-bundle layer installs it when it
    // initialises (it sits above this layer, so it is handed in rather than called by name).
    using RequestPump = void (*)();
    static void SetRequestPump(RequestPump pump);

    static void Create();
    static Platform::TaskHandle Execute(Platform::Task task);
    static Platform::TaskHandle Execute(std::unique_ptr<Platform::IEnumerator> steps);
    static void Stop(Platform::TaskHandle handle);

    static ComponentEventUtil* Host() { return _instance.Get(); }

protected:
    void Update() override;

private:
    static inline Platform::ObjectRef<ComponentEventUtil> _instance;
    static inline RequestPump _pump = nullptr;
};

}  // namespace Corvane::Util

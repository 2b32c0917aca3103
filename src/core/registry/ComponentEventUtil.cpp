/*
 * Runs tasks for callers that own no component by keeping one host object alive across scene
 * loads. Execute builds that host on demand, while Stop and the per-frame pump only use what
 * already exists.
 */
#include "core/registry/ComponentEventUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Corvane::Util {

void ComponentEventUtil::SetRequestPump(RequestPump pump) { _pump = pump; }

void ComponentEventUtil::Create() {
    // The reference reads null again once the host is destroyed, so the next call builds a new
    // one.
    if (_instance.Get() != nullptr) return;
    Platform::GameObject* host = Platform::GameObject::Create("ComponentEventUtil");
    _instance = Platform::ObjectRef<ComponentEventUtil>(host->AddComponent<ComponentEventUtil>());
    Platform::Object::DontDestroyOnLoad(host);
}

Platform::TaskHandle ComponentEventUtil::Execute(Platform::Task task) {
    Create();
    return _instance.Get()->StartCoroutine(std::move(task));
}

Platform::TaskHandle ComponentEventUtil::Execute(std::unique_ptr<Platform::IEnumerator> steps) {
    Create();
    return _instance.Get()->StartCoroutine(std::move(steps));
}

void ComponentEventUtil::Stop(Platform::TaskHandle handle) {
    if (ComponentEventUtil* host = _instance.Get()) host->StopCoroutine(handle);
}

void ComponentEventUtil::Update() {
    if (_pump != nullptr) _pump();
}

}  // namespace Corvane::Util

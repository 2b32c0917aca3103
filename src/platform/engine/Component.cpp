#include "platform/engine/Component.h"

#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"

namespace Platform {

Component::Component() : Object(std::string()) {}

Component::Component(const Component& other)
    : Object(other),
      frameFirstLine_(other.frameFirstLine_),
      frameCalls_(other.frameCalls_),
      cloner_(other.cloner_),
      enabled_(other.enabled_),
      lifecycle_(other.lifecycle_),
      frameLeadLines_(other.frameLeadLines_) {}

Component::~Component() {
    EngineCore::RemoveFromFrameList(this);
    TaskScheduler::StopHost(GetInstanceID());
}

Transform* Component::GetTransform() const { return gameObject_ != nullptr ? gameObject_->transform_ : nullptr; }

const std::string& Component::Name() const {
    return gameObject_ != nullptr ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) {
    if (isTransform_ || enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ == nullptr || !awake_ || !gameObject_->activeInHierarchy_) return;
    if (enabled) {
        EngineCore::QueueAwake(this);
    } else {
        EngineCore::Deactivate(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && awake_ && gameObject_ != nullptr && gameObject_->activeInHierarchy_;
}

std::unique_ptr<Component> Component::Clone() const {
    if (cloner_ != nullptr) return cloner_(*this);
    Debug::LogWarning("Instantiate: a component on '" + Name() + "' cannot be copied and is left out of the clone");
    return nullptr;
}

bool Component::CanHostTasks() const {
    return gameObject_ != nullptr && enabled_ && gameObject_->activeInHierarchy_ && !destroying_;
}

TaskHandle Component::StartCoroutine(Task task) {
    if (!CanHostTasks()) {
        Debug::LogWarning("StartCoroutine: '" + Name() + "' is disabled, inactive or being destroyed; task not started");
        return {};
    }
    return TaskScheduler::Start(GetInstanceID(), std::move(task));
}

TaskHandle Component::StartCoroutine(std::unique_ptr<IEnumerator> steps) {
    if (!CanHostTasks()) {
        Debug::LogWarning("StartCoroutine: '" + Name() + "' is disabled, inactive or being destroyed; task not started");
        return {};
    }
    return TaskScheduler::Start(GetInstanceID(), std::move(steps));
}

void Component::StopCoroutine(TaskHandle handle) { TaskScheduler::Stop(handle, GetInstanceID()); }

void Component::StopAllCoroutines() { TaskScheduler::StopHost(GetInstanceID()); }

}  // namespace Platform

/*
 * Ties a component to its GameObject, the frame list and the task scheduler. Name and transform
 * come from the owner once it is attached. The sleep methods edit the component's frame-list
 * entry, found through updateSlot_, which the update pass reads before each call. Enabling and
 * disabling go through EngineCore, and hosted tasks are keyed by instance id.
 */
#include "platform/engine/Component.h"

#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"

namespace Platform {

Component::Component() : Object(std::string()) {}

// The cloner and frame-call index come along, so a clone can be cloned again and is stepped like
// its original. Owner, slot and life flags keep their defaults.
Component::Component(const Component& other)
    : Object(other),
      frameFirstLine_(other.frameFirstLine_),
      frameCalls_(other.frameCalls_),
      cloner_(other.cloner_),
      enabled_(other.enabled_),
      lifecycle_(other.lifecycle_),
      frameLeadLines_(other.frameLeadLines_) {}

bool Component::SleepUpdates(std::uint16_t steps) {
    if (updateSlot_ < 0 || steps == 0) return false;
    auto& entry = EngineCore::Get().frameList[static_cast<std::size_t>(updateSlot_)];
    // Without RunsBit or an Update of its own the pass makes no call, so there is nothing to skip.
    if ((entry.runs & EngineCore::RunsBit) == 0 || (entry.lifecycle & LifecycleUpdate) == 0) return false;
    // The 16-bit comparison in the pass holds for sleeps shorter than 2^15 steps.
    const std::uint16_t capped = steps < 0x7fff ? steps : std::uint16_t{0x7fff};
    entry.runs |= EngineCore::AsleepBit;
    // Called from its update in step 100 with steps = 3, this gives 104: steps 101 to 103 are
    // skipped and 104 runs.
    entry.wakeStep = static_cast<std::uint16_t>(EngineCore::Get().steps + capped + 1u);
    return true;
}

void Component::WakeUpdates() {
    if (updateSlot_ < 0) return;
    EngineCore::Get().frameList[static_cast<std::size_t>(updateSlot_)].runs &= static_cast<std::uint8_t>(~EngineCore::AsleepBit);
}

// False during its own update, since its slot then equals updatePassAt; an updatePassAt of -1
// means this step's pass is over.
bool Component::UpdateTurnTaken() const {
    const auto& s = EngineCore::Get();
    if (s.updatePassStep != s.steps) return false;
    return s.updatePassAt == static_cast<std::size_t>(-1) || (updateSlot_ >= 0 && static_cast<std::size_t>(updateSlot_) < s.updatePassAt);
}

std::uint32_t Component::StepNumber() { return EngineCore::Get().steps; }

// Clears the frame-list entry, which would otherwise keep a dangling pointer.
Component::~Component() {
    EngineCore::RemoveFromFrameList(this);
    TaskScheduler::StopHost(GetInstanceID());
}

Transform* Component::GetTransform() const { return gameObject_ != nullptr ? gameObject_->transform_ : nullptr; }

const std::string& Component::Name() const {
    return gameObject_ != nullptr ? gameObject_->Name() : Object::Name();
}

// Renaming an attached component renames its GameObject, and so every component on it.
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
    // Here only the flag changes; activation reads it later.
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

// Does not ask for awake_, unlike IsActiveAndEnabled.
bool Component::CanHostTasks() const {
    return gameObject_ != nullptr && enabled_ && gameObject_->activeInHierarchy_ && !destroying_;
}

TaskHandle Component::StartCoroutine(Task task) {
    if (!CanHostTasks()) {
        Debug::LogWarning("StartCoroutine: '" + Name() + "' is disabled, inactive or being destroyed; task not started");
        return {};
    }
    // Hosted under the same id that StopAllCoroutines and the destructor stop by.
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

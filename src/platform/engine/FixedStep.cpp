#include "platform/engine/FixedStep.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {

FixedStep& FixedStep::Service() {
    static FixedStep service;
    return service;
}

void FixedStep::Add(const Object* owner, std::function<void(float seconds)> step) {
    if (owner == nullptr || !step) return;
    FixedStep& service = Service();
    // An engine reset forgets its services: the first step function after one brings it back.
    Engine::AddService(&service);
    service.entries_.push_back({owner->GetInstanceID(), std::move(step)});
}

void FixedStep::StepFrame() {
    std::erase_if(entries_, [](const Entry& e) { return Object::FindByInstanceID(e.OwnerId) == nullptr; });
    if (entries_.empty()) {
        accumulated_ = 0.0f;
        return;
    }
    accumulated_ += Time::deltaTime();
    for (int steps = 0; accumulated_ >= Seconds && steps < MostPerFrame; ++steps) {
        accumulated_ -= Seconds;
        // A step function may add another; it steps from the next step on.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Object::FindByInstanceID(entries_[i].OwnerId) == nullptr) continue;
            const auto step = entries_[i].Step;
            step(Seconds);
        }
    }
    if (accumulated_ >= Seconds) accumulated_ = 0.0f;
}

}  // namespace Platform

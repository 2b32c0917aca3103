#include "platform/tasks/Task.h"

namespace Platform {

namespace {
TaskYield& EmptyYield() {
    static TaskYield empty;
    empty.Clear();
    return empty;
}
}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Task::~Task() {
    if (h_) h_.destroy();
}

bool Task::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.done()) {
        h_.promise().current.Clear();
        if (auto err = std::exchange(h_.promise().error, nullptr)) std::rethrow_exception(err);
        return false;
    }
    return true;
}

TaskYield& Task::Current() {
    if (!h_) return EmptyYield();
    return h_.promise().current;
}

IEnumerator* TaskYield::Enumerator() {
    if (auto* t = std::get_if<Task>(&value_)) return t->Valid() ? t : nullptr;
    if (auto* e = std::get_if<IEnumerator*>(&value_)) return *e;
    if (auto* u = std::get_if<std::unique_ptr<IEnumerator>>(&value_)) return u->get();
    return nullptr;
}

}  // namespace Platform

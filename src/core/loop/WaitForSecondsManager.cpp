#include "core/loop/WaitForSecondsManager.h"

#include <utility>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"

namespace Corvane::Gameplay::Tasks {

WaitForSecondsManager WaitForSecondsManager::_manager;
WaitForSecondsManager* WaitForSecondsManager::_instance = nullptr;
std::vector<WaitForSecondsManager::WaitForSecondsInstance> WaitForSecondsManager::_instances;
std::unique_ptr<Collections::CVHash> WaitForSecondsManager::_ignoreOnNextFrame;
int32_t WaitForSecondsManager::_nextId = 1;
std::uint32_t WaitForSecondsManager::_generation = 0;

namespace {
// Far below a frame, far above what a float delay and the float frame deltas summed into the clock
// lose: a delay of N frames' seconds fires on the Nth frame and never one later.
constexpr double DueTolerance = 1e-5;
}  // namespace

void WaitForSecondsManager::Setup() {
    if (_instance != nullptr) Release();
    _instance = &_manager;
    GameLoop::GameLoopManager::RegisterUpdate(_instance);
    _instances.clear();
    _instances.reserve(50);
    _ignoreOnNextFrame = std::make_unique<Collections::CVHash>(10);
}

void WaitForSecondsManager::Release() {
    if (_instance == nullptr) return;
    GameLoop::GameLoopManager::UnregisterUpdate(_instance);
    _instance = nullptr;
    ++_generation;
    std::vector<WaitForSecondsInstance>().swap(_instances);
    _ignoreOnNextFrame.reset();
}

WaitForSecondsManager::WaitForSecondsInstance WaitForSecondsManager::WaitForSeconds(float seconds,
                                                                                    std::function<void()> callback) {
    if (_instance == nullptr) return {};
    WaitForSecondsInstance record;
    record.InstanceId = _nextId++;
    record.TimeToCall = Platform::Time::TimeAsDouble() + static_cast<double>(seconds);
    // The caller's copy is for cancelling: it carries no callback of its own to copy and destroy.
    WaitForSecondsInstance handle = record;
    record.Callback = std::move(callback);
    _instances.push_back(std::move(record));
    return handle;
}

void WaitForSecondsManager::CancelInstance(const WaitForSecondsInstance& instance) {
    if (_instance == nullptr || instance.InstanceId <= 0) return;
    if (_ignoreOnNextFrame->Contains(instance.InstanceId)) return;
    _ignoreOnNextFrame->Add(instance.InstanceId);
}

void WaitForSecondsManager::OnUpdate() {
    if (_instance == nullptr) return;
    const std::uint32_t generation = _generation;
    // Callbacks may append timers (possibly due in this walk) and cancel others, never remove, so the
    // record at the index stays put across a call; the count is read afresh at every step.
    const double due = Platform::Time::TimeAsDouble() + DueTolerance;
    std::size_t index = 0;
    while (index < _instances.size()) {
        WaitForSecondsInstance& record = _instances[index];
        if (_ignoreOnNextFrame->Count() > 0 && _ignoreOnNextFrame->Contains(record.InstanceId)) {
            _ignoreOnNextFrame->Remove(record.InstanceId);
            _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (record.TimeToCall <= due) {
            // Moved out first: scheduling from the callback may move the list's storage.
            std::function<void()> callback = std::move(record.Callback);
            if (callback) callback();
            if (generation != _generation) return;
            _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
    }
}

}  // namespace Corvane::Gameplay::Tasks

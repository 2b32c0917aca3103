#include "core/loop/GameLoopManager.h"

#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::GameLoop {

std::vector<IUpdatable*> GameLoopManager::_updatables;
std::vector<ILateUpdatable*> GameLoopManager::_lateUpdatables;
std::vector<IUpdatable*> GameLoopManager::_toAddUpdatables;
std::vector<ILateUpdatable*> GameLoopManager::_toAddLateUpdatables;
std::uint32_t GameLoopManager::_frameCount = 0;
bool GameLoopManager::_listsCreated = false;
bool GameLoopManager::_updating = false;
bool GameLoopManager::_shouldClearOnNextFrame = false;
bool GameLoopManager::_hasChangedUpdatedItems = true;
bool GameLoopManager::_hasChangedLateUpdatedItems = true;

namespace {

template <class T>
void Recreate(std::vector<T*>& list, int capacity) {
    list.clear();
    list.reserve(static_cast<std::size_t>(capacity));
}

template <class T>
void Drop(std::vector<T*>& list) {
    std::vector<T*>().swap(list);
}

// A registration still waiting in the pending list is cancelled outright; otherwise it would be
// merged in with its flag off and stay in the list for good (and be called twice once registered
// again).
template <class T>
bool CancelPending(std::vector<T*>& added, T* item) {
    for (auto i = added.size(); i-- > 0;) {
        if (added[i] == item) {
            added.erase(added.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Outside a walk the entry goes at once; during one its slot is emptied instead, so the walk never
// reads the object again (it may be freed right after) and the indices of the walk stay valid.
template <class T>
void RemoveFirst(std::vector<T*>& list, T* item, bool walking) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (walking) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

// Restores the walk flag even when a called object throws, so later registrations are not
// deferred forever.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : _flag(flag), _previous(flag) { _flag = true; }
    ~UpdatingScope() { _flag = _previous; }
    bool Outermost() const { return !_previous; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& _flag;
    bool _previous;
};

}  // namespace

void GameLoopManager::Setup() {
    Recreate(_updatables, UpdatablesDefaultSize);
    Recreate(_lateUpdatables, LateUpdatablesDefaultSize);
    Recreate(_toAddUpdatables, ToAddDefaultSize);
    Recreate(_toAddLateUpdatables, ToAddDefaultSize);
    _listsCreated = true;
    ShouldUpdate = true;
    ShouldLateUpdate = true;
}

void GameLoopManager::Release() {
    // Apply what is pending first: an object unregistered during the last pass may already be gone,
    // and one registered during it must end with its flag off like the others.
    UpdateUpdatablesList();
    UpdateLateUpdatablesList();
    for (IUpdatable* u : _updatables) u->SetRegisteredOnUpdate(false);
    for (ILateUpdatable* u : _lateUpdatables) u->SetRegisteredOnLateUpdate(false);
    Drop(_updatables);
    Drop(_lateUpdatables);
    Drop(_toAddUpdatables);
    Drop(_toAddLateUpdatables);
    _listsCreated = false;
    _shouldClearOnNextFrame = false;
    _frameCount = 0;
    ShouldUpdate = false;
    ShouldLateUpdate = false;
}

void GameLoopManager::RegisterUpdate(IUpdatable* updatable) {
    if (updatable == nullptr) return;
    if (!_listsCreated) {
        Platform::Debug::LogError("GameLoopManager.RegisterUpdate: the frame loop is not set up; registration ignored");
        return;
    }
    if (_updating) {
        _toAddUpdatables.push_back(updatable);
        _hasChangedUpdatedItems = true;
    } else {
        _updatables.push_back(updatable);
    }
    updatable->SetRegisteredOnUpdate(true);
}

void GameLoopManager::UnregisterUpdate(IUpdatable* updatable) {
    if (updatable == nullptr) return;
    if (!CancelPending(_toAddUpdatables, updatable)) RemoveFirst(_updatables, updatable, _updating);
    _hasChangedUpdatedItems = true;
    updatable->SetRegisteredOnUpdate(false);
}

void GameLoopManager::RegisterLateUpdate(ILateUpdatable* updatable) {
    if (updatable == nullptr) return;
    if (!_listsCreated) {
        Platform::Debug::LogError(
            "GameLoopManager.RegisterLateUpdate: the frame loop is not set up; registration ignored");
        return;
    }
    if (_updating) {
        _toAddLateUpdatables.push_back(updatable);
        _hasChangedLateUpdatedItems = true;
    } else {
        _lateUpdatables.push_back(updatable);
    }
    updatable->SetRegisteredOnLateUpdate(true);
}

void GameLoopManager::UnregisterLateUpdate(ILateUpdatable* updatable) {
    if (updatable == nullptr) return;
    if (!CancelPending(_toAddLateUpdatables, updatable)) RemoveFirst(_lateUpdatables, updatable, _updating);
    _hasChangedLateUpdatedItems = true;
    updatable->SetRegisteredOnLateUpdate(false);
}

void GameLoopManager::Clear() {
    if (_updating) {
        _shouldClearOnNextFrame = true;
        return;
    }
    _updatables.clear();
    _toAddUpdatables.clear();
    _lateUpdatables.clear();
    _toAddLateUpdatables.clear();
    _shouldClearOnNextFrame = false;
}

void GameLoopManager::UpdateUpdatablesList() {
    UpdateListHelper(_updatables, _toAddUpdatables);
    _hasChangedUpdatedItems = false;
}

void GameLoopManager::UpdateLateUpdatablesList() {
    UpdateListHelper(_lateUpdatables, _toAddLateUpdatables);
    _hasChangedLateUpdatedItems = false;
}

void GameLoopManager::RunFramePass() {
    if (!ShouldUpdate) return;
    ++_frameCount;
    if (_shouldClearOnNextFrame) Clear();
    if (_hasChangedUpdatedItems) UpdateUpdatablesList();
    UpdatingScope scope(_updating);
    // Registrations during the walk are deferred, so the list only shrinks under it (Release);
    // the count is read afresh at every step.
    for (std::size_t i = 0; i < _updatables.size(); ++i) {
        IUpdatable* updatable = _updatables[i];
        if (updatable != nullptr && updatable->RegisteredOnUpdate()) updatable->OnUpdate();
    }
    if (scope.Outermost() && (_hasChangedUpdatedItems || _hasChangedLateUpdatedItems)) DropEmptySlots();
}

void GameLoopManager::RunLateFramePass() {
    if (!ShouldLateUpdate) return;
    if (_shouldClearOnNextFrame) Clear();
    if (_hasChangedLateUpdatedItems) UpdateLateUpdatablesList();
    UpdatingScope scope(_updating);
    for (std::size_t i = 0; i < _lateUpdatables.size(); ++i) {
        ILateUpdatable* updatable = _lateUpdatables[i];
        if (updatable != nullptr && updatable->RegisteredOnLateUpdate()) updatable->OnLateUpdate();
    }
    if (scope.Outermost() && (_hasChangedUpdatedItems || _hasChangedLateUpdatedItems)) DropEmptySlots();
}

void GameLoopManager::DropEmptySlots() {
    _updatables.erase(std::remove(_updatables.begin(), _updatables.end(), nullptr), _updatables.end());
    _lateUpdatables.erase(std::remove(_lateUpdatables.begin(), _lateUpdatables.end(), nullptr), _lateUpdatables.end());
}

}  // namespace Corvane::Gameplay::GameLoop

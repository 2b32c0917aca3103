#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/pools/IPoolableIdentifier.h"
#include "core/pools/IPoolableInstantiator.h"
#include "core/pools/IPoolableReseter.h"
#include "core/pools/IPoolableSetuper.h"
#include "core/pools/PoolInstiateHelper.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Pool {

namespace Detail {

// Capacity × 1.5 in single precision, halves to the even neighbour.
inline int32_t GrownCapacity(int32_t capacity) {
    return Platform::Mathf::FloatToInt<int32_t>(std::nearbyint(static_cast<float>(capacity) * 1.5f));
}

}  // namespace Detail

// Ready-made objects of one kind, so frame code never creates objects while a level plays. Filled in
// batches of at most 50 (the first at once, the rest one per frame through the frame loop), handed out
// last in, first out, and grown by half when it runs dry.
//
// The pool owns what it makes while it is free: Release (and the destructor) hand every free
// instance to the instantiator's Dispose (which deletes plain objects and leaves scene objects to
// their scene). Instances in use are not touched; their users keep them, and one handed back to the
// released pool is disposed of then. One still in use when the pool itself is destroyed belongs to
// its user from then on.
//
// Scene objects can also go outside the pool (their scene is unloaded, a parent destroyed): the pool
// keeps each one's instance id beside its address and reads none it cannot find alive. A take skips
// the gone ones (the pool makes replacements up to its capacity), and a return or a release of one
// forgets it without touching it. Until a take meets them, gone free instances still count as free.
template <class T>
class CVPool final : public IPoolBatchFiller {
public:
    using PoolInstiateHelper = Pool::PoolInstiateHelper;

    static constexpr int32_t InstantiateBatch = 50;

    // How many instances the pool is meant to hold in all, free and in use together.
    int32_t Capacity = 0;

    CVPool() = default;
    ~CVPool() override { ReleasePool(false); }
    CVPool(const CVPool&) = delete;
    CVPool& operator=(const CVPool&) = delete;

    void WarmUp(std::shared_ptr<IPoolableInstantiator<T>> instantiator, std::shared_ptr<IPoolableSetuper<T>> setuper,
                std::shared_ptr<IPoolableReseter<T>> reseter, std::shared_ptr<IPoolableIdentifier<T>> identifier,
                int32_t capacity) {
        if (_freeItems) Release();
        if (!instantiator || !identifier) {
            Platform::Debug::LogError("CVPool.WarmUp: an instantiator and an identifier are required");
            return;
        }
        Capacity = capacity;
        _instantiator = std::move(instantiator);
        _setuper = std::move(setuper);
        _reseter = std::move(reseter);
        _identifier = std::move(identifier);
        _freeItems = std::make_unique<Collections::CVCollection<Held>>(std::max<int32_t>(capacity, 0));
        _availableIds.reserve(static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
        _made.reserve(static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
        _helper = PoolInstiateHelper::Acquire(this);
        _instantiatedCount = 0;
        _helper->StartInstantiation();
    }

    // Null when the pool is not warmed up, or when it holds nothing and cannot grow (capacity 0).
    T* UseInstance() {
        if (!_freeItems) {
            Platform::Debug::LogError("CVPool.UseInstance: the pool is not warmed up");
            return nullptr;
        }
        T* instance = PopFree();
        if (instance == nullptr) {
            // While instances remain to be made, the next batch comes now; only a fully made pool
            // grows. (Growing by what is free would multiply the capacity by 1.5 for every 50
            // handed out during a warm-up.)
            if (_instantiatedCount < Capacity) {
                _helper->StartInstantiation();
            } else {
                Expand();
            }
            instance = PopFree();
        }
        if (instance == nullptr) {
            Platform::Debug::LogError("CVPool.UseInstance: the pool has no instance to hand out");
            return nullptr;
        }
        if (_setuper) _setuper->Setup(this, instance);
        return instance;
    }

    // An instance that is already free is refused: taking it back twice would hand it out twice.
    void FreeInstance(T* instance) {
        if (instance == nullptr) return;
        if (DisposeOutstanding(instance)) return;
        if (ForgetIfGone(instance)) return;
        if (!_freeItems) {
            Platform::Debug::LogError("CVPool.FreeInstance: the pool is released; instance not taken back");
            return;
        }
        const int32_t id = _identifier->GetId(instance);
        if (_freeItems->Contains(id)) {
            Platform::Debug::LogError("CVPool.FreeInstance: instance " + std::to_string(id) +
                                      " is already free; second free ignored");
            return;
        }
        if (_reseter) _reseter->Reset(instance);
        Store(id, instance);
    }

    // Takes a free instance out for good (without the setuper); the caller owns it from then on.
    // Null when none is free.
    T* RemoveInstance() {
        if (!_freeItems) return nullptr;
        T* instance = PopFree();
        if (instance != nullptr) {
            auto it = FindMade(instance);
            if (it != _made.end()) _made.erase(it);
        }
        return instance;
    }

    // Never destroys instances: a smaller capacity only stops the filling. The lists get their room
    // for the new capacity here, so that taking back every instance later grows none of them.
    void EnsureCapacity(int32_t newCapacity) {
        if (!_freeItems) return;
        Capacity = newCapacity;
        ReserveRoom(newCapacity);
        _helper->StartInstantiation();
    }

    // Room in the pool's own lists for `count` instances, none made: a pool that will grow to that
    // many in play (its copies made ahead elsewhere) then grows without growing its lists.
    void ReserveRoom(int32_t count) {
        if (!_freeItems || count <= 0) return;
        _freeItems->Reserve(count);
        _availableIds.reserve(static_cast<std::size_t>(count));
        _made.reserve(static_cast<std::size_t>(count));
    }

    void Expand() { EnsureCapacity(Detail::GrownCapacity(Capacity)); }

    // Room for `count` instances taken back, with no more made: a pool that only takes back what
    // others made (an effect trigger's holding pool) then takes them back without growing its lists.
    void ReserveFree(int32_t count) {
        if (!_freeItems || count <= 0) return;
        if (_freeItems->Count() == 0) _freeItems = std::make_unique<Collections::CVCollection<Held>>(count);
        _availableIds.reserve(static_cast<std::size_t>(count));
    }

    void EnsureCurrentCapacity() {
        if (_freeItems) _helper->StartInstantiation();
    }

    // One batch; true while instances remain to be made.
    bool Instantiate() override {
        if (!_freeItems) return false;
        if (_instantiatedCount < Capacity) {
            const int32_t target = _instantiatedCount + std::min(InstantiateBatch, Capacity - _instantiatedCount);
            while (_instantiatedCount < target) {
                T* instance = _instantiator->Instantiate();
                if (instance == nullptr) {
                    // A template that cannot be made (a missing asset) would otherwise be retried every frame.
                    Platform::Debug::LogError("CVPool.Instantiate: the instantiator made nothing; the pool stops filling");
                    Capacity = _instantiatedCount;
                    return false;
                }
                Remember(instance);
                _identifier->SetId(instance);
                Store(_identifier->GetId(instance), instance);
                ++_instantiatedCount;
            }
        }
        return _instantiatedCount < Capacity;
    }

    void Release() { ReleasePool(true); }

    bool IsWarmedUp() const { return _freeItems != nullptr; }
    int32_t FreeCount() const { return _freeItems ? _freeItems->Count() : 0; }
    int32_t InstantiatedCount() const { return _instantiatedCount; }
    PoolInstiateHelper* Helper() const { return _helper; }

private:
    void ReleasePool(bool leaveFrameLoop) {
        if (_helper != nullptr) {
            _helper->Detach(leaveFrameLoop);
            _helper = nullptr;
        }
        std::vector<Held> made;
        made.swap(_made);
        std::erase_if(_outstanding, [](const auto& entry) { return !Alive(entry.first); });
        if (_instantiator && _freeItems) {
            // Told apart by address and instance id only: a scene object may already be gone.
            std::vector<T*> free;
            free.reserve(_availableIds.size());
            for (int32_t id : _availableIds) {
                const Held held = _freeItems->Item(id);
                if (held.Instance != nullptr && Alive(held)) free.push_back(held.Instance);
            }
            std::sort(free.begin(), free.end(), std::less<T*>());
            for (const Held& held : made) {
                if (!Alive(held)) continue;  // gone outside the pool: nothing of it is left to end
                if (std::binary_search(free.begin(), free.end(), held.Instance, std::less<T*>())) {
                    _instantiator->Dispose(held.Instance);
                } else {
                    _outstanding.emplace_back(held, _instantiator);
                }
            }
        }
        _freeItems.reset();
        _availableIds.clear();
        _instantiator.reset();
        _setuper.reset();
        _reseter.reset();
        _identifier.reset();
    }

    // An instance that was in use when an earlier warm-up was released ends with that warm-up's
    // instantiator when it comes back.
    bool DisposeOutstanding(T* instance) {
        for (auto it = _outstanding.begin(); it != _outstanding.end(); ++it) {
            if (it->first.Instance != instance || !Alive(it->first)) continue;
            const std::shared_ptr<IPoolableInstantiator<T>> instantiator = std::move(it->second);
            _outstanding.erase(it);
            instantiator->Dispose(instance);
            return true;
        }
        return false;
    }

    // An instance as the pool keeps it: the instance id of a scene object (0 for a plain one) is read
    // while it lives and tells afterwards whether it still does. The instantiator reads it, as the
    // pool may be built where T is incomplete.
    struct Held {
        T* Instance = nullptr;
        int InstanceId = 0;
    };

    Held Hold(T* instance) const { return Held{instance, _instantiator->SceneInstanceId(instance)}; }

    static bool Alive(const Held& held) {
        return held.InstanceId == 0 || Platform::Object::FindByInstanceID(held.InstanceId) != nullptr;
    }

    // _made is kept in address order, so that a returned instance is found without reading it.
    typename std::vector<Held>::iterator MadeBound(T* instance) {
        return std::lower_bound(_made.begin(), _made.end(), instance,
                                [](const Held& held, T* key) { return std::less<T*>()(held.Instance, key); });
    }

    typename std::vector<Held>::iterator FindMade(T* instance) {
        auto it = MadeBound(instance);
        return it != _made.end() && it->Instance == instance ? it : _made.end();
    }

    void Remember(T* instance) {
        auto it = MadeBound(instance);
        // The address of an instance that went outside the pool, taken by a new one.
        if (it != _made.end() && it->Instance == instance && !Alive(*it)) {
            *it = Hold(instance);
            --_instantiatedCount;
            return;
        }
        _made.insert(it, Hold(instance));
    }

    // A gone instance leaves the pool's count, so that the pool makes a replacement.
    void ForgetMade(Held held) {
        auto it = FindMade(held.Instance);
        if (it == _made.end() || it->InstanceId != held.InstanceId) return;
        _made.erase(it);
        --_instantiatedCount;
    }

    // True when the returned instance is one the pool made (now or before a release) and it is gone.
    bool ForgetIfGone(T* instance) {
        auto it = FindMade(instance);
        if (it != _made.end()) {
            if (Alive(*it)) return false;
            ForgetMade(*it);
            return true;
        }
        const std::size_t before = _outstanding.size();
        std::erase_if(_outstanding,
                      [instance](const auto& entry) { return entry.first.Instance == instance && !Alive(entry.first); });
        return _outstanding.size() != before;
    }

    void Store(int32_t id, T* instance) {
        _freeItems->Add(id, Hold(instance));
        _availableIds.push_back(id);
    }

    T* PopFree() {
        while (!_availableIds.empty()) {
            const int32_t id = _availableIds.back();
            _availableIds.pop_back();
            Held held;
            if (!_freeItems->TryTake(id, held) || held.Instance == nullptr) continue;
            if (!Alive(held)) {
                ForgetMade(held);
                continue;
            }
            return held.Instance;
        }
        return nullptr;
    }

    std::unique_ptr<Collections::CVCollection<Held>> _freeItems;
    std::vector<int32_t> _availableIds;
    std::shared_ptr<IPoolableInstantiator<T>> _instantiator;
    std::shared_ptr<IPoolableSetuper<T>> _setuper;
    std::shared_ptr<IPoolableReseter<T>> _reseter;
    std::shared_ptr<IPoolableIdentifier<T>> _identifier;
    PoolInstiateHelper* _helper = nullptr;
    int32_t _instantiatedCount = 0;
    // Every instance made and not taken out, so that Release can end the free ones.
    std::vector<Held> _made;
    // Instances in use at a Release, with the instantiator that ends them when they come back.
    std::vector<std::pair<Held, std::shared_ptr<IPoolableInstantiator<T>>>> _outstanding;
};

}  // namespace Corvane::Gameplay::Pool

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/collections/IdGenerator.h"
#include "core/pools/CVPool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "units/core/effects/EffectApplierSteps.h"

namespace Corvane::Gameplay::Unit {

// The pattern every pooled effect applier follows: its instances come from a pool warmed at set-up
// and go back to it when they end; after Release there is no pool and an application does nothing.
// An instance still running when the pool goes is deleted as it comes back.
template <class T>
class EffectApplier {
public:
    bool HasPool() const { return _instancePool != nullptr; }

    void Release() {
        if (_instancePool) _instancePool->Release();
        _instancePool.reset();
    }

    // stopVisual is false only when the unit or the scene goes: its visuals go with it.
    void GiveBack(T* instance, bool stopVisual = true) {
        if (stopVisual) {
            EffectApplierSteps::StopGfx(*instance);
        } else {
            instance->GfxInstance = 0;
        }
        instance->Handle = -1;
        instance->Receiver = nullptr;
        if (_instancePool) {
            _instancePool->FreeInstance(instance);
        } else {
            delete instance;
        }
    }

protected:
    EffectApplier() = default;
    ~EffectApplier() = default;

    void WarmUp(int size) {
        _instancePool = std::make_unique<Pool::CVPool<T>>();
        _instancePool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<T>>(), nullptr, nullptr,
                              std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<T>>(), size);
    }

    // An instance taken for a new application: a fresh handle, the receiver and the times.
    T* Take(Components::ApplicableEffectComponent& receiver, float now, float duration) {
        if (!_instancePool) return nullptr;
        T* instance = _instancePool->UseInstance();
        if (instance == nullptr) return nullptr;
        instance->Handle = Utils::IdGenerator::GetNewId();
        instance->Receiver = &receiver;
        instance->StartTime = now;
        instance->EndTime = now + duration;
        return instance;
    }

    // Takes the instance at index out of its list and back to the pool; a walk of that list under way
    // steps back, so it goes on with the instance that moved into the freed place.
    void TakeOut(std::vector<T*>& list, std::size_t index, std::ptrdiff_t& walkIndex, bool walking) {
        T* instance = list[index];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        GiveBack(instance);
        if (walking && static_cast<std::ptrdiff_t>(index) <= walkIndex) --walkIndex;
    }

    // The index of the instance in the list, or -1.
    static std::ptrdiff_t IndexOf(const std::vector<T*>& list, const T* instance) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == instance) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    // The index of the instance with the handle, or -1.
    static std::ptrdiff_t IndexOfHandle(const std::vector<T*>& list, int handle) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->Handle == handle) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    std::unique_ptr<Pool::CVPool<T>> _instancePool;
};

}  // namespace Corvane::Gameplay::Unit

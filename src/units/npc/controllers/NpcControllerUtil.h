#pragma once

#include <memory>

#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the NPC controllers share.
class NpcControllerUtil {
public:
    static constexpr const char* DefaultTakeHitSound = "TakeHit";

    // The unit's hit sound, "TakeHit" when it names none, at its transform.
    static void PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at);

    // A pool of the controller's per-unit records, warmed to the controller's capacity.
    template <class Wrapper>
    static std::unique_ptr<Pool::CVPool<Wrapper>> MakeWrapperPool(int capacity) {
        auto pool = std::make_unique<Pool::CVPool<Wrapper>>();
        pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<Wrapper>>(), nullptr, nullptr,
                     std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<Wrapper>>(), capacity);
        return pool;
    }

    // Lets go of every unit the controller still holds, so none keeps its handlers past the controller.
    template <class Controller, class Wrapper>
    static void ReleaseHeldEntities(Controller& controller, Collections::CVCollection<Wrapper*>* held) {
        if (held == nullptr) return;
        held->StartIterator();
        while (held->Next()) {
            Wrapper* record = held->Current();
            if (record->Entity != nullptr) controller.ReleaseEntity(*record->Entity);
        }
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc

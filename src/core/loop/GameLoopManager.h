#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/loop/ILateUpdatable.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::GameLoop {

// The one place where engine frames enter the game's per-frame logic. All state is class-wide so any
// code can register without a reference to the component; the scene component (one per scene that
// calls Setup) only forwards the engine's frame and late-frame steps to RunFramePass /
// RunLateFramePass, which tests may also call directly.
//
// Lifetime contract: a registered object must unregister before it is freed, and may be freed as
// soon as it has unregistered, even from inside another object's callback during a walk: the loop
// never reads an object after its unregistration. An unregistration cancels a registration still
// pending from an earlier walk, wherever it happens. Registering outside Setup..Release is refused
// with a logged error and leaves the object's flag off.
class GameLoopManager : public Platform::Component {
public:
    void Update() override { RunFramePass(); }
    void LateUpdate() override { RunLateFramePass(); }

    static constexpr int UpdatablesDefaultSize = 50;
    static constexpr int LateUpdatablesDefaultSize = 10;
    static constexpr int ToAddDefaultSize = 10;

    // Frame pass and late pass switches (the pause panel turns both off at time scale 0).
    static inline bool ShouldUpdate = false;
    static inline bool ShouldLateUpdate = false;

    static void Setup();
    static void Release();
    // Whether registrations are taken (between Setup and Release).
    static bool IsSetUp() { return _listsCreated; }

    static void RegisterUpdate(IUpdatable* updatable);
    static void UnregisterUpdate(IUpdatable* updatable);
    static void RegisterLateUpdate(ILateUpdatable* updatable);
    static void UnregisterLateUpdate(ILateUpdatable* updatable);

    static void Clear();

    // Frame passes run since set-up or the last Release; wraps at 2^32.
    static std::uint32_t FrameCount() { return _frameCount; }

    static void RunFramePass();
    static void RunLateFramePass();

    static void UpdateUpdatablesList();
    static void UpdateLateUpdatablesList();

    // Drops the slots emptied by unregistrations during a walk, then appends the pending registrations.
    template <class T>
    static void UpdateListHelper(std::vector<T*>& mainList, std::vector<T*>& addedList) {
        mainList.erase(std::remove(mainList.begin(), mainList.end(), nullptr), mainList.end());
        mainList.insert(mainList.end(), addedList.begin(), addedList.end());
        addedList.clear();
    }

    // Read-only views for diagnostics and tests. An object unregistered during a walk leaves an
    // empty slot that the walk skips and drops when it ends.
    static const std::vector<IUpdatable*>& Updatables() { return _updatables; }
    static const std::vector<ILateUpdatable*>& LateUpdatables() { return _lateUpdatables; }

private:
    static void DropEmptySlots();

    static std::vector<IUpdatable*> _updatables;
    static std::vector<ILateUpdatable*> _lateUpdatables;
    static std::vector<IUpdatable*> _toAddUpdatables;
    static std::vector<ILateUpdatable*> _toAddLateUpdatables;
    static std::uint32_t _frameCount;
    static bool _listsCreated;
    static bool _updating;
    static bool _shouldClearOnNextFrame;
    static bool _hasChangedUpdatedItems;
    static bool _hasChangedLateUpdatedItems;
};

}  // namespace Corvane::Gameplay::GameLoop

#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::UI {

class CVUIState;

// The per-scene holder of the scene's UI states; Setup enters the root one.
class CVUIStateHolder : public Platform::Component {
public:
    Platform::ObjectRef<CVUIState> InitialSceneState;
    std::vector<Platform::ObjectRef<Platform::Transform>> States;

    static CVUIStateHolder* Instance() { return _instance.Get(); }
    // With a holder registered: enters the scene's root UI state.
    static void Setup();
    // With a holder registered: destroys the UI state objects and forgets the holder.
    static void Release();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    static inline Platform::ObjectRef<CVUIStateHolder> _instance;
};

}  // namespace Corvane::UI

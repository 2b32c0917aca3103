#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

namespace Corvane::UI {

// Lifts chosen widgets above a darkening overlay: a lifted transform moves under Parent (keeping its
// place on screen) and goes back under its former parent when unfocused. The overlay shows while at
// least one transform is lifted. One per scene, in Instance() while it exists.
class HighlightManager : public Platform::Component {
public:
    static constexpr float OverlayAlpha = 0.9f;

    Platform::ObjectRef<Platform::Transform> Parent;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;

    static HighlightManager* Instance() { return _instance.Get(); }

    void Focus(Platform::Transform* transform);
    void Unfocus(Platform::Transform* transform);
    void UnfocusAll();
    std::size_t LiftedCount() const { return _transformsList.size(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Each lifted transform with its former parent; a lifted transform destroyed meanwhile is dropped.
    std::vector<std::pair<Platform::ObjectRef<Platform::Transform>, Platform::ObjectRef<Platform::Transform>>> _transformsList;
    std::size_t _previousCount = 0;

    static inline Platform::ObjectRef<HighlightManager> _instance;
};

}  // namespace Corvane::UI

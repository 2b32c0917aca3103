#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {

// One layer of the touch-gesture library: the touches of one camera ("GUICamera", "Map-Camera"). The
// library keeps its layers in a list, in the order they were created; a gesture on a disabled layer
// hears no touch.
class TouchLayer : public Component {
public:
    std::string Name;
    bool Enabled = true;

    void Awake() override;
    void OnDestroy() override;

    // The living layers, in creation order.
    static std::vector<TouchLayer*> Layers();

private:
    static inline std::vector<ObjectRef<TouchLayer>> layers_;
};

}  // namespace Platform

#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

// One dot of a page indicator: the active or the inactive image, and a tap reported with its index.
class NewsIndicator : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> ActiveImage;
    Platform::ObjectRef<Platform::GameObject> DisabledImage;
    int Index = 0;
    Callback<int> OnClick{1, false};

    void SetIndicator(bool active);
    // Bound to the dot's click.
    void IndicatorClick() { OnClick.Call(Index); }
    // A copied dot shows its own images.
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI

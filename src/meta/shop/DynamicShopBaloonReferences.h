#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Shop {

// What the balloon reads of its decoration: the label its countdown is written into.
class DynamicShopBaloonReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> CountdownLabel;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Shop

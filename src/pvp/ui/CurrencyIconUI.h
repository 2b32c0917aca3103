#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace Corvane::Multiplayer::GUI {

// A currency's amount beside its icon in a reward list; dragging it drags the list it sits in.
class CurrencyIconUI : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> Amount;
    Platform::ObjectRef<Platform::UI::ScrollView> DragScrollView;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI

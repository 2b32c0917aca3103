#pragma once

#include "platform/engine/EngineEvent.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/engine/Component.h"

namespace Platform::UI {

// The toolkit's plain button: runs its lists on click, double click and long press.
class Button : public Component, public ITouchReceiver {
public:
    bool IsEnabled = true;

    EngineEvent<> OnClickEvent;
    EngineEvent<> OnDoubleClickEvent;
    EngineEvent<bool, bool> OnLongPressEvent;

    void OnClick() override;
    void OnDoubleClick() override;
    void OnLongPress(bool pressed, bool released) override;
};

}  // namespace Platform::UI

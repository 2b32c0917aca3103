#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Input.h"

namespace Corvane::Guild {

// A guild form's text field typed on the on-screen keyboard: the field shows what is typed as it is
// typed, up to the guild configuration's length for it. One field of a form types at a time, so a
// tap on the other field closes the first keyboard before the next opens (an open keyboard would
// otherwise feed both fields). The typing runs on the form, so it ends with it; a field gone
// meanwhile is left alone.
class GuildTextEntry {
public:
    enum class Field { Name, Description };

    void Open(Platform::Component& form, Platform::ObjectRef<Platform::UI::Input> input, Field field);
    // Closes the keyboard of this form's typing, if one is open.
    void Close(Platform::Component& form);

    // The longest text the configuration lets the field hold; without a configuration, no limit.
    static int MaxLength(Field field);

private:
    Platform::TaskHandle _typing;
};

}  // namespace Corvane::Guild

/*
 * Turns a click into a message sent by name with argument 0, and does nothing when the target
 * reference resolves to null.
 */
#include "ui/UIButtonGeneric.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/MessageSender.h"

namespace Corvane::UI {

void UIButtonGeneric::OnClick() {
    if (Platform::GameObject* target = targetObject.Get()) Platform::MessageSender::SendMessage(target, methodName, 0, false);
}

void UIButtonGeneric::RemapReferences(const Platform::CloneMap& map) { targetObject = map.Map(targetObject); }

}  // namespace Corvane::UI

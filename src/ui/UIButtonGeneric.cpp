#include "ui/UIButtonGeneric.h"

#include "platform/engine/MessageSender.h"

namespace Corvane::UI {

void UIButtonGeneric::OnClick() {
    if (Platform::GameObject* target = targetObject.Get()) Platform::MessageSender::SendMessage(target, methodName, 0, false);
}

}  // namespace Corvane::UI

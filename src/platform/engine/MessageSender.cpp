#include "platform/engine/MessageSender.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/log/LogSink.h"

namespace Platform {

int MessageSender::SendMessage(GameObject* target, std::string_view method, int argument, bool requireReceiver) {
    if (target == nullptr) return 0;
    int answered = 0;
    // Receivers found first: one may add or remove components while it runs.
    for (IMessageReceiver* receiver : target->GetComponents<IMessageReceiver>()) {
        if (receiver->ReceiveMessage(method, argument)) ++answered;
    }
    if (answered == 0 && requireReceiver) {
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + target->Name());
    }
    return answered;
}

}  // namespace Platform

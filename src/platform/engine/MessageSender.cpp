#include "platform/engine/MessageSender.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/log/LogSink.h"

namespace Platform {

int MessageSender::SendMessage(GameObject* target, std::string_view method, int argument, bool requireReceiver) {
    if (target == nullptr) return 0;
    int answered = 0;
    // Receivers found first: one may add or remove components while it runs. An animation event
    // reaches its object's few receivers every few frames, so they are gathered on the stack; an
    // object with more than a handful gathers the rest on the heap.
    constexpr std::size_t OnTheStack = 8;
    std::array<IMessageReceiver*, OnTheStack> found{};
    std::size_t count = 0;
    std::vector<IMessageReceiver*> more;
    target->ForEachComponent<IMessageReceiver>([&](IMessageReceiver* receiver) {
        if (count < OnTheStack) {
            found[count++] = receiver;
        } else {
            more.push_back(receiver);
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        if (found[i]->ReceiveMessage(method, argument)) ++answered;
    }
    for (IMessageReceiver* receiver : more) {
        if (receiver->ReceiveMessage(method, argument)) ++answered;
    }
    if (answered == 0 && requireReceiver) {
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + target->Name());
    }
    return answered;
}

}  // namespace Platform

#pragma once

#include <string_view>

namespace Platform {

class GameObject;

// Sending a message by operation name to every component of an object, as animation events and
// timelines do. Only components that implement IMessageReceiver take part; with `requireReceiver` a
// message nobody answers is logged as an error.
class MessageSender {
public:
    // Returns how many components answered.
    static int SendMessage(GameObject* target, std::string_view method, int argument, bool requireReceiver = false);
};

}  // namespace Platform

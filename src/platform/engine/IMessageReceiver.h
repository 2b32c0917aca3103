#pragma once

#include <string_view>

namespace Platform {

// A component that answers messages sent to its object by operation name (MessageSender). It returns
// whether it has an operation of that name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view method, int argument) = 0;
};

}  // namespace Platform

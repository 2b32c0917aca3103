#pragma once

#include <memory>

#include "net/records/social/Message.h"

namespace Corvane::Players {

// The mail messages whose texts exist on the device, by their precompiled id. Installed by the
// mailbox; without it no precompiled message is known.
class IMailCatalogue {
public:
    virtual ~IMailCatalogue() = default;
    // A message holding the catalogue entry's texts, sender and reward; null when unknown.
    virtual std::shared_ptr<POCO::Message> MessageById(int precompiledMessageId) const = 0;

    static inline IMailCatalogue* Current = nullptr;
};

}  // namespace Corvane::Players

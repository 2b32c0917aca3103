#pragma once

#include <memory>

#include "player/handler/IMailCatalogue.h"
#include "social/mail/MailMessagesAsset.h"

namespace Corvane::Social {

// The built-in mail as the player handler reads it when a reward brings messages: the holder's
// MailMessagesAsset. Without the asset no built-in message is known.
class MailCatalogue : public Players::IMailCatalogue {
public:
    std::shared_ptr<POCO::Message> MessageById(int precompiledMessageId) const override;

    // The holder's catalogue; null while none is loaded.
    static std::shared_ptr<MailMessagesAsset> Current();
};

}  // namespace Corvane::Social

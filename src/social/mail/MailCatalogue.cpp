#include "social/mail/MailCatalogue.h"

#include "core/registry/Alias.h"
#include "social/mail/HolderAssetRows.h"

namespace Corvane::Social {

std::shared_ptr<MailMessagesAsset> MailCatalogue::Current() {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    return holder != nullptr ? holder->Get<MailMessagesAsset>() : nullptr;
}

std::shared_ptr<POCO::Message> MailCatalogue::MessageById(int precompiledMessageId) const {
    const auto catalogue = Current();
    const MailMessage* entry = catalogue ? catalogue->MessageById(precompiledMessageId) : nullptr;
    if (entry == nullptr) return nullptr;
    auto message = std::make_shared<POCO::Message>();
    message->PrecompiledMessageId = entry->PrecompiledMessageId;
    message->Subject = entry->Subject;
    message->Content = entry->Content;
    message->SenderId = entry->SenderId;
    message->SenderName = entry->SenderName;
    message->SenderProfilePicture = entry->SenderProfilePicture;
    // The entry's one gift record, shared by every message made from it; the mailbox reads it and
    // never writes it, and a collection applies the server's answer instead.
    message->Rewards = std::const_pointer_cast<POCO::RewardInfo>(entry->Reward());
    return message;
}

}  // namespace Corvane::Social

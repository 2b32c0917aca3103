/*
 * Looks up built-in messages and sender pictures by id with linear scans, where the first match
 * wins.
 */
#include "social/mail/MailMessagesAsset.h"

namespace Corvane::Social {

const MailMessage* MailMessagesAsset::MessageById(int id) const {
    for (const MailMessage& message : Messages) {
        // Points into Messages, so it is valid only while that vector is unchanged.
        if (message.PrecompiledMessageId == id) return &message;
    }
    return nullptr;
}

std::optional<std::string> MailMessagesAsset::PictureName(int pictureId) const {
    const auto& keys = MailPictures.Keys();
    const auto& values = MailPictures.Values();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != pictureId) continue;
        // A key without a value at its index counts as unknown.
        if (i >= values.size()) return std::nullopt;
        return values[i];
    }
    return std::nullopt;
}

}  // namespace Corvane::Social

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "net/records/config/GlobalMessageConfig.h"
#include "social/mail/GlobalMessageReader.h"
#include "social/mail/MailMessage.h"
#include "social/mail/MailPictureByIdDictionary.h"

namespace Corvane::Social {

// The built-in mail: the messages the server names by id, the sender pictures and the global
// messages authored beside them (held, read by nothing). It is expected to hold the entry of the
// hired boss's earnings (100000) and the one the mailbox tutorial looks for (500).
class MailMessagesAsset {
public:
    std::vector<MailMessage> Messages;
    MailPictureByIdDictionary MailPictures;
    std::vector<std::shared_ptr<POCO::GlobalMessages::GlobalMessageConfig>> GlobalMessages;

    // The first entry of that id, in list order; null when there is none.
    const MailMessage* MessageById(int id) const;
    // The texture name of a picture id; none when the id is not a key of MailPictures.
    std::optional<std::string> PictureName(int pictureId) const;
};

inline void from_json(const nlohmann::json& j, MailMessagesAsset& a) {
    Platform::Json::RequireObject(j, "MailMessagesAsset");
    Platform::Json::Read(j, "Messages", a.Messages);
    Platform::Json::Read(j, "MailPictures", a.MailPictures);
    if (auto it = j.find("GlobalMessages"); it != j.end() && !it->is_null()) a.GlobalMessages = GlobalMessageReader::ReadList(*it);
}

}  // namespace Corvane::Social

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/inventory/Item.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Social {

// One built-in mail message, authored with the game: localisation keys for its texts, a sender and
// a gift. A message of the server names it by its PrecompiledMessageId.
//
// Each alloy is authored as the mineral ids it holds, in slot order: the item at the same index
// carries them. The authored boosters, the authored flag of local existence and the authored date
// are read by nothing and are not kept.
class MailMessage {
public:
    int PrecompiledMessageId = 0;
    std::string Subject;
    std::string Content;
    std::string SenderId;
    int SenderProfilePicture = 0;
    std::string SenderName;
    int SoftCurrency = 0;
    int HardCurrency = 0;
    std::vector<int> ItemIds;
    std::vector<std::vector<int>> Alloys;

    // The entry's gift: built on the first read, then the same record on every read, so every message
    // made from this entry shares it. Nobody may change it.
    std::shared_ptr<const POCO::RewardInfo> Reward() const;
    // The entry's items as new records (id and minerals); none without item ids.
    std::shared_ptr<std::vector<POCO::Item>> ItemsList() const;

private:
    mutable std::shared_ptr<const POCO::RewardInfo> _reward;
};

inline void from_json(const nlohmann::json& j, MailMessage& a) {
    Platform::Json::RequireObject(j, "MailMessage");
    Platform::Json::Read(j, "PrecompiledMessageId", a.PrecompiledMessageId);
    Platform::Json::Read(j, "Subject", a.Subject);
    Platform::Json::Read(j, "Content", a.Content);
    Platform::Json::Read(j, "SenderId", a.SenderId);
    Platform::Json::Read(j, "SenderProfilePicture", a.SenderProfilePicture);
    Platform::Json::Read(j, "SenderName", a.SenderName);
    Platform::Json::Read(j, "SoftCurrency", a.SoftCurrency);
    Platform::Json::Read(j, "HardCurrency", a.HardCurrency);
    Platform::Json::Read(j, "ItemIds", a.ItemIds);
    Platform::Json::Read(j, "Alloys", a.Alloys);
}

}  // namespace Corvane::Social

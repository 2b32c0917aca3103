#include "net/records/texts/RecordTexts.h"

#include "core/util/TextFormat.h"
#include "net/records/loot/Loot.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/rewards/RewardInfoUtil.h"
#include "net/records/shop/SoftCurrencyPack.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/FriendModel.h"
#include "net/records/social/Message.h"
#include "platform/text/Format.h"

namespace POCO {

namespace {

std::string RecordTextOf(const Wire::Text& text) { return text ? *text : std::string(); }

template <class L>
std::string RecordTextOfList(const L& list, const char* kind) {
    return list ? std::string(kind) : std::string();
}

}  // namespace

std::string RecordTexts::ToString(const FriendModel& f) {
    return Corvane::Util::TextFormat::Format(
        "Id: {0}, FacebookId: {1}, AvatarId: {2}, Name: {3}, Nickname: {4}, Bosses: {5}, UnlockedTitles: {6}",
        {RecordTextOf(f.Id), RecordTextOf(f.FacebookId), std::to_string(f.AvatarId), RecordTextOf(f.Name),
         RecordTextOf(f.Nickname), RecordTextOfList(f.Bosses, "List<BossModel>"), RecordTextOfList(f.UnlockedTitles, "List<Int32>")});
}

std::string RecordTexts::ToString(const BossForHire& b) {
    return Corvane::Util::TextFormat::Format("PlayerId: {0}, BossId: {1}, BossName: {2}, Experience: {3}",
                                             {RecordTextOf(b.PlayerId), std::to_string(b.BossId), RecordTextOf(b.BossName),
                                              std::to_string(b.Experience)});
}

std::string RecordTexts::ToString(const Message& m) {
    return Corvane::Util::TextFormat::Format(
        "Id: {0}, PrecompiledMessageId: {1}, PrecompiledMessageExistsLocally: {2}, SenderId: {3}, SenderName: {4}, "
        "SenderProfilePicture: {5}, Date: {6}, Subject: {7}, Content: {8}, Rewards: {9}",
        {std::to_string(m.Id), std::to_string(m.PrecompiledMessageId), m.PrecompiledMessageExistsLocally ? "True" : "False",
         RecordTextOf(m.SenderId), RecordTextOf(m.SenderName), std::to_string(m.SenderProfilePicture),
         Platform::Format::Date(m.Date, "G"), RecordTextOf(m.Subject), RecordTextOf(m.Content),
         m.Rewards ? RewardInfoUtil::ToString(*m.Rewards) : std::string()});
}

std::string RecordTexts::ToString(const SoftCurrencyPack& p) {
    return Corvane::Util::TextFormat::Format("Id: {0}, StoreId: {1}, HardCurrencyPrice: {2}, SoftCurrencyAmmount: {3}",
                                             {std::to_string(p.Id), RecordTextOf(p.StoreId), std::to_string(p.HardCurrencyPrice),
                                              std::to_string(p.SoftCurrencyAmmount)});
}

std::string RecordTexts::ToString(const Loot& l) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Chance: {1}, Quantity: {2}, DropChance: {3}",
                                             {std::to_string(l.Id), Platform::Format::General(l.Chance), std::to_string(l.Quantity),
                                              std::to_string(l.DropChance)});
}

}  // namespace POCO

namespace POCO {

std::string FriendModel::ToString() const { return RecordTexts::ToString(*this); }
std::string BossForHire::ToString() const { return RecordTexts::ToString(*this); }
std::string Message::ToString() const { return RecordTexts::ToString(*this); }
std::string SoftCurrencyPack::ToString() const { return RecordTexts::ToString(*this); }
std::string Loot::ToString() const { return RecordTexts::ToString(*this); }

}  // namespace POCO

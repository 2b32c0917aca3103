/*
 * Builds one-line texts of server records for logs and inspection. Each RecordTexts::ToString
 * overload converts the members of its record to strings and passes them, in placeholder order, to
 * TextFormat::Format. Small helpers in the unnamed namespace settle how absent texts, lists, flags
 * and tiers look. The ToString members of the records are defined at the end and forward to the
 * matching overload, so the wording of each form is kept in one place.
 */
#include "net/records/texts/RecordTexts.h"

#include "core/util/TextFormat.h"
#include "net/records/config/ActiveSkill.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/EquipmentInfo.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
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

// Tests the text before dereferencing it, so an absent text and an empty one both come out as an
// empty string.
std::string RecordTextOf(const Wire::Text& text) { return text ? *text : std::string(); }

// The template accepts the differing list types of the records and needs only their test for
// presence.
template <class L>
std::string RecordTextOfList(const L& list, const char* kind) {
    // The elements are not visited: a present Minerals list prints as List<Int32> whether it holds
    // three entries or none, and an absent list prints as nothing.
    return list ? std::string(kind) : std::string();
}

// Spells the flag out, since std::to_string would turn a bool into 1 or 0.
const char* RecordTextOfFlag(bool flag) { return flag ? "True" : "False"; }

// The switch has no default label, so a value that matches no case drops out of it and reaches the
// numeric form below. Last has the same number as Six, so a case for it as well would be a
// duplicate and would not compile.
std::string RecordTextOfTier(EquipmentTier tier) {
    switch (tier) {
        case EquipmentTier::None: return "None";
        case EquipmentTier::AnyTier: return "AnyTier";
        case EquipmentTier::One: return "One";
        case EquipmentTier::Two: return "Two";
        case EquipmentTier::Three: return "Three";
        case EquipmentTier::Four: return "Four";
        case EquipmentTier::Five: return "Five";
        case EquipmentTier::Six: return "Six";
    }
    // The number travels unchecked, so a tier without a name is shown as the number that came.
    return std::to_string(static_cast<std::int32_t>(tier));
}

}  // namespace

// The arguments fill the placeholders by position, so adding or moving one means renumbering the
// pattern with it. Experience is not printed. A friend with Id a1, no FacebookId and AvatarId 3
// starts as "Id: a1, FacebookId: , AvatarId: 3".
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

// Prints the mail members at keys 0 to 9; the envelope members, Origin and ContentArguments stay
// out, so two messages that differ only in those give the same text. Rewards is tested first
// because RewardInfoUtil::ToString is given the dereferenced record, and a null pointer leaves the
// last place empty.
std::string RecordTexts::ToString(const Message& m) {
    return Corvane::Util::TextFormat::Format(
        "Id: {0}, PrecompiledMessageId: {1}, PrecompiledMessageExistsLocally: {2}, SenderId: {3}, SenderName: {4}, "
        "SenderProfilePicture: {5}, Date: {6}, Subject: {7}, Content: {8}, Rewards: {9}",
        {std::to_string(m.Id), std::to_string(m.PrecompiledMessageId), m.PrecompiledMessageExistsLocally ? "True" : "False",
         RecordTextOf(m.SenderId), RecordTextOf(m.SenderName), std::to_string(m.SenderProfilePicture),
         Platform::Format::Date(m.Date, "G"), RecordTextOf(m.Subject), RecordTextOf(m.Content),
         m.Rewards ? RewardInfoUtil::ToString(*m.Rewards) : std::string()});
}

// The label SoftCurrencyAmmount is spelled as the member is, so a search for the member's name
// also finds this text in logs.
std::string RecordTexts::ToString(const SoftCurrencyPack& p) {
    return Corvane::Util::TextFormat::Format("Id: {0}, StoreId: {1}, HardCurrencyPrice: {2}, SoftCurrencyAmmount: {3}",
                                             {std::to_string(p.Id), RecordTextOf(p.StoreId), std::to_string(p.HardCurrencyPrice),
                                              std::to_string(p.SoftCurrencyAmmount)});
}

// Chance goes through Format::General because std::to_string writes a floating-point value with
// six decimals, 0.5 as 0.500000.
std::string RecordTexts::ToString(const Loot& l) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Chance: {1}, Quantity: {2}, DropChance: {3}",
                                             {std::to_string(l.Id), Platform::Format::General(l.Chance), std::to_string(l.Quantity),
                                              std::to_string(l.DropChance)});
}

std::string RecordTexts::ToString(const PassiveSkill& s) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Level: {1}", {std::to_string(s.Id), std::to_string(s.Level)});
}

std::string RecordTexts::ToString(const ActiveSkill& s) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Position: {1}", {std::to_string(s.Id), std::to_string(s.Position)});
}

// Tier is printed as a plain number here, unlike the tier of EquipmentInfo, which goes through
// RecordTextOfTier to get a name.
std::string RecordTexts::ToString(const ActiveSkillInfo& s) {
    return Corvane::Util::TextFormat::Format("Id: {0}, IsInitialSkill: {1}, IsRaceSkill: {2}, Tier: {3}",
                                             {std::to_string(s.Id), RecordTextOfFlag(s.IsInitialSkill), RecordTextOfFlag(s.IsRaceSkill),
                                              std::to_string(s.Tier)});
}

// Two numbers identify an item in this text, InstanceId and Id, and they are printed in that
// order; take care not to swap them, as both are plain strings by the time Format sees them.
std::string RecordTexts::ToString(const Item& i) {
    return Corvane::Util::TextFormat::Format("InstanceId: {0}, Id: {1}, Upgrade: {2}, Minerals: {3}",
                                             {std::to_string(i.InstanceId), std::to_string(i.Id), std::to_string(i.Upgrade),
                                              RecordTextOfList(i.Minerals, "List<Int32>")});
}

// Only the tier needs a helper; an unnamed tier still gives a readable line, with its number in
// the last place.
std::string RecordTexts::ToString(const EquipmentInfo& e) {
    return Corvane::Util::TextFormat::Format("Id: {0}, SellValue: {1}, MineralSlots: {2}, Tier: {3}",
                                             {std::to_string(e.Id), std::to_string(e.SellValue), std::to_string(e.MineralSlots),
                                              RecordTextOfTier(e.Tier)});
}

std::string RecordTexts::ToString(const Mineral& m) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Quantity: {1}, Type: {2}",
                                             {std::to_string(m.Id), std::to_string(m.Quantity), std::to_string(m.Type)});
}

std::string RecordTexts::ToString(const Fragment& f) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Quantity: {1}", {std::to_string(f.Id), std::to_string(f.Quantity)});
}

// Shows only whether the list is there, not how many items it holds.
std::string RecordTexts::ToString(const OverloadedItems& o) {
    return Corvane::Util::TextFormat::Format("Items: {0}", {RecordTextOfList(o.Items, "List<Item>")});
}

std::string RecordTexts::ToString(const Potion& p) {
    return Corvane::Util::TextFormat::Format("Id: {0}, Quantity: {1}", {std::to_string(p.Id), std::to_string(p.Quantity)});
}

}  // namespace POCO

namespace POCO {

// The type of *this picks the overload. The RecordTexts:: prefix is required: inside a member
// function the plain name ToString finds the member itself, which takes no argument, and the call
// would not compile. A record that gains a text form needs both an overload above and a forwarding
// line here.
std::string FriendModel::ToString() const { return RecordTexts::ToString(*this); }
std::string BossForHire::ToString() const { return RecordTexts::ToString(*this); }
std::string Message::ToString() const { return RecordTexts::ToString(*this); }
std::string SoftCurrencyPack::ToString() const { return RecordTexts::ToString(*this); }
std::string Loot::ToString() const { return RecordTexts::ToString(*this); }
std::string PassiveSkill::ToString() const { return RecordTexts::ToString(*this); }
std::string ActiveSkill::ToString() const { return RecordTexts::ToString(*this); }
std::string ActiveSkillInfo::ToString() const { return RecordTexts::ToString(*this); }
std::string Item::ToString() const { return RecordTexts::ToString(*this); }
std::string EquipmentInfo::ToString() const { return RecordTexts::ToString(*this); }
std::string Mineral::ToString() const { return RecordTexts::ToString(*this); }
std::string Fragment::ToString() const { return RecordTexts::ToString(*this); }
std::string OverloadedItems::ToString() const { return RecordTexts::ToString(*this); }
std::string Potion::ToString() const { return RecordTexts::ToString(*this); }

}  // namespace POCO

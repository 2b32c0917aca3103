/*
 * Makes deep copies of rewards and boosters and writes a reward as text. An ordinary copy
 * duplicates the lists but still points at the same records; Unshare and UnshareMembers then call
 * each other down the tree and replace each pointer's record by a new one. The Clone methods of
 * RewardInfo and BoosterReward are defined at the end and forward here.
 */
#include "net/records/rewards/RewardInfoUtil.h"

#include <tuple>

#include "net/records/base/MemberKinds.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/shop/BoosterReward.h"
#include "net/records/social/Message.h"

namespace POCO {

namespace {

// Replaces every record that a value refers to by a copy of its own, walking records through their
// key tables, so that nothing of the copy is shared with the value it was copied from.
template <class M>
void Unshare(M& value);

// Visits the members named in the record's key table; a member without a key is left as the
// ordinary copy made it.
template <class R>
void UnshareMembers(R& record) {
    Wire::Apply([&](const auto&... e) { (Unshare(record.*(e.Pointer)), ...); }, Wire::RecordLayout<R>::Entries);
}

using namespace Wire::MemberKinds;

// The kind of M is settled at compile time. Numbers, texts and enumerations match no branch and
// need none, since copying them already gave a separate value.
template <class M>
void Unshare(M& value) {
    if constexpr (IsShared<M>::value) {
        if (value) {
            // The copy comes before the descent: going down first would change the record the
            // source still uses.
            value = std::make_shared<typename M::element_type>(*value);
            Unshare(*value);
        }
    } else if constexpr (IsOptional<M>::value) {
        if (value) {
            Unshare(*value);
        }
    } else if constexpr (IsVector<M>::value) {
        for (auto& element : value) {
            Unshare(element);
        }
    } else if constexpr (IsMap<M>::value) {
        for (auto& [key, element] : value) {
            Unshare(element);
        }
    } else if constexpr (Wire::Record<M>) {
        UnshareMembers(value);
    }
}

}  // namespace

std::shared_ptr<RewardInfo> RewardInfoUtil::Clone(const RewardInfo& source) {
    auto copy = std::make_shared<RewardInfo>(source);
    UnshareMembers(*copy);
    if (copy->BoosterReward) {
        for (auto& booster : *copy->BoosterReward) {
            // Builds the replacement from the already separate booster, then lets the old one go.
            // This turns its missing lists into empty ones and resets its envelope.
            if (booster) booster = CloneBoosterReward(*booster);
        }
    }
    return copy;
}

std::shared_ptr<BoosterReward> RewardInfoUtil::CloneBoosterReward(const BoosterReward& source) {
    auto copy = std::make_shared<BoosterReward>();
    copy->BoosterId = source.BoosterId;
    // Writes through the target list without a test, relying on a new BoosterReward starting with
    // four empty lists.
    const auto append = [](const auto& from, auto& to) {
        if (!from) return;
        for (const auto& element : *from) {
            auto own = element;
            Unshare(own);
            to->push_back(std::move(own));
        }
    };
    append(source.Items, copy->Items);
    append(source.Fragments, copy->Fragments);
    append(source.Minerals, copy->Minerals);
    append(source.MineralsFragments, copy->MineralsFragments);
    return copy;
}

// With 5 soft, 2 hard and an item list, even an empty one, this gives "SoftCurrency: 5,
// HardCurrency: 2, Items: List<Item>".
std::string RewardInfoUtil::ToString(const RewardInfo& reward) {
    return "SoftCurrency: " + std::to_string(reward.SoftCurrency) + ", HardCurrency: " +
           std::to_string(reward.HardCurrency) + ", Items: " + (reward.Items ? "List<Item>" : "");
}

}  // namespace POCO

namespace POCO {

std::shared_ptr<RewardInfo> RewardInfo::Clone() const { return RewardInfoUtil::Clone(*this); }
std::string RewardInfo::ToString() const { return RewardInfoUtil::ToString(*this); }
std::shared_ptr<BoosterReward> BoosterReward::Clone() const { return RewardInfoUtil::CloneBoosterReward(*this); }

}  // namespace POCO

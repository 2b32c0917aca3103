/*
 * Turns an authored mail entry's currencies, item ids and alloys into gift records. Reward builds
 * the shared gift once and caches it, while ItemsList makes new items on each call. Both pair an
 * item with its alloy by index.
 */
#include "social/mail/MailMessage.h"

namespace Corvane::Social {

namespace {
// An index past the end gives no minerals: with ItemIds {7, 9} and Alloys {{1, 2}}, item 7 gets 1
// and 2, item 9 gets none.
std::vector<std::int32_t> MineralsAt(const std::vector<std::vector<int>>& alloys, std::size_t index) {
    if (index >= alloys.size()) return {};
    return {alloys[index].begin(), alloys[index].end()};
}
}  // namespace

std::shared_ptr<const POCO::RewardInfo> MailMessage::Reward() const {
    // Changes to the fields after the first read don't reach the cached gift.
    if (_reward) return _reward;
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = SoftCurrency;
    reward->HardCurrency = HardCurrency;
    // Without item ids the list is present but empty.
    auto& items = reward->Items.emplace();
    for (std::size_t i = 0; i < ItemIds.size(); ++i) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = ItemIds[i];
        item->Upgrade = 0;
        item->Minerals = MineralsAt(Alloys, i);
        items.push_back(std::move(item));
    }
    _reward = std::move(reward);
    return _reward;
}

std::shared_ptr<std::vector<POCO::Item>> MailMessage::ItemsList() const {
    if (ItemIds.empty()) return nullptr;
    auto list = std::make_shared<std::vector<POCO::Item>>();
    for (std::size_t i = 0; i < ItemIds.size(); ++i) {
        POCO::Item item;
        item.Id = ItemIds[i];
        if (i < Alloys.size()) item.Minerals = MineralsAt(Alloys, i);
        list->push_back(std::move(item));
    }
    return list;
}

}  // namespace Corvane::Social

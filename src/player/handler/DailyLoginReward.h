#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::LoginRewards {

// One day's login reward as authored in the catalogue. The server decides what a collection really
// grants; this drives the panel's display and the offline game's answer.
class DailyLoginReward {
public:
    std::vector<int> ItemIds;
    // The alloy of the item at the same position of ItemIds, as its mineral ids in slot order.
    std::vector<std::vector<int>> Alloys;
    // The boosters offered that day, by id; with two or more the player picks one.
    std::vector<int> Boosters;
    std::vector<int> BoostersQuantities;
    // The potions of that day, by id.
    std::vector<int> Potions;
    std::vector<int> PotionQuantities;

    // With the soft-currency bonuses, timed events counted.
    int SoftCurrency() const;
    void SetSoftCurrency(int value) { _softCurrency = value; }
    int SoftCurrencyWithoutBonus() const { return _softCurrency; }
    int HardCurrency() const;
    void SetHardCurrency(int value) { _hardCurrency = value; }
    int HardCurrencyWithoutBonus() const { return _hardCurrency; }

    // The currencies, and the item at `rewardIndex` when that index names one (-1: none).
    std::shared_ptr<POCO::RewardInfo> GetReward(int rewardIndex) const;

private:
    friend void from_json(const nlohmann::json& j, DailyLoginReward& reward);

    int _softCurrency = 0;
    int _hardCurrency = 0;
};

void from_json(const nlohmann::json& j, DailyLoginReward& reward);

}  // namespace Corvane::LoginRewards

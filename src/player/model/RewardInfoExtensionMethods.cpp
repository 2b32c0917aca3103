/*
 * Builds the coloured text for a reward's gold and rubies, leaving out amounts below 1.
 */
#include "player/model/RewardInfoExtensionMethods.h"

#include "player/PlayerTexts.h"

namespace Corvane::Players {

std::string RewardInfoExtensionMethods::GetRewardDescriptionWithColor(const POCO::RewardInfo& rewardInfo) {
    std::string text;
    if (rewardInfo.SoftCurrency >= 1) {
        const std::string word = PlayerTexts::Main(rewardInfo.SoftCurrency >= 2 ? "GenericGoldPlural" : "GenericGoldSingular");
        text += "[FFCD63]" + std::to_string(rewardInfo.SoftCurrency) + "[-] " + word;
    }
    if (rewardInfo.HardCurrency >= 1) {
        const std::string word = PlayerTexts::Main(rewardInfo.HardCurrency >= 2 ? "GenericRubyPlural" : "GenericRubySingular");
        // The separator depends on whether gold was written: 1 gold and 3 rubies give
        // "[FFCD63]1[-] " and the singular word, then ", [FF5858]3[-] " and the plural word.
        text += std::string(text.empty() ? "" : ",") + " [FF5858]" + std::to_string(rewardInfo.HardCurrency) + "[-] " + word;
    }
    return text;
}

}  // namespace Corvane::Players

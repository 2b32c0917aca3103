// A reward's gold and rubies as one coloured line of the interface's label markup.
#include <gtest/gtest.h>

#include "net/records/rewards/RewardInfo.h"
#include "net/service/RequestServices.h"
#include "player/model/RewardInfoExtensionMethods.h"
#include "support/RequestServicesRecorder.h"

namespace {

using Corvane::Players::RewardInfoExtensionMethods;

// The words come from the texts installed in the recorder, and the method picks them by amount:
// exactly 1 takes the singular, 2 and above the plural. An amount of zero or less adds nothing, so
// -5 gold and -1 rubies give an empty line.
TEST(RewardDescriptionTest, GoldAndRubiesEachTakeTheirColourAndTheirSingularOrPluralWord) {
    TestSupport::RequestServicesRecorder services;
    services.Texts = {{"GenericGoldSingular", "gold coin"}, {"GenericGoldPlural", "gold coins"},
                      {"GenericRubySingular", "ruby"},      {"GenericRubyPlural", "rubies"}};
    services.Install();
    struct Row {
        int Gold;
        int Rubies;
        const char* Line;
    };
    // The comma belongs to the gold part and the space to the ruby part, which is why rubies alone
    // begin with a space.
    for (const Row& row : {Row{1500, 3, "[FFCD63]1500[-] gold coins, [FF5858]3[-] rubies"},
                           Row{1, 0, "[FFCD63]1[-] gold coin"},
                           Row{0, 3, " [FF5858]3[-] rubies"},
                           Row{2, 1, "[FFCD63]2[-] gold coins, [FF5858]1[-] ruby"},
                           Row{0, 0, ""},
                           Row{-5, -1, ""}}) {
        POCO::RewardInfo reward;
        reward.SoftCurrency = row.Gold;
        reward.HardCurrency = row.Rubies;
        EXPECT_EQ(RewardInfoExtensionMethods::GetRewardDescriptionWithColor(reward), row.Line) << row.Gold << " gold, " << row.Rubies << " rubies";
    }
    // The check in the loop is an EXPECT, so a failing row does not return early and this release
    // still runs.
    Corvane::Network::Service::RequestServices::Release();
}

}  // namespace

/*
 * Reads server texts as business errors and turns errors back into text. A row table covers
 * numbers and exact names, and a second test covers a value that has no name.
 */
#include "net/service/BusinessErrors.h"

#include <gtest/gtest.h>

using namespace Corvane::Network::Service;

TEST(BusinessErrorsTest, ServerTextsReadAsNumbersOrExactNames) {
    struct Case {
        const char* Text;
        bool Recognised;
        int Value;
    };
    const Case cases[] = {
        {"152", true, 152},
        {"ServerOnMaintenance", true, 152},
        {"ExistingPlayer", true, 162},
        {" 162 ", true, 162},
        {"+88", true, 88},
        {"0", true, 0},      // a value without a name is still one
        {"216", true, 216},
        {"217", false, 144},
        {"-1", false, 144},
        {"999", false, 144},
        {"serveronmaintenance", false, 144},
        {"E42", false, 144},
        {"", false, 144},
        {"12abc", false, 144},
    };
    for (const auto& c : cases) {
        // The start value is 144, which is what the refused rows expect: a failed read returns
        // false and leaves the caller's error as it was, so "217" still ends at 144.
        BusinessErrors error = BusinessErrors::OfferUnavailable;
        EXPECT_EQ(TryGetBusinessError(c.Text, error), c.Recognised) << c.Text;
        EXPECT_EQ(static_cast<int>(error), c.Value) << c.Text;
    }
}

TEST(BusinessErrorsTest, ValuesWithoutANameAreShownAsTheirNumber) {
    EXPECT_EQ(ToString(BusinessErrors::FacebookAccountAlreadyLinked), "FacebookAccountAlreadyLinked");
    EXPECT_EQ(ToString(static_cast<BusinessErrors>(5)), "5");
    EXPECT_FALSE(NameOf(static_cast<BusinessErrors>(5)).has_value());
}

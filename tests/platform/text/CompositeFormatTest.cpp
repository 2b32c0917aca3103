/*
 * Runs composite format strings against one fixed argument list and compares the text that comes
 * out. Well-formed strings go through a table of expected results, covering alignment, per-type
 * format strings and doubled braces. Malformed strings must throw std::invalid_argument with a
 * message that quotes the whole input.
 */
#include "platform/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace {

using Platform::CompositeFormat;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FormatArgument;

// Items refer to these arguments by position, so inserting one in the middle shifts every later
// index used in the tables. Indexes 0 to 9 exist, which makes {10} the first one out of range; the
// malformed table relies on that.
std::string Apply(std::string_view text) {
    const std::vector<FormatArgument> args{
        FormatArgument::Of(5),                                           // 0
        FormatArgument::Of(2.25f),                                       // 1
        FormatArgument::Of(1234567.891),                                 // 2
        FormatArgument::Of(0.125),                                       // 3
        FormatArgument::Of(std::string("orc")),                          // 4
        FormatArgument::Of(-7),                                          // 5
        FormatArgument::Of(DateTime(2018, 3, 7, 14, 5, 9, DateTimeKind::Utc)),  // 6
        FormatArgument::Of(true),                                        // 7
        FormatArgument::Of(std::uint32_t{4000000000u}),                  // 8
        FormatArgument::Of(1.3f * 3),                                    // 9
    };
    return CompositeFormat::Format(text, args);
}

TEST(CompositeFormat, ItemsApplyTheirFormatAndAlignment) {
    // An alignment is a minimum width: positive pads on the left, negative on the right, so {0,4}
    // gives three spaces and 5. Rounding goes half away from zero: 2.25 as F1 gives 2.3, and 0.125
    // as P0 becomes 12.5 and then 13 %. Argument 9 is a float just under 3.9, so the default form
    // shows 3.9 while R shows 3.8999999.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{0}", "5"},
        {"{0:d2}", "05"},
        {"{0:D3}", "005"},
        {"{5:d2}", "-07"},
        {"{0:00}", "05"},
        {"{0,4}|", "   5|"},
        {"{0,-6}|", "5     |"},
        {"{4,5}", "  orc"},
        {"{4,-5:F2}|", "orc  |"},  // a text ignores the format string but not the alignment
        {"{0 , 3 }", "  5"},
        {"{1}", "2.25"},
        {"{1:F1}", "2.3"},
        {"{1:f0}", "2"},
        {"{1:0.00}", "2.25"},
        {"{1:#0.#0}", "2.25"},
        {"{2:N0}", "1,234,568"},
        {"{2:N}", "1,234,567.89"},
        {"{2:F3}", "1234567.891"},
        {"{0:N0}", "5"},
        {"{8:N0}", "4,000,000,000"},
        {"{0:F1}", "5.0"},
        {"{3:P}", "12.50 %"},
        {"{3:P0}", "13 %"},
        {"{0:P0}", "500 %"},
        {"{0:X2}", "05"},
        {"{9}", "3.9"},
        {"{9:R}", "3.8999999"},
        {"{9:G3}", "3.9"},
        {"{2:G}", "1234567.891"},
        {"{6:dd/MM/yyyy}", "07/03/2018"},
        {"{6:HH:mm}", "14:05"},
        {"{6}", "03/07/2018 14:05:09"},
        {"{7}", "True"},
        {"{{0}} is {0}", "{0} is 5"},
        {"}}{{", "}{"},
        {"{0:d2}:{1:F1}:{4}", "05:2.3:orc"},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(Apply(c.text), c.expected) << c.text;
}

TEST(CompositeFormat, AMalformedItemIsAnErrorThatNamesTheText) {
    // Besides broken braces, the list holds formats that don't suit their argument, such as D2 on
    // a float, and indexes beyond the argument list.
    const char* malformed[] = {
        "{",        "{0",     "{0:d2",  "}",      "a } b", "{x}",    "{ 0}", "{-1}",
        "{0,}",     "{0,x}",  "{10}",   "{0:D2", "{0:{}}", "{1:D2}", "{0:Q}",
        "{6:Q}",    "{0,-}",  "{99999999}",
    };
    for (const char* text : malformed) {
        try {
            Apply(text);
            // Reached only when nothing was thrown. It records a failure and lets the loop go on
            // to the next text.
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace

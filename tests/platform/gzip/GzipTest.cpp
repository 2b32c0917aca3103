/*
 * Checks Gzip by round trips, a fixed stream from another encoder, damaged streams and an output
 * limit. A result converts to true on success; on failure it carries a reason in Error and, in the
 * damaged cases, no data.
 */
#include <gtest/gtest.h>

#include "platform/gzip/Gzip.h"

namespace {

using Platform::Gzip;

TEST(GzipTest, RoundTripsTextAndEmptyContent) {
    const std::string text = "100,10,2,10040,15,-5,50,5,5,";
    auto result = Gzip::Inflate(Gzip::Deflate(text));
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Data, text);

    auto empty = Gzip::Inflate(Gzip::Deflate(""));
    // Success is checked apart from the data, since a failed result has empty data too.
    ASSERT_TRUE(empty) << empty.Error;
    EXPECT_EQ(empty.Data, "");
}

TEST(GzipTest, KnownStreamFromAnotherEncoderInflates) {
    // "hi\n" as written by the gzip command line tool (fixed bytes, not produced by our encoder).
    const unsigned char bytes[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0xc8,
                                   0xe4, 0x02, 0x00, 0x7a, 0x7a, 0x6f, 0xed, 0x03, 0x00, 0x00, 0x00};
    // The array holds zero bytes, so its length is passed along with it.
    auto result = Gzip::Inflate(std::span<const std::uint8_t>(bytes, sizeof bytes));
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Data, "hi\n");
}

TEST(GzipTest, BadStreamsFailWithAReason) {
    const std::string good = Gzip::Deflate(std::string(5000, 'x') + "tail");
    std::string flipped = good;
    flipped[12] = static_cast<char>(flipped[12] ^ 0x55);
    std::string badTrailer = good;
    // The gzip trailer is the last 8 bytes, checksum first and then length, so size minus 6 is the
    // checksum's third byte.
    badTrailer[badTrailer.size() - 6] = static_cast<char>(badTrailer[badTrailer.size() - 6] ^ 0x01);

    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"empty", "", "empty stream"},
        {"not gzip", "plain text, not a stream", "corrupt"},
        {"truncated", good.substr(0, good.size() / 2), "truncated"},
        {"trailer cut", good.substr(0, good.size() - 3), "truncated"},
        {"flipped body", flipped, "corrupt"},
        {"wrong checksum", badTrailer, "corrupt"},
        {"junk after end", good + "junk", "after the end"},
    };
    for (const auto& c : cases) {
        auto result = Gzip::Inflate(c.bytes);
        EXPECT_FALSE(result) << c.name;
        // Matches a part of the message, so the wording around it may change.
        EXPECT_NE(result.Error.find(c.expected), std::string::npos) << c.name << ": " << result.Error;
        EXPECT_TRUE(result.Data.empty()) << c.name;
    }
}

TEST(GzipTest, OutputBeyondTheLimitIsRefused) {
    const std::string bomb = Gzip::Deflate(std::string(1 << 20, '\0'));
    // The content is 1,048,576 bytes, far over the 1000 allowed, though its compressed form is
    // small.
    auto result = Gzip::Inflate(bomb, 1000);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("exceeds"), std::string::npos) << result.Error;
}

}  // namespace

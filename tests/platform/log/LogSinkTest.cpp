/*
 * Checks the bounded list of log entries, the tally that counts every line written, and that
 * ordinary lines do not allocate. Both stores are static, so each test calls Clear before it logs,
 * which empties the list and resets the tally.
 */
#include "platform/log/LogSink.h"
#include "platform/log/LogTally.h"

#include <gtest/gtest.h>

#include <string>

#include "support/AllocationCounter.h"

using Platform::LogLevel;
using Platform::LogSink;

TEST(LogSink, KeepsLevelAndTextInOrder) {
    LogSink::Clear();
    Platform::Debug::Log("one");
    Platform::Debug::LogWarning("two");
    Platform::Debug::LogError("three");
    ASSERT_EQ(LogSink::Entries().size(), 3u);
    EXPECT_EQ(LogSink::Entries()[0].Message, "one");
    EXPECT_TRUE(LogSink::Contains(LogLevel::Warning, "two"));
    EXPECT_FALSE(LogSink::Contains(LogLevel::Log, "three"));
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 1u);
}

TEST(LogSink, StaysBoundedOnLongRuns) {
    LogSink::Clear();
    for (std::size_t i = 0; i < LogSink::MaxKept + 10; ++i) Platform::Debug::Log("x");
    // At most, not exactly: how many entries are dropped at a time is left open.
    EXPECT_LE(LogSink::Entries().size(), LogSink::MaxKept);
    LogSink::Clear();
}

// A run's summary counts its warnings: the ones the bounded list has dropped count too, until Clear.
TEST(LogSink, CountsEveryWarningWrittenTheDroppedOnesToo) {
    LogSink::Clear();
    Platform::Debug::LogWarning("first");
    // With the first warning this makes MaxKept + 1 lines, one more than the list can hold, so the
    // oldest goes.
    for (std::size_t i = 0; i < LogSink::MaxKept; ++i) Platform::Debug::Log("x");
    Platform::Debug::LogWarning("last");
    Platform::Debug::LogError("one");
    EXPECT_EQ(LogSink::Count(LogLevel::Warning), 1u) << "the first has been dropped from the list";
    EXPECT_EQ(Platform::LogTally::Written(LogLevel::Warning), 2u);
    EXPECT_EQ(Platform::LogTally::Written(LogLevel::Error), 1u);
    EXPECT_EQ(Platform::LogTally::Written(LogLevel::Log), LogSink::MaxKept);
    LogSink::Clear();
    EXPECT_EQ(Platform::LogTally::Written(LogLevel::Warning), 0u);
}

// A warning first met in a steady frame of a level must not allocate: lines of ordinary length take
// texts made ahead, and a longer one is still kept whole.
TEST(LogSink, OrdinaryLinesAfterTheFirstAllocateNothingAndLongOnesStayWhole) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    LogSink::Clear();
    // Written before counting starts, so anything the first line allocates is left out.
    Platform::Debug::Log("the first line of a run");
    const std::string ordinary = "AudioManager: no sound group or variation named \"Hero-Hit-Sword-Flesh-Heavy\"";
    std::size_t allocations = 0;
    {
        // The message is already built by now, and the count is read before the checks below, so
        // neither adds to it.
        TestSupport::AllocationCounter counter;
        for (int i = 0; i < 10; ++i) Platform::Debug::LogWarning(ordinary);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    const std::string longLine(1000, 'x');
    Platform::Debug::LogError(longLine);
    // One first line, ten ordinary ones and a long one make 12 entries, with the ordinary ones at
    // 1 to 10.
    ASSERT_EQ(LogSink::Entries().size(), 12u);
    EXPECT_EQ(LogSink::Entries()[1].Message, ordinary);
    EXPECT_EQ(LogSink::Entries()[10].Message, ordinary);
    EXPECT_EQ(LogSink::Entries().back().Message, longLine);
    LogSink::Clear();
}

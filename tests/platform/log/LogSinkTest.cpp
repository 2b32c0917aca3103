#include "platform/log/LogSink.h"

#include <gtest/gtest.h>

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
    EXPECT_LE(LogSink::Entries().size(), LogSink::MaxKept);
    LogSink::Clear();
}

// An engine event's handlers taken off and given back: in order, with their ids, so a subscriber's
// Unsubscribe still reaches its handler, and a handler already back on the list is not added twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineEvent.h"

namespace {

TEST(EngineEventTest, HandlersTakenOffComeBackInOrderAndStillAnswerTheirUnsubscribe) {
    Platform::EngineEvent<> event;
    std::vector<std::string> heard;
    const int first = event.Subscribe([&] { heard.push_back("first"); });
    event.Subscribe([&] { heard.push_back("second"); });
    auto taken = event.TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    event.Raise();
    EXPECT_TRUE(heard.empty()) << "taken off, nothing hears the event";
    event.Subscribe([&] { heard.push_back("meanwhile"); });
    event.Restore(taken);
    event.Restore(taken);
    event.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"meanwhile", "first", "second"})) << "each given back once, after the ones added meanwhile";
    heard.clear();
    event.Unsubscribe(first);
    event.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"meanwhile", "second"}));
}

TEST(EngineEventTest, AHandlerTakingTheListOffWhileItIsRaisedStopsTheRest) {
    Platform::EngineEvent<> event;
    std::vector<Platform::EngineEvent<>::Entry> taken;
    int later = 0;
    event.Subscribe([&] { taken = event.TakeAll(); });
    event.Subscribe([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(event.Count(), 0u);
    event.Restore(taken);
    EXPECT_EQ(event.Count(), 2u);
}

}  // namespace

// The analytics every tutorial sends at its start and its end: "Tutorial - General" with the
// tutorial's version id and the tutorial's own "Tutorial - <version id>", in that order at the start
// and the other way round at the end.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"
#include "support/EngineFixture.h"
#include "tutorial/engine/TutorialStepReport.h"

namespace {

using Corvane::Tutorials::TutorialStepReport;
using Platform::AnalyticsService;

class TutorialStepReportTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        AnalyticsService::Release();
    }
    void TearDown() override {
        AnalyticsService::Release();
        TestSupport::EngineFixture::TearDown();
    }
};

TEST_F(TutorialStepReportTest, AStartAndAnEndSendTheGeneralAndTheTutorialsOwnEventInTheirOrder) {
    struct Sent {
        std::string name;
        std::string parameters;
    };
    struct Row {
        const char* what;
        std::function<void()> send;
        std::vector<Sent> sent;
    };
    const Row rows[] = {
        {"the start", [] { TutorialStepReport::Started("Quests_v1"); },
         {{"Tutorial - General", R"({"Started":"Quests_v1"})"}, {"Tutorial - Quests_v1", R"({"Started":1.0})"}}},
        {"the end", [] { TutorialStepReport::Finished("InGame_v2"); },
         {{"Tutorial - InGame_v2", R"({"Completed":1.0})"}, {"Tutorial - General", R"({"Completed":"InGame_v2"})"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AnalyticsService::Release();
        row.send();
        const auto& events = AnalyticsService::EngineEvents();
        ASSERT_EQ(events.size(), row.sent.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].Name, row.sent[i].name) << i;
            EXPECT_EQ(events[i].Parameters, row.sent[i].parameters) << i;
        }
    }
}

// A tutorial that reports its steps reports its end by the time it took, in ranges of 60 s, before
// the general end.
TEST_F(TutorialStepReportTest, ATimedEndSendsTheTutorialsTimeRangeThenTheGeneralEnd) {
    TutorialStepReport::Finished("PlayAgainGame_v1", 0.0f);
    const auto& events = AnalyticsService::DesignEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Id.rfind("Tutorial - PlayAgainGame_v1:Completed:0 - 60", 0), 0u) << events[0].Id;
    EXPECT_EQ(events[1].Id, "Tutorial - General:Completed:PlayAgainGame_v1");
}

}  // namespace

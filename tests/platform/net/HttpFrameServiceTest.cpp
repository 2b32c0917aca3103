/*
 * Checks that HttpFrameService steps its transport once per engine frame, from its construction
 * until its destruction.
 */
#include "platform/net/HttpFrameService.h"

#include "platform/net/FakeHttpTransport.h"
#include "support/EngineFixture.h"

using namespace Platform;

using HttpFrameServiceTest = TestSupport::EngineFixture;

TEST_F(HttpFrameServiceTest, EngineFramesStepTheTransportWhileTheServiceLives) {
    FakeHttpTransport transport;
    transport.Enqueue(FakeHttpAnswer::Ok({1}, 2));
    auto request = transport.Send(HttpRequestData::Get("http://h/x"));
    {
        HttpFrameService service(transport);
        Step();
        EXPECT_FALSE(request->IsDone());
        Step();
        EXPECT_TRUE(request->IsDone());
    }
    // These three frames must add nothing to the step count, because the service is gone.
    Step(3);
    EXPECT_EQ(transport.StepCount(), 2);
}

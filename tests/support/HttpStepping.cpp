/*
 * Runs HTTP exchanges to their end inside tests by alternating transport steps with blocking
 * waits, either for one request alone or along with engine frames.
 */
#include "support/HttpStepping.h"

#include "platform/engine/Engine.h"

namespace TestSupport {

namespace {
// The longest one wait for socket activity lasts; curl's own timers end it sooner.
constexpr int SocketWaitMs = 1000;
}  // namespace

bool StepUntilDone(Platform::CurlHttpTransport& transport, const Platform::HttpRequest& request, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        transport.Step();
        if (request.IsDone()) {
            return true;
        }
        transport.WaitForActivity(SocketWaitMs);
    }
    return request.IsDone();
}

void StepFrameAndSettle(Platform::CurlHttpTransport& transport) {
    // Game time advances by this one step only; the loop below moves just the transport, however
    // long the answers take.
    Platform::Engine::Step(1.0f / 60.0f);
    while (transport.ActiveCount() > 0) {
        transport.WaitForActivity(SocketWaitMs);
        transport.Step();
    }
}

bool RunFramesUntil(Platform::CurlHttpTransport& transport, const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        StepFrameAndSettle(transport);
    }
    // Checked again so that a condition met by the last frame still counts.
    return done();
}

}  // namespace TestSupport

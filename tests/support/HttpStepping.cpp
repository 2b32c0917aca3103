#include "support/HttpStepping.h"

#include <curl/curl.h>

namespace TestSupport {

bool StepUntilDone(Platform::CurlHttpTransport& transport, const Platform::HttpRequest& request, int maxFrames,
                   int frameWaitMs) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        transport.Step();
        if (request.IsDone()) {
            return true;
        }
        curl_multi_poll(static_cast<CURLM*>(transport.NativeMultiHandle()), nullptr, 0, frameWaitMs, nullptr);
    }
    return request.IsDone();
}

}  // namespace TestSupport

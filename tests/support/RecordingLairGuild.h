#pragma once

#include <functional>
#include <vector>

#include "screens/lair/ILairGuild.h"

namespace TestSupport {

// The guild of the lair screens: fragment requests are kept for the test to answer.
class RecordingLairGuild : public Corvane::Lair::ILairGuild {
public:
    struct Request {
        int FragmentId = 0;
        std::function<void()> Succeeded;
    };
    std::vector<Request> Requests;
    int RefreshesAsked = 0;

    void InsertFragmentRequest(int fragmentId, std::function<void()> succeeded) override {
        Requests.push_back({fragmentId, std::move(succeeded)});
    }
    void RefreshRequestsOnOpen() override { ++RefreshesAsked; }

    // The guild took the request (a copy runs, so the callback may be dropped meanwhile).
    void Succeed(std::size_t index) {
        auto done = Requests.at(index).Succeeded;
        if (done) done();
    }
};

}  // namespace TestSupport

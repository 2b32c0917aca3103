#pragma once

#include <functional>
#include <vector>

#include "platform/engine/IFrameService.h"
#include "platform/engine/Object.h"

namespace Platform {

// The engine's fixed simulation steps: the frames' game time cut into steps of `Seconds`, each
// step running every registered step function whose owner still lives, at the start of the frame
// that completes it. A long frame runs at most `MostPerFrame` steps, so one stall never floods the
// next frame.
class FixedStep final : public IFrameService {
public:
    static constexpr float Seconds = 0.02f;
    static constexpr int MostPerFrame = 10;

    // `step` runs at each fixed step, given its length, for as long as `owner` lives.
    static void Add(const Object* owner, std::function<void(float seconds)> step);

    void StepFrame() override;

private:
    struct Entry {
        int OwnerId = 0;
        std::function<void(float)> Step;
    };
    static FixedStep& Service();

    std::vector<Entry> entries_;
    float accumulated_ = 0.0f;
};

}  // namespace Platform

#pragma once

namespace Corvane::Utils {

// What the currency flights need of the render-queue adjuster on an effect: putting the effect's
// renderers above the calling panel. The adjuster is an interface widget; the effects below the
// interface reach it through this.
class IRenderQueueAdjuster {
public:
    virtual ~IRenderQueueAdjuster() = default;
    virtual void Setup(int renderQueue) = 0;
};

}  // namespace Corvane::Utils

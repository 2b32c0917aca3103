#pragma once

namespace Corvane::Gameplay::Gfx {

// What the currency flights need of the interface's render-queue adjuster on an effect: putting the
// effect's renderers above the calling panel. The interface layer implements it.
class IRenderQueueAdjuster {
public:
    virtual ~IRenderQueueAdjuster() = default;
    virtual void Setup(int renderQueue) = 0;
};

}  // namespace Corvane::Gameplay::Gfx

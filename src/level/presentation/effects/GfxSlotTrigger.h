#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/IMessageReceiver.h"

namespace Corvane::Gameplay::Gfx {

// Base of the triggers that animation events drive: it answers "TriggerGFX" and "StopGFX" with the
// slot index.
class GfxSlotTrigger : public Platform::Component, public Platform::IMessageReceiver {
public:
    virtual void TriggerGFX(int gfxIndex) = 0;
    virtual void StopGFX(int gfxIndex) = 0;

    bool ReceiveMessage(std::string_view method, int argument) override {
        if (method == "TriggerGFX") {
            TriggerGFX(argument);
            return true;
        }
        if (method == "StopGFX") {
            StopGFX(argument);
            return true;
        }
        return false;
    }

protected:
    GfxSlotTrigger() = default;
    GfxSlotTrigger(const GfxSlotTrigger& other) : Platform::Component(other), Platform::IMessageReceiver(other) {}
};

}  // namespace Corvane::Gameplay::Gfx

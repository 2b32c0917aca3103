#pragma once

#include "player/platform/BackKeyRules.h"

namespace Corvane::Device {

// What the back key reads of the interface and does to it. The interface layer installs the
// implementation in Current; with none installed the back key does nothing.
class IBackKeyInterface {
public:
    virtual ~IBackKeyInterface() = default;
    // The interface's situation this frame; the key itself and the quit popup's flag are the back
    // key's own, whatever the implementation fills in.
    virtual BackKeyRules::Situation Situation() = 0;
    // Performs every action but OpenQuitPopup, which the back key opens itself.
    virtual void Perform(BackKeyRules::Action action) = 0;

    static inline IBackKeyInterface* Current = nullptr;
};

}  // namespace Corvane::Device

#pragma once

#include <cstdint>

#include "core/collections/ITypeIdentifier.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Unit {

// Describes a sound group; its template is cloned once per scene that needs it, and the live clone
// makes the group available to the audio manager.
class SoundGroup : public Platform::Component, public Corvane::Gameplay::Utils::ITypeIdentifier {
public:
    int32_t UniqueId() const override { return _uniqueId; }
    void SetUniqueId(int32_t uniqueId) override { _uniqueId = uniqueId; }

private:
    int32_t _uniqueId = 0;
};

}  // namespace Corvane::Gameplay::Unit

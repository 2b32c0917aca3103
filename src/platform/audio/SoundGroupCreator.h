#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundGroupDefinition.h"
#include "platform/engine/Component.h"

namespace Platform::Audio {

// A sound-group creator template: when an instance wakes up it adds the groups it defines to the
// audio manager (a group that already exists is left as it is); when destroyed it removes the ones
// it added.
class SoundGroupCreator : public Component {
public:
    std::vector<SoundGroupDefinition> Groups;

    SoundGroupCreator() = default;
    SoundGroupCreator(const SoundGroupCreator& other) : Component(other), Groups(other.Groups) {}

    void Awake() override;
    void OnDestroy() override;

    const std::vector<std::string>& CreatedGroups() const { return created_; }

private:
    std::vector<std::string> created_;
};

}  // namespace Platform::Audio

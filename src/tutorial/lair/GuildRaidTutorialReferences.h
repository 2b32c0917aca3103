#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The guild screen's parts the guild raid tutorial lifts above its dim, placed with the guild screen.
class GuildRaidTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> RankingButton;
    Platform::ObjectRef<Platform::GameObject> DonationTicket;
    Platform::ObjectRef<Platform::GameObject> GuildRaidButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials

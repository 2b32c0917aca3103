#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/records/guild/FragmentRequestModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Guild {

// One member's open fragment request on the guild screen: the asker's name (another player's text:
// it cannot restyle the interface), the piece asked with what the guild has given so far, and the
// request's badge, keyed by the asker's id. A tap opens the donation popup for the request; the
// player's own request takes none.
class GuildDonationItem : public Platform::Component {
public:
    // Keys the row's request badge with the asker's id; installed by the game (the badges stand
    // beside the guild). None: the row shows no badge.
    static inline void (*ShowBadge)(Platform::GameObject& row, const std::string& requesterId) = nullptr;

    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> FragmentLabel;

    void Setup(std::shared_ptr<POCO::Guild::FragmentRequestModel> request, bool own);
    void Select();

    const std::shared_ptr<POCO::Guild::FragmentRequestModel>& Request() const { return _request; }
    bool Own() const { return _own; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<POCO::Guild::FragmentRequestModel> _request;
    bool _own = false;
};

}  // namespace Corvane::Guild

#pragma once

#include <memory>
#include <vector>

#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "net/records/pvp/BuffAttribute.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/ui/MinionInfoReferences.h"

namespace POCO::Multiplayer {
struct Formation;
struct Minion;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class MinionRenderer;

// One minion's card on the opponent choice screen: the minion card and its info block (names,
// statistics raised by the team, first buff, skills), whose skill icons show their tooltip while
// pressed.
class ChooseTeamMinion final : public Platform::Component {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;

    Platform::ObjectRef<Platform::Transform> MinionParent;
    GUI::MinionInfoReferences MinionInfoReferences;
    Platform::ObjectRef<Platform::GameObject> Background;

    void Setup(MinionRenderer* card, bool showBackground);
    // As below, the card keeping the record, by which a tap on it finds the minion's model.
    void Render(const std::shared_ptr<POCO::Multiplayer::Minion>& minion, const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
                const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs);
    void Render(const POCO::Multiplayer::Minion& minion, const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
                const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs);
    void Handle_SkillLongClickStart(const TooltipShowRequest& request);
    void Handle_SkillLongClickEnd(const TooltipShowRequest& request);

    MinionRenderer* Card() const;
    Followers::Tooltip::LocalizeTooltipFollower* Tooltip() const { return _tooltip.Get(); }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<MinionRenderer> _minionRenderer;
    Platform::ObjectRef<Followers::Tooltip::LocalizeTooltipFollower> _tooltip;
};

}  // namespace Corvane::Multiplayer

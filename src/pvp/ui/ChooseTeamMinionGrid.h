#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "net/records/pvp/BuffAttribute.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class GameObject;
}  // namespace Platform
namespace POCO::Multiplayer {
struct Formation;
struct Minion;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class ChooseTeamMinion;
class MinionRenderer;
namespace GUI {
class LeagueIconHolder;
}

// One side's line-up on the opponent choice screen: the side's league badge and prestige, and a
// minion card per minion (at most four), each with its statistics raised by the team, its first buff
// and its skills; cards past the team are hidden and the background follows the rows shown.
class ChooseTeamMinionGrid final : public Platform::Component {
public:
    static constexpr int MAX_MINIONS_PER_PARTY = 4;

    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<GUI::LeagueIconHolder> LeagueIconHolder;
    Platform::ObjectRef<Platform::UI::Grid> Grid;
    // A ChooseTeamMinion's object, destroyed once the entries are made.
    Platform::ObjectRef<Platform::GameObject> ChooseTeamMinionTemplate;
    Platform::ObjectRef<Platform::GameObject> PrestigeContainer;
    Platform::ObjectRef<Localization::LabelGroup> PrestigeLabel;

    // Once: the four entries, each taking a card from the pool (an entry without one shows no card).
    void Setup(std::deque<Platform::ObjectRef<MinionRenderer>>& pool);
    bool IsBuilt() const { return !_chooseTeamMinions.empty(); }
    void Show(int league, int prestige, bool showPrestige, const std::vector<std::shared_ptr<POCO::Multiplayer::Minion>>& minions,
              const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
              const std::vector<std::vector<POCO::Multiplayer::BuffAttribute>>& minionBuffs);
    void UpdateTeamHeight();
    int ShownEntries() const;
    ChooseTeamMinion* Entry(int index) const;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::ObjectRef<ChooseTeamMinion>> _chooseTeamMinions;
};

}  // namespace Corvane::Multiplayer

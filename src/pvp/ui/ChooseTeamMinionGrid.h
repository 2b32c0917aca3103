#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/BuffAttribute.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}  // namespace Platform
namespace Platform::UI {
class Label;
}  // namespace Platform::UI
namespace POCO::Multiplayer {
struct Formation;
struct Minion;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

// One side's line-up on the opponent choice screen: the side's league and prestige, and an entry per
// minion (at most four) with its archetype and its buffed health, attack and speed; entries past the
// team are hidden.
class ChooseTeamMinionGrid final : public Platform::Component {
public:
    static constexpr int MAX_MINIONS_PER_PARTY = 4;

    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;
    Platform::ObjectRef<Platform::GameObject> PrestigeContainer;
    Platform::ObjectRef<Platform::UI::Label> PrestigeLabel;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> Entries;

    void Show(int league, int prestige, bool showPrestige, const std::vector<std::shared_ptr<POCO::Multiplayer::Minion>>& minions,
              const POCO::Multiplayer::Formation* formation, const std::vector<std::vector<POCO::Multiplayer::BuffAttribute>>& minionBuffs);
    // What an entry shows for a minion.
    static std::string EntryText(const POCO::Multiplayer::Minion& minion, const POCO::Multiplayer::Formation* formation,
                                 const std::vector<POCO::Multiplayer::BuffAttribute>& buffs);
    int ShownEntries() const;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer

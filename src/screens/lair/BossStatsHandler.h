#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/hud/BossStatsInfo.h"
#include "items/attributes/AttributeIndex.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The boss stats box: six name and value pairs (attack, defence, health, speed, critical chance,
// life regeneration), the full view's line per attribute (a stats line among its children, found when
// the box is made), and the total item level. Power-up
// bonuses multiply a value and mark it boosted in the toolkit's colour. The short and the full view
// switch one at a time; a switch whose animations cannot run (absent, or their objects inactive)
// completes at once, and one cut short by disabling the box is forgotten, so toggling never stays
// blocked.
class BossStatsHandler : public Platform::Component {
public:
    using Index = Units::Attributes::AttributeIndex;
    struct Line {
        std::string Name;
        std::string Value;
        bool Boosted = false;
    };

    static constexpr const char* BoostColour = "[c6ff1c]";

    // Shown pairs by attribute (the six of the short view).
    std::map<Index, Line> Pairs;
    std::string TotalLevelText;
    bool StatsVisible() const { return _statsVisible; }
    bool Animating() const { return _animating; }

    Platform::ObjectRef<UI::CVUIAnimation> PanelFullHeightAnimation;
    Platform::ObjectRef<UI::CVUIAnimation> StatsShortAlphaAnimation;

    // boss: the player's current boss when null; powerUps: attribute index to a bonus fraction.
    void UpdateLabels(const Units::Items::BossInformation* boss, const std::unordered_map<int, float>* powerUps);
    void ResetLabels();
    void ToggleStats();
    void DisplayShortStatsStart();
    void DisplayLongStatsStart();

    static bool IsPair(Index index);
    // The full view's line of an attribute; none when the box has no line for it.
    BossStatsInfo* StatsLine(Index index) const;

    // Enters every stats line among its children, inactive ones too, under its attribute.
    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task Switch(bool toFull);

    std::map<Index, Platform::ObjectRef<BossStatsInfo>> _bossStatsInfos;
    bool _statsVisible = false;
    bool _animating = false;
};

}  // namespace Corvane::Lair

#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/hud/BossStatsInfo.h"
#include "units/core/attributes/AttributeIndex.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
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
    // The full view's panel fades in and out over this many seconds.
    static constexpr float PanelFullFadeSeconds = 0.1f;

    Platform::ObjectRef<Platform::UI::Label> AttackPowerLabel;
    Platform::ObjectRef<Platform::UI::Label> AttackPowerValueLabel;
    Platform::ObjectRef<Platform::UI::Label> DefensePowerLabel;
    Platform::ObjectRef<Platform::UI::Label> DefensePowerValueLabel;
    Platform::ObjectRef<Platform::UI::Label> HealthLabel;
    Platform::ObjectRef<Platform::UI::Label> HealthValueLabel;
    Platform::ObjectRef<Platform::UI::Label> SpeedLabel;
    Platform::ObjectRef<Platform::UI::Label> SpeedValueLabel;
    Platform::ObjectRef<Platform::UI::Label> CriticalChanceLabel;
    Platform::ObjectRef<Platform::UI::Label> CriticalChanceValueLabel;
    Platform::ObjectRef<Platform::UI::Label> LifeRegenerationLabel;
    Platform::ObjectRef<Platform::UI::Label> LifeRegenerationValueLabel;
    Platform::ObjectRef<Platform::UI::Label> TotalLevelInfoLabel;
    // Flipped horizontally while the full view shows.
    Platform::ObjectRef<Platform::Transform> ArrowButton;
    Platform::ObjectRef<Platform::GameObject> StatsShort;
    Platform::ObjectRef<Platform::GameObject> StatsFull;
    Platform::ObjectRef<Platform::UI::Panel> PanelFull;
    Platform::ObjectRef<UI::CVUIAnimation> PanelFullHeightAnimation;
    Platform::ObjectRef<UI::CVUIAnimation> StatsShortAlphaAnimation;

    // Shown pairs by attribute (the six of the short view), as their labels show them.
    std::map<Index, Line> Pairs;
    std::string TotalLevelText;
    bool StatsVisible() const { return _statsVisible; }
    bool Animating() const { return _animating; }

    // boss: the player's current boss when null; powerUps: attribute index to a bonus fraction.
    void UpdateLabels(const Units::Items::BossInformation* boss, const std::unordered_map<int, float>* powerUps);
    void ResetLabels();
    void ToggleStats();
    void DisplayShortStatsStart();
    void DisplayLongStatsStart();
    // The total item level of the boss shown (0 with none).
    void UpdateItemLevelLabel();
    void UpdateLabelsOnLanguageChange();

    static bool IsPair(Index index);
    // The full view's line of an attribute; none when the box has no line for it.
    BossStatsInfo* StatsLine(Index index) const;

    // Enters every stats line among its children, inactive ones too, under its attribute.
    void Awake() override;
    // Follows the shown boss's item level and the language while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task Switch(bool toFull);
    Platform::Task FadePanelFull(float to);
    void SetPair(Index index, float value, bool boosted);
    void Subscribe(const std::shared_ptr<Units::Items::BossInformation>& boss);
    void Unsubscribe();

    std::map<Index, Platform::ObjectRef<BossStatsInfo>> _bossStatsInfos;
    // Held weakly: the box may outlive a boss the player let go of.
    std::weak_ptr<Units::Items::BossInformation> _currentBossInformation;
    // The boss shown when it is none of the player's (hired or inspected): read only while filling.
    const Units::Items::BossInformation* _shownBoss = nullptr;
    bool _registered = false;
    bool _statsVisible = false;
    bool _animating = false;
};

}  // namespace Corvane::Lair

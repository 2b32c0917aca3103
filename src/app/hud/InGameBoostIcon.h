#pragma once

#include "app/localization/LocalizeLabel.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "net/records/config/BoostType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/UIButtonEnhanced.h"

// The icon of a running experience or loot boost of the current boss: a live countdown of its remaining
// time and a tooltip while it is long-pressed.
class InGameBoostIcon : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> IconTexture;
    Platform::Vector2 TooltipOffset;
    // Components above 1, as authored: the markup saturates them.
    Platform::Color TooltipTitleColor{129.0f, 213.0f, 255.0f, 1.0f};
    Platform::ObjectRef<Corvane::UI::UIButtonEnhanced> TooltipButton;
    Platform::ObjectRef<Platform::UI::Widget> EndTimeWidget;
    Platform::ObjectRef<Corvane::Localization::LocalizeLabel> EndTimeLabel;
    POCO::Boss::BoostType BoostType = POCO::Boss::BoostType::XP;
    Platform::ObjectRef<Corvane::Followers::Tooltip::TooltipFollower> Tooltip;
    Platform::TaskHandle CountdownCoroutine;

    // Only XP and LOOT: any other type throws std::out_of_range naming "boostType". A repeated set-up
    // (a boost changed) leaves the button with one pair of press handlers.
    void Setup(POCO::Boss::BoostType boostType, bool showEndTime);
    // Counts the current boss's boost down to its end, replacing a countdown already running.
    void OnShowEndTime();
    // Hides the countdown and ends it.
    void OnHideEndTime();
    // A second long press replaces the open tooltip rather than leaving it up.
    void OnShowTooltip();
    void OnHideTooltip();

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void StopCountdown();

    bool _listening = false;
};

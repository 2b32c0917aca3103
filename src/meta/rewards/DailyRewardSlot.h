#pragma once

#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "player/handler/DailyLoginReward.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Sprite;
class Widget;
}  // namespace Platform::UI

namespace Corvane::LoginRewards {

// The state of a login day as a slot shows it. There is no value 2.
enum class DailyRewardStats : int { None = 0, Collected = 1, Available = 3, Locked = 4 };

// One login reward as a widget: its icon and quantity (or an equipment icon in its quality frame),
// the day's state (collected days carry a check mark; collected and locked days are dimmed unless
// the caller forces the slot unlocked), a selection highlight, a badge and a tooltip. It serves the
// month's day list, the panel's preview and the reward choice popup (day -1). A touch raises
// OnItemClick with the slot. While enabled it follows the timed events, so a gold amount follows a
// gold event. The slot's colours are taken once at creation.
//
// Lifetime: the tooltip it opened is removed when the slot is disabled or destroyed; an atlas that
// arrives after the slot has gone reaches nothing.
class DailyRewardSlot : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> ItemOutterFrameSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ItemFrameSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ItemIconSprite;
    Platform::ObjectRef<Platform::UI::Sprite> GenericIcon;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::GameObject> QuantityBackground;
    Platform::ObjectRef<Platform::UI::Sprite> CollectedIcon;
    // The day's badge object; may be absent (the preview and the choice popup carry none).
    Platform::ObjectRef<Platform::GameObject> Notification;
    Platform::Color ItemOutterFrameSelectedColor{1.0f, 0.84f, 0.0f, 1.0f};
    Platform::Vector3 TooltipRelativePos{0.0f, 100.0f, 0.0f};

    DailyRewardStats CollectStatus = DailyRewardStats::None;

    Callback<DailyRewardSlot*> OnItemClick{1, false};

    void Set(int dayIndex, const DailyLoginReward& reward, bool forceUnlocked, bool ignoreCollectedStatus) {
        SetInfos(dayIndex, reward, forceUnlocked, ignoreCollectedStatus);
    }
    virtual void SetInfos(int dayIndex, const DailyLoginReward& reward, bool forceUnlocked, bool ignoreCollectedStatus);
    // Draws the reward's icon and quantity.
    void UpdateReward();
    void OnButtonClicked() { OnItemClick.Call(this); }
    // The name the popup and older templates bind the touch to.
    void OnClick() { OnButtonClicked(); }
    void MarkAsSelectedItem();
    void UnmarkAsSelectedItem();
    void ShowTooltip();
    void HideTooltip();
    void UnlockSlot();
    void CollectSlot();

    int DayIndex() const { return _dayIndex; }
    // Not dimmed: the collectable day, or a slot forced unlocked.
    bool Unlocked() const { return !_dimmed; }
    bool Selected() const { return _selected; }
    const std::optional<DailyLoginReward>& Reward() const { return _reward; }
    const Followers::Tooltip::TooltipFollower* Tooltip() const { return _tooltip.Get(); }
    // The dimmed colour of a creation colour: red, green and blue halved, alpha 1.
    static Platform::Color Dimmed(const Platform::Color& colour);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetLocked(bool isLocked, bool instant);
    void SetRewardSpriteStatus(bool isItemReward);
    void ShowEquipment(int itemId);
    void TweenFrame(const Platform::Color& colour);

    int _dayIndex = -1;
    bool _dimmed = false;
    bool _selected = false;
    std::optional<DailyLoginReward> _reward;
    Platform::Color _defaultOutterFrameColor = Platform::Color::white;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> _childWidgets;
    std::vector<Platform::Color> _childWidgetsOriginalColors;
    std::vector<Platform::Color> _childWidgetsDisabledColors;
    Platform::Tweening::TweenHandle _backgroundTweener;
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
};

}  // namespace Corvane::LoginRewards

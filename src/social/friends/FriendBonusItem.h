#pragma once

#include <optional>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "player/model/FriendBonus.h"

namespace Corvane::Social {

// One entry of the friend bonus list: the bonus's name, description and icon, greyed while the
// player has fewer friends than it needs. It follows language changes while active (again after the
// friends panel reopens), from the moment it has a bonus.
class FriendBonusItem : public Platform::Component {
public:
    Platform::Color UnlockedTitleColor{1.0f, 0.8f, 0.2f, 1.0f};
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLocalizeLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> DescriptionLocalizeLabel;
    Platform::ObjectRef<Platform::UI::Sprite> IconSprite;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> WidgetsToDarken;
    std::optional<Players::FriendBonus> Bonus;
    bool Unlocked = false;

    static constexpr float TweenDuration = 0.2f;

    void Set(const std::optional<Players::FriendBonus>& bonus);
    void UpdateItem();
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUnlocked();
    void SetLocked();
    void TweenTo(std::size_t slot, const Platform::Color& color);
    void UpdateLabelOnLanguageChange();
    void Listen();

    bool _listening = false;
    Platform::Tweening::TweenHandle _titleTweener;
    std::vector<Platform::Tweening::TweenHandle> _widgetTweeners;
};

}  // namespace Corvane::Social

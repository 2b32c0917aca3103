#pragma once

#include <memory>
#include <string>

#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "meta/powerups/PowerUpAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"

namespace Corvane::GUI::Panels::In_Game {

// The icon of a power-up chosen for the level, with its tooltip while pressed.
class InGamePowerUpIcon : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> PowerUpIcon;
    Platform::Vector3 TooltipOffset;

    void Setup(std::shared_ptr<const PowerUps::PowerUpAsset> powerUp);
    // One tooltip at a time: a second press replaces the first. A power-up of an unknown type shows
    // none and logs it, rather than failing the press.
    void ShowTooltip();
    void HideTooltip();

    const PowerUps::PowerUpAsset* PowerUp() const { return _powerUp.get(); }
    Followers::Tooltip::TooltipFollower* ShownTooltip() const { return _toolTip.Get(); }

    // The description key of a power-up type; empty for a type outside the four.
    static std::string DescriptionKey(PowerUps::PowerUpType type);

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<const PowerUps::PowerUpAsset> _powerUp;
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _toolTip;
};

}  // namespace Corvane::GUI::Panels::In_Game

#pragma once

#include <optional>

#include "app/localization/LocalizeLabel.h"
#include "meta/ranking/TimerLabelConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/Playthrough.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::GUI::WorldMap {

// The world map's button of one playthrough: its name and icon, a glow while it is the one shown, a
// blocker once it has ended and, for a playthrough offered in a window, a countdown to the window's
// end or opening. A tap shows its playthrough on the map.
//
// Lifetime: the click and the one-frame dressing reach this button through weak handles; the
// countdown runs on the persistent host, so the button stops it when disabled or destroyed.
class PlaythroughButton : public Platform::Component {
public:
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> UIPassiveButtonEnhanced;
    Platform::ObjectRef<Localization::LocalizeLabel> LabelName;
    Platform::ObjectRef<Localization::LocalizeLabel> LabelNameShadow;
    Platform::ObjectRef<Platform::GameObject> Glow;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<Platform::GameObject> Blocker;
    Ranking::TimerLabelConfig TimerLabelConfig;

    const std::optional<Players::Playthrough>& Playthrough() const { return _playthrough; }
    void SetPlaythrough(const Players::Playthrough& playthrough) { _playthrough = playthrough; }
    void Init(const Players::Playthrough& playthrough) { SetPlaythrough(playthrough); }
    void SetSelected();
    void SetUnselected();
    // Shows this playthrough on the map, unless the map shows it already.
    void Click();
    void PlaythroughFinished();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Dress();

    std::optional<Players::Playthrough> _playthrough;
    bool _bound = false;
};

}  // namespace Corvane::GUI::WorldMap

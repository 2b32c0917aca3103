#pragma once

#include <vector>

#include "app/localization/LabelGroup.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

// An upgrade box's description panel: its picture, name and description (the archetype, the statistic
// and the box's value for its league) and its league's skulls from the left. Set up once, then shown
// for each box. The prize cards use the same panel with only its configuration label.
class UpgradeDescription : public Platform::Component {
public:
    static constexpr int Skulls = 5;

    Platform::ObjectRef<Platform::UI::Label> ConfigLabel;

    Platform::ObjectRef<Localization::LabelGroup> Name;
    Platform::ObjectRef<Localization::LabelGroup> Description;
    Platform::ObjectRef<Platform::UI::Sprite> UpgradeSprite;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;

    void Setup();
    void ShowUpgradeBox(const POCO::Multiplayer::UpgradeBox& upgradeBox);

    const std::vector<Platform::ObjectRef<Platform::UI::Sprite>>& SkullSprites() const { return _skulls; }
    int SetupCount() const { return _setups; }
    int ShownConfigId() const { return _shownConfigId; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _setups = 0;
    int _shownConfigId = 0;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> _skulls;
};

}  // namespace Corvane::Multiplayer

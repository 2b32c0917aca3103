#pragma once

#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/team/inventory/IItemRenderer.h"
#include "pvp/ui/LeagueSkulls.h"

namespace Corvane::Multiplayer {

// An upgrade-box card: built once, then drawn for a box: its configuration's icon in the common
// frame, whatever the box, and the statistic of the archetype it improves.
class UpgradeRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::Transform* ItemTransform() override { return GetTransform(); }
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<GUI::BuffUI> buffUI;
    Platform::ObjectRef<Platform::UI::Label> ConfigLabel;

    // The league's skulls, as the minion card draws them (a card authored without them draws none).
    Platform::ObjectRef<Platform::GameObject> SkullTemplate;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;
    LeagueSkulls Skulls;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void RenderUpgrade(const POCO::Multiplayer::UpgradeBox& upgradeBox);
    void ShowBackground();
    void HideBackground();

    bool IsBuilt() const { return _built; }
    // The configuration id of the box drawn last; 0 before the first.
    int RenderedConfigId() const { return _renderedConfigId; }

private:
    bool _built = false;
    int _renderedConfigId = 0;
};

}  // namespace Corvane::Multiplayer

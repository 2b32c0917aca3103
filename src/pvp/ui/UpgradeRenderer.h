#pragma once

#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "pvp/team/inventory/IItemRenderer.h"

namespace Corvane::Multiplayer {

// An upgrade-box card: built once, then drawn for a box (the configuration it opens).
class UpgradeRenderer : public Platform::Component, public IItemRenderer {
public:
    Platform::Transform* ItemTransform() override { return GetTransform(); }
    Platform::ObjectRef<Platform::UI::Label> ConfigLabel;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void RenderUpgrade(const POCO::Multiplayer::UpgradeBox& upgradeBox);

    bool IsBuilt() const { return _built; }
    // The configuration id of the box drawn last; 0 before the first.
    int RenderedConfigId() const { return _renderedConfigId; }

private:
    bool _built = false;
    int _renderedConfigId = 0;
};

}  // namespace Corvane::Multiplayer

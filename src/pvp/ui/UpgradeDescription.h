#pragma once

#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Multiplayer {

// The description panel of an upgrade-box prize: built once, then filled for each box.
class UpgradeDescription : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> ConfigLabel;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void ShowUpgradeBox(const POCO::Multiplayer::UpgradeBox& upgradeBox);

    int SetupCount() const { return _setups; }
    int ShownConfigId() const { return _shownConfigId; }

private:
    int _setups = 0;
    int _shownConfigId = 0;
};

}  // namespace Corvane::Multiplayer

#pragma once

#include "net/records/pvp/Formation.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Multiplayer {

// The description panel of a formation prize: built once, then filled for each formation.
class FormationDescription : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> LeagueLabel;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void ShowFormation(const POCO::Multiplayer::Formation& formation);

    int SetupCount() const { return _setups; }
    int ShownFormationId() const { return _shownId; }

private:
    int _setups = 0;
    int _shownId = 0;
};

}  // namespace Corvane::Multiplayer

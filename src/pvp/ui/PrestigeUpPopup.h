#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The prestige level reached, shown once the mode's progression was reset. The emblem's flight to the
// home screen's badge belongs to that screen, which is not built yet.
class PrestigeUpPopup : public MultiplayerGenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> Prestige;

    void Setup(int prestigeLevel);
    int Level() const { return _level; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _level = 0;
};

}  // namespace Corvane::Multiplayer::GUI::Panels

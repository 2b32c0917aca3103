#pragma once

#include "net/records/pvp/Minion.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Multiplayer {

// The description panel of a minion prize: built once, then filled for each minion with the name
// of its model in the minion catalogue (the model id when the catalogue does not hold it).
class MinionDescription : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> NameLabel;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup();
    void ShowMinion(const POCO::Multiplayer::Minion& minion);

    int SetupCount() const { return _setups; }
    int ShownModelId() const { return _shownModelId; }

private:
    int _setups = 0;
    int _shownModelId = 0;
};

}  // namespace Corvane::Multiplayer

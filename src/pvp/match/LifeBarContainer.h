#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

class TeamLifeBar;

// The battle display's two side bars and the two sides' names; each battle's opening puts it back
// where it was made, whatever moved it since.
class LifeBarContainer final : public Platform::Component {
public:
    Platform::ObjectRef<TeamLifeBar> LeftLifeBar;
    Platform::ObjectRef<TeamLifeBar> RightLifeBar;
    Platform::ObjectRef<Localization::LabelGroup> AllyNameLabel;
    Platform::ObjectRef<Localization::LabelGroup> OpponentNameLabel;

    void Awake() override { _originalPosition = GetTransform()->LocalPosition(); }
    void ResetToOriginalPosition() { GetTransform()->SetLocalPosition(_originalPosition); }
    Platform::Vector3 OriginalPosition() const { return _originalPosition; }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Vector3 _originalPosition;
};

}  // namespace Corvane::Multiplayer

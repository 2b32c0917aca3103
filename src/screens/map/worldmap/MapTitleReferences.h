#pragma once

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::GUI::WorldMap {

// One title block of the level details, for a playthrough: the holder the details fade in and the
// label that shows the location's map name.
class MapTitleReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> Holder;
    int PlaythroughIndex = 0;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLocalizeLabel;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::GUI::WorldMap

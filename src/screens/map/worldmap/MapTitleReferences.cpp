/*
 * Passes the title block's two object links through the clone map once the base class has handled
 * its own.
 */
#include "screens/map/worldmap/MapTitleReferences.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::GUI::WorldMap {

void MapTitleReferences::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    Holder = map.Map(Holder);
    TitleLocalizeLabel = map.Map(TitleLocalizeLabel);
}

}  // namespace Corvane::GUI::WorldMap

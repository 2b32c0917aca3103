#pragma once

#include "level/presentation/cameras/CameraDimensionsHandler.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels::Events {
class EventBaloon;
}

namespace Corvane::UI {
class CVUIAnimation;
}

namespace Corvane::GUI::WorldMap {

class MapNodeOpenPanel;

// The scene objects of the world map screen, as its layout links them. Plain references: the screen
// reads each only when it is there.
struct MapPanelReferences {
    // The parent of every map object, hidden while the screen is not shown; the maps centre on
    // CenterMap while browsing and a selected node on CenterNode.
    Platform::ObjectRef<Platform::GameObject> MapHolder;
    Platform::ObjectRef<Platform::Transform> CenterMap;
    Platform::ObjectRef<Platform::Transform> CenterNode;
    // The full-screen cover whose alpha hides the map while the screen opens and closes.
    Platform::ObjectRef<Platform::UI::Sprite> MapOverlay;
    // The level detail panel a selected node opens; the scene's one when not set.
    Platform::ObjectRef<MapNodeOpenPanel> InformationPanel;
    // The slide roots of the level detail panel and of the play button: off screen at (1320, 0, 0)
    // and (630, 0, 0) while browsing, slid to their origin while a node is selected.
    Platform::ObjectRef<Platform::Transform> InformationTransform;
    Platform::ObjectRef<Platform::Transform> PlayButtonTransform;
    // Releases the selected node; takes clicks and reaches the screen through a weak handle.
    Platform::ObjectRef<UI::UIButtonEnhanced> MapBackButton;
    // The strip the button table sits in, shown only while the table holds five children or more (the
    // spacer among them).
    Platform::ObjectRef<Platform::Transform> PlaythroughButtonHolder;
    // Holds the shown playthrough's information panel, faded out while a node is selected.
    Platform::ObjectRef<Platform::UI::Panel> WorldMapInfosPanel;
    // The table the playthrough buttons are made under, the hidden blueprint of one, and the spacer
    // that stays after the buttons.
    Platform::ObjectRef<Platform::UI::Table> PlaythroughButtonTable;
    Platform::ObjectRef<Platform::GameObject> PlaythroughButtonBlueprint;
    Platform::ObjectRef<Platform::GameObject> LastButtonSpace;
    // The timed-event balloon, shown beside the back button while its event runs.
    Platform::ObjectRef<Panels::Events::EventBaloon> EventBaloon;
    // Fits the map camera to the map's frame each time the screen has opened (the screen's size may
    // have changed since).
    Platform::ObjectRef<Gameplay::Cameras::CameraDimensionsHandler> CameraDimensionsHandler;
    // The templates of a story quest's pointer (the handler's default) and of an optional quest's,
    // and the handler that moves the pointers over their nodes.
    Platform::ObjectRef<Platform::GameObject> MapFollower;
    Platform::ObjectRef<Platform::GameObject> MapFollowerOptional;
    Platform::ObjectRef<Followers::UIFollowTargetPointingHandler> MapFollowerHandler;
    // Put at the map camera's bottom-left corner once the camera is fitted.
    Platform::ObjectRef<Platform::Transform> PlaythroughScrollBlocker3DUI;
    // The screen's opening animation: the end of its position part shows the map. Without one, the
    // map shows as the opening ends.
    Platform::ObjectRef<UI::CVUIAnimation> CallbackToUpdateCamera;
};

}  // namespace Corvane::GUI::WorldMap

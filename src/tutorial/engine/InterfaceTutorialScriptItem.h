#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"

namespace Corvane::Tutorials {

// One step of an interface tutorial, authored in its template. The references are weak: a widget
// of the real screen may be gone by the time its step is hidden.
struct InterfaceTutorialScriptItem {
    Platform::ObjectRef<InterfaceTutorialDialogueBox> Speaker;
    // A text holding "Tutorial" is a key of the main text table; any other is shown as authored.
    std::string Text;
    // Empty: the script's talk sound; "None": silent.
    std::string SoundTalkOverride;
    float InitialDelay = 0.0f;
    int SpeakerPoseIndex = 0;
    bool UseFadePanel = false;
    bool Blocks3DInput = false;
    bool BlocksInputBehindHighlightPanel = false;
    bool DisplayNextButton = false;
    std::vector<Platform::ObjectRef<Platform::GameObject>> ObjectsToReparent;
    std::vector<Platform::ObjectRef<Platform::GameObject>> ObjectsOriginalParents;
    // Each lifted object's place among its siblings: a screen may read its children in order.
    std::vector<int> ObjectsOriginalSiblingIndexes;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> SupportingWidgets;
};

}  // namespace Corvane::Tutorials

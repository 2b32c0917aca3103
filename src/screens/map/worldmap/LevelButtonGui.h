#pragma once

#include "level/flow/Level.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::WorldMap {

// One level of the detail panel's list: bound to a level, it shows the level's name and a tap makes
// that level the current one and marks it in the panel.
//
// Lifetime: the click reaches this button through a weak handle and the panel through its weak
// instance; the level belongs to the configuration holder for the run.
class LevelButtonGui : public Platform::Component {
public:
    // The button whose click selects the level; a tap must click, so it takes clicks, not presses.
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;

    Level::Level* BoundLevel() const { return _level; }
    void Setup(Level::Level* level);
    // Makes the bound level current (which redraws the panel) and marks this button in the panel.
    void OnClick();

protected:
    void Awake() override;

private:
    Level::Level* _level = nullptr;
    bool _bound = false;
};

}  // namespace Corvane::GUI::WorldMap

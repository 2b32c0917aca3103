#pragma once

#include "app/localization/LocalizeLabel.h"
#include "level/flow/Level.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::WorldMap {

// One level of the detail panel's list: bound to a level, it shows the level's localised name (a
// heroic or berserk level's with the elite word replaced by its own) and a tap makes that level the
// current one and marks it in the panel.
//
// Lifetime: the click reaches this button through a weak handle and the panel through its weak
// instance; the language-change listener is held only while the button is enabled; the level
// belongs to the configuration holder for the run.
class LevelButtonGui : public Platform::Component {
public:
    // The button whose click selects the level; a tap must click, so it takes clicks, not presses.
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    // The title: its localised label (found among the button's objects when not set) or, with none,
    // the bare label, which shows the name as authored.
    Platform::ObjectRef<Localization::LocalizeLabel> LevelTitleLocalizeLabel;
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;

    Level::Level* BoundLevel() const { return _level; }
    void Setup(Level::Level* level);
    // The title by the current level's type: the panel made its location's pre-chosen level current
    // before it set its buttons up.
    void ChangeLabelText();
    // Makes the bound level current (which redraws the panel) and marks this button in the panel.
    void OnClick();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Level::Level* _level = nullptr;
    bool _bound = false;
};

}  // namespace Corvane::GUI::WorldMap

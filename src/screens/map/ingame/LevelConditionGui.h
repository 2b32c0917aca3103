#pragma once

#include <optional>
#include <string>

#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"

namespace Corvane::GUI {

class LevelConditionProgressPanel;

namespace Objective {

// One row of the in-level objective list: the condition's line, coloured by its result. The row
// never owns its condition; the list panel keeps the rows in step with the condition's events.
class LevelConditionGui : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<LevelConditionProgressPanel> ProgressPanel;
    Gameplay::Level::ILevelCondition* LevelCondition = nullptr;

    virtual void UpdateLevelConditionGui(Gameplay::Level::ILevelCondition& levelCondition);
    void ColorizeAndDecorateLabel(Gameplay::Level::ILevelCondition& levelCondition,
                                  std::optional<Platform::Color> overrideColor = std::nullopt);
    bool HasWarned() const { return _hasWarned; }

    // The four objective colours of the colour configuration (defaults when none is loaded).
    static Platform::Color SuccessColor();
    static Platform::Color WarningColor();
    static Platform::Color FailureColor();
    static Platform::Color RegularColor();

    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void SetLabel(const std::string& text);
    // The localised short text of the condition with its progress in it; a text that does not take
    // the progress is logged and shown as it is. Written in the row's room for its line, kept until
    // the next line.
    const std::string& FormatShortText(const std::string& key, const std::string& progress);
    bool _hasWarned = false;

private:
    // The failed line's struck-through text is written here, in room the row takes at its making:
    // a condition fails while the level plays.
    std::string _struckText;
    // The row's line as it is written on each change, in room taken at its making: a row's progress
    // and countdown change while the level plays.
    std::string _lineText;
};

}  // namespace Objective
}  // namespace Corvane::GUI

/*
 * Writes an objective's text into its row and shows its state by colour, striking out a failed
 * one. UpdateLevelConditionGui sets the text first and then decorates it, and the first warning
 * colour makes the progress panel expand. The string buffers are members reused from one update to
 * the next.
 */
#include "screens/map/ingame/LevelConditionGui.h"

#include "platform/engine/CloneMap.h"

#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextFormat.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"
#include "platform/log/LogSink.h"

#include <stdexcept>
#include "screens/map/ingame/LevelConditionProgressPanel.h"

namespace Corvane::GUI::Objective {

using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionResult;

namespace {
// Longer than any shipped objective line with its marks or its progress.
constexpr std::size_t LineTextRoom = 160;

const Configuration::MiscColorsConfigurationAsset& Colors() {
    // Built once and used while no colour asset is registered, so rows can be coloured before the
    // configuration is loaded.
    static const Configuration::MiscColorsConfigurationAsset defaults;
    auto loaded = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    return loaded ? *loaded : defaults;
}
}  // namespace

Platform::Color LevelConditionGui::SuccessColor() { return Colors().QuestSuccessColor; }
Platform::Color LevelConditionGui::WarningColor() { return Colors().QuestWarningColor; }
Platform::Color LevelConditionGui::FailureColor() { return Colors().QuestFailureColor; }
Platform::Color LevelConditionGui::RegularColor() { return Colors().QuestRegularColor; }

// Returns the row's own line buffer, so the result holds only until the next call or update writes
// to it; copy it to keep it.
const std::string& LevelConditionGui::FormatShortText(const std::string& key, const std::string& progress) {
    const std::string* found = Util::LocalizedText::Find(key);
    const std::string looked = found != nullptr ? std::string() : Util::LocalizedText::Get(key);
    const std::string& text = found != nullptr ? *found : looked;
    try {
        // The one argument on the stack: the once-a-second row texts allocate no argument list.
        const Platform::FormatArgument args[] = {Platform::FormatArgument::Of(progress)};
        Platform::CompositeFormat::FormatInto(_lineText, text, args);
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogError("LevelConditionGui: the text of \"" + key + "\" does not take its progress");
        // Replaces whatever the failed formatting left in the buffer with the raw text.
        _lineText = text;
    }
    return _lineText;
}

void LevelConditionGui::SetLabel(const std::string& text) {
    if (Platform::UI::Label* label = Label.Get()) label->SetText(text);
}

void LevelConditionGui::UpdateLevelConditionGui(ILevelCondition& levelCondition) {
    const std::string& text = levelCondition.FormattedText();
    if (levelCondition.HasChilds()) {
        SetLabel(text);
    } else {
        // An objective without children gets a leading dash; one with children stands as a
        // heading.
        _lineText.assign("- ").append(text);
        SetLabel(_lineText);
    }
    // Must follow the text: a failed row wraps what the label holds, so without a fresh text each
    // update would add another pair of strike marks.
    ColorizeAndDecorateLabel(levelCondition, levelCondition.OverrideGuiColor);
}

void LevelConditionGui::ColorizeAndDecorateLabel(ILevelCondition& levelCondition,
                                                 std::optional<Platform::Color> overrideColor) {
    // Warns once per row and never for a failed objective. It stands before the label check, so a
    // row without a label still expands the panel.
    if (levelCondition.Result != LevelConditionResult::Failed && !_hasWarned && overrideColor &&
        *overrideColor == WarningColor()) {
        _hasWarned = true;
        if (LevelConditionProgressPanel* panel = ProgressPanel.Get()) panel->ExpandToWarn();
    }
    Platform::UI::Label* label = Label.Get();
    if (label == nullptr) return;
    switch (levelCondition.Result) {
        case LevelConditionResult::Failed:
            // The condition's own colour, when set, wins over the colour of its result.
            label->SetColor(overrideColor.value_or(FailureColor()));
            _struckText.assign("[s]").append(label->Text()).append("[/s]");
            label->SetText(std::move(_struckText));
            break;
        case LevelConditionResult::OnGoing: label->SetColor(overrideColor.value_or(RegularColor())); break;
        case LevelConditionResult::Completed: label->SetColor(overrideColor.value_or(SuccessColor())); break;
    }
}

// Reserves room up front so that usual lines need no allocation during play.
void LevelConditionGui::Awake() {
    _struckText.reserve(LineTextRoom);
    _lineText.reserve(LineTextRoom);
}

void LevelConditionGui::RemapReferences(const Platform::CloneMap& map) {
    // A row is cloned as the list is made, and may wait inactive, unawakened, until it fails.
    _struckText.reserve(LineTextRoom);
    _lineText.reserve(LineTextRoom);
    Label = map.Map(Label);
    ProgressPanel = map.Map(ProgressPanel);
}

}  // namespace Corvane::GUI::Objective

/*
 * Decides what a label or label group shows and redraws it when the language or its table changes.
 * The setters store their choice in _ignoreLabelKey, _hasParameters, _format and _parameters, and
 * UpdateLabel reads that state, so a later language change repeats the last choice.
 * OnLanguageChanged draws at once if the table is loaded, and otherwise waits for OnManagerLoaded
 * to do it.
 */
#include "app/localization/LocalizeLabel.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Markup.h"

namespace Corvane::Localization {

namespace {

using Changed = Callback<>::ActionType;
using Loaded = Callback<Localization::LocalizationManagerType>::ActionType;

}  // namespace

// Fills only references that are still empty, so those set in the scene stay. A group on the
// object overrides a label, and Type is unchanged when there is neither.
void LocalizeLabel::GrabReferences() {
    if (!Label) Label = GetGameObject()->GetComponent<Platform::UI::Label>();
    if (!Group) Group = GetGameObject()->GetComponent<LabelGroup>();
    if (Label) Type = Localization::LabelType::LABEL;
    if (Group) Type = Localization::LabelType::LABELGROUP;
}

void LocalizeLabel::SetShown(const std::string& text) {
    if (Type == Localization::LabelType::LABELGROUP) {
        if (auto* g = Group.Get()) g->SetText(text);
    } else if (auto* l = Label.Get()) {
        l->SetText(text);
    }
}

void LocalizeLabel::UpdateLabel() {
    GrabReferences();
    const auto role = static_cast<LocalizationLabelType>(FontRole);
    // The text is not looked up here: a literal value or a text owned by a script must survive a
    // language change, and only its font follows.
    if (_ignoreLabelKey || OnlyChangeFont) {
        if (Type == Localization::LabelType::LABELGROUP) {
            LocalizationUtil::ChangeLabelGroupFont(Group.Get(), role);
        } else {
            LocalizationUtil::ChangeLabelFont(Label.Get(), role);
        }
        return;
    }
    if (Type == Localization::LabelType::LABELGROUP) {
        LocalizationUtil::SetLabelText(Group.Get(), DesiredKey, role, TableKind);
    } else if (_hasParameters) {
        // The parameters take the place of _format, which is not passed on this path.
        LocalizationUtil::SetLabelTextWithParams(Label.Get(), DesiredKey, role, TableKind, _parameters);
    } else {
        LocalizationUtil::SetLabelText(Label.Get(), DesiredKey, role, TableKind, _format);
    }
}

// Returns the label from a literal value to a key. It drops the parameters of the former key, so a
// text with parameters needs SetLabelKey first and AddParams after it. An empty key changes
// nothing.
void LocalizeLabel::SetLabelKey(const std::string& key, const std::string& format) {
    if (key.empty()) return;
    GrabReferences();
    DesiredKey = key;
    _format = format;
    _ignoreLabelKey = false;
    _hasParameters = false;
    UpdateLabel();
}

// An empty value leaves the shown text alone; SetNUllLabelValue is the call that blanks it.
void LocalizeLabel::SetLabelValue(const std::string& value, const std::string& format) {
    if (value.empty()) return;
    _hasParameters = false;
    _ignoreLabelKey = true;
    _format = format;
    // Has to run before SetShown, which picks its target by Type.
    GrabReferences();
    SetShown(Util::TextFormat::Format(format, {value}));
    // With _ignoreLabelKey set above, this only applies the font and keeps the text just written.
    UpdateLabel();
}

void LocalizeLabel::SetPlayerLabelValue(const std::string& value, const std::string& format) {
    SetLabelValue(Platform::UI::Markup::Escape(value), format);
}

void LocalizeLabel::SetNUllLabelValue() {
    // Keeps the label blank on later refreshes, which would otherwise bring the key's text back.
    _ignoreLabelKey = true;
    _hasParameters = false;
    GrabReferences();
    SetShown(std::string());
}

// Leaves _ignoreLabelKey as it is, so after SetLabelValue the parameters are stored but only the
// font is refreshed.
void LocalizeLabel::AddParams(const std::vector<std::string>& parameters) {
    if (parameters.empty()) return;
    _parameters = parameters;
    _hasParameters = true;
    UpdateLabel();
}

// Reads back the text on display, after formatting, not the key. The label is asked first, even
// when Type says group.
std::string LocalizeLabel::GetLabelValue() const {
    if (const auto* l = Label.Get()) return l->Text();
    if (const auto* g = Group.Get()) return g->Text;
    return {};
}

void LocalizeLabel::OnEnable() {
    if (DesiredKey == "GenericDefault") DesiredKey = DEFAULT_KEY;
    GrabReferences();
    // Draws before registering, so a label that was disabled during a language change catches up
    // when it is enabled.
    OnLanguageChanged();
    LocalizationUtil::OnLanguageChanged.Register(Changed(this, &LocalizeLabel::OnLanguageChanged));
}

void LocalizeLabel::OnDisable() {
    LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &LocalizeLabel::OnLanguageChanged));
}

void LocalizeLabel::OnDestroy() {
    _parameters.clear();
    LocalizationUtil::OnManagerLoaded.Unregister(Loaded(this, &LocalizeLabel::OnManagerLoaded));
    LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &LocalizeLabel::OnLanguageChanged));
}

void LocalizeLabel::OnLanguageChanged() {
    if (LocalizationUtil::IsManagerLoaded(TableKind)) {
        UpdateLabel();
        return;
    }
    // Removed before it is added, so several language changes during one load do not pile up
    // registrations.
    LocalizationUtil::OnManagerLoaded.Unregister(Loaded(this, &LocalizeLabel::OnManagerLoaded));
    LocalizationUtil::OnManagerLoaded.Register(Loaded(this, &LocalizeLabel::OnManagerLoaded));
}

void LocalizeLabel::OnManagerLoaded(Localization::LocalizationManagerType type) {
    // The load of another table keeps the registration, since the awaited one is still to come.
    if (type == TableKind) {
        LocalizationUtil::OnManagerLoaded.Unregister(Loaded(this, &LocalizeLabel::OnManagerLoaded));
    }
    UpdateLabel();
}

void LocalizeLabel::RemapReferences(const Platform::CloneMap& map) {
    Label = map.Map(Label);
    Group = map.Map(Group);
}

}  // namespace Corvane::Localization

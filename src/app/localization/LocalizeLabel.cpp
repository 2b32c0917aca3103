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

// The shop kind's label reads a running dynamic shop event's table first, as its lookups do.
const std::string* TextOf(const std::string& key, LocalizationManagerType kind) {
    const std::string wanted = key == "GenericDefault" ? std::string("GenericDefaultText") : key;
    if (kind == LocalizationManagerType::Shop && LocalizationUtil::Shop) {
        if (auto it = LocalizationUtil::Shop->Data.find(wanted); it != LocalizationUtil::Shop->Data.end()) return &it->second;
    }
    const auto& table = LocalizationUtil::Main;
    if (!table) return nullptr;
    auto it = table->Data.find(wanted);
    return it == table->Data.end() ? nullptr : &it->second;
}

std::string FontOf(int role) {
    auto it = LocalizationUtil::Fonts.find(role);
    return it == LocalizationUtil::Fonts.end() ? std::string() : it->second;
}

}  // namespace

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
    const std::string font = FontOf(FontRole);
    if (Type == Localization::LabelType::LABELGROUP) {
        if (auto* g = Group.Get()) {
            for (auto& ref : g->Labels) {
                if (auto* l = ref.Get()) l->Font = font;
            }
        }
    } else if (auto* l = Label.Get()) {
        l->Font = font;
    }
    if (_ignoreLabelKey || OnlyChangeFont) return;
    const std::string* text = TextOf(DesiredKey, TableKind);
    if (text == nullptr) return;
    if (Type == Localization::LabelType::LABELGROUP) {
        SetShown(*text);
        return;
    }
    if (_hasParameters) {
        const std::vector<std::string_view> args(_parameters.begin(), _parameters.end());
        SetShown(Util::TextFormat::Format(*text, args));
        return;
    }
    SetShown(LocalizationUtil::ShowLocalizationKey ? DesiredKey : Util::TextFormat::Format(_format, {*text}));
}

void LocalizeLabel::SetLabelKey(const std::string& key, const std::string& format) {
    if (key.empty()) return;
    GrabReferences();
    DesiredKey = key;
    _format = format;
    _ignoreLabelKey = false;
    _hasParameters = false;
    UpdateLabel();
}

void LocalizeLabel::SetLabelValue(const std::string& value, const std::string& format) {
    if (value.empty()) return;
    _hasParameters = false;
    _ignoreLabelKey = true;
    _format = format;
    GrabReferences();
    SetShown(Util::TextFormat::Format(format, {value}));
    UpdateLabel();
}

void LocalizeLabel::SetPlayerLabelValue(const std::string& value, const std::string& format) {
    SetLabelValue(Platform::UI::Markup::Escape(value), format);
}

void LocalizeLabel::SetNUllLabelValue() {
    _ignoreLabelKey = true;
    _hasParameters = false;
    GrabReferences();
    SetShown(std::string());
}

void LocalizeLabel::AddParams(const std::vector<std::string>& parameters) {
    if (parameters.empty()) return;
    _parameters = parameters;
    _hasParameters = true;
    UpdateLabel();
}

std::string LocalizeLabel::GetLabelValue() const {
    if (const auto* l = Label.Get()) return l->Text();
    if (const auto* g = Group.Get()) return g->Text;
    return {};
}

void LocalizeLabel::OnEnable() {
    if (DesiredKey == "GenericDefault") DesiredKey = DEFAULT_KEY;
    GrabReferences();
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
    LocalizationUtil::OnManagerLoaded.Unregister(Loaded(this, &LocalizeLabel::OnManagerLoaded));
    LocalizationUtil::OnManagerLoaded.Register(Loaded(this, &LocalizeLabel::OnManagerLoaded));
}

void LocalizeLabel::OnManagerLoaded(Localization::LocalizationManagerType type) {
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

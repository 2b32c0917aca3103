#include "app/localization/LocalizeFont.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Localization {

namespace {
using FontChanged = Callback<>::ActionType;
using FontTableLoaded = Callback<LocalizationManagerType>::ActionType;
}  // namespace

void LocalizeFont::GrabReferences() {
    if (!Label) Label = GetGameObject()->GetComponent<Platform::UI::Label>();
    if (!Group) Group = GetGameObject()->GetComponent<LabelGroup>();
    if (Label) Type = Localization::LabelType::LABEL;
    if (Group) Type = Localization::LabelType::LABELGROUP;
}

void LocalizeFont::Refresh() {
    switch (Type) {
        case Localization::LabelType::LABELGROUP: LocalizationUtil::ChangeLabelGroupFont(Group.Get(), LabelType); return;
        case Localization::LabelType::LABEL: LocalizationUtil::ChangeLabelFont(Label.Get(), LabelType); return;
    }
    Platform::Debug::LogError("LocalizeFont on " + GetGameObject()->Name() + ": a kind that is neither a label nor a group");
}

void LocalizeFont::OnEnable() {
    OnLanguageChanged();
    LocalizationUtil::OnLanguageChanged.Register(FontChanged(this, &LocalizeFont::OnLanguageChanged));
}

void LocalizeFont::OnDisable() { LocalizationUtil::OnLanguageChanged.Unregister(FontChanged(this, &LocalizeFont::OnLanguageChanged)); }

void LocalizeFont::OnDestroy() {
    LocalizationUtil::OnManagerLoaded.Unregister(FontTableLoaded(this, &LocalizeFont::OnManagerLoaded));
    LocalizationUtil::OnLanguageChanged.Unregister(FontChanged(this, &LocalizeFont::OnLanguageChanged));
}

void LocalizeFont::OnLanguageChanged() {
    if (LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main)) {
        Refresh();
        return;
    }
    LocalizationUtil::OnManagerLoaded.Unregister(FontTableLoaded(this, &LocalizeFont::OnManagerLoaded));
    LocalizationUtil::OnManagerLoaded.Register(FontTableLoaded(this, &LocalizeFont::OnManagerLoaded));
}

void LocalizeFont::OnManagerLoaded(LocalizationManagerType) {
    LocalizationUtil::OnManagerLoaded.Unregister(FontTableLoaded(this, &LocalizeFont::OnManagerLoaded));
    Refresh();
}

void LocalizeFont::RemapReferences(const Platform::CloneMap& map) {
    Label = map.Map(Label);
    Group = map.Map(Group);
}

}  // namespace Corvane::Localization

/*
 * Finds which of two targets an object carries, a single label or a label group, and applies the
 * font for LabelType to it without touching the text. Type alone picks the target in Refresh; the
 * enable, disable and destroy hooks hand the language following over to the LanguageFollower base.
 */
#include "app/localization/LocalizeFont.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Localization {

void LocalizeFont::GrabReferences() {
    if (!Label) Label = GetGameObject()->GetComponent<Platform::UI::Label>();
    if (!Group) Group = GetGameObject()->GetComponent<LabelGroup>();
    if (Label) Type = Localization::LabelType::LABEL;
    // Tested last, so a group wins when the object has both; with neither, Type keeps its earlier
    // value.
    if (Group) Type = Localization::LabelType::LABELGROUP;
}

void LocalizeFont::Refresh() {
    switch (Type) {
        case Localization::LabelType::LABELGROUP: LocalizationUtil::ChangeLabelGroupFont(Group.Get(), LabelType); return;
        case Localization::LabelType::LABEL: LocalizationUtil::ChangeLabelFont(Label.Get(), LabelType); return;
    }
    // Both named kinds return above, so only a Type holding some other number gets here.
    Platform::Debug::LogError("LocalizeFont on " + GetGameObject()->Name() + ": a kind that is neither a label nor a group");
}

void LocalizeFont::OnEnable() { FollowLanguage(true); }

void LocalizeFont::OnDisable() { StopFollowingLanguage(); }

void LocalizeFont::OnDestroy() { ReleaseLanguage(); }

void LocalizeFont::RemapReferences(const Platform::CloneMap& map) {
    Label = map.Map(Label);
    Group = map.Map(Group);
}

}  // namespace Corvane::Localization

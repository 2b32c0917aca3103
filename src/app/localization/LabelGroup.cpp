/*
 * Applies one text, size, alignment and depth order to a list of labels. The setters store the
 * value before passing it on, so that SetInfos, run by Bake, writes the same state again. Bake
 * fills in a missing label list and widget, then looks for the LocalizeLabel whose font role the
 * group takes over.
 */
#include "app/localization/LabelGroup.h"

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Markup.h"

namespace Corvane::Localization {

void LabelGroup::SetText(std::string value) {
    Text = std::move(value);
    for (auto& ref : Labels) {
        if (auto* label = ref.Get()) label->SetText(Text);
    }
}

// The text is escaped here because SetText passes markup through as it stands.
void LabelGroup::SetPlayerText(std::string_view value) { SetText(Platform::UI::Markup::Escape(value)); }

void LabelGroup::SetAlignment(Platform::UI::TextAlignment alignment) {
    Alignment = alignment;
    for (auto& ref : Labels) {
        if (auto* label = ref.Get()) label->Alignment = alignment;
    }
}

void LabelGroup::SetSize(int size) {
    Size = size;
    for (auto& ref : Labels) {
        if (auto* label = ref.Get()) label->FontSize = size;
    }
}

Platform::UI::Label* LabelGroup::GetLabel(std::size_t index) const {
    // Null stands for an index past the end as well as for a label that is gone.
    return index < Labels.size() ? Labels[index].Get() : nullptr;
}

void LabelGroup::Bake() {
    // A list that already has entries is kept. The gathering comes first because both later steps
    // work on the labels.
    if (Labels.empty()) {
        for (auto* label : GetGameObject()->GetComponentsInChildren<Platform::UI::Label>(true)) Labels.emplace_back(label);
    }
    if (!Widget) Widget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    CheckForFontType();
    SetInfos();
}

LocalizeLabel* LabelGroup::LabelToGetFont() const { return _labelToGetFont.Get(); }

void LabelGroup::CheckForFontType() {
    // A source found earlier is kept; otherwise the group's own object is tried before that of the
    // first label.
    if (Labels.empty() || _labelToGetFont.Get() != nullptr) return;
    LocalizeLabel* source = GetGameObject()->GetComponent<LocalizeLabel>();
    if (source == nullptr) {
        if (Platform::UI::Label* first = Labels.front().Get()) source = first->GetGameObject()->GetComponent<LocalizeLabel>();
    }
    if (source == nullptr) return;
    _labelToGetFont = source;
    LabelType = source->FontRole;
}

void LabelGroup::SetInfos() {
    int i = 0;
    const Platform::UI::Widget* area = Widget.Get();
    for (auto& ref : Labels) {
        Platform::UI::Label* label = ref.Get();
        if (label == nullptr) continue;
        label->SetText(Text);
        // Missing labels use up no depth: with Depth 5 and the second of three gone, the others
        // get 5 and 6.
        label->Depth = Depth + i++;
        label->FontSize = Size;
        label->Alignment = Alignment;
        // The widget may itself be one of the labels, which then has nothing to take over from
        // itself.
        if (area == nullptr || !EnableWidgetAutoResize || area == label) continue;
        label->Pivot = area->Pivot;
        if (label->Overflow == Platform::UI::LabelOverflow::ClampContent) {
            label->SetWidth(area->Width());
            label->SetHeight(area->Height());
        } else if (label->Overflow == Platform::UI::LabelOverflow::ResizeFreely) {
            // Here the size flows the other way, from label to widget, so a clamped label later in
            // the list takes the new size.
            if (auto* w = Widget.Get()) {
                w->SetWidth(label->Width());
                w->SetHeight(label->Height());
            }
        }
    }
}

void LabelGroup::RemapReferences(const Platform::CloneMap& map) {
    Widget = map.Map(Widget);
    for (auto& l : Labels) l = map.Map(l);
    _labelToGetFont = map.Map(_labelToGetFont);
}

}  // namespace Corvane::Localization

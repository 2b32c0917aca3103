#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Corvane::Localization {

class LocalizeLabel;

// Several labels that show one text (a text with its outline and shadow copies), drawn at consecutive
// depths from Depth, all with one font role, size and alignment.
class LabelGroup : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Widget> Widget;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> Labels;
    bool EnableWidgetAutoResize = false;
    std::string Text;
    Platform::UI::TextAlignment Alignment = Platform::UI::TextAlignment::Automatic;
    int LabelType = 0;
    int Depth = 0;
    int Size = 20;

    const std::string& text() const { return Text; }
    void SetText(std::string value);
    // Text from a player: its "[" cannot open markup on any of the labels.
    void SetPlayerText(std::string_view value);
    void SetAlignment(Platform::UI::TextAlignment alignment);
    void SetSize(int size);
    Platform::UI::Label* GetLabel(std::size_t index) const;
    void Bake();
    // The font role comes from the localised label on the group's object, else on its first label's.
    void CheckForFontType();
    void SetInfos();
    LocalizeLabel* LabelToGetFont() const;

    void Awake() override { Bake(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<LocalizeLabel> _labelToGetFont;
};

}  // namespace Corvane::Localization

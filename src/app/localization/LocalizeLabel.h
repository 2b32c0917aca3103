#pragma once

#include <string>
#include <vector>

#include "app/localization/LocalizationManagerType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Localization {

class LabelGroup;

enum class LabelType { LABEL = 0, LABELGROUP = 1 };

// Keeps a label (or a label group) in the player's language: it shows a key's text, a literal value, or
// a key's text filled with parameters, in the font of its role, and refreshes when the language changes
// or a table loads. A key the table lacks leaves the previous text. Values that come from a player go
// through SetPlayerLabelValue, which escapes "[" so the text cannot restyle the interface.
class LocalizeLabel : public Platform::Component {
public:
    static constexpr const char* DEFAULT_KEY = "GenericDefaultText";

    std::string DesiredKey = DEFAULT_KEY;
    Localization::LabelType Type = Localization::LabelType::LABEL;
    int FontRole = 0;
    Localization::LocalizationManagerType TableKind = Localization::LocalizationManagerType::Main;
    bool OnlyChangeFont = false;
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<Localization::LabelGroup> Group;

    void SetLabelKey(const std::string& key, const std::string& format = "{0}");
    void SetLabelValue(const std::string& value, const std::string& format = "{0}");
    void SetPlayerLabelValue(const std::string& value, const std::string& format = "{0}");
    void SetNUllLabelValue();
    void AddFormat(const std::string& format) { _format = format; }
    void AddParams(const std::vector<std::string>& parameters);
    std::string GetLabelValue() const;
    void GrabReferences();
    void UpdateLabel();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnLanguageChanged();
    void OnManagerLoaded(Localization::LocalizationManagerType type);
    void SetShown(const std::string& text);

    bool _ignoreLabelKey = false;
    bool _hasParameters = false;
    std::vector<std::string> _parameters;
    std::string _format = "{0}";
};

}  // namespace Corvane::Localization

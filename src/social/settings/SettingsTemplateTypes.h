#pragma once

namespace Corvane::Social::Settings {

// Registers the scene template types and click actions of the settings popups: the settings, the
// language list with its entries, the credits, the download profile choice and the feedback form,
// with the localised labels they hold. Types another part has registered already are kept.
class SettingsTemplateTypes {
public:
    static void Register();
    // The widgets the settings and the account-link popups share (localised labels and their groups,
    // the touch layers, the text input), each registered once with all its fields.
    static void RegisterWidgets();
};

}  // namespace Corvane::Social::Settings

/*
 * Links a form's input field to the on-screen keyboard through one coroutine: Open starts it,
 * Close stops it, and _typing tells whether one is running.
 */
#include "guild/GuildTextEntry.h"

#include <string>

#include "core/registry/Alias.h"
#include "items/config/GuildConfigurationAsset.h"
#include "ui/KeyboardInput.h"

namespace Corvane::Guild {

void GuildTextEntry::Open(Platform::Component& form, Platform::ObjectRef<Platform::UI::Input> input, Field field) {
    // Typing already under way ends first, even when the new field turns out to be missing.
    Close(form);
    Platform::UI::Input* shown = input.Get();
    if (shown == nullptr) return;
    // A cancelled keyboard gives the field back as it was before the tap.
    const std::string before = shown->Value();
    auto update = [input](const std::string& text) {
        if (Platform::UI::Input* target = input.Get()) target->SetValue(text);
    };
    auto done = [input, before](const std::string& text, bool canceled) {
        if (Platform::UI::Input* target = input.Get()) target->SetValue(canceled ? before : text);
    };
    // The name is one line; the description may run over several.
    _typing = form.StartCoroutine(UI::KeyboardInput::GetKeyboardInput(std::move(done), std::move(update), MaxLength(field), std::string(),
                                                                      Platform::TouchScreenKeyboard::Kind::Default, true,
                                                                      field == Field::Description, false, false));
}

void GuildTextEntry::Close(Platform::Component& form) {
    // CloseKeyboard names no owner, so without this check a form could close a keyboard opened
    // elsewhere.
    if (!_typing.IsRunning()) return;
    // Stopped first, so the coroutine is no longer running to react to the closing keyboard.
    form.StopCoroutine(_typing);
    _typing = {};
    UI::KeyboardInput::CloseKeyboard();
}

int GuildTextEntry::MaxLength(Field field) {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    if (!config) return -1;
    const int length = field == Field::Name ? config->GuildMaxLenghtName : config->GuildMaxLenghtDescription;
    // A length of zero or less also means no limit: 0 gives -1, while 24 gives 24.
    return length > 0 ? length : -1;
}

}  // namespace Corvane::Guild

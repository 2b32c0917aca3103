#include "RunnerNamePanel.h"

#include "platform/log/LogSink.h"
#include "platform/ui/Input.h"
#include "screens/lair/PreLoadNameInputPanel.h"

void RunnerNamePanel::Step() {
    auto* panel = Corvane::Lair::PreLoadNameInputPanel::Instance();
    const bool open = panel != nullptr && panel->IsOpen;
    if (open != open_) Platform::Debug::Log(open ? "player: the name panel opens" : "player: the name panel closes");
    open_ = open;
    // An empty field is a new opening or a name the server refused and the game cleared.
    if (!open || !panel->PlayerName().empty()) return;
    const std::string name = attempts_ == 0 ? name_ : name_ + std::to_string(attempts_);
    ++attempts_;
    Platform::Debug::Log("player: the name \"" + name + "\" is typed and confirmed");
    // Typed into the panel's field, character by character, as a player types it.
    if (Platform::UI::Input* field = panel->Input.Get()) {
        field->SetValue({});
        field->Type(name);
    } else {
        panel->OnChange(name);
    }
    panel->Confirm();
}

#include "RunnerNamePanel.h"

#include "platform/log/LogSink.h"

void RunnerNamePanel::Open() {
    open_ = true;
    typed_ = false;
    Platform::Debug::Log("player: the name panel opens");
}

void RunnerNamePanel::Close() {
    open_ = false;
    Platform::Debug::Log("player: the name panel closes");
}

void RunnerNamePanel::ClearNameInput() { typed_ = false; }

void RunnerNamePanel::Step() {
    if (!open_ || typed_) return;
    typed_ = true;
    const std::string name = attempts_ == 0 ? name_ : name_ + std::to_string(attempts_);
    ++attempts_;
    Platform::Debug::Log("player: the name \"" + name + "\" is typed and confirmed");
    OnConfirm.Call(name);
}

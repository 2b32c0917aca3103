/*
 * Shows one line of warning text and takes it away again, moved from stage to stage by the
 * background animation's completion callback. Warning starts the animations and registers
 * StartCountdown; that arms the count fields, which the CountWarnings task waits on. When the time
 * is up, EndCount starts the animations the other way and registers Hide, which switches the
 * objects off. Without a background animation there is no completion to wait for, so Warning and
 * EndCount call the next stage directly.
 */
#include "ui/WarningHandler.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/TaskScheduler.h"

namespace Corvane::UI {

WarningHandler* WarningHandler::Instance() {
    // The search below runs only while the cached reference is empty; a search that finds nothing
    // leaves it empty, so the next call searches again.
    if (WarningHandler* live = _instance.Get()) return live;
    WarningHandler* found = Platform::Object::FindObjectOfType<WarningHandler>();
    _instance = found;
    return found;
}

void WarningHandler::Awake() {
    // The first handler to take the slot keeps it while it lives; a second one does not displace
    // it.
    if (!_instance) _instance = this;
}

void WarningHandler::OnDestroy() {
    UnregisterBackground();
    // Only the handler held in the slot clears it, so destroying another one leaves the current
    // line reachable.
    if (_instance.Get() == this) _instance.Reset();
}

void WarningHandler::RemapReferences(const Platform::CloneMap& map) {
    BottomLabel = map.Map(BottomLabel);
    LabelTable = map.Map(LabelTable);
    BottomLabelAnimation = map.Map(BottomLabelAnimation);
    BottomBackgroundAnimation = map.Map(BottomBackgroundAnimation);
}

void WarningHandler::UnregisterBackground() {
    if (CVUIAnimation* bg = BottomBackgroundAnimation.Get()) {
        bg->OnCompleteAnimation.Unregister(Callback<>::ActionType(this, &WarningHandler::StartCountdown));
        bg->OnCompleteAnimation.Unregister(Callback<>::ActionType(this, &WarningHandler::Hide));
    }
}

void WarningHandler::Warning(const std::string& text, float duration, bool skipAnimation) {
    // Drops the stage a previous warning left waiting. A leftover Hide would otherwise run when
    // the new text's slide in completes, and switch it off.
    UnregisterBackground();
    CVUIAnimation* label = BottomLabelAnimation.Get();
    CVUIAnimation* bg = BottomBackgroundAnimation.Get();
    if (skipAnimation) {
        for (CVUIAnimation* a : {label, bg}) {
            if (a == nullptr) continue;
            a->SkipAnimation();
            a->GetTransform()->SetLocalPosition(Platform::Vector3(a->InitialPosition.x, a->InitialPosition.y, 0.0f));
        }
    }
    // Disarms the previous count: the waiting task stays asleep until StartCountdown arms it
    // again, so an old deadline cannot end the new text early.
    _counting = false;
    _duration = duration;
    // Room for a line's text kept from the first warning on: a warning mid-fight (the difficulty's
    // rise) then writes over it without the heap.
    if (_text.capacity() < TextRoom) _text.reserve(TextRoom);
    _text = text;
    // Hide left these objects inactive, so they are switched on before their animations start.
    if (label != nullptr) label->GetGameObject()->SetActive(true);
    if (bg != nullptr) bg->GetGameObject()->SetActive(true);
    if (Platform::UI::Label* l = BottomLabel.Get()) {
        if (l->Text().capacity() < TextRoom) l->ReserveText(TextRoom);
        l->SetText(text);
    }
    if (label != nullptr) label->StartAnimation(false);
    if (bg != nullptr) {
        bg->StartAnimation(false);
        bg->OnCompleteAnimation.Register(Callback<>::ActionType(this, &WarningHandler::StartCountdown));
    } else {
        StartCountdown();
    }
    // Runs after the text is set, so the layout is made with the new text in place.
    if (Platform::UI::Table* table = LabelTable.Get()) table->Reposition();
}

void WarningHandler::StartCountdown() {
    if (CVUIAnimation* bg = BottomBackgroundAnimation.Get()) {
        // The same callback also reports the end of the slide out, which must not start another
        // count.
        bg->OnCompleteAnimation.Unregister(Callback<>::ActionType(this, &WarningHandler::StartCountdown));
    }
    _countFrame = Platform::Time::frameCount();
    // With a duration of 3 at game time 10.0 in frame 600, the end is 13.0 and the wait can pass
    // from frame 601 on. A negative duration counts as 0, so the line still stays until a later
    // frame.
    _countEnd = Platform::Time::TimeAsDouble() + std::max(0.0f, _duration);
    _counting = true;
    // The line's one task; a line switched off lost it with its other tasks, and takes a new one.
    if (!Platform::TaskScheduler::IsRunning(_countdown.handle)) _countdown.handle = StartCoroutine(CountWarnings());
}

Platform::Task WarningHandler::CountWarnings() {
    for (;;) {
        // As a wait of the seconds would: from the frame after the count's start, on scaled time.
        co_yield Platform::WaitUntil{[this] {
            return _counting && Platform::Time::frameCount() > _countFrame && Platform::Time::TimeAsDouble() >= _countEnd;
        }};
        // Cleared before the next turn of the loop: the deadline has already passed, so a flag
        // left set would let the wait pass again and end the same warning repeatedly.
        _counting = false;
        EndCount();
    }
}

void WarningHandler::EndCount() {
    if (CVUIAnimation* label = BottomLabelAnimation.Get()) label->StartAnimation(true);
    if (CVUIAnimation* bg = BottomBackgroundAnimation.Get()) {
        bg->StartAnimation(true);
        bg->OnCompleteAnimation.Register(Callback<>::ActionType(this, &WarningHandler::Hide));
    } else {
        Hide();
    }
}

void WarningHandler::Hide() {
    if (CVUIAnimation* bg = BottomBackgroundAnimation.Get()) {
        bg->OnCompleteAnimation.Unregister(Callback<>::ActionType(this, &WarningHandler::Hide));
        bg->GetGameObject()->SetActive(false);
    }
    if (CVUIAnimation* label = BottomLabelAnimation.Get()) label->GetGameObject()->SetActive(false);
    // CurrentText is empty from here on, though the label component itself keeps its last text.
    _text.clear();
}

}  // namespace Corvane::UI

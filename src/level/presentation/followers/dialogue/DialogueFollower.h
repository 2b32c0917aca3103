#pragma once

#include <cstdint>
#include <string>

#include "core/collections/Callback.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/ui/Label.h"

namespace Corvane::Followers::Dialogue {

class DialogueFollower;

// A speech bubble: a pointing follower with its line, faded in when it opens and out when it closes
// (0.2 s of game time each). Each opening is one life of the pooled object: timers and fades of an
// earlier life never close a later one, and a life closes once.
class DialogueFollower : public UIFollowTargetPointingEnhanced {
public:
    Platform::ObjectRef<Platform::UI::Label> DialogueText;
    // Raised once when the bubble has closed; listeners of one life are dropped when it closes.
    Callback<DialogueFollower*> onFinishClose{1};

    bool IsImportant() const { return _isImportant; }
    void SetIsImportant(bool important) { _isImportant = important; }
    bool IsClosed() const { return _isClosed; }
    // Counts the lives of the pooled object.
    std::uint32_t Life() const { return _life; }

    void OpenDialogue(const std::string& text);
    void CreateFollower(int followerIndex) override;
    void RemoveFollower(bool instant) override;
    Platform::Task CloseDialogue();

    // Room for a line longer than any shipped one: a bubble made ready at the set-up takes its lines
    // while the level plays.
    static constexpr std::size_t LineRoom = 160;

    void RemapReferences(const Platform::CloneMap& map) override {
        UIFollowTargetPointingEnhanced::RemapReferences(map);
        DialogueText = map.Map(DialogueText);
        if (Platform::UI::Label* label = DialogueText.Get()) label->ReserveText(LineRoom);
    }

private:
    void FinishClosing(std::uint32_t life);

    bool _isImportant = false;
    bool _isClosed = false;
    bool _closing = false;
    std::uint32_t _life = 0;
};

}  // namespace Corvane::Followers::Dialogue

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/localization/LocalizeLabel.h"
#include "core/collections/Callback.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/Message.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::Social {

// One entry of the mailbox list. It fills itself from a mail message in one of three forms: a
// built-in message (its texts, sender, picture and gift from the catalogue entry its PreId names; the
// hired boss's earnings keep their own gift), a message of text keys (id 10000 or more: the subject a
// key, the content a key with two arguments), or a literal message. Texts that come from the server
// are only ever shown or passed as arguments, never used as a text with places.
//
// Pictures: each fill asks for its sender picture (the catalogue's, from "sprites/mail") or its
// avatar; only the picture of the latest fill is taken, so a late picture of an earlier message never
// shows on a refilled entry, and a picture id the catalogue does not know keeps what the entry showed.
// Every load reaches the entry through a weak handle.
class MailBoxItem : public Platform::Component {
public:
    static constexpr const char* PictureBundle = "sprites/mail";

    Callback<MailBoxItem*> OnItemSelected{1, false};

    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> ContactLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> DateLabel;
    Platform::ObjectRef<Platform::UI::Sprite> SplitSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BackSprite;
    Platform::ObjectRef<Platform::GameObject> Gift;
    Platform::Color TitleDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::Color ColorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::ObjectRef<Platform::UI::Texture> IconSprite;
    Platform::ObjectRef<Players::AvatarComponent> AvatarComponent;

    Platform::DateTime Date;
    std::int32_t Id = 0;
    std::int32_t PreId = 0;
    std::string Subject;
    std::string Content;
    std::string SenderName;
    // The last sender picture taken for this entry (a texture name); empty when none.
    std::string SenderPicture;
    bool ContainsRewards = false;
    // The gift as shown; a built-in message's is the catalogue's shared record, read only.
    std::shared_ptr<const POCO::RewardInfo> Rewards;

    void Set(const POCO::Message& message);
    // The entry's button.
    void ClickItem();
    void Lit();
    void Unlit();

    // Gold, rubies or at least one item: fragments, minerals, potions and the rest do not count.
    static bool CheckRewards(const POCO::RewardInfo* rewards);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadSenderPicture(int pictureId);
    void AvatarLoaded(const std::string& texture);
    void ShowPicture(const std::string& texture);
    void StopAvatarListening();

    Platform::Color _titleColor = Platform::Color::white;
    // Which fill a picture belongs to; an answer of an earlier fill is dropped.
    std::uint64_t _fill = 0;
    // The avatar texture the latest fill waits for; empty when it waits for none.
    std::string _expectedAvatar;
    bool _avatarListening = false;
};

}  // namespace Corvane::Social

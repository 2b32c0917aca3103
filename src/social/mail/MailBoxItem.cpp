/*
 * Fills one row of the mailbox list from a mail message and passes its click on to subscribers.
 * Set picks the form of the message, writes texts, gift and sender into the row, then requests a
 * picture that arrives through either LoadSenderPicture or the avatar component. Both routes end
 * in ShowPicture, after a check that the answer belongs to the latest fill: a counter for
 * catalogue pictures, an expected texture name for avatars. Awake must have read the title colour
 * before Lit can restore it, and OnDestroy ends the avatar subscription.
 */
#include "social/mail/MailBoxItem.h"

#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "net/records/social/ClientMail.h"
#include "platform/engine/CloneMap.h"
#include "platform/text/Format.h"
#include "player/model/AvatarCollection.h"
#include "social/mail/MailCatalogue.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

namespace {

using Localization::LocalizationUtil;

// The three parts of a key-form content: the text key and its two arguments.
struct KeyedContent {
    std::string Key;
    std::string First;
    std::string Second;
};

// The client's own invitations carry their arguments apart (a name may hold a full stop); a server's
// content of that form is its key and two arguments joined by full stops, and any other number of
// parts is no key form at all.
std::optional<KeyedContent> SplitContent(const POCO::Message& message) {
    const std::string content = message.Content.value_or("");
    // With the arguments given apart, the content is the key as it stands, so full stops in it or
    // in a name are not split.
    if (message.ContentArguments.size() == 2) return KeyedContent{content, message.ContentArguments[0], message.ContentArguments[1]};
    // Splitting "Key.Anna.Wolves" yields three parts and so a key with two arguments; "Hello. Bye"
    // yields two and is treated as plain words. The vector starts with one empty part so that
    // back() is valid for the first character.
    std::vector<std::string> parts(1);
    for (char c : content) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() != 3) return std::nullopt;
    return KeyedContent{parts[0], parts[1], parts[2]};
}

// Prefers the collection installed on AvatarComponent and falls back to the one in the config
// holder. In the fallback the caller's held shares ownership, so the returned pointer must not be
// used after held is gone. Null when neither source gives one.
const Players::AvatarCollection* Avatars(std::shared_ptr<Players::AvatarCollection>& held) {
    if (Players::AvatarComponent::Collection != nullptr) return Players::AvatarComponent::Collection;
    if (Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get()) held = holder->Get<Players::AvatarCollection>();
    return held.get();
}

void SetColor(const Platform::ObjectRef<Localization::LocalizeLabel>& label, const Platform::Color& color) {
    if (const auto* localized = label.Get()) {
        if (auto* widget = localized->Label.Get()) widget->SetColor(color);
    }
}

template <class W>
void SetColor(const Platform::ObjectRef<W>& widget, const Platform::Color& color) {
    if (auto* w = widget.Get()) w->SetColor(color);
}

}  // namespace

void MailBoxItem::Awake() {
    // Lit puts this colour back after Unlit has replaced it, so it has to be read while the label
    // still shows its own. Without a title label the default white stays.
    if (const auto* title = TitleLabel.Get(); title != nullptr && title->Label.Get() != nullptr) {
        _titleColor = title->Label->GetColor();
    }
    auto* button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr) return;
    Platform::ObjectRef<MailBoxItem> self(this);
    button->onClick.Subscribe([self] {
        if (MailBoxItem* item = self.Get()) item->ClickItem();
    });
}

void MailBoxItem::OnDestroy() { StopAvatarListening(); }

void MailBoxItem::Set(const POCO::Message& message) {
    // Raised before any load starts: LoadSenderPicture captures the new number, and an answer
    // still under way for the previous fill no longer matches.
    ++_fill;
    _expectedAvatar.clear();
    // The avatar shows on the entry's picture: an avatar of an earlier fill arriving late would cover
    // this fill's picture.
    if (auto* avatar = AvatarComponent.Get()) avatar->DropLoads();
    Id = message.Id;
    PreId = message.PrecompiledMessageId;
    Date = message.Date;
    if (auto* date = DateLabel.Get()) date->SetLabelValue(Platform::Format::Date(Date, "d"));

    const auto catalogue = MailCatalogue::Current();
    const MailMessage* entry = catalogue ? catalogue->MessageById(PreId) : nullptr;
    if (entry != nullptr) {
        if (auto* title = TitleLabel.Get()) title->SetLabelKey(entry->Subject);
        Subject = LocalizationUtil::MainTableText(entry->Subject);
        Content = LocalizationUtil::MainTableText(entry->Content);
        Rewards = PreId == POCO::ClientMail::HiredBossCatalogueId ? message.Rewards : entry->Reward();
        SenderName = LocalizationUtil::MainTableText(entry->SenderName);
        LoadSenderPicture(entry->SenderProfilePicture);
    } else if (Id >= POCO::ClientMail::GuildInvitationCatalogueId) {
        // Reached when the catalogue has no entry for PreId, so a message with id 10001 and a
        // known PreId still takes the built-in texts.
        const std::string subjectKey = message.Subject.value_or("");
        if (auto* title = TitleLabel.Get()) title->SetLabelKey(subjectKey);
        Subject = LocalizationUtil::MainTableText(subjectKey);
        const std::optional<KeyedContent> keyed = SplitContent(message);
        // The format is the table's; the server's names are only its arguments. A content of no key
        // form is the message's own words: keeping the field would show an earlier message's content
        // on a reused entry, or nothing on a new one.
        Content = keyed ? Util::TextFormat::FormatOrAsIs(LocalizationUtil::MainTableText(keyed->Key), {keyed->First, keyed->Second})
                        : message.Content.value_or("");
        Rewards = message.Rewards;
        SenderName = message.SenderName.value_or("");
        if (auto* avatar = AvatarComponent.Get()) {
            if (!_avatarListening) {
                avatar->OnTextureLoaded.Register({this, &MailBoxItem::AvatarLoaded});
                _avatarListening = true;
            }
            const auto type = keyed ? Players::AvatarType::Guild : Players::AvatarType::Player;
            std::shared_ptr<Players::AvatarCollection> held;
            // The expected name has to be stored before Setup: AvatarLoaded ignores textures while
            // it is empty, so a load that answered at once would be lost.
            if (const Players::AvatarCollection* avatars = Avatars(held)) {
                _expectedAvatar = avatars->AvatartPathByPath(message.SenderProfilePicture, type);
            }
            avatar->Setup(message.SenderProfilePicture, -1, type);
        }
    } else {
        if (auto* title = TitleLabel.Get()) title->SetPlayerLabelValue(message.Subject.value_or(""));
        Subject = message.Subject.value_or("");
        Content = message.Content.value_or("");
        Rewards = message.Rewards;
        SenderName = message.SenderName.value_or("");
        LoadSenderPicture(message.SenderProfilePicture);
    }

    if (auto* contact = ContactLabel.Get()) contact->SetPlayerLabelValue(LocalizationUtil::MainTableText("MailFrom") + SenderName);
    if (!SenderPicture.empty()) {
        if (auto* icon = IconSprite.Get()) icon->TextureName = SenderPicture;
    }
    ContainsRewards = CheckRewards(Rewards.get());
    if (auto* gift = Gift.Get()) gift->SetActive(ContainsRewards);
}

void MailBoxItem::ClickItem() { OnItemSelected.Call(this); }

void MailBoxItem::LoadSenderPicture(int pictureId) {
    const auto catalogue = MailCatalogue::Current();
    const std::optional<std::string> name = catalogue ? catalogue->PictureName(pictureId) : std::nullopt;
    if (!name) return;  // an unknown picture keeps what the entry shows
    Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
    if (textures == nullptr) return;
    Platform::ObjectRef<MailBoxItem> self(this);
    // A request made in fill 3 and answered after the next Set finds _fill at 4 and is dropped.
    const std::uint64_t fill = _fill;
    textures->LoadTexture(PictureBundle, *name, [self, fill](const std::string& texture) {
        MailBoxItem* item = self.Get();
        if (item == nullptr || item->_fill != fill) return;
        item->ShowPicture(texture);
    });
}

void MailBoxItem::AvatarLoaded(const std::string& texture) {
    // Avatar textures are matched by name because the event carries no fill number. Clearing the
    // name makes a repeated event for the same texture have no effect.
    if (_expectedAvatar.empty() || texture != _expectedAvatar) return;
    _expectedAvatar.clear();
    ShowPicture(texture);
}

void MailBoxItem::ShowPicture(const std::string& texture) {
    SenderPicture = texture;
    if (auto* icon = IconSprite.Get()) icon->TextureName = texture;
}

void MailBoxItem::StopAvatarListening() {
    if (!_avatarListening) return;
    _avatarListening = false;
    if (auto* avatar = AvatarComponent.Get()) avatar->OnTextureLoaded.Unregister({this, &MailBoxItem::AvatarLoaded});
}

bool MailBoxItem::CheckRewards(const POCO::RewardInfo* rewards) {
    if (rewards == nullptr) return false;
    // Amounts of zero or less do not count, and a missing item list is the same as an empty one.
    return rewards->SoftCurrency > 0 || rewards->HardCurrency > 0 || (rewards->Items && !rewards->Items->empty());
}

void MailBoxItem::Lit() {
    SetColor(TitleLabel, _titleColor);
    SetColor(SplitSprite, _titleColor);
    SetColor(ContactLabel, Platform::Color::white);
    SetColor(DateLabel, Platform::Color::white);
    SetColor(IconSprite, Platform::Color::white);
    SetColor(BackSprite, Platform::Color::white);
}

void MailBoxItem::Unlit() {
    SetColor(TitleLabel, TitleDisabled);
    SetColor(SplitSprite, TitleDisabled);
    SetColor(ContactLabel, ColorDisabled);
    SetColor(DateLabel, ColorDisabled);
    SetColor(IconSprite, ColorDisabled);
    SetColor(BackSprite, ColorDisabled);
}

// Makes a cloned entry independent of its source: references move to the cloned objects, while
// subscriptions and awaited pictures stay behind. The listening flag must fall to false, or the
// clone would not register on its own avatar component.
void MailBoxItem::RemapReferences(const Platform::CloneMap& map) {
    TitleLabel = map.Map(TitleLabel);
    ContactLabel = map.Map(ContactLabel);
    DateLabel = map.Map(DateLabel);
    SplitSprite = map.Map(SplitSprite);
    BackSprite = map.Map(BackSprite);
    Gift = map.Map(Gift);
    IconSprite = map.Map(IconSprite);
    AvatarComponent = map.Map(AvatarComponent);
    OnItemSelected.Clear();
    _avatarListening = false;
    _expectedAvatar.clear();
    _fill = 0;
}

}  // namespace Corvane::Social

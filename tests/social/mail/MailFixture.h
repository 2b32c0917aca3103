#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/LocalizedText.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "player/HolderAssetRows.h"
#include "player/model/AvatarCollection.h"
#include "player/model/AvatarComponent.h"
#include "social/mail/HolderAssetRows.h"
#include "social/mail/MailMessagesAsset.h"
#include "support/ServicePipelineFixture.h"

namespace MailTests {

// Picture loads that the test lets arrive, one by one, with the asset's name as the texture (as the
// game's bundle textures do).
class HeldTextures final : public Corvane::Players::IAvatarTextures {
public:
    struct Load {
        std::string Bundle;
        std::string Asset;
        std::function<void(const std::string&)> Loaded;
    };
    std::vector<Load> Loads;
    void LoadTexture(const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) override {
        Loads.push_back({bundle, asset, std::move(loaded)});
    }
    void Arrive(std::size_t index) { Loads.at(index).Loaded(Loads.at(index).Asset); }
};

// The mail's texts, its catalogue (entries 100000 and 500, pictures 1 and 2), the avatars and a
// scripted server, for the mailbox and its entries.
class MailFixture : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"MailTitle", "Mailbox"},
                       {"MailTitleQuantity", "Mailbox ({0})"},
                       {"MailNoGiftLabel", "No gift"},
                       {"MailFrom", "From: "},
                       {"GenericShowTime", "dd/MM/yyyy HH:mm"},
                       {"GenericCollect", "Collect"},
                       {"GenericDelete", "Delete"},
                       {"HiredBossMailSubject", "Your boss for hire"},
                       {"HiredBossMessageContent", "{0} gold in {1} hires"},
                       {"HiredSender", "Mercenaries"},
                       {"HiredSubject", "Earnings"},
                       {"HiredContent", "Earned"},
                       {"TutorialSubject", "Welcome"},
                       {"TutorialContent", "A gift"},
                       {"TutorialSender", "The Keeper"},
                       {"MailGuildInviteSubject", "Guild invitation"},
                       {"MailGuildInviteContent", "{0} invites you; {1} sent it"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        Corvane::Util::LocalizedText::Install(&Corvane::Localization::LocalizationUtil::MainText);

        catalogue = std::make_shared<Corvane::Social::MailMessagesAsset>();
        Corvane::Social::MailMessage hired;
        hired.PrecompiledMessageId = 100000;
        hired.Subject = "HiredSubject";
        hired.Content = "HiredContent";
        hired.SenderName = "HiredSender";
        hired.SenderProfilePicture = 2;
        Corvane::Social::MailMessage tutorial;
        tutorial.PrecompiledMessageId = 500;
        tutorial.Subject = "TutorialSubject";
        tutorial.Content = "TutorialContent";
        tutorial.SenderName = "TutorialSender";
        tutorial.SenderProfilePicture = 1;
        tutorial.SoftCurrency = 100;
        catalogue->Messages = {hired, tutorial};
        catalogue->MailPictures.SetKeys({1, 2});
        catalogue->MailPictures.SetValues({"Mail-Keeper", "Mail-Mercenary"});
        Corvane::Util::Alias::Holder->Set<Corvane::Social::MailMessagesAsset>(catalogue);

        auto avatars = std::make_shared<Corvane::Players::AvatarCollection>();
        avatars->PlayerIconsAssetBundleName = "icons/players";
        avatars->GuildIconsAssetBundleName = "icons/guilds";
        avatars->PlayerAvatars = {"PlayerAvatar_", {1, 2, 3}};
        avatars->GuildAvatars = {"GuildAvatar_", {1, 2, 3}};
        Corvane::Util::Alias::Holder->Set<Corvane::Players::AvatarCollection>(avatars);
        texturesSlot.emplace(Corvane::Players::IAvatarTextures::Current, &textures);
    }
    void TearDown() override {
        texturesSlot.reset();
        ServicePipelineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::LocalizedText::Install(nullptr);
        Platform::PlayerPrefs::Release();
    }

    std::shared_ptr<Corvane::Social::MailMessagesAsset> catalogue;
    HeldTextures textures;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> texturesSlot;
};

}  // namespace MailTests

/*
 * Brings the player's record from the server into the running game and applies what later answers
 * add to it. Init leads through GetPlayer to OnPlayerModel, which either opens the name panel,
 * whose confirmed name creates an account and loads again, or builds Player and starts the daily
 * reward, video, mail and news work. Rewards take their own path: ProcessRewardInfos checks the
 * record, waits for the bundles and hands it to InnerProcessRewardInfo. Nearly all of it shares
 * Player, which stays empty until a load succeeds. The helpers installed in Current pointers are
 * optional and tested before use.
 */
#include "player/helpers/CampaignLevel.h"
#include "player/handler/PlayerHandler.h"

#include <algorithm>
#include <typeinfo>
#include <cctype>

#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/minerals/CraftingUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "player/handler/ArrivingRecordCheck.h"
#include "player/handler/IMailCatalogue.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/IPlayerNewsEvents.h"
#include "player/handler/IRewardBundles.h"
#include "player/helpers/RewardUtil.h"
#include "net/NetworkConfiguration.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "core/util/TimeUtil.h"
#include "net/records/social/ClientMail.h"
#include "player/IPlayerPopups.h"
#include "player/PlayerTexts.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/IPlayerNamePanel.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/FacebookManager.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::Players {
namespace {

using Assets::Scripts::Service::PlayerService;
using Network::Service::BusinessErrors;
using Network::Service::RequestCallback;
using Network::Service::RequestServices;

// The overlay is optional: with none installed, showing and hiding do nothing and the load goes on
// uncovered.
void ShowOverlay() {
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Show();
}

void HideOverlay() {
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Hide();
}

// Works byte by byte, so a letter encoded in several bytes has to match exactly; only what tolower
// maps for single bytes is folded.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test has to come first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative values other than
               // EOF, and a plain char may be negative.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The system's identifier; where the platform gives none, a random value made for this install
// (it is kept in the key store by the caller, so it stays the device's identity).
std::string SystemIdentifier() {
    std::string id = Platform::DeviceInfo::deviceUniqueIdentifier();
    if (id.empty()) id = Platform::DeviceInfo::GenerateIdentifier();
    return id;
}

// A failed write is only logged. The run goes on with the identity in memory, and a later
// LoadDeviceId that finds nothing stored asks for one again.
void StoreDeviceId(const std::string& id) {
    if (PlayerHandler::KeyStore != nullptr && !PlayerHandler::KeyStore->Set(PlayerHandler::DeviceIdKey, id)) {
        Platform::Debug::LogError("PlayerHandler: the device identity could not be stored");
    }
}

}  // namespace

std::unique_ptr<Platform::Component> PlayerHandler::Clone() const {
    // A kind of handler of its own (the first level's stand-in) is made by its owner, never copied.
    if (typeid(*this) != typeid(PlayerHandler)) return Component::Clone();
    // The copy is a new handler, not a duplicate: Player, the device identity, the running tasks
    // and the registrations stay with the original.
    return std::make_unique<PlayerHandler>();
}

void PlayerHandler::Awake() {
    SetInstance(this);
    // The layout flag is the device's: a notched screen moves the edge widgets inwards.
    IsPlayingOnIphoneX = Platform::DeviceInfo::notchedScreen();
    // Read here as well as in Init, so the identity is already known between the two calls.
    LoadDeviceId();
}

// The name panel and the news poll hold callbacks bound to this object, so both registrations have
// to end before it is gone.
void PlayerHandler::OnDestroy() {
    StopConfirmingNames();
    StopListeningToNews();
    // Only the handler that is still the current instance clears the reference; one that a later
    // Awake has replaced leaves its successor in place.
    if (_instance.Get() == this) _instance = Platform::ObjectRef<PlayerHandler>();
}

// Takes the first identity there is: the stored one, then, without a key store, the one already in
// memory, and last the system's. Without a key store the call from Awake fills _uniqueDeviceId and
// the call from Init keeps it, which matters when the identity was a generated random one.
void PlayerHandler::LoadDeviceId() {
    std::optional<std::string> stored = KeyStore != nullptr ? KeyStore->Get(DeviceIdKey) : std::nullopt;
    // An empty stored value counts as none, so the device never asks the server with an empty
    // identity it merely found in the store.
    if (!stored || stored->empty()) {
        // Without a key store the identity of this run is kept in memory, so the device keeps one
        // identity for as long as it runs.
        stored = KeyStore == nullptr && !_uniqueDeviceId.empty() ? _uniqueDeviceId : SystemIdentifier();
        StoreDeviceId(*stored);
    }
    _uniqueDeviceId = *stored;
}

// The object is kept across scene loads first, because the load started here answers later and its
// coroutines run on this handler.
void PlayerHandler::Init() {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    LoadDeviceId();
    GetPlayer();
}

void PlayerHandler::GetPlayer() {
    // Clears the locally stored inventory once for a client configured with this version. The key
    // is written after the clearing, so later calls skip it for as long as the key stays in the
    // preferences.
    if (Network::Service::RequestHandler::Configuration().Version == "0.9.8" &&
        !Platform::PlayerPrefs::HasKey(ClearPrefsKey)) {
        Utils::LocalPrefsUtils::ClearInventory();
        Platform::PlayerPrefs::SetInt(ClearPrefsKey, 1);
    }
    // Covers the screen until the answer: each branch of OnPlayerModel takes the overlay down
    // again.
    ShowOverlay();
    LoadPlayer();
}

void PlayerHandler::LoadPlayer() {
    PlayerService::Instance()->RetrieveByUniqueDeviceId(
        _uniqueDeviceId, PlayerService::Answer<POCO::PlayerModel>(this, &PlayerHandler::OnPlayerModel), nullptr);
}

// True means the record was refused and the popup asked for. The call does not stop anything
// itself, so the caller has to return at once without using the record.
bool PlayerHandler::RefusedRecord(const std::optional<std::string>& fault) {
    if (!fault) return false;
    // A value no real server sends is treated as an answer that does not decode: the game's
    // generic error, with the record and field in the log.
    Platform::Debug::LogError("Error: the server's record is out of range: " + *fault);
    if (RequestServices::ErrorPopups != nullptr) RequestServices::ErrorPopups->ShowGenericErrorPopupAndQuit("EPRP");
    return true;
}

// Turns the server's answer into the running player. It runs again after an account was created,
// so each step below has to bear being repeated for a new Player.
void PlayerHandler::OnPlayerModel(const std::shared_ptr<POCO::PlayerModel>& record) {
    // Tested before the record itself: otherwise an answer without a player during maintenance
    // would open the name panel and invite a creation.
    if (IsOnMaintenance != nullptr && IsOnMaintenance()) {
        HideOverlay();
        return;
    }
    // No record, a record without an id and one with an empty id all mean the same: this identity
    // has no account yet.
    if (!record || !record->Id || record->Id->empty()) {
        // The name panel takes the player's typing: what GetPlayer covered the screen with goes,
        // and the load after the creation covers it again.
        HideOverlay();
        CreateNewPlayer();
        return;
    }
    // Comes down before the range check, so a refused record does not leave the overlay up along
    // with the error popup.
    HideOverlay();
    // Checked before the conversion, so a refused record leaves Player and the loaded flag as they
    // were.
    if (RefusedRecord(ArrivingRecordCheck::PlayerFault(*record))) return;
    Player = PlayerModelExtensionMethods::GetPlayer(*record, true);
    _playerLoaded = true;
    // Each load starts over: until RetrieveGuildInvite has answered once, the invitations in the
    // record are not a list to compare with.
    _hasGuildInviteList = false;
    Player->SetGuildsLifeTime(Player->GuildsLifeTime());
    // Listeners run here with Player set, but before the badges, the daily reward state and the
    // client-made mails below are worked out. What needs those has to wait for
    // OnPlayerLoadedDelayed.
    OnPlayerLoaded.Call();
    HandleAchievements();
    // Has to follow HandleAchievements, because the badges depend on which achievements that pass
    // has unlocked.
    if (IPlayerUpkeep* upkeep = IPlayerUpkeep::Current) upkeep->InitializeAchievements();
    HandleDailyQuests();
    UnlockNextDailyReward();
    VideoRewardCountdown();
    CreateMailIfGuildRequest();
    CreateMailIfBossForHire();
    ListenToNews();
    // Up again while the social network starts; OnSocialNetworkInitialised takes it down, whatever
    // result the callback brings.
    ShowOverlay();
    Analytics::CVAnalytics::SetUserId(Player->Id);
    // The initialisation may answer after this handler was destroyed. The reference then gives
    // null and the callback does nothing, where a captured this would dangle.
    Platform::ObjectRef<PlayerHandler> self(this);
    Social::FacebookManager::Instance().AutoInitialization([self](bool) {
        if (PlayerHandler* handler = self.Get()) handler->OnSocialNetworkInitialised();
    });
}

void PlayerHandler::OnSocialNetworkInitialised() {
    HideOverlay();
    StartCoroutine(PlayerLoadedComplete(0));
}

// With 0 seconds, as the social network's callback passes, there is no wait at all. The listeners
// of the delayed event run before the skills are equipped.
Platform::Task PlayerHandler::PlayerLoadedComplete(int seconds) {
    if (seconds > 0) co_yield Platform::WaitForSeconds{static_cast<float>(seconds)};
    OnPlayerLoadedDelayed.Call();
    EquipSkills();
}

// Gives every boss default skills on this device: the first unlocked skills go into the slots of
// the same index, unless a choice is already stored. With 5 unlocked skills and 3 slots only
// indexes 0 to 2 are looked at.
void PlayerHandler::EquipSkills() {
    if (!Player) return;
    for (const auto& boss : Player->Bosses) {
        if (!boss) continue;
        const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
        // Without the configuration there are no slots: no default is stored, yet
        // SetEquippedActiveSkills still runs for each boss.
        const int slotCount = config ? config->MaximumClassSkillSlots : 0;
        // The inner max matters: a negative slot count cast straight to size_t would become a huge
        // number and the limit would be lost.
        const std::size_t slots =
            std::min(boss->UnlockedActiveSkills.size(), static_cast<std::size_t>(std::max(slotCount, 0)));
        for (std::size_t i = 0; i < slots; ++i) {
            const auto* skill = boss->UnlockedActiveSkills[i];
            if (skill == nullptr) continue;
            // A skill that already has a stored entry keeps it, so a load does not undo what the
            // player arranged.
            if (!Utils::LocalPrefsUtils::HasSkill(skill->Id, boss->Id)) {
                Utils::LocalPrefsUtils::SetSkill(skill->Id, boss->Id, static_cast<int>(i));
            }
        }
        // Called after the loop, so the defaults stored just above are there when the boss equips
        // its skills.
        boss->SetEquippedActiveSkills();
    }
}

// _news is both the source and the sign of being registered, so a second load does not register
// the same callbacks twice. With no news poll installed the next load tries again.
void PlayerHandler::ListenToNews() {
    if (_news != nullptr || IPlayerNewsEvents::Current == nullptr) return;
    _news = IPlayerNewsEvents::Current;
    _news->GuildInviteUpdatedPlayer().Register({this, &PlayerHandler::GuildInviteUpdated});
    _news->PlayerRequestToGuild().Register({this, &PlayerHandler::PlayerRequestToGuildChange});
}

void PlayerHandler::StopListeningToNews() {
    if (_news == nullptr) return;
    // The news poll may be gone by now: unregister only from the one still installed.
    if (IPlayerNewsEvents::Current == _news) {
        _news->GuildInviteUpdatedPlayer().Unregister({this, &PlayerHandler::GuildInviteUpdated});
        _news->PlayerRequestToGuild().Unregister({this, &PlayerHandler::PlayerRequestToGuildChange});
    }
    _news = nullptr;
}

void PlayerHandler::GuildInviteUpdated() {
    if (!Player) return;
    // An error is passed over by the empty handler: the old invitations and their mails stay, and
    // no event is raised.
    PlayerService::Instance()->RetrieveGuildInvite(
        Player->Id,
        {this,
         [this](const std::shared_ptr<POCO::Guild::GuildInviteToPlayerModelList>& answer) {
             // The answer comes later than the check above, so Player is tested anew.
             if (!Player) return;
             // No answer and an answer without a list both become an empty list, which removes the
             // invitations known so far.
             auto invites = answer && answer->Invites ? *answer->Invites
                                                      : std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>{};
             // Has to run before the assignment below: it compares the old list with the new one,
             // and after the move there would be nothing left to tell them apart.
             AnnounceNewGuildInvites(Player->GuildInvite, invites);
             Player->GuildInvite = std::move(invites);
             // Set after the announcement, so the first answer of a load stays silent and the
             // second is the first that can warn.
             _hasGuildInviteList = true;
             // The mails are rebuilt before the event, so its listeners find list and mailbox in
             // agreement.
             CreateMailIfGuildRequest();
             OnGuildInviteUpdated.Call();
         }},
        [](BusinessErrors) {});
}

void PlayerHandler::PlayerRequestToGuildChange() {
    if (!Player) return;
    PlayerService::Instance()->RetrievePlayerRequest(
        Player->Id,
        {this,
         [this](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& answer) {
             Player->RequestToGuild = answer;
             OnPlayerRequestToGuildUpdated.Call();
         }},
        [](BusinessErrors) {});
}

// Warns of each received invitation whose guild is not among the known ones. With guild 4 known
// and guilds 4 and 9 received, one warning appears, for guild 9.
void PlayerHandler::AnnounceNewGuildInvites(
    const std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>& known,
    const std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>& received) const {
    // The first answer after a load only fills the list: those invitations are not news.
    if (!_hasGuildInviteList || IPlayerPopups::Current == nullptr) return;
    for (const auto& invite : received) {
        if (!invite) continue;
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const auto& k) {
            return k && k->GuildId == invite->GuildId;
        });
        if (isKnown) continue;
        const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(invite->GuildName.value_or(""))};
        IPlayerPopups::Current->Warning(PlayerTexts::Format("WarningGuildInviteReceived", arguments), 3.0f, false);
    }
}

// Works out anew when the next login reward opens. It can be called at any time after a load,
// since it replaces a wait that is still running.
void PlayerHandler::UnlockNextDailyReward() {
    if (IPlayerUpkeep::Current == nullptr || !IPlayerUpkeep::Current->DailyRewardsUnlocked()) return;
    // Two waits side by side would each unlock the reward and raise its event, so the older one is
    // stopped first.
    if (_dailyRewardTask.IsRunning()) StopCoroutine(_dailyRewardTask);
    _dailyRewardTask = StartCoroutine(DailyRewardTask());
    OnStartUnlockingDailyReward.Call();
}

// Decides from the server's time whether the next login reward opens now, at midnight or when the
// bundle ends. LastCollectedLoginRewardIndex is the number of rewards already collected in the
// current bundle.
Platform::Task PlayerHandler::DailyRewardTask() {
    if (!Player) co_return;
    // Locked first, so the reward stays closed during the waits and on the paths that end without
    // unlocking.
    Player->CanCollectNewDailyReward = false;
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    const auto collection = Util::Alias::Get<LoginRewards::DailyLoginRewardCollection>();
    if (!collection) co_return;
    const LoginRewards::DailyLoginRewardBundle bundle = collection->DailyLoginRewardBundleByDate(now);
    if (Player->LastCollectedLoginRewardBundleId != bundle.Id) {
        // A new month starts again at day 1; a stored month later than the server's unlocks nothing.
        if (Player->LastCollectedLoginRewardBundleId < bundle.Id) {
            // The count has to be 0 before the unlock, which derives the day of the badge from it.
            Player->LastCollectedLoginRewardIndex = 0;
            UnlockNewDailyReward();
        }
        co_return;
    }
    if (Player->LastCollectedLoginRewardIndex < bundle.Count()) {
        // Calendar days count, not 24 hours: a reward collected at 23:50 lets the next one open
        // ten minutes later, at midnight of the server's time.
        if (Player->LastCollectedLoginRewardTime.Date() < now.Date()) {
            UnlockNewDailyReward();
            co_return;
        }
        const Platform::DateTime midnight = now.Date().AddDays(1);
        // Set before the wait, so the time of the next reward can be read while the coroutine
        // sleeps. At 18:00 the wait is 6 hours, or 21600 seconds.
        Player->NextLoginRewardTime = midnight;
        co_yield Platform::WaitForSeconds{static_cast<float>((midnight - now).TotalSeconds())};
        UnlockNewDailyReward();
        co_return;
    }
    // Every reward of this bundle is collected, so nothing opens until the bundle's end date.
    const Platform::DateTime end = LoginRewards::DailyLoginRewardCollection::GetEndDate(bundle);
    Player->NextLoginRewardTime = end;
    co_yield Platform::WaitForSeconds{static_cast<float>((end - now).TotalSeconds())};
    // The wait can be long, so Player is tested again before it is written to.
    if (!Player) co_return;
    // Without this reset the unlock would badge a day past the bundle: after 30 collected rewards,
    // day 31.
    Player->LastCollectedLoginRewardIndex = 0;
    UnlockNewDailyReward();
}

// Opens the reward after the last collected one. The flag and the event do not depend on the
// upkeep; without it only the badges are left out.
void PlayerHandler::UnlockNewDailyReward() {
    if (!Player) return;
    Player->CanCollectNewDailyReward = true;
    if (IPlayerUpkeep* upkeep = IPlayerUpkeep::Current) {
        // The old badges go first, so only the newly opened day carries one.
        upkeep->RemoveDailyRewardNotifications();
        // The count starts at 0 and the badge's days at 1: after 4 collected rewards, day 5 gets
        // the badge.
        upkeep->AddDailyLoginRewardNotification(Player->LastCollectedLoginRewardIndex + 1);
    }
    OnNewDailyRewardUnlocked.Call();
}

// Sets the video reward's badge at once when the cooldown is over, and otherwise clears it and
// starts a timer for the rest. With a cooldown of 30 minutes and 12 gone, the timer runs for 18
// minutes, or 1080 seconds.
void PlayerHandler::VideoRewardCountdown() {
    if (!Player) return;
    const int cooldown = IPlayerUpkeep::Current != nullptr ? IPlayerUpkeep::Current->VideoRewardCooldownInMinutes() : 0;
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    // Strictly more than the cooldown: at exactly 30 of 30 minutes the timer path is taken, with a
    // wait of 0 seconds.
    const bool available = (now - Player->LastTimeCollectVideoReward).TotalMinutes() > cooldown;
    // A timer of an earlier call counts from an older collection and would set the badge too
    // early, so it is stopped on both paths.
    if (_videoRewardCountdownTask.IsRunning()) StopCoroutine(_videoRewardCountdownTask);
    _videoRewardCountdownTask = {};
    if (available) {
        if (IPlayerUpkeep::Current != nullptr) IPlayerUpkeep::Current->SetVideoRewardNotification(true);
        return;
    }
    if (IPlayerUpkeep::Current != nullptr) IPlayerUpkeep::Current->SetVideoRewardNotification(false);
    const Platform::DateTime ready = Player->LastTimeCollectVideoReward.AddMinutes(cooldown);
    _videoRewardCountdownTask = StartCoroutine(VideoRewardCountdownTask(static_cast<float>((ready - now).TotalSeconds())));
}

Platform::Task PlayerHandler::VideoRewardCountdownTask(float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    _videoRewardCountdownTask = {};
    if (IPlayerUpkeep::Current != nullptr) IPlayerUpkeep::Current->SetVideoRewardNotification(true);
}

// Rebuilds the invitation mails from GuildInvite: the old ones are removed and one is added per
// invitation. Repeated calls therefore leave no duplicates. The unread count follows, so two old
// mails replaced by three raise it by one.
void PlayerHandler::CreateMailIfGuildRequest() {
    if (!Player) return;
    auto& messages = Player->Messages;
    int unread = Player->NewMessages();
    // Walks from the back. erase returns the element behind the removed one, and the decrement at
    // the top of the next round then steps to the one before it, so nothing is skipped.
    for (auto it = messages.end(); it != messages.begin();) {
        --it;
        if (*it && (*it)->PrecompiledMessageId == POCO::ClientMail::GuildInvitationCatalogueId) {
            it = messages.erase(it);
            --unread;
        }
    }
    for (std::size_t i = 0; i < Player->GuildInvite.size(); ++i) {
        if (!Player->GuildInvite[i]) continue;
        // The mail carries the invitation's position in GuildInvite, counting skipped empty
        // entries too. The position fits only the present list, so whoever changes the list has to
        // call this method again.
        messages.push_back(POCO::ClientMail::GuildInvitation(*Player->GuildInvite[i], static_cast<std::int32_t>(i)));
        ++unread;
    }
    Player->SetNewMessages(unread);
}

// Only adds and never removes an earlier mail, unlike the guild invitations. It therefore has to
// run once per loaded record, as OnPlayerModel does; a second call on the same Player would add
// the mail twice.
void PlayerHandler::CreateMailIfBossForHire() {
    if (!Player) return;
    int unread = Player->NewMessages();
    if (Player->HiredBossReward) {
        Player->Messages.push_back(POCO::ClientMail::HiredBossEarnings(*Player->HiredBossReward));
        ++unread;
    }
    Player->SetNewMessages(unread);
}

void PlayerHandler::ClearGuildInvite() {
    if (!Player) return;
    Player->GuildInvite.clear();
    // With the list now empty the rebuild only removes, so the invitation mails leave the mailbox
    // before the listeners are told.
    CreateMailIfGuildRequest();
    OnGuildInviteUpdated.Call();
}

void PlayerHandler::RemovePlayerRequestToGuild() {
    if (!Player) return;
    Player->RequestToGuild.reset();
    OnPlayerRequestToGuildUpdated.Call();
}

void PlayerHandler::HandleAchievements() {
    IPlayerUpkeep* upkeep = IPlayerUpkeep::Current;
    if (upkeep == nullptr) return;
    for (int id : upkeep->AchievementIds()) upkeep->UnlockAchievement(id);
}

// Passes false as well as true, so a badge is also withdrawn from a quest that is no longer
// collectable.
void PlayerHandler::HandleDailyQuests() {
    IPlayerUpkeep* upkeep = IPlayerUpkeep::Current;
    if (upkeep == nullptr) return;
    for (int id : upkeep->DailyQuestIds()) upkeep->SetDailyQuestNotification(id, upkeep->IsDailyQuestCollectable(id));
}

// On return to the game the remaining time is worked out from the server's clock again, rather
// than relying on a wait started before the pause. Before the first load there is nothing to do.
void PlayerHandler::OnApplicationPause(bool isPaused) {
    if (!isPaused && Player && _playerLoaded) UnlockNextDailyReward();
}

// Either the tutorial's flag or the level's id in the progression is enough; without a player the
// answer is no.
bool PlayerHandler::IsItemSkinsActive() const {
    if (!Player) return false;
    const auto& progression = Player->Progression;
    return Player->FinishedItemSkinsTutorial ||
           std::find(progression.begin(), progression.end(), CampaignLevel::Id(ItemSkinsLevel)) != progression.end();
}

void PlayerHandler::CreateNewPlayer() {
    IPlayerNamePanel* panel = IPlayerNamePanel::Current;
    if (panel == nullptr) {
        Platform::Debug::LogError("PlayerHandler: no name panel to create a player with");
        return;
    }
    panel->Open();
    ConfirmNames();
}

// The flag keeps the handler registered once at most, so one confirmed name starts one creation.
// OnPlayerModel reaches this through CreateNewPlayer, and a repeated name through
// OnRepeatedNamePopupClosed.
void PlayerHandler::ConfirmNames() {
    IPlayerNamePanel* panel = IPlayerNamePanel::Current;
    if (panel == nullptr || _listeningToNames) return;
    panel->OnConfirm.Register({this, &PlayerHandler::CreatePlayerWithName});
    _listeningToNames = true;
}

void PlayerHandler::StopConfirmingNames() {
    IPlayerNamePanel* panel = IPlayerNamePanel::Current;
    if (panel == nullptr || !_listeningToNames) return;
    panel->OnConfirm.Unregister({this, &PlayerHandler::CreatePlayerWithName});
    _listeningToNames = false;
}

void PlayerHandler::CreatePlayerWithName(const std::string& name) {
    // Creation binds the system identifier, whatever the key store held.
    _uniqueDeviceId = SystemIdentifier();
    // Stored before the request goes out, so the next start asks for the same identity the new
    // account is bound to.
    StoreDeviceId(_uniqueDeviceId);
    // Stops listening while the request runs, so a second confirmation cannot send a second
    // creation. Only a repeated name brings the listening back.
    StopConfirmingNames();
    const PlayerService::Errors onError(this, &PlayerHandler::HandleErrorCreatingPlayer);
    // This branch needs both the switch and the matching name, in any case of letters; every other
    // name takes the ordinary creation below.
    if (TestNameEnabled && EqualsIgnoringCase(name, _facebookTestName)) {
        PlayerService::Instance()->CreateByFacebookReferral(
            _uniqueDeviceId, name, _facebookId, _refferalId,
            RequestCallback<>(this, &PlayerHandler::ReferralPlayerCreated), onError);
        return;
    }
    PlayerService::Instance()->Create(_uniqueDeviceId, name, RequestCallback<>(this, &PlayerHandler::PlayerCreated),
                                      onError);
}

void PlayerHandler::ReferralPlayerCreated() {
    Platform::Debug::Log("Successfully created new player");
    // Wipes all preferences, ClearPrefsKey among them. It has to come before GetPlayer, or it
    // would also delete what the new load writes.
    Platform::PlayerPrefs::DeleteAll();
    if (IPlayerNamePanel::Current != nullptr) IPlayerNamePanel::Current->Close();
    GetPlayer();
}

void PlayerHandler::PlayerCreated() {
    Platform::Debug::Log("Successfully created new player");
    if (IPlayerNamePanel::Current != nullptr) IPlayerNamePanel::Current->Close();
    GetPlayer();
}

// Only an existing name can be put right by the player, so only that error leads back to the
// panel; the others go to the popup that quits.
void PlayerHandler::HandleErrorCreatingPlayer(BusinessErrors error) {
    if (error != BusinessErrors::ExistingPlayer) {
        if (RequestServices::ErrorPopups != nullptr) RequestServices::ErrorPopups->ShowBusinessErrorPopupAndQuit(error);
        return;
    }
    // Stays 0 without a popup opener as well as after a refusal, so both cases reach the direct
    // way back to the panel below.
    int opened = 0;
    if (RequestServices::Popups != nullptr) {
        Platform::ObjectRef<PlayerHandler> self(this);
        opened = RequestServices::Popups->OpenSimplePopup(
            {this,
             [self](bool, int popupId) {
                 if (RequestServices::Popups != nullptr) RequestServices::Popups->ClosePopup(popupId);
                 if (PlayerHandler* handler = self.Get()) handler->OnRepeatedNamePopupClosed();
             }},
            PlayerTexts::Main("RepeatedNamePopupTitle"), PlayerTexts::Main("RepeatedNamePopupDescription"), PlayerTexts::Main("GenericOk"), "",
            false, true);
    }
    // A popup the handler refused to open (another one is up) must not leave the player without a
    // way to type a new name: the panel takes names again at once.
    if (opened == 0) OnRepeatedNamePopupClosed();
}

// Creation ended the listening, so it is taken up again here before the refused name is cleared
// from the input.
void PlayerHandler::OnRepeatedNamePopupClosed() {
    ConfirmNames();
    if (IPlayerNamePanel::Current != nullptr) IPlayerNamePanel::Current->ClearNameInput();
}

// Returns before the reward is applied. What depends on the new items or currencies belongs in the
// callback, which runs after them.
void PlayerHandler::ProcessRewardInfos(std::shared_ptr<POCO::RewardInfo> rewardInfo, std::string currencySourceKey,
                                       bool usePowerUp, std::function<void()> callback) {
    StartCoroutine(LoadBundlesAndProcessRewards(std::move(rewardInfo), std::move(currencySourceKey), usePowerUp,
                                                std::move(callback)));
}

// The parameters are taken by value because the coroutine can outlive the call; references to the
// caller's variables could dangle once it resumes.
Platform::Task PlayerHandler::LoadBundlesAndProcessRewards(std::shared_ptr<POCO::RewardInfo> rewardInfo,
                                                           std::string currencySourceKey, bool usePowerUp,
                                                           std::function<void()> callback) {
    if (!rewardInfo) {
        // Nothing to apply, but the caller still goes on.
        if (callback) callback();
        co_return;
    }
    // Nothing of a reward out of range is applied or shown: the screen that asked waits under the
    // error popup, whose close ends the game.
    if (RefusedRecord(ArrivingRecordCheck::RewardFault(*rewardInfo, Player.get()))) co_return;
    // The closure shares ownership of the reward, so the record lives until the bundles are there,
    // but it only watches the handler. If the handler is gone by then, neither the reward nor the
    // callback runs.
    Platform::ObjectRef<PlayerHandler> self(this);
    auto apply = [self, rewardInfo, key = std::move(currencySourceKey), usePowerUp,
                  callback = std::move(callback)] {
        PlayerHandler* handler = self.Get();
        if (handler == nullptr) return;
        // Applied before the callback, so the caller sees Player with the reward already in it.
        handler->InnerProcessRewardInfo(*rewardInfo, key, usePowerUp);
        if (callback) callback();
    };
    if (IRewardBundles::Current != nullptr) {
        // The closure is moved to the loader, so this path has to end right after it; running it
        // below as well would use an emptied object.
        IRewardBundles::Current->LoadRewardBundles(*rewardInfo, std::move(apply));
        co_return;
    }
    // Without a bundle loader the reward is still applied after the call that asked for it.
    co_yield nullptr;
    apply();
}

// Adds up the quantities per id, in the order of first appearance: 3 of id 7, 1 of id 9 and 4 of
// id 7 become 7 of id 7 and 1 of id 9. The sums go into new entries, so the reward's own records
// stay unchanged.
std::vector<std::shared_ptr<POCO::MineralFragment>> PlayerHandler::StackMineralFragments(
    const std::vector<std::shared_ptr<POCO::MineralFragment>>& allFragments) {
    std::vector<std::shared_ptr<POCO::MineralFragment>> stacked;
    for (const auto& fragment : allFragments) {
        if (!fragment) continue;
        auto it = std::find_if(stacked.begin(), stacked.end(), [&](const auto& s) { return s->Id == fragment->Id; });
        if (it == stacked.end()) {
            auto entry = std::make_shared<POCO::MineralFragment>();
            entry->Id = fragment->Id;
            it = stacked.insert(stacked.end(), entry);
        }
        (*it)->Quantity += fragment->Quantity;
    }
    return stacked;
}

// Writes a whole reward into Player. Nothing marks a reward as used, so a second call gives it
// again; it has to run once per answer. An unknown equipment or mineral fragment id is logged and
// skipped, and the rest still arrives.
void PlayerHandler::InnerProcessRewardInfo(const POCO::RewardInfo& reward, const std::string& currencySourceKey,
                                           bool usePowerUp) {
    if (!Player) return;
    Players::Player& player = *Player;
    const RewardAggregator aggregate = RewardUtil::GetRewardAggregator(reward);
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    for (const auto& fragment : aggregate.AllFragments) {
        const auto* equipment = catalogue && fragment ? catalogue->EquipmentById(fragment->Id) : nullptr;
        if (equipment == nullptr) {
            if (fragment) Platform::Debug::LogError("reward: no equipment " + std::to_string(fragment->Id));
            continue;
        }
        player.AddFragment(*equipment, fragment->Quantity);
    }
    for (const auto& mineral : aggregate.AllMinerals) {
        if (mineral) player.AddMineral(Units::Items::CraftingUtil::GetMineralById(mineral->Id), mineral->Quantity);
    }
    // When the inventory has no room the items are left out here, while everything else is still
    // given. GetOverloadedItems collects them for the choice between selling and keeping.
    if (reward.HasEnoughSpaceForItems) {
        for (const auto& item : aggregate.AllItems) {
            if (!item) continue;
            const auto* equipment = catalogue ? catalogue->EquipmentById(item->Id) : nullptr;
            // The item keeps the upgrade level the server gave it.
            player.Inventory.CreateItem(equipment, item->InstanceId,
                                        Units::Items::Alloy::AlloyFromIdList(item->Minerals ? &*item->Minerals : nullptr),
                                        item->Upgrade, -1, true, true);
        }
    }
    const auto alloys = Util::Alias::Get<Units::Items::AlloyConfigurationAsset>();
    const int perRune = alloys ? alloys->RequiredRuneFragmentsPerRune : 0;
    for (const auto& entry : StackMineralFragments(aggregate.AllMineralFragments)) {
        const auto* kind = Units::Items::CraftingUtil::GetMineralFragmentById(entry->Id);
        if (kind == nullptr) {
            Platform::Debug::LogError("reward: no mineral fragment " + std::to_string(entry->Id));
            continue;
        }
        // Adds what the player already holds before converting. With 10 fragments per mineral, 7
        // held and 15 received, the total of 22 gives 2 minerals and leaves 2 fragments.
        const int total = entry->Quantity + player.MineralFragmentQuantity(kind->Id).value_or(0);
        // Guards the division: without a configured amount the fragments only pile up and none are
        // converted.
        if (perRune > 0) {
            player.AddMineral(Units::Items::CraftingUtil::GetMineralById(kind->MineralId), total / perRune);
            player.SetMineralFragment(kind, total % perRune);
        } else {
            player.SetMineralFragment(kind, total);
        }
    }
    for (const auto& potion : aggregate.AllPotions) {
        if (potion) PlayerUtil::AddPotionToPlayer(player, potion->Id, potion->Quantity);
    }
    // The ceiling of the boss's rank limits the boss's experience only; the player's own level has
    // no such ceiling and gets the whole reward.
    const int playerExperience = reward.Experience;
    int bossExperience = reward.Experience;
    // Without a current boss the amount stays uncut, since there is no rank to take a ceiling
    // from.
    if (bossExperience != 0) {
        if (const auto* boss = player.CurrentBoss()) {
            const int cap = boss->LevelCapOfRank();
            const int total = boss->TotalExperience();
            // With a ceiling of 1000, 950 already earned and a reward of 80, the boss gets 50 and
            // the player the full 80. The max covers a boss already above the ceiling, who gets 0
            // rather than a loss.
            if (total + bossExperience >= cap) bossExperience = std::max(cap - total, 0);
        }
    }
    ApplyMessages(reward);
    player.GiveCurrencies(reward.SoftCurrency, reward.HardCurrency, reward.DonationTicket, playerExperience,
                          bossExperience, currencySourceKey, false, usePowerUp, reward.VipPoints, 0, reward.Vouchers, 0);
    if (reward.MultiplayerChests) {
        for (const auto& chest : *reward.MultiplayerChests) {
            if (!chest) continue;
            if (chest->Minions && IMultiplayerRewards::Current != nullptr) {
                IMultiplayerRewards::Current->AddNewContent(*chest);
                // AddNewContent also gives the chest's currencies, so falling through to the call
                // below would pay them twice.
                continue;
            }
            // A chest without minions (or without the mode to hold them) still brings its soul
            // stones and rubies.
            player.GiveCurrencies(0, chest->HardCurrency, 0, 0, 0, currencySourceKey, false, false, 0, 0, 0,
                                  chest->Coins);
        }
    }
    if (reward.UpgradeBoxes && IMultiplayerRewards::Current != nullptr) {
        IMultiplayerRewards::Current->AddNewUpgradeBoxes(*reward.UpgradeBoxes);
    }
}

// Lists the items that InnerProcessRewardInfo leaves out for lack of room, those of the boosters
// first and then the loose ones. With enough room the list is empty. It only reads the reward and
// changes nothing in Player.
std::vector<Units::Items::InventoryItem> PlayerHandler::GetOverloadedItems(const POCO::RewardInfo& reward) {
    std::vector<Units::Items::InventoryItem> overloaded;
    if (reward.HasEnoughSpaceForItems) return overloaded;
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const auto add = [&](const Wire::List<std::shared_ptr<POCO::Item>>& items) {
        if (!items) return;
        for (const auto& item : *items) {
            if (item && catalogue) overloaded.push_back(catalogue->GetInventoryItemFromItem(*item));
        }
    };
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (booster) add(booster->Items);
        }
    }
    add(reward.Items);
    return overloaded;
}

void PlayerHandler::ManageInventory(std::vector<Units::Items::InventoryItem> overloadedItems,
                                    std::function<void()> callback) {
    int opened = 0;
    if (!overloadedItems.empty() && IPlayerPopups::Current != nullptr) {
        // The popup's answer gets a copy of the callback, because the original is still needed
        // below if no popup opens. An id of 0 means none did.
        opened = IPlayerPopups::Current->OpenInventoryFullPopup(
            {this,
             [callback](bool, int popupId) {
                 if (IPlayerPopups::Current != nullptr) IPlayerPopups::Current->ClosePopup(popupId);
                 if (callback) callback();
             }},
            overloadedItems);
    }
    // Runs only when no popup is up. Either this or the popup's close calls the callback, so the
    // caller goes on in both cases.
    if (opened == 0 && callback) callback();
}

// Sends the player's choice for the items that found no room: which stored ones are sold and which
// waiting ones are kept. The answer is an ordinary reward and takes the same path as any other.
void PlayerHandler::HandleOverloadedItems(std::vector<std::int32_t> soldItemsFromInventoryInstanceIds,
                                          std::vector<std::int32_t> itemsToAddInstanceIds,
                                          std::function<void()> callback) {
    if (!Player) return;
    PlayerService* service = PlayerService::Instance();
    // The offline game answers with an empty reward: the kept items would be dropped with the
    // waiting list, so the choice is made on the device first.
    if (service->Mock()) SettleOverloadedItemsOffline(soldItemsFromInventoryInstanceIds, itemsToAddInstanceIds);
    service->HandleOverloadedItems(
        Player->Id, soldItemsFromInventoryInstanceIds, itemsToAddInstanceIds,
        {this, [this, callback = std::move(callback)](const std::shared_ptr<POCO::RewardInfo>& reward) {
             StartCoroutine(LoadBundlesAndProcessRewards(reward, "Inventory - OverloadedItems", false, callback));
             // The waiting list is emptied only when an answer has come, so the items are still
             // listed while the request is under way.
             if (Player) Player->OverloadedItems.clear();
         }});
}

// Sells first and stores afterwards, so the sold items' room is free for the kept ones. Waiting
// items that are not kept are passed over; the list itself is emptied by the answer's handler.
void PlayerHandler::SettleOverloadedItemsOffline(const std::vector<std::int32_t>& sold,
                                                 const std::vector<std::int32_t>& kept) {
    const auto listed = [](const std::vector<std::int32_t>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    auto& inventory = Player->Inventory;
    // The index moves on only when nothing was removed, because the next item takes the removed
    // one's place. With instances 5, 6 and 7 and the first two sold, both are removed at index 0.
    for (int index = 0; index < inventory.Count();) {
        if (listed(sold, inventory.Items[static_cast<std::size_t>(index)].InstanceId)) {
            inventory.RemoveItem(index);
        } else {
            ++index;
        }
    }
    for (const auto& item : Player->OverloadedItems) {
        if (!listed(kept, item.InstanceId)) continue;
        // Works on a copy, since the position is changed and the waiting list is still being
        // walked.
        Units::Items::InventoryItem stored = item;
        stored.Position = -1;
        Player->Inventory.CreateItem(std::move(stored));
    }
}

// Relies on the caller having tested Player. A message without content stands for a catalogue
// entry, from which its texts are taken; one with content is used as the server sent it.
void PlayerHandler::ApplyMessages(const POCO::RewardInfo& reward) {
    if (!reward.Messages) return;
    Players::Player& player = *Player;
    for (const auto& message : *reward.Messages) {
        if (!message) continue;
        std::shared_ptr<POCO::Message> added;
        if (!message->Content || message->Content->empty()) {
            auto known = IMailCatalogue::Current != nullptr
                             ? IMailCatalogue::Current->MessageById(message->PrecompiledMessageId)
                             : nullptr;
            if (!known) {
                Platform::Debug::LogWarning("reward: mail " + std::to_string(message->PrecompiledMessageId) +
                                            " is not on this device; it is not shown");
                continue;
            }
            // A copy, because the id and date belong to this one message; writing them into the
            // catalogue's object could change it for later mails.
            added = std::make_shared<POCO::Message>(*known);
            added->Id = message->Id;
            added->Date = message->Date;
            added->PrecompiledMessageExistsLocally = true;
        } else {
            added = std::make_shared<POCO::Message>();
            added->Id = message->Id;
            added->PrecompiledMessageId = message->PrecompiledMessageId;
            added->SenderId = message->SenderId;
            added->SenderName = message->SenderName;
            added->SenderProfilePicture = message->SenderProfilePicture;
            added->Date = message->Date;
            added->Subject = message->Subject;
            added->Content = message->Content;
            added->Rewards = message->Rewards;
            added->PrecompiledMessageExistsLocally = false;
        }
        player.Messages.push_back(std::move(added));
        // Only a message the mailbox can show counts as unread.
        player.SetNewMessages(player.NewMessages() + 1);
    }
}

void PlayerHandler::HandleLevelKilledHeroes() {
    // Takes the level's kills and sets the shared counter to 0 before Player is tested, so they
    // cannot be counted again for the next level, even when there is no one to credit.
    const int kills = Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount();
    Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 0;
    if (!Player) return;
    Players::Player::Boss* boss = Player->CurrentBoss();
    if (boss == nullptr) return;
    const Units::UnitRace race = boss->UnitType.Race;
    const Units::UnitClassNew unitClass = boss->UnitType.Class;
    // The counters follow the race and class of the player's own boss, not those of the killed
    // heroes. A Dragon Mage with 12 kills adds 12 to the dragon counter, the mage counter and the
    // boss's own total.
    int* raceCounter = race == Units::UnitRace::Dragon     ? &Player->DefeatedHeroesDragon
                       : race == Units::UnitRace::Skeleton ? &Player->DefeatedHeroesSkeleton
                       : race == Units::UnitRace::Squid    ? &Player->DefeatedHeroesSquid
                                                           : nullptr;
    // A race without a counter is left out, and its achievements are not checked. The check comes
    // after the addition, so it sees the new sum.
    if (raceCounter != nullptr) {
        *raceCounter += kills;
        Players::Player::ValidateAchievementsKills(race, Units::UnitClassNew::AnyClass);
    }
    int* classCounter = unitClass == Units::UnitClassNew::Warrior ? &Player->DefeatedHeroesWarrior
                        : unitClass == Units::UnitClassNew::Mage  ? &Player->DefeatedHeroesMage
                        : unitClass == Units::UnitClassNew::Archer ? &Player->DefeatedHeroesRanged
                                                                   : nullptr;
    // The class is handled apart from the race, so a boss can count for one and not the other.
    if (classCounter != nullptr) {
        *classCounter += kills;
        Players::Player::ValidateAchievementsKills(Units::UnitRace::AnyPlayableRace, unitClass);
    }
    boss->SetDefeatedHeroes(boss->DefeatedHeroes() + kills);
}

// Undoes what a level lent the player. The hired boss is dropped from the handler and from the
// current boss before the attributes are set again, so that step no longer finds it.
void PlayerHandler::ClearGamePlayChanges() {
    HiredBoss.reset();
    if (Player) {
        if (Players::Player::Boss* boss = Player->CurrentBoss()) boss->HiredBoss.reset();
    }
    ResetPowerUpAttributes();
}

void PlayerHandler::ResetPowerUpAttributes() {
    // The level's power-ups go first, and even without a player; the boss's values are then set
    // again with them gone.
    if (ClearLevelPowerUps) ClearLevelPowerUps();
    if (!Player) return;
    if (Players::Player::Boss* boss = Player->CurrentBoss()) {
        boss->SetAllAttributeValues();
        boss->HandleSkillPointNotification();
    }
}

// Only sends the request and leaves Player as it is; taking over the result is up to the callback.
// Without a player nothing is sent and the callback does not run.
void PlayerHandler::ResetProgression(
    Network::Service::RequestCallback<const std::shared_ptr<POCO::Multiplayer::ResetResult>&> callback) {
    if (!Player) return;
    PlayerService::Instance()->ResetProgression(Player->Id, std::move(callback), nullptr);
}

// Gives no value both without a player and without a current boss, so a caller cannot tell the two
// apart.
std::optional<int> PlayerHandler::CurrentBossId() const {
    if (!Player) return std::nullopt;
    if (const auto* boss = Player->CurrentBoss()) return boss->Id;
    return std::nullopt;
}

}  // namespace Corvane::Players

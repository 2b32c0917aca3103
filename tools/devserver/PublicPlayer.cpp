/*
 * Builds the view by copying a chosen list of fields into a fresh model, so whatever is not named
 * here keeps the default of a new PlayerModel. A field added to PlayerModel therefore stays out of
 * the view until a line copies it.
 */
#include "PublicPlayer.h"

namespace DevServer {

POCO::PlayerModel PublicPlayer::Of(const POCO::PlayerModel& player) {
    POCO::PlayerModel view;
    view.Id = player.Id;
    view.Name = player.Name;
    view.Nickname = player.Nickname;
    view.AvatarId = player.AvatarId;
    view.Experience = player.Experience;
    view.LifetimeExperience = player.LifetimeExperience;
    view.CreationTime = player.CreationTime;
    view.Bosses = player.Bosses;
    view.Progression = player.Progression;
    view.Guild = player.Guild;
    view.UnlockedTitles = player.UnlockedTitles;
    view.CollectedAchievements = player.CollectedAchievements;
    view.LevelLifetime = player.LevelLifetime;
    view.MaxBossTier = player.MaxBossTier;
    view.MaxBossRank = player.MaxBossRank;
    view.Language = player.Language;
    view.IsBot = player.IsBot;
    return view;
}

}  // namespace DevServer

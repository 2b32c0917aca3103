#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer {

// What the content says of one level: its double-loot price, its conditions' rewards, the shop
// booster it drops for certain and the mode minions its cage holds.
struct LevelRewards {
    std::int32_t DoubleLootPrice = 0;
    // The lucky charms one play, or one raid, of the level costs.
    std::int32_t LuckyCharmRate = 0;
    // A level of the ranked configuration: its result's score goes into the level's ranking.
    bool Ranked = false;
    // A shop booster drop the level is sure of (a chance of 1 or more); this server rolls no dice,
    // so a drop that is only likely is never paid.
    std::optional<std::int32_t> CertainShopBooster;
    // The minions of the level's single-player chest entries, in stored order; none: no cage.
    struct CageMinion {
        std::int32_t ArchetypeId = 0;
        std::int32_t ModelId = 0;
    };
    std::vector<CageMinion> CageMinions;
    struct Condition {
        std::int32_t Id = 0;
        bool IsOptional = false;
        std::int32_t SoftCurrency = 0;
        std::int32_t HardCurrency = 0;
        std::int32_t Xp = 0;
    };
    std::vector<Condition> Conditions;
    // The power-ups a player may take in, by id: what the level charges for each and in which
    // currency (1 gold, 2 rubies), from the content's power-ups and the level's prices.
    struct PowerUpPrice {
        std::int32_t Price = 0;
        std::int32_t CurrencyType = 1;
    };
    std::map<std::int32_t, PowerUpPrice> PowerUps;
    // The most heroes one play can defeat, by the level's spawner (`ContentLevels::MostHeroes`).
    std::int32_t MostHeroes = 0;
};

// The levels of the content folder, read once per folder. Requests are served on several threads,
// and the condition reader is the client's own, made for one: one lock covers reading and lookup.
class ContentLevels {
public:
    static std::optional<LevelRewards> Find(const std::string& contentDir, std::int32_t levelId);
    // The most raids one request runs: the content's "MaxSimultaneousRaid", the client's bound, up to
    // `MaxRaidsAtOnce` (also when the content does not say).
    static constexpr std::int32_t MaxRaidsAtOnce = 100;
    static std::int32_t MostRaidsAtOnce(const std::string& contentDir);
    // The tickets a play of the level costs: the first entry for it in the minigame configuration's
    // "Levels"; 0 for a level without one (it costs lucky charms instead).
    static std::int32_t TicketPrice(const std::string& contentDir, std::int32_t levelId);
    // The ids of a guild raid level's optional conditions ("holder/GuildRaidLevels.json"), which its
    // finish books as it names them; none for a level the content lacks.
    static std::vector<std::int32_t> GuildRaidOptionalConditions(const std::string& contentDir, std::int32_t levelId);
    // The most heroes one play of a guild raid level can defeat; 0 for a level the content lacks.
    static std::int32_t GuildRaidMostHeroes(const std::string& contentDir, std::int32_t levelId);
    // The most heroes one play on a spawner ("<folder>/<holder>.json" below the content, as the level
    // scene loads it) can defeat: one a spawn point and one a trigger of a spawn (a trigger that
    // fires once spawns once, so this is never below what a play meets), and the guild bosses; a
    // spawner with a point that spawns again and again (an endless one, one on each health change,
    // one re-triggered, one on every death) adds `EndlessHeroesPerPlay`. 0 for a spawner that does
    // not read.
    static constexpr std::int32_t EndlessHeroesPerPlay = 1000;
    static std::int32_t MostHeroes(const std::string& contentDir, const std::string& folder, const std::string& holder);

private:
    static std::map<std::int32_t, LevelRewards> Read(const std::string& contentDir);
    // The single-player chest configuration's minions, onto the levels it names.
    static void AddCages(const std::string& contentDir, std::map<std::int32_t, LevelRewards>& levels);

    static inline std::mutex mutex_;
    static inline std::map<std::string, std::map<std::int32_t, LevelRewards>> byFolder_;
};

}  // namespace DevServer

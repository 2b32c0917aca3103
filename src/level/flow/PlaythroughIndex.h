#pragma once

namespace Corvane::Level {

// The passes through the world map a level belongs to (`Level::PlayThroughIndex`).
struct PlaythroughIndex {
    static constexpr int Normal = 0;
    static constexpr int Elite = 1;
    static constexpr int GuildRaid = 2;
    static constexpr int FreedomBringer = 3;
    static constexpr int Gladiator = 4;
    static constexpr int Stadium = 5;
    static constexpr int CrawlingDragon = 6;
    static constexpr int Heroic = 7;
    static constexpr int Berserk = 8;
};

}  // namespace Corvane::Level

/*
 * Checks the exact bytes of game records and requests for configuration, inventory, levels, loot
 * and player-versus-player play. Two shapes recur: answer records, padded to 905 elements and
 * ended by the envelope, and compact arrays holding only a record's own keys. Expected bytes are
 * spelled out by hand or built through Answer, so a moved key, a changed enum number or another
 * integer width shows up as a mismatch. Several reads use arrays shorter than the record, which
 * fixes what an absent member falls back to.
 */
#include <gtest/gtest.h>

#include "platform/msgpack/EncodeError.h"

#include "RecordTestSupport.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/EventModel.h"
#include "net/records/config/GameConfiguration.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/config/UnitType.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/DecrementPotionTO.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/loot/ClassRaceCombination.h"
#include "net/records/loot/LootReward.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/msgpack/DecodeError.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;
using TestSupport::ToHex;

namespace {

const Platform::DateTime TenSeconds(1970, 1, 1, 0, 0, 10, Platform::DateTimeKind::Utc);

// Gives the bytes of a default DateTime as the codec itself writes them. Expectations built from
// it check where a zero date stands in a record, not how that date is encoded.
Bytes ZeroDate() {
    Wire::Writer w;
    Wire::Codec<Platform::DateTime>::Write(w, Platform::DateTime());
    return w.TakeBytes();
}

}  // namespace

TEST(GameRecordFixtures, UnitTypeSkillsAndBoosts) {
    EXPECT_EQ(Write(POCO::UnitType{}), Answer(FromHex("00 00 00 00 00"), 5, EmptyEnvelope()));
    EXPECT_EQ(Write(POCO::UnitType{}).size(), 908u);
    POCO::UnitType priest;
    priest.Special = POCO::UnitSpecial::PriestBuffKillTutorial;
    EXPECT_EQ(Write(priest), Answer(FromHex("00 00 00 00 6e"), 5, EmptyEnvelope()));
    // Three elements fill controller, race and class; the special at key 4 is absent and stays
    // None.
    const auto read = Read<POCO::UnitType>(FromHex("93 01 03 02"));
    EXPECT_EQ(read->Controller, POCO::UnitController::Player);
    EXPECT_EQ(read->Race, POCO::UnitRace::Dragon);
    EXPECT_EQ(read->Class, POCO::UnitClassNew::Warrior);
    EXPECT_EQ(read->Special, POCO::UnitSpecial::None);

    EXPECT_EQ(Write(POCO::PassiveSkill{}).size(), 908u);
    EXPECT_EQ(Write(POCO::ActiveSkillInfo{}), Answer(FromHex("00 c2 c2 00"), 4, EmptyEnvelope()));
    const auto skill = Read<POCO::PassiveSkill>(FromHex("92 07 03"));
    EXPECT_EQ(skill->Id, 7);
    EXPECT_EQ(skill->Level, 3);

    EXPECT_EQ(Write(POCO::Boss::TemporaryBoostModel{}), Concat({FromHex("93 c0"), ZeroDate(), ZeroDate()}));
    // The nested array at key 0 must be stepped over whole, or its 01 would be read as the date
    // that belongs to key 1. The missing key 2 leaves the loot date at zero ticks.
    const auto boost =
        Read<POCO::Boss::TemporaryBoostModel>(Concat({FromHex("92 92 01 02"), FromHex("d6 ff 00 00 00 0a")}));
    EXPECT_EQ(boost->ExpPotionEndDate, TenSeconds);
    EXPECT_EQ(boost->LootPotionEndDate.Ticks(), 0);
}

TEST(GameRecordFixtures, BossRecordAndBossRequests) {
    POCO::BossModel boss;
    boss.LuckyCharm = 7;
    boss.EquipedPotion = -1;
    // EquipedPotion stands at key 12, where -1 takes the single byte ff, and LuckyCharm at key 14.
    // The pieces add up to 1 + 1 + 9 + 1 + 11 = 23 keys, the count passed to Answer for the
    // padding before the envelope.
    const Bytes own = Concat({FromHex("00"), ZeroDate(), FromHex("c0 00 c0 c0 c0 c0 c0 00 00"), ZeroDate(),
                              FromHex("ff 00 07 c0 c0 c2 c2 00 c0 c0 c0")});
    EXPECT_EQ(Write(boss), Answer(own, 23, EmptyEnvelope()));
    const auto read = Read<POCO::BossModel>(FromHex("93 05 d6 ff 00 00 00 0a a4 47 72 69 6d"));
    EXPECT_EQ(read->Id, 5);
    EXPECT_EQ(read->CreationTime, TenSeconds);
    EXPECT_EQ(read->Name, "Grim");
    EXPECT_FALSE(read->UnlockedActiveSkills.has_value());

    TO::Bosses::RemoveBossTO remove;
    remove.PlayerId = "p1";
    remove.BossId = 5;
    EXPECT_EQ(ToHex(Write(remove)), "92 a2 70 31 05");
    // Integers take the shortest form: values up to 127 are one byte, 200 needs cc c8 and 300
    // needs cd 01 2c.
    remove.BossId = 200;
    EXPECT_EQ(ToHex(Write(remove)), "92 a2 70 31 cc c8");
    remove.BossId = 300;
    EXPECT_EQ(ToHex(Write(remove)), "92 a2 70 31 cd 01 2c");
    TO::Skills::ResetSkillsTO reset;
    reset.PlayerId = "abc";
    reset.BossId = 7;
    EXPECT_EQ(ToHex(Write(reset)), "92 a3 61 62 63 07");
    TO::Skills::SwitchUnlockedActiveSkillsTO swap;
    swap.BossId = 3;
    swap.OldActiveSkillId = 101;
    swap.NewActiveSkillId = 205;
    // The unset player id goes as nil and keeps its slot, or the numbers would shift by one key.
    // The last cd is the value 205 after the 8-bit marker cc, not a 16-bit marker.
    EXPECT_EQ(ToHex(Write(swap)), "94 c0 03 65 cc cd");
}

TEST(GameRecordFixtures, ConfigurationAndEvents) {
    EXPECT_EQ(Write(POCO::Player::GuildSkillDataModel{}),
              Concat({FromHex("97 00 00 00"), ZeroDate(), FromHex("00 00 c0")}));
    POCO::Experience::ExperienceLevel level;
    level.LevelExperience = 150;
    level.MinAccumulatedExperience = 100;
    level.MaxAccumulatedExperience = 250;
    EXPECT_EQ(ToHex(Write(level)), "93 cc 96 64 cc fa");
    EXPECT_EQ(Read<POCO::Experience::ExperienceLevel>(FromHex("92 01 02"))->MaxAccumulatedExperience, 0);

    POCO::GameConfiguration config;
    EXPECT_EQ(Write(config).size(), 940u);
    config.MaintenanceDay = Platform::DayOfWeek::Saturday;
    config.MaxBossSetTierForLastRank = POCO::EquipmentTier::Last;
    const Bytes bytes = Write(config);
    EXPECT_EQ(bytes.size(), 940u);
    const auto back = Read<POCO::GameConfiguration>(bytes);
    EXPECT_EQ(back->MaintenanceDay, Platform::DayOfWeek::Saturday);
    // Last reads back as Six: both names share one number on the wire.
    EXPECT_EQ(back->MaxBossSetTierForLastRank, POCO::EquipmentTier::Six);

    POCO::EventModel event;
    event.EventType = POCO::Misc::TimedEventType::None;
    const Bytes eventBytes = Write(event);
    // The offset skips the 3-byte header, one single-byte element and two dates to reach the event
    // type, where None is written as -1 (ff).
    EXPECT_EQ(eventBytes[3 + 1 + 2 * ZeroDate().size()], 0xff);
    // An absent event type reads as DoubleLoot, not None, so None has to be written out.
    EXPECT_EQ(Read<POCO::EventModel>(FromHex("91 07"))->EventType, POCO::Misc::TimedEventType::DoubleLoot);
}

TEST(GameRecordFixtures, InventoryAndPotionRequests) {
    TO::Potions::DecrementPotionTO decrement;
    decrement.PlayerId = "ab";
    decrement.PotionId = 7;
    decrement.QuantityToDecrement = 2;
    EXPECT_EQ(ToHex(Write(decrement)), "93 a2 61 62 07 02");
    TO::Potions::BuyPotionTO buy;
    buy.PotionId = 1;
    buy.PotionQuantityToIncrement = 5;
    buy.ServerClientHourTimeDiff = 2.0f;
    EXPECT_EQ(ToHex(Write(buy)), "96 c0 01 05 00 00 ca 40 00 00 00");

    TO::Equipment::UnequipItemTO unequip;
    unequip.PlayerId = "ab";
    unequip.BossId = 3;
    unequip.Item = std::make_shared<POCO::Item>();
    // A nested answer record keeps its full 905 elements and its own envelope, while the request
    // around it is a bare array of three.
    EXPECT_EQ(Write(unequip), Concat({FromHex("93 a2 61 62 03"), Answer(FromHex("00 00 00 c0"), 4, EmptyEnvelope())}));

    // Index 1 of a mineral fragment holds no member.
    const auto fragment = Read<POCO::MineralFragment>(FromHex("94 08 a3 61 62 63 05 09"));
    EXPECT_EQ(fragment->Id, 8);
    EXPECT_EQ(fragment->MineralRecipeId, 5);
    EXPECT_EQ(fragment->Quantity, 9);
    // The text read at index 1 is not kept. A nil is written in its place, so that keys 2 and 3
    // stay where they were.
    EXPECT_EQ(Write(*fragment), Answer(FromHex("08 c0 05 09 00 00 00 c2"), 8, EmptyEnvelope()));
}

TEST(GameRecordFixtures, LevelRecords) {
    TO::Level::LevelCompleteTO doubleLoot;
    doubleLoot.PlayerId = "p";
    doubleLoot.BossId = 1;
    doubleLoot.LevelId = 2;
    doubleLoot.DroppedBoostersQuantity = 3;
    // An empty list is written as 90 and a null one as c0, so setting it here shows the difference
    // in the bytes below.
    doubleLoot.LevelConditionsCompleted = std::vector<std::int32_t>{};
    EXPECT_EQ(ToHex(Write(doubleLoot)), "9d a1 70 01 02 03 00 c0 00 90 c0 ca 00 00 00 00 00 00 ca 00 00 00 00");

    POCO::Player::PlayedLevel played;
    played.LevelId = 7;
    played.LastTimePlayed = Platform::DateTime(2019, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
    const Bytes playedBytes = Write(played);
    // 3 header bytes, 1 for the id, 6 for the date, 898 nils and 5 envelope bytes make 913; a
    // whole second fits the 6-byte date form.
    EXPECT_EQ(playedBytes.size(), 913u);
    EXPECT_EQ(playedBytes, Answer(FromHex("07 d6 ff 5c 2a ad 80"), 2, EmptyEnvelope()));
    played.LastTimePlayed = Platform::DateTime(2019, 1, 1, 0, 0, 0, 500, Platform::DateTimeKind::Utc);
    // With a fraction the date takes the 64-bit form: 500 ms is 500000000 ns, shifted left by two
    // bits to 77 35 94 00, above the 34 bits of seconds.
    EXPECT_EQ(Write(played), Answer(FromHex("07 d7 ff 77 35 94 00 5c 2a ad 80"), 2, EmptyEnvelope()));
    // A date has no null form here, so nil at its key is an error rather than a zero date.
    EXPECT_THROW(Read<POCO::Player::PlayedLevel>(FromHex("92 07 c0")), Platform::MsgPack::DecodeError);

    const Bytes info = Write(POCO::Player::LevelPlayedInfoModel{});
    // 47 keys (2f) exceed the 15 that a one-byte array header can hold, hence dc; 7 leading values
    // and 40 nils fill them.
    EXPECT_EQ(info, Concat({FromHex("dc 00 2f c0 00 00 00 00 00 00"), Repeat(0xc0, 40)}));

    POCO::Ranking::LevelRankingPosition position;
    position.LevelId = 100001;
    position.Position = 3;
    EXPECT_EQ(ToHex(Write(position)), "92 ce 00 01 86 a1 03");
    EXPECT_EQ(Read<POCO::Ranking::LevelRankingPosition>(FromHex("93 05 06 07"))->Position, 6);
}

// Condition trees nest one record in another without end; the reader's depth limit ends a
// hostile tree with a decode error instead of exhausting the stack.
TEST(GameRecordFixtures, ConditionTreesHaveADepthLimit) {
    // Builds a chain of records, root included in the depth, with ids from 0 to depth - 1. Written
    // out it nests 2 * depth - 1 arrays, as each child adds a list and a record.
    const auto tree = [](int depth) {
        auto root = std::make_shared<POCO::LevelConditionInfo>();
        auto node = root;
        for (int i = 1; i < depth; ++i) {
            auto child = std::make_shared<POCO::LevelConditionInfo>();
            child->Id = i;
            node->Childs = {{child}};
            node = child;
        }
        return root;
    };
    const auto shallow = tree(3);
    const Bytes bytes = Write(*shallow);
    EXPECT_EQ((*(*Read<POCO::LevelConditionInfo>(bytes)->Childs)[0]->Childs)[0]->Id, 2);
    // A tree our own reader would refuse (each level is a record and its list of children) is refused
    // when it is written: 32 levels are 63 nestings and go both ways, 40 levels are 79.
    EXPECT_EQ(Read<POCO::LevelConditionInfo>(Write(*tree(32)))->Id, 0);
    EXPECT_THROW(Write(*tree(40)), Platform::MsgPack::EncodeError);
    EXPECT_THROW(Write(*tree(200)), Platform::MsgPack::EncodeError);
}

TEST(GameRecordFixtures, LootAndPlayerAgainstPlayer) {
    POCO::LootReward reward;
    reward.RewardId = 7;
    reward.RewardQuantity = 3;
    // Spelled out without Answer, so the padding is checked independently of that helper: 2 own
    // keys, 898 nils and 5 envelope values make 905 (03 89).
    EXPECT_EQ(Write(reward), Concat({FromHex("dc 03 89 07 03"), Repeat(0xc0, 898), FromHex("c0 00 00 c0 c2")}));
    POCO::ClassRaceCombination combination;
    combination.Race = POCO::UnitRace::Dragon;
    combination.Class = POCO::UnitClassNew::Mage;
    EXPECT_EQ(Write(combination), Answer(FromHex("03 04"), 2, EmptyEnvelope()));

    POCO::Multiplayer::UpgradeBox box;
    box.Id = 7;
    box.UpgradeBoxConfigId = 12;
    box.League = 3;
    box.CreationDate = TenSeconds;
    EXPECT_EQ(Write(box),
              Concat({FromHex("dc 03 89 07 0c 03 d6 ff 00 00 00 0a"), Repeat(0xc0, 896), FromHex("c0 00 00 c0 c2")}));
    POCO::Multiplayer::TimedChest chest;
    chest.SlotIndex = 1;
    chest.Rarity = POCO::Multiplayer::Rarity::Rare;
    chest.Crowns = 2;
    chest.OpeningStarted = true;
    chest.EndDate = TenSeconds;
    EXPECT_EQ(Write(chest), Concat({FromHex("dc 03 89 01 14 02 c3 d6 ff 00 00 00 0a"), Repeat(0xc0, 895),
                                    FromHex("c0 00 00 c0 c2")}));

    POCO::Multiplayer::Buff buff;
    buff.AttributeId = POCO::Multiplayer::MinionStat::ATTACK;
    buff.MinionArchetype = POCO::Multiplayer::MinionArchetype::ANY;
    EXPECT_EQ(ToHex(Write(buff)), "92 01 ff");
    // A missing archetype reads as TANK, while ANY is -1 and has to be on the wire as ff.
    EXPECT_EQ(Read<POCO::Multiplayer::Buff>(FromHex("91 01"))->MinionArchetype,
              POCO::Multiplayer::MinionArchetype::TANK);
    POCO::Multiplayer::MinionSkin skin;
    skin.ModelId = 5;
    skin.ArchetypeId = 2;
    EXPECT_EQ(ToHex(Write(skin)), "92 05 02");

    POCO::Multiplayer::MultiplayerData data;
    data.Tutorials = std::vector<POCO::Multiplayer::Tutorial>{POCO::Multiplayer::Tutorial::Interface,
                                                              POCO::Multiplayer::Tutorial::PreInitial};
    const Bytes dataBytes = Write(data);
    // Only the header is compared, for 26 keys (1a); the tutorials are checked by reading the
    // bytes back.
    EXPECT_EQ(ToHex(Bytes(dataBytes.begin(), dataBytes.begin() + 3)), "dc 00 1a");
    EXPECT_EQ(Read<POCO::Multiplayer::MultiplayerData>(dataBytes)->Tutorials, data.Tutorials);

    TO::Multiplayer::TimedChestTO open;
    open.PlayerId = "abc";
    open.ChestSlotId = 2;
    EXPECT_EQ(ToHex(Write(open)), "92 a3 61 62 63 02");
    TO::Multiplayer::StartGameTO start;
    start.PlayerId = "abc";
    EXPECT_EQ(ToHex(Write(start)), "91 a3 61 62 63");
    TO::Multiplayer::TutorialTO tutorial;
    tutorial.Tutorial = POCO::Multiplayer::Tutorial::PreInitial;
    EXPECT_EQ(ToHex(Write(tutorial)), "92 c0 09");
}

// A minion's buffs and skills are read everywhere without a null test: nil there reads as an
// empty list; the upgrade list keeps its null, which means no boxes.
TEST(GameRecordFixtures, MinionListsReadWithoutANullTestAreNeverNull) {
    // The 17 elements put nil at keys 11, 13, 14 and 16. The first three are the lists that must
    // come back empty, the last is the upgrade list.
    const Bytes bytes =
        Concat({FromHex("dc 00 11 01 02 00 01 01 05 14 00 00 00 00 c0 00 c0 c0"), FromHex("d6 ff 00 00 00 0a c0")});
    const auto minion = Read<POCO::Multiplayer::Minion>(bytes);
    EXPECT_TRUE(minion->Buffs.empty());
    EXPECT_TRUE(minion->ActiveSkillAssets.empty());
    EXPECT_TRUE(minion->PassiveSkillIds.empty());
    EXPECT_FALSE(minion->UpgradesActive.has_value());
    EXPECT_EQ(minion->Rarity, POCO::Multiplayer::Rarity::Rare);
    // Empty lists at keys 11, 13 and 14 are written as 90, so nils read there do not go back as
    // nils.
    EXPECT_EQ(Write(POCO::Multiplayer::Minion{}),
              Answer(Concat({FromHex("00 00 00 00 00 00 00 00 00 00 00 90 00 90 90"), ZeroDate(), FromHex("c0")}), 17,
                     EmptyEnvelope()));
}

/*
 * Checks the reader that turns a level's JSON texts into trees of condition objects. One test
 * reads a full tree and compares its members, one feeds it texts that break a rule, and one reads
 * a whole level in which a single text is bad. Reading one text gives either a root or null with a
 * reason in the error string. Reading a level drops the bad root, logs it and keeps the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/flow/Level.h"
#include "level/flow/conditions/KillXHeroesCondition.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"
#include "level/flow/conditions/TimeCondition.h"
#include "platform/log/LogSink.h"

namespace {

using namespace Corvane::Gameplay::Level;

// Opens one object per level and closes them in reverse. The innermost has no children and closes
// with a brace alone, the others close their list first: Nest(2) gives
// {"$type":"LevelCondition","Id":0,"Childs":[{"$type":"LevelCondition","Id":1}]}.
std::string Nest(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"$type":"LevelCondition","Id":)" + std::to_string(i) + (i + 1 < depth ? R"(,"Childs":[)" : "");
    for (int i = 0; i < depth; ++i) text += i == 0 ? "}" : "]}";
    return text;
}

TEST(LevelConditionReaderTest, ReadsATreeWithItsTypesMembersAndParents) {
    // The text mixes the forms the reader has to take: a class with namespace and assembly as well
    // as a bare class name, lists wrapped in "$values", fathers given by "$ref", and a member
    // nobody knows, which must be passed over without an error.
    const std::string text = R"({"$id":"1","$type":"Corvane.Gameplay.Level.Conditions.TimeCondition, Assembly-CSharp","Id":500,
        "Text":"OBJ_SURVIVE","ShortText":"OBJ_SURVIVE_SHORT","ShowInObjectives":true,"HasChilds":true,
        "Rewards":{"SoftCurrency":150,"HardCurrency":2,"Xp":75,"GuildRaidPoints":9,"DonationTicket":3,"MessageId":41},
        "ObligatoryChildOrder":1,"OptionalChildOrder":2,"RepeatChild":true,"IsOptional":false,"CanOnlyFail":true,
        "EndLevelWhenFail":true,"HideChildOnCompletion":true,"Father":null,"OverrideGuiColor":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},
        "TimeToSurvive":90,"WarningTime":10,"UnknownMember":[1,2,3],
        "Childs":{"$id":"2","$type":"System.Collections.Generic.List`1[[ILevelCondition]]","$values":[
          {"$id":"3","$type":"KillXHeroesCondition","Id":501,"HeroesToKill":12,"IsOptional":true,"Father":{"$ref":"1"}},
          {"$id":"4","$type":"MultipleUnitFromSpawnPointMustDieCondition","Id":502,
           "SpawnPointNames":{"$type":"List","$values":["North","South"]},"Father":{"$ref":"1"}}]}})";
    std::string error;
    LevelConditionPtr root = LevelConditionReader::Read(text, error);
    ASSERT_NE(root, nullptr) << error;
    // The members below belong to the class named in "$type", so the cast shows that the right
    // class was made before they are compared.
    auto* timer = dynamic_cast<TimeCondition*>(root.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Id, 500);
    EXPECT_EQ(timer->Text, "OBJ_SURVIVE");
    EXPECT_EQ(timer->ShortText, "OBJ_SURVIVE_SHORT");
    EXPECT_TRUE(timer->ShowInObjectives());
    // The order is soft currency, hard currency, experience, raid points, tickets and message id;
    // the values all differ, so two swapped members would show.
    EXPECT_EQ(timer->Rewards, (LevelConditionReward{150, 2, 75, 9, 3, 41}));
    // The orders are plain numbers in the text: 1 reads as All and 2 as Random.
    EXPECT_EQ(timer->ObligatoryChildOrder, LevelConditionChildOrder::All);
    EXPECT_EQ(timer->OptionalChildOrder, LevelConditionChildOrder::Random);
    EXPECT_TRUE(timer->RepeatChild && timer->CanOnlyFail && timer->EndLevelWhenFail && timer->HideChildOnCompletion);
    ASSERT_TRUE(timer->OverrideGuiColor.has_value());
    EXPECT_FLOAT_EQ(timer->OverrideGuiColor->g, 0.5f);
    EXPECT_EQ(timer->TimeToSurvive, 90);
    EXPECT_EQ(timer->WarningTime, 10);
    ASSERT_EQ(timer->Childs().size(), 2u);
    auto* kill = dynamic_cast<KillXHeroesCondition*>(timer->Childs()[0].get());
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->HeroesToKill, 12);
    EXPECT_TRUE(kill->IsOptional);
    EXPECT_EQ(kill->Father, root.get()) << "\"$ref\" names the object read before";
    // The text names this child MultipleUnitFromSpawnPointMustDieCondition, yet it can be used as
    // the watcher class, which holds the names of the points.
    auto* multiple = dynamic_cast<MultipleSpawnPointWatcherCondition*>(timer->Childs()[1].get());
    ASSERT_NE(multiple, nullptr);
    EXPECT_EQ(multiple->SpawnPointNames, (std::vector<std::string>{"North", "South"}));
}

TEST(LevelConditionReaderTest, RejectsWhatBreaksTheRules) {
    // The reason is only a piece of the expected error, so the wording around it may change. Some
    // values sit just past a limit: 4294967296 is 2 to the power of 32, one more than 32 bits
    // hold, and 1e300 is a finite double but far above the largest float, about 3.4e38.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"malformed", R"({"$type":"LevelCondition",)", "malformed"},
        {"not an object", R"([1,2])", "not an object"},
        {"no type", R"({"Id":1})", "no \"$type\""},
        {"a class outside the list", R"({"$type":"System.Diagnostics.Process, System"})", "not a condition class"},
        {"a reference to nothing read", R"({"$type":"LevelCondition","Father":{"$ref":"7"}})", "names no object"},
        {"a reference among the children",
         R"({"$id":"1","$type":"LevelCondition","Childs":[{"$ref":"1"}]})", "reached twice"},
        {"an id used twice",
         R"({"$id":"1","$type":"LevelCondition","Childs":[{"$id":"1","$type":"LevelCondition"}]})", "used twice"},
        {"a condition that is its own father", R"({"$id":"1","$type":"LevelCondition","Father":{"$ref":"1"}})", "cycle of fathers"},
        {"a child that is its own father",
         R"({"$id":"1","$type":"LevelCondition","Childs":[{"$id":"2","$type":"LevelCondition","Father":{"$ref":"2"}}]})", "cycle of fathers"},
        {"a number beyond single precision", R"({"$type":"BossMustKeepHealthAboveCondition","Percentage":1e300})", "not a finite number"},
        {"a negative number beyond single precision", R"({"$type":"BossMustKeepHealthAboveCondition","Percentage":-1e39})", "not a finite number"},
        {"a father that is a whole object", R"({"$type":"LevelCondition","Father":{"$type":"LevelCondition"}})", "not a reference"},
        {"a text where a number goes", R"({"$type":"KillXHeroesCondition","HeroesToKill":"12"})", "not an integer"},
        {"a number out of range", R"({"$type":"LevelCondition","Id":4294967296})", "out of range"},
        {"an unknown result", R"({"$type":"LevelCondition","Result":9})", "not a result"},
        {"a bool where a list goes", R"({"$type":"MultipleSpawnPointWatcherCondition","SpawnPointNames":true})", "not a list"},
        {"children nested too deep", Nest(33), "deeper"},
        {"a text too long", std::string(LevelConditionReader::MaxTextBytes + 1, ' '), "longer than"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Both halves count: a text refused for another reason than the one its row names fails
        // the test too.
        EXPECT_EQ(LevelConditionReader::Read(c.text, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // The other side of the limit: 33 levels are refused in the table, 32 must still be read.
    EXPECT_NE(LevelConditionReader::Read(Nest(32), error), nullptr) << "32 deep is allowed: " << error;
}

TEST(LevelConditionReaderTest, ABadRootIsDroppedAndLoggedTheOthersStay) {
    // Messages logged by earlier tests are removed, so the one found below comes from this level.
    Platform::LogSink::Clear();
    Corvane::Level::Level level;
    level.Id = 12;
    // The bad text is the middle one. The log names it by its place counted from zero, so
    // "condition 1" is this second text and not the condition whose Id is 1.
    level.LevelConditionsSerialized = {R"({"$type":"StayAliveCondition","Id":1})", R"({"$type":"Nope"})",
                                       R"({"$type":"KillAllHeroesAllSpawnPointsCondition","Id":3})"};
    const auto& roots = LevelConditionReader::Templates(level);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Id, 1);
    EXPECT_EQ(roots[1]->Id, 3);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Level 12: condition 1 dropped"));
    // With the texts gone a second reading would find no roots, so still getting two shows that
    // the first result was kept. Changing a level's texts after the first call therefore has no
    // effect.
    level.LevelConditionsSerialized.clear();
    EXPECT_EQ(LevelConditionReader::Templates(level).size(), 2u) << "read once for the run";
}

}  // namespace

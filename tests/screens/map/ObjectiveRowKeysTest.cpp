// The objective list's row names: keys padded to three characters, children after their parent.

#include <gtest/gtest.h>

#include "screens/map/ingame/ObjectiveRowKeys.h"

namespace {

using Corvane::GUI::ObjectiveRowKeys;

// Zeros are added on the right until there are three characters, the minus sign counting as one: 5
// gives 500 and -1 gives -10. Longer ids stay whole. Keys are not unique, as 12 and 120 share one.
TEST(ObjectiveRowKeysTest, KeysPadToThreeAndChildrenStartWithTheirParent) {
    const struct {
        int id;
        const char* key;
    } rows[] = {{5, "500"}, {12, "120"}, {120, "120"}, {1234, "1234"}, {0, "000"}, {-1, "-10"}};
    for (const auto& row : rows) EXPECT_EQ(ObjectiveRowKeys::Key(row.id), row.key) << row.id;
    const std::string parent = ObjectiveRowKeys::Key(5);
    // The child's own key is padded first, then appended: 500 and 700.
    EXPECT_EQ(ObjectiveRowKeys::ChildKey(parent, 7), "500700");
    EXPECT_EQ(ObjectiveRowKeys::ChildKey(ObjectiveRowKeys::ChildKey(parent, 7), 1234), "5007001234");
    const std::string row = ObjectiveRowKeys::RowName("500", "LevelConditionGui(Clone)");
    EXPECT_EQ(row, "500 - LevelConditionGui(Clone)");
    EXPECT_EQ(ObjectiveRowKeys::HealthBarName(row), "500 - LevelConditionGui(Clone) - HealthBarGui");
}

}  // namespace

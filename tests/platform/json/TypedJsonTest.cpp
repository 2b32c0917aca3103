/*
 * Checks the JSON form in which a typed list holds objects with ids and refs, in both directions,
 * and the readers for single fields. The Writer gives a new id to each new address and a ref to a
 * repeated one; ReadList turns the text back into elements that share an object where a ref was
 * used. Failing reads give Unreadable or false, with the reason in a string the caller passes.
 */
#include "platform/json/TypedJson.h"

#include <gtest/gtest.h>

#include <string>

using Platform::Json::TypedJson;

namespace {

TEST(TypedJson, WritesIdsInOrderAndARefForARepeatedObject) {
    // Only the addresses matter: they serve as object identity for the Writer.
    int a = 0, b = 0;
    TypedJson::Writer writer("L");
    (*writer.Add(&a, "A"))["X"] = 1;
    (*writer.Add(&b, "B"))["Y"] = "y";
    // Null means there are no fields to fill in; the element becomes a ref to id 2, as id 1
    // belongs to the list itself.
    EXPECT_EQ(writer.Add(&a, "A"), nullptr);
    EXPECT_EQ(writer.Text(),
              R"({"$id":"1","$type":"L","$values":[{"$id":"2","$type":"A","X":1},{"$id":"3","$type":"B","Y":"y"},{"$ref":"2"}]})");

    TypedJson::List list;
    std::string error;
    ASSERT_EQ(TypedJson::ReadList(writer.Text(), "L", list, error), TypedJson::ReadResult::Read) << error;
    // Three elements but two objects, since the ref adds an element and no object.
    ASSERT_EQ(list.Elements.size(), 3u);
    EXPECT_EQ(list.ObjectCount, 2u);
    EXPECT_EQ(list.Elements[0].Object, list.Elements[2].Object);
    EXPECT_EQ(list.Elements[1].Type, "B");
}

TEST(TypedJson, EmptyTextAndNullReadAsNothing) {
    TypedJson::List list;
    std::string error;
    // Nothing is a result of its own, apart from Unreadable, so absent data does not count as
    // damaged.
    EXPECT_EQ(TypedJson::ReadList("", "L", list, error), TypedJson::ReadResult::Nothing);
    EXPECT_EQ(TypedJson::ReadList("null", "L", list, error), TypedJson::ReadResult::Nothing);
}

TEST(TypedJson, RefusesWhatItCannotTrust) {
    std::string deep = R"({"$id":"1","$type":"L","$values":[{"$id":"2","$type":"A","X":)";
    for (int i = 0; i < 40; ++i) deep += "[";
    // The 40 brackets are closed again, so the text is valid JSON and the nesting depth is the
    // reason for refusal.
    for (int i = 0; i < 40; ++i) deep += "]";
    deep += "}]}";
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"not JSON", "{\"$id\":"},
        {"another list type", R"({"$id":"1","$type":"M","$values":[]})"},
        {"no values", R"({"$id":"1","$type":"L"})"},
        {"an element not an object", R"({"$id":"1","$type":"L","$values":[3]})"},
        {"a dangling ref", R"({"$id":"1","$type":"L","$values":[{"$ref":"7"}]})"},
        {"a ref before its object", R"({"$id":"1","$type":"L","$values":[{"$ref":"2"},{"$id":"2","$type":"A"}]})"},
        {"a ref to the list", R"({"$id":"1","$type":"L","$values":[{"$ref":"1"}]})"},
        {"a ref with fields", R"({"$id":"1","$type":"L","$values":[{"$id":"2","$type":"A"},{"$ref":"2","X":1}]})"},
        {"metadata after a field", R"({"$id":"1","$type":"L","$values":[{"X":1,"$type":"A"}]})"},
        {"list metadata after a field", R"({"$id":"1","X":0,"$type":"L","$values":[]})"},
        {"an id given twice", R"({"$id":"1","$type":"L","$values":[{"$id":"2","$type":"A"},{"$id":"2","$type":"A"}]})"},
        {"too deep", deep},
    };
    for (const auto& row : rows) {
        TypedJson::List list;
        std::string error;
        EXPECT_EQ(TypedJson::ReadList(row.text, "L", list, error), TypedJson::ReadResult::Unreadable) << row.name;
        EXPECT_FALSE(error.empty()) << row.name;
    }
}

TEST(TypedJson, FieldReadersKeepAbsentMembersAndRefuseWrongKinds) {
    const auto members = TypedJson::Document::parse(R"({"I":7,"Big":4294967296,"F":1.5,"T":"t","N":null,"S":3})");
    std::string error;
    std::int32_t value = 5;
    EXPECT_TRUE(TypedJson::ReadInt(members, "Absent", value, error));
    // An absent member counts as success and leaves the caller's value alone.
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(TypedJson::ReadInt(members, "I", value, error));
    EXPECT_EQ(value, 7);
    // 4294967296 is beyond an int32, whose largest value is 2147483647.
    EXPECT_FALSE(TypedJson::ReadInt(members, "Big", value, error));
    EXPECT_FALSE(TypedJson::ReadInt(members, "F", value, error));
    EXPECT_FALSE(TypedJson::ReadInt(members, "T", value, error));
    std::optional<std::string> text = "keep";
    EXPECT_TRUE(TypedJson::ReadText(members, "T", text, error));
    EXPECT_EQ(text, "t");
    EXPECT_TRUE(TypedJson::ReadText(members, "N", text, error));
    // Unlike an absent member, a null clears the text.
    EXPECT_FALSE(text.has_value());
    EXPECT_FALSE(TypedJson::ReadText(members, "S", text, error));
}

}  // namespace

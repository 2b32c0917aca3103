/*
 * Turns the badge list into tagged JSON text and back. Both directions go through one table,
 * Kinds, whose rows join a C++ type to its tag name, a factory and the functions for its own
 * fields, so a class is written and read by the same row. Write finds the row by runtime type,
 * Read by the stored tag; the two methods handle RelatedMenu and Text themselves. Sharing survives
 * the trip: a badge that stands twice in the list comes back as one object held twice.
 */
#include "social/notifications/NotificationStore.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "platform/json/TypedJson.h"
#include "platform/log/LogSink.h"
#include "social/notifications/AchievementNotification.h"
#include "social/notifications/DailyLoginRewardNotification.h"
#include "social/notifications/DailyQuestNotification.h"
#include "social/notifications/FragmentsCollectedNotification.h"
#include "social/notifications/FriendRequestNotification.h"
#include "social/notifications/GuildNotification.h"
#include "social/notifications/InventoryNotification.h"
#include "social/notifications/MultiplayerItemCollectedNotification.h"
#include "social/notifications/SkillPointNotification.h"
#include "social/notifications/VideoRewardNotification.h"

namespace Corvane::Notifications {

namespace {

using Platform::Json::TypedJson;
using Document = TypedJson::Document;

// The two parts around the class name in a tag: Tag("GuildNotification") gives
// "Corvane.Notifications.GuildNotification, Corvane.Social". Reading compares whole tags, so a
// change to either part makes tagged lists stored earlier unreadable.
constexpr std::string_view TagPrefix = "Corvane.Notifications.";
constexpr std::string_view TagModule = ", Corvane.Social";

// The fields of one kind beyond RelatedMenu and Text, written and read by the same row.
struct Kind {
    // Compared for exact equality: a subclass without its own row does not match the row of its
    // base.
    std::type_index Type;
    const char* Name;
    std::function<std::shared_ptr<Notification>()> Make;
    std::function<void(const Notification&, Document&)> WriteFields;
    std::function<bool(Notification&, const Document&, std::string&)> ReadFields;
};

// Wraps functions typed for T into functions on the base class. The static_casts below are
// unchecked; they hold because KindOf has matched the exact type before WriteFields runs, and
// ReadFields gets the object that the same row's Make has just built.
template <class T>
Kind Row(const char* name, std::function<void(const T&, Document&)> write = {},
         std::function<bool(T&, const Document&, std::string&)> read = {}) {
    return Kind{std::type_index(typeid(T)), name, [] { return std::make_shared<T>(); },
                [write](const Notification& n, Document& out) {
                    // A class without fields of its own passes no functions; then writing adds
                    // nothing and reading succeeds.
                    if (write) write(static_cast<const T&>(n), out);
                },
                [read](Notification& n, const Document& in, std::string& error) {
                    return !read || read(static_cast<T&>(n), in, error);
                }};
}

// An absent text becomes JSON null and not "", so the stored form keeps the two apart.
Document TextValue(const std::optional<std::string>& text) { return text ? Document(*text) : Document(nullptr); }

// Built on first use and constant from then on, so pointers to its rows stay valid. Notification
// must stay the first row, because KindOfTag takes the front for an untagged object. A new badge
// class needs a row here: without one it is stored under the base tag and comes back as a plain
// Notification, without its own fields.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        Row<Notification>("Notification"),
        Row<AchievementNotification>(
            "AchievementNotification", [](const auto& n, Document& o) { o["Id"] = n.Id; },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadInt(i, "Id", n.Id, e); }),
        Row<DailyLoginRewardNotification>(
            "DailyLoginRewardNotification", [](const auto& n, Document& o) { o["DayIndex"] = n.DayIndex; },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadInt(i, "DayIndex", n.DayIndex, e); }),
        Row<DailyQuestNotification>(
            "DailyQuestNotification", [](const auto& n, Document& o) { o["QuestIndex"] = n.QuestIndex; },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadInt(i, "QuestIndex", n.QuestIndex, e); }),
        Row<FragmentsCollectedNotification>(
            "FragmentsCollectedNotification", [](const auto& n, Document& o) { o["SetId"] = n.SetId; },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadInt(i, "SetId", n.SetId, e); }),
        Row<FriendRequestNotification>(
            "FriendRequestNotification", [](const auto& n, Document& o) { o["FriendId"] = TextValue(n.FriendId); },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadText(i, "FriendId", n.FriendId, e); }),
        Row<GuildNotification>(
            "GuildNotification", [](const auto& n, Document& o) { o["Id"] = TextValue(n.Id); },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadText(i, "Id", n.Id, e); }),
        Row<InventoryNotification>(
            "InventoryNotification", [](const auto& n, Document& o) { o["SlotPosition"] = n.SlotPosition; },
            [](auto& n, const Document& i, std::string& e) { return TypedJson::ReadInt(i, "SlotPosition", n.SlotPosition, e); }),
        Row<MultiplayerItemCollectedNotification>(
            "MultiplayerItemCollectedNotification",
            [](const auto& n, Document& o) {
                o["Id"] = n.Id;
                o["ItemType"] = static_cast<std::int32_t>(n.ItemType);
            },
            [](auto& n, const Document& i, std::string& e) {
                // ReadInt fills a plain integer, so the enum passes through a local. It starts
                // from the current value, which therefore stays if the read leaves the local
                // untouched.
                std::int32_t type = static_cast<std::int32_t>(n.ItemType);
                if (!TypedJson::ReadInt(i, "Id", n.Id, e) || !TypedJson::ReadInt(i, "ItemType", type, e)) return false;
                n.ItemType = static_cast<POCO::Multiplayer::ClassType>(type);
                return true;
            }),
        Row<SkillPointNotification>("SkillPointNotification"),
        Row<VideoRewardNotification>("VideoRewardNotification"),
    };
    return kinds;
}

// Relies on typeid giving the runtime class behind the reference, which needs Notification to have
// a virtual function.
const Kind* KindOf(const Notification& badge) {
    for (const Kind& kind : Kinds()) {
        if (kind.Type == std::type_index(typeid(badge))) return &kind;
    }
    return nullptr;
}

std::string Tag(const char* name) { return std::string(TagPrefix) + name + std::string(TagModule); }

// The kind a stored tag names; an object without a tag is the list's element type.
const Kind* KindOfTag(const std::string& tag) {
    if (tag.empty()) return &Kinds().front();
    for (const Kind& kind : Kinds()) {
        if (tag == Tag(kind.Name)) return &kind;
    }
    return nullptr;
}

}  // namespace

// A class without a row gets the base tag, which Read can turn back into an object.
std::string NotificationStore::TypeTag(const Notification& badge) {
    const Kind* kind = KindOf(badge);
    return Tag(kind != nullptr ? kind->Name : "Notification");
}

std::string NotificationStore::Write(const List& badges) {
    TypedJson::Writer writer(ListType);
    for (const auto& badge : badges) {
        // Null entries are dropped, so the list read back can be shorter than the one written.
        if (badge == nullptr) continue;
        Document* members = writer.Add(badge.get(), TypeTag(*badge));
        // No members to fill in, as for a badge already written earlier in the list: its fields
        // stand with the first occurrence.
        if (members == nullptr) continue;
        (*members)["RelatedMenu"] = Bits(badge->RelatedMenu);
        (*members)["Text"] = TextValue(badge->Text);
        if (const Kind* kind = KindOf(*badge)) kind->WriteFields(*badge, *members);
    }
    return writer.Text();
}

// All or nothing: one bad element discards the whole list, including badges already built.
std::optional<NotificationStore::List> NotificationStore::Read(std::string_view text) {
    TypedJson::List stored;
    std::string error;
    const auto result = TypedJson::ReadList(text, ListType, stored, error);
    // Nothing stored is a normal case and returns without a log line, unlike the failures below.
    if (result == TypedJson::ReadResult::Nothing) return std::nullopt;
    // Holds error by reference, so it logs the message that is current when it is called, not the
    // one from its creation.
    const auto fail = [&error]() -> std::optional<List> {
        Platform::Debug::LogWarning("NotificationStore: the stored badges cannot be read (" + error + "); starting with none");
        return std::nullopt;
    };
    if (result == TypedJson::ReadResult::Unreadable) return fail();
    // One slot for each distinct object, filled by the first element that refers to it. With two
    // objects and elements that point to 0, 1, 0, two badges are built and the list has three
    // entries, the first and last being the same pointer.
    std::vector<std::shared_ptr<Notification>> objects(stored.ObjectCount);
    List badges;
    badges.reserve(stored.Elements.size());
    for (const auto& element : stored.Elements) {
        auto& object = objects[element.Object];
        if (object == nullptr) {
            const Kind* kind = KindOfTag(element.Type);
            if (kind == nullptr) {
                error = "the tag " + element.Type + " names no badge class";
                return fail();
            }
            object = kind->Make();
            // Starts from the menu bits the class's constructor has set, which differ by class.
            std::int32_t menu = Bits(object->RelatedMenu);
            if (!TypedJson::ReadInt(*element.Members, "RelatedMenu", menu, error) ||
                !TypedJson::ReadText(*element.Members, "Text", object->Text, error) ||
                !kind->ReadFields(*object, *element.Members, error)) {
                return fail();
            }
            object->RelatedMenu = static_cast<Menu>(menu);
        }
        badges.push_back(object);
    }
    return badges;
}

}  // namespace Corvane::Notifications

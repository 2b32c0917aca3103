#pragma once

#include <string>

namespace POCO {
struct ActiveSkill;
struct ActiveSkillInfo;
struct BossForHire;
struct EquipmentInfo;
struct Fragment;
struct FriendModel;
struct Item;
struct Loot;
struct Message;
struct Mineral;
struct OverloadedItems;
struct PassiveSkill;
struct Potion;
struct SoftCurrencyPack;
}  // namespace POCO

namespace POCO {

// The text forms of the server records that have one. Nothing in the game shows them; they serve
// logs and a developer's inspection. A missing text leaves its place empty.
class RecordTexts {
public:
    // "Id: {0}, FacebookId: {1}, AvatarId: {2}, Name: {3}, Nickname: {4}, Bosses: {5}, UnlockedTitles: {6}";
    // a list present is named by its kind, not its elements.
    static std::string ToString(const FriendModel& friendModel);
    // "PlayerId: {0}, BossId: {1}, BossName: {2}, Experience: {3}".
    static std::string ToString(const BossForHire& boss);
    // "Id: {0}, PrecompiledMessageId: {1}, PrecompiledMessageExistsLocally: {2}, SenderId: {3},
    // SenderName: {4}, SenderProfilePicture: {5}, Date: {6}, Subject: {7}, Content: {8}, Rewards: {9}",
    // the bool as "True" or "False", the date in the general form, the rewards in their own text form.
    static std::string ToString(const Message& message);
    // "Id: {0}, StoreId: {1}, HardCurrencyPrice: {2}, SoftCurrencyAmmount: {3}".
    static std::string ToString(const SoftCurrencyPack& pack);
    // "Id: {0}, Chance: {1}, Quantity: {2}, DropChance: {3}", the chance in its shortest decimal form.
    static std::string ToString(const Loot& loot);
    // "Id: {0}, Level: {1}".
    static std::string ToString(const PassiveSkill& skill);
    // "Id: {0}, Position: {1}".
    static std::string ToString(const ActiveSkill& skill);
    // "Id: {0}, IsInitialSkill: {1}, IsRaceSkill: {2}, Tier: {3}", the flags as "True" or "False".
    static std::string ToString(const ActiveSkillInfo& skill);
    // "InstanceId: {0}, Id: {1}, Upgrade: {2}, Minerals: {3}"; a list present is named by its kind.
    static std::string ToString(const Item& item);
    // "Id: {0}, SellValue: {1}, MineralSlots: {2}, Tier: {3}", the tier by its name, or its number
    // when it has none; 7 is named Six (Last shares the number).
    static std::string ToString(const EquipmentInfo& equipment);
    // "Id: {0}, Quantity: {1}, Type: {2}".
    static std::string ToString(const Mineral& mineral);
    // "Id: {0}, Quantity: {1}".
    static std::string ToString(const Fragment& fragment);
    // "Items: {0}"; a list present is named by its kind.
    static std::string ToString(const OverloadedItems& overloaded);
    // "Id: {0}, Quantity: {1}".
    static std::string ToString(const Potion& potion);
};

}  // namespace POCO

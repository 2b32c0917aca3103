#pragma once

namespace Corvane::Players {

// The client's kinds of currency, as the reward texts and the currency analytics name them
// (a different type from the record enumeration of the same name).
enum class CurrencyType : int {
    None = 0,
    Soft = 1,
    Hard = 2,
    Evilness = 3,
    Money = 4,
    Both = 5,
    DonationTicket = 6,
    Energy = 7,
    Experience = 8,
    VipPoints = 9,
    Ticket = 10,
    SoulStone = 11,
};

}  // namespace Corvane::Players

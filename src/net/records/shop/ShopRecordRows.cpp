#include "net/records/shop/ShopRecordRows.h"

#include "net/records/shop/HardCurrencyPack.h"

namespace Corvane::Network::Records {

void AddShopServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::Array<std::shared_ptr<POCO::HardCurrencyPack>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::HardCurrencyPack>>>();
    table.Add<POCO::HardCurrencyPack>();
}

void AddShopRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::HardCurrencyPack>>>();
    table.Add<POCO::HardCurrencyPack>();
}

}  // namespace Corvane::Network::Records

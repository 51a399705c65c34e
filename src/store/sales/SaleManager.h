#pragma once

#include "foundation/QelSingleton.h"
#include "store/sales/DailySale.h"

#include <optional>
#include <span>
#include <vector>

namespace zorbel {

/// Makes the sales during which coin packs hold more, with no server: a short sale may start when the game opens, and
/// the notifications draw two future ones, which are stored and come into play at a start that falls within them.
class SaleManager : public QelSingleton<SaleManager> {
public:
    static constexpr const char* PP_SALE_KEY = "SaleManagerSales";
    static constexpr const char* LastNowSaleKey = "LastSale";
    /// The chance in percent that a launch without a sale starts one.
    static constexpr float NOW_SALE_CHANCE = 75;
    /// The hours that must pass since the player last saw a sale in the shop before another starts.
    static constexpr double HOURS_BETWEEN_NOW_SALES = 12;

    static inline Event<> ActiveSalesUpdated;

    std::vector<DailySale::SaleInfo> localActiveSales;

    void Init() override;
    void RefreshPause() override;

    void CreateNowSales();
    /// One future sale for each gap, stored for a later start. The notifications announce them.
    std::vector<DailySale::SaleInfo> GetFutureSales(std::span<const int> gapHours);
    /// The coin shop was opened.
    void SaleViewed();

    /// The percentage that a coin pack gains now; 0 without a sale.
    int GetIAPSale() const;
    bool IsIAPSaleOn() const { return GetIAPSale() > 0; }
    /// The largest sale that is running.
    std::optional<DailySale::SaleInfo> GetIAPSaleInfo() const;
    bool CanShowSaleInShop() const;
    void Reset();

private:
    void LoadStoredSales();
};

} // namespace zorbel

// Commands for the local app store: answering its purchase sheet, making it fail, stall or go offline, and listing what
// it holds.
#include "driver/Driver.h"
#include "platform/services/AppStore.h"
#include "store/billing/TransactionHistory.h"

#include <algorithm>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;
using Failure = AppStore::PurchaseFailure;

void Answer(Failure answer) {
    if (!AppStore::Get().OpenSheet())
        throw CommandFailed("the store's purchase sheet is not open");
    AppStore::Get().AnswerSheet(answer);
}

Failure FailureOf(Arguments words) {
    if (words.empty())
        return Failure::PaymentDeclined;
    const auto reason = ParseEnum<Failure>(words[0].text);
    if (!reason || *reason == Failure::None)
        throw CommandFailed("the store fails with UserCancelled, PaymentDeclined, ProductUnavailable and the like");
    return *reason;
}

void List() {
    const AppStore& store = AppStore::Get();
    if (const auto sheet = store.OpenSheet())
        fmt::print("store: the sheet asks {} for \"{}\"\n", sheet->priceText, sheet->title);
    fmt::print("store: {} products for sale\n", store.Products().size());
    for (const AppStore::Holding& held : store.Holdings())
        fmt::print("store: holds {} of {}, {}\n", held.transactionId, held.storeSpecificId,
                   held.pending ? "not yet confirmed" : "owned");
}

void ExpectUnconfirmed(const Word& count) {
    const auto holdings = AppStore::Get().Holdings();
    const auto unconfirmed = std::ranges::count_if(holdings, &AppStore::Holding::pending);
    if (unconfirmed != static_cast<std::ptrdiff_t>(count.AsNumber()))
        throw CommandFailed(fmt::format("the store holds {} purchases not yet confirmed", unconfirmed));
}

// The stored history's newest transaction must be of this product, and given: the screen sold what its rule chose.
void ExpectGiven(const std::string& product) {
    const TransactionHistory history = TransactionHistory::Load();
    if (history.Transactions.empty())
        throw CommandFailed("the stored history holds no transaction");
    const BillingTransaction& newest = history.Transactions.back();
    if (newest.ProductId != product || newest.PurchaseStatus != PurchaseStatus::AWARDED)
        throw CommandFailed(fmt::format("the newest transaction is {} of {}, not {} given",
                                        EnumName(newest.PurchaseStatus), newest.ProductId, product));
}

void Store(Driver&, Arguments words) {
    const std::string& action = words[0].text;
    const Arguments rest = words.subspan(1);
    if (action == "buy" && rest.empty())
        Answer(Failure::None);
    else if (action == "cancel" && rest.empty())
        Answer(Failure::UserCancelled);
    else if (action == "fail" && rest.size() <= 1)
        Answer(FailureOf(rest));
    else if (action == "stall" && rest.size() == 1)
        AppStore::Get().SetCondition(rest[0].AsSwitch() ? ServiceCondition::Stalled : ServiceCondition::Working);
    else if (action == "offline" && rest.size() == 1)
        AppStore::Get().SetOffline(rest[0].AsSwitch());
    else if (action == "list" && rest.empty())
        List();
    else if (action == "unconfirmed" && rest.size() == 1)
        ExpectUnconfirmed(rest[0]);
    else if (action == "expect-given" && rest.size() == 1)
        ExpectGiven(rest[0].text);
    else
        throw CommandFailed("expected buy, cancel, fail [REASON], stall on|off, offline on|off, list, unconfirmed N or "
                            "expect-given PRODUCT");
}

// The sheet's answers come on the next frame, as a real store's would.
// `store unconfirmed N` fails unless the store holds N purchases that the game has not yet confirmed.
const Command
    STORE("store buy|cancel|fail [REASON]|stall on|off|offline on|off|list|unconfirmed N|expect-given PRODUCT", 1, 2,
          Store);

} // namespace
} // namespace zorbel::driver

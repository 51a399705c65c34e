#include "platform/services/AppStore.h"

#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/services/Identity.h"
#include "platform/services/ServiceWords.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "app-store";
constexpr const char* LISTING = "config/AppStore";
constexpr const char* PACKAGE_NAME = "games.zorbel";
/// More orders than any store of one device takes; a counter beyond it was damaged.
constexpr std::int64_t MOST_ORDERS = 999'999'999'999;
/// Longer than any text that the store writes, its receipts included: a longer one was written by some other hand.
constexpr std::size_t LONGEST_TEXT = 4096;

/// Throws a DataError at the first text of the record, or name of a field, that is longer than any the store writes.
void RequireShortTexts(const Value& value) {
    const auto require = [](const Value& at, std::size_t length) {
        if (length > LONGEST_TEXT)
            throw DataError(at, fmt::format("it holds a text of {} bytes, longer than any the store writes", length));
    };
    if (value.IsText())
        require(value, value.AsText().size());
    else if (value.IsArray())
        std::ranges::for_each(value.AsArray(), RequireShortTexts);
    else if (value.IsObject())
        for (const auto& [name, member] : value.AsObject()) {
            require(member, name.size());
            RequireShortTexts(member);
        }
}

/// What the store sells, as its operator set it up.
struct Listing {
    struct Entry {
        std::string sku;
        std::string title;
        std::string priceText;
        double price = 0;
        std::string currency = "USD";
        FIELDS(sku, title, priceText, price, currency)
    };
    std::vector<Entry> products;
    FIELDS(products)
};

class LocalAppStore final : public AppStore {
public:
    void Initialize(std::vector<ProductDefinition> definitions, Listener newListener) override {
        listener = std::move(newListener);
        AnswerLater([this, definitions = std::move(definitions)](bool working) {
            if (!working || offline || !Network::IsEnabled())
                return Tell(listener.initialized, false, InitFailure::PurchasingUnavailable);
            products = CollectionOf(definitions);
            if (products.empty())
                return Tell(listener.initialized, false, InitFailure::NoProductsAvailable);
            initialized = true;
            Tell(listener.initialized, true, InitFailure::None);
            DeliverUnconfirmed();
        });
    }

    bool IsInitialized() const override { return initialized; }
    const std::vector<Product>& Products() const override { return products; }

    void InitiatePurchase(const std::string& productId) override {
        const Product* product = Find(productId);
        if (!product || !product->availableToPurchase)
            return FailLater(product ? *product : Product{{productId}}, PurchaseFailure::ProductUnavailable);
        // As a real store does, it sells nothing again that it has not yet heard the game has given: a purchase
        // whose answer is late must not be bought and charged a second time.
        if (sheetProduct || Holds(product->definition.storeSpecificId))
            return FailLater(*product, PurchaseFailure::ExistingPurchasePending);
        if (offline || !Network::IsEnabled())
            return FailLater(*product, PurchaseFailure::PurchasingUnavailable);
        sheetProduct = *product;
        if (presenter)
            presenter(OpenSheet());
    }

    void ConfirmPendingPurchase(const std::string& transactionId) override {
        AnswerLater([this, transactionId](bool) {
            const auto held = std::ranges::find(state.holdings, transactionId, &Holding::transactionId);
            if (held == state.holdings.end() || !held->pending)
                return;
            held->pending = false;
            if (held->type == ProductType::Consumable) {
                state.finished.push_back(held->transactionId);
                state.holdings.erase(held);
            }
            // Should it not reach the disk, the store delivers it again at the next start, and the game refuses it.
            Remember();
        });
    }

    void RestoreTransactions(std::function<void(bool)> done) override {
        AnswerLater([this, done = std::move(done)](bool working) {
            const bool reached = working && !offline && Network::IsEnabled() && initialized;
            if (reached)
                for (const HeldPurchase& held : state.holdings)
                    if (held.type == ProductType::NonConsumable && IsRecorded(held))
                        Deliver(held);
            if (done)
                done(reached);
        });
    }

    void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> newPresenter) override {
        presenter = std::move(newPresenter);
        if (presenter && sheetProduct)
            presenter(OpenSheet());
    }

    std::optional<Sheet> OpenSheet() const override {
        if (!sheetProduct)
            return std::nullopt;
        return Sheet{ServiceWords::Get(sheetProduct->title), sheetProduct->priceText};
    }

    void AnswerSheet(PurchaseFailure answer) override {
        if (!sheetProduct)
            return;
        const Product product = *std::exchange(sheetProduct, std::nullopt);
        if (presenter)
            presenter(std::nullopt);
        if (answer != PurchaseFailure::None)
            return FailLater(product, answer);
        // Remembered on the disk before it is told, so that a purchase never goes missing between the two. One that it
        // cannot remember, as on a full disk, fails as it would where the store cannot be reached: nothing is paid, and
        // the player is told that it did not go through.
        HeldPurchase held{{NewTransactionId(), product.definition.storeSpecificId, product.definition.type, true},
                          ReceiptOf(product)};
        state.holdings.push_back(held);
        unrecorded.push_back(held.transactionId);
        const std::uint64_t asking = rememberings + 1;
        Remember([this, held, product, asking](bool written) {
            std::erase(unrecorded, held.transactionId);
            if (written)
                return AnswerLater([this, held](bool) { Deliver(held); });
            std::erase_if(state.holdings,
                          [&](const HeldPurchase& each) { return each.transactionId == held.transactionId; });
            if (OrderOf(held.transactionId) == state.lastOrder)
                --state.lastOrder;
            Log::Warning("The store cannot write its record of {}, so the purchase does not go through",
                         held.transactionId);
            // A record taken since holds it too, and must not leave it to be delivered at the next start.
            if (rememberings != asking)
                Remember();
            FailLater(product, PurchaseFailure::PurchasingUnavailable);
        });
    }

    void SetOffline(bool value) override { offline = value; }

    std::vector<Holding> Holdings() const override { return {state.holdings.begin(), state.holdings.end()}; }

    bool HasFinished(const std::string& transactionId) const override {
        return std::ranges::find(state.finished, transactionId) != state.finished.end() ||
               std::ranges::any_of(state.holdings, [&](const HeldPurchase& held) {
                   return !held.pending && held.transactionId == transactionId;
               });
    }

private:
    // A store that stalled comes back with what it was answering: the purchases not yet confirmed, as at a start.
    void ConditionChanged(ServiceCondition previous) override {
        if (previous == ServiceCondition::Stalled && Condition() == ServiceCondition::Working && initialized)
            DeliverUnconfirmed();
    }

    struct HeldPurchase : Holding {
        std::string receipt;
        FIELDS(transactionId, storeSpecificId, type, pending, receipt)
    };

    struct State {
        std::string storeKey;
        std::int64_t lastOrder = 0;
        std::vector<HeldPurchase> holdings;
        /// The consumables that the game confirmed, which the store no longer holds.
        std::vector<std::string> finished;
        FIELDS(storeKey, lastOrder, holdings, finished)
    };

    /// The store's memory from its file, or from the file's copy when the file is damaged: also when it holds a text
    /// longer than any the store writes, which would only be carried into every later write of it.
    static State Stored() {
        State stored;
        StateFile::Read(STATE_NAME, [&](const Value& value) {
            State read;
            StateFile::RequireAField(value, FieldsOf(read));
            RequireShortTexts(value);
            FromValue(value, read);
            stored = std::move(read);
        });
        return stored;
    }

    template <class Callback, class... Args>
    static void Tell(const Callback& callback, const Args&... arguments) {
        if (callback)
            callback(arguments...);
    }

    std::vector<Product> CollectionOf(const std::vector<ProductDefinition>& definitions) const {
        const Listing listing = Resources::LoadRecord<Listing>(LISTING).value_or(Listing());
        std::vector<Product> collection;
        for (const ProductDefinition& definition : definitions) {
            const auto entry = std::ranges::find(listing.products, definition.storeSpecificId, &Listing::Entry::sku);
            if (definition.storeSpecificId.empty() || entry == listing.products.end())
                continue;
            collection.push_back({definition, entry->title, entry->priceText, entry->price, entry->currency, true});
        }
        return collection;
    }

    const Product* Find(const std::string& productId) const {
        const auto found =
            std::ranges::find_if(products, [&](const Product& product) { return product.definition.id == productId; });
        return found == products.end() ? nullptr : &*found;
    }

    const Product* FindBySku(const std::string& sku) const {
        const auto found = std::ranges::find_if(
            products, [&](const Product& product) { return product.definition.storeSpecificId == sku; });
        return found == products.end() ? nullptr : &*found;
    }

    bool Holds(const std::string& sku) const {
        return std::ranges::any_of(
            state.holdings, [&](const HeldPurchase& held) { return held.pending && held.storeSpecificId == sku; });
    }

    void FailLater(const Product& product, PurchaseFailure reason) {
        AnswerLater([this, product, reason](bool) { Tell(listener.failed, product, reason); });
    }

    void Deliver(const HeldPurchase& held) {
        if (const Product* product = FindBySku(held.storeSpecificId))
            Tell(listener.purchased, Purchase{*product, held.transactionId, held.receipt});
        else
            Log::Warning("The store holds {}, which the game no longer sells", held.storeSpecificId);
    }

    /// Writes what the store remembers, synced to the disk, as a store's server keeps its records, and tells `written`
    /// whether its file holds it: in a later frame, for the disk takes its time as a server's answer does.
    void Remember(std::function<void(bool written)> written = nullptr) {
        ++rememberings;
        writer.Write(ToValue(state), std::move(written));
    }

    /// Whether the purchase's record is on the disk; one that is not yet is answered by nobody but its writer.
    bool IsRecorded(const HeldPurchase& held) const {
        return std::ranges::find(unrecorded, held.transactionId) == unrecorded.end();
    }

    void DeliverUnconfirmed() {
        for (const HeldPurchase& held : state.holdings)
            if (held.pending && IsRecorded(held))
                AnswerLater([this, held](bool) { Deliver(held); });
    }

    std::string NewTransactionId() { return fmt::format("LOCAL.{}.{:06}", state.storeKey, ++state.lastOrder); }

    /// The order number of an id that this store handed out; none for any other.
    static std::optional<std::int64_t> OrderOf(const std::string& transactionId) {
        const std::size_t dot = transactionId.rfind('.');
        if (!transactionId.starts_with("LOCAL.") || dot == std::string::npos)
            return std::nullopt;
        std::int64_t order = 0;
        const char* digits = transactionId.data() + dot + 1;
        const char* end = transactionId.data() + transactionId.size();
        const auto [stop, error] = std::from_chars(digits, end, order);
        return error == std::errc() && stop == end && order >= 0 ? std::optional(order) : std::nullopt;
    }

    /// The store's memory as it was read, made fit to hand out order ids that were never handed out before. Each start
    /// of the store draws a new key for its ids from the machine's own noise, never from the clock, so that neither a
    /// store started afresh under the same clock, as the driver's is, nor a counter set back can repeat an id. The
    /// counter stays within its range and never below an order that the store still holds.
    static State Mended(State read) {
        std::random_device noise;
        read.storeKey = fmt::format("{:08x}", noise());
        if (read.lastOrder < 0 || read.lastOrder > MOST_ORDERS) {
            Log::Warning("The store's order counter {} cannot stand, so it counts again from 0", read.lastOrder);
            read.lastOrder = 0;
        }
        for (const HeldPurchase& held : read.holdings)
            if (const auto order = OrderOf(held.transactionId))
                read.lastOrder = std::max(read.lastOrder, std::min(*order, MOST_ORDERS));
        return read;
    }

    /// The store's signed record of the purchase; the payload is what the store says of it.
    std::string ReceiptOf(const Product& product) const {
        const std::string orderId = fmt::format("LOCAL.{}.{:06}", state.storeKey, state.lastOrder);
        const auto sinceEpoch =
            static_cast<std::int64_t>((Clock::TrueUtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
        const Value payload = Value::Members{{"orderId", orderId},
                                             {"packageName", PACKAGE_NAME},
                                             {"productId", product.definition.storeSpecificId},
                                             {"purchaseTime", sinceEpoch},
                                             {"purchaseState", 0},
                                             {"purchaseToken", Identity::NewGuid() + Identity::NewGuid()},
                                             {"quantity", 1},
                                             {"acknowledged", false}};
        return Json::Write(Value::Members{{"Store", "LocalStore"},
                                          {"TransactionID", orderId},
                                          {"Payload", Json::Write(payload)},
                                          {"signature", "unsigned: the local store charges nothing"}});
    }

    Listener listener;
    std::vector<Product> products;
    bool initialized = false;
    bool offline = false;
    std::optional<Product> sheetProduct;
    std::function<void(const std::optional<Sheet>&)> presenter;
    State state = Mended(Stored());
    StateFile::DurableWriter writer{STATE_NAME};
    /// The purchases whose records are being written, and the records asked for so far.
    std::vector<std::string> unrecorded;
    std::uint64_t rememberings = 0;
};

} // namespace

AppStore& AppStore::Get() {
    static LocalAppStore service;
    return service;
}

} // namespace zorbel

/*
 * Sells from a built-in product table, lets a replaceable sheet ask the player, and keeps each
 * purchase in a JSON file until it is confirmed. Initialize makes the controller and delivers what
 * was kept; a new purchase goes from InitiatePurchase through the sheet to answerSheet, which
 * saves it and then delivers it. An entry leaves the file through ConfirmPendingPurchase, called
 * at once when the listener returns Complete or later by the game. Controller, sheet and open flag
 * sit in one static state without a lock, so all calls belong on one thread.
 */
#include "platform/store/Store.h"

#include "base/Log.h"
#include "platform/KeyValueFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

namespace tindral {
namespace {

constexpr std::string_view keptFile = "store-pending.json";
constexpr std::string_view storeName = "TindralStore";

struct StoreState {
    // Shared, so that a running call can hold the controller while a listener replaces or drops
    // it.
    std::shared_ptr<StoreController> controller;
    // Shutdown leaves the sheet in place, so the next Initialize goes on using it.
    StoreSheet sheet;
    /// One sheet at a time, whichever controller opened it.
    bool sheetOpen = false;
};

StoreState& state() {
    static StoreState instance;
    return instance;
}

StoreProduct product(std::string id, std::string title, std::string description, std::string price) {
    StoreProduct made;
    made.id = std::move(id);
    made.availableToPurchase = true;
    made.localizedTitle = std::move(title);
    made.localizedDescription = std::move(description);
    made.localizedPriceString = "$" + price;
    made.localizedPrice = std::stod(price);
    // Moved last, because the display text and the number above still read it: "0.99" gives
    // "$0.99" and 0.99.
    made.decimalPrice = std::move(price);
    made.isoCurrencyCode = "USD";
    return made;
}

std::vector<StoreProduct> makeTable() {
    std::vector<StoreProduct> table;
    constexpr std::array gemPacks{std::pair{"80", "0.99"},    std::pair{"500", "4.99"},   std::pair{"1200", "9.99"},
                                  std::pair{"2500", "19.99"}, std::pair{"6500", "49.99"}, std::pair{"14000", "99.99"}};
    // Ids count from one in three digits: index 0 becomes "tindral_gem_pack_001", "80 Gems", at
    // 0.99.
    for (std::size_t pack = 0; pack < gemPacks.size(); ++pack)
        table.push_back(product(fmt::format("tindral_gem_pack_{:03}", pack + 1),
                                fmt::format("{} Gems", gemPacks[pack].first),
                                fmt::format("A pack of {} gems.", gemPacks[pack].first), gemPacks[pack].second));
    // The one-time offers come in groups of four, dearer within each group.
    constexpr std::array offerPrices{"1.99", "2.99", "4.99", "9.99"};
    // The price repeats every four ids: offer 2006 has index 6 % 4 = 2 and costs 4.99.
    for (int offer = 2000; offer < 2020; ++offer)
        table.push_back(product(fmt::format("tindral_offer_{}", offer), "One-time offer",
                                "Gold, gems and a cue case, once.", offerPrices[(offer - 2000) % 4]));
    constexpr std::array promotionPrices{"2.99", "4.99",  "4.99",  "6.99",  "9.99",
                                         "9.99", "14.99", "19.99", "24.99", "29.99"};
    // One price for each id, from 5000 at 2.99 to 5009 at 29.99, so the loop bounds and the length
    // of the array must change together.
    for (int offer = 5000; offer < 5010; ++offer)
        table.push_back(product(fmt::format("tindral_promotion_{}", offer), "Promotion offer",
                                "A reward for reaching a new division.", promotionPrices[offer - 5000]));
    return table;
}

std::string newTransactionID() {
    static std::mt19937_64 random{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    // Two 64-bit draws, each padded to 16 hex digits, give ids of 35 characters with the prefix.
    return fmt::format("TS-{:016x}{:016x}", random(), random());
}

// A missing or malformed list becomes an empty array, so callers can append and iterate without
// checks. The reference points into `file`: it is valid while that object lives, and changes reach
// the disk only through save().
nlohmann::json& keptList(KeyValueFile& file) {
    auto& list = file.values["purchases"];
    if (!list.is_array())
        list = nlohmann::json::array();
    return list;
}

/// Read afresh at each use, so that a run sees what a killed one kept; what keeps it from being read is said once.
KeyValueFile readKept() {
    return KeyValueFile(keptFile, KeyValueFile::Durability::Quick, KeyValueFile::Refusal::SaidOnce);
}

// A missing key or a value of another type gives an empty string instead of a JSON exception, so a
// damaged entry cannot stop a loop over the list.
std::string text(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::string_view nameOf(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new enumerator lacks a name.
    return "Unknown";
}

std::string_view nameOf(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::ValidationFailed:
        return "ValidationFailed";
    case PurchaseFailureReason::StoreNotConnected:
        return "StoreNotConnected";
    case PurchaseFailureReason::PurchaseMissing:
        return "PurchaseMissing";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

void StoreConfiguration::AddConsumable(std::string_view id) {
    if (!id.empty() && std::ranges::find(products, id) == products.end())
        products.emplace_back(id);
}

StoreController::StoreController(std::vector<StoreProduct> products, StoreListener& listener)
    : m_products(std::move(products)), m_listener(&listener) {}

// The pointer leads into m_products, which does not change after construction, so it holds as long
// as the controller does.
const StoreProduct* StoreController::withID(std::string_view id) const {
    const auto found = std::ranges::find(m_products, id, &StoreProduct::id);
    return found != m_products.end() ? &*found : nullptr;
}

void StoreController::InitiatePurchase(std::string_view productId) {
    const StoreProduct* chosen = withID(productId);
    if (!chosen || !chosen->availableToPurchase) {
        // The listener takes a product by reference, so an unknown id is reported with a blank
        // product that carries just that id.
        StoreProduct unknown;
        unknown.id = std::string(productId);
        m_listener->OnPurchaseFailed(chosen ? *chosen : unknown,
                                     {unknown.id, PurchaseFailureReason::ProductUnavailable, "Not for sale."});
        return;
    }
    if (state().sheetOpen) {
        m_listener->OnPurchaseFailed(
            *chosen, {chosen->id, PurchaseFailureReason::ExistingPurchasePending, "Another purchase is open."});
        return;
    }
    const StoreSheet& sheet = state().sheet;
    // Tested before the flag is set: without a sheet no answer would come to clear it.
    if (!sheet) {
        m_listener->OnPurchaseFailed(*chosen, {chosen->id, PurchaseFailureReason::UserCancelled, "No store sheet."});
        return;
    }
    // Set before the call, since a sheet may answer from inside it. Set afterwards, the flag would
    // stay true and block later purchases.
    state().sheetOpen = true;
    // A new initialisation while the sheet is open replaces this controller: the answer goes to the current one,
    // so that the purchase still ends, one way or the other, for the one who started it.
    sheet(*chosen, [id = chosen->id](bool buy) {
        // Cleared first, so that the listener can start another purchase while it handles this
        // answer.
        state().sheetOpen = false;
        // The local copy keeps the controller alive if its listener replaces it meanwhile. After
        // Shutdown there is none, and the answer is dropped.
        if (const auto controller = state().controller)
            controller->answerSheet(id, buy);
    });
}

void StoreController::answerSheet(const std::string& productId, bool buy) {
    // Looked up again by id, because the controller that answers may be newer than the one that
    // opened the sheet and have other products.
    const StoreProduct* chosen = withID(productId);
    if (!chosen) {
        StoreProduct gone;
        gone.id = productId;
        m_listener->OnPurchaseFailed(gone,
                                     {productId, PurchaseFailureReason::ProductUnavailable, "No longer for sale."});
        return;
    }
    if (!buy) {
        m_listener->OnPurchaseFailed(*chosen,
                                     {chosen->id, PurchaseFailureReason::UserCancelled, "The player cancelled."});
        return;
    }
    // A copy takes the transaction and receipt, so the product on offer stays without them.
    StoreProduct bought = *chosen;
    bought.transactionID = newTransactionID();
    const nlohmann::json payload{{"product", bought.id},
                                 {"transaction", bought.transactionID},
                                 {"price", bought.decimalPrice},
                                 {"currency", bought.isoCurrencyCode}};
    // Payload is JSON text inside JSON: a reader parses the receipt and then parses that string
    // again.
    bought.receipt =
        nlohmann::json{{"Store", storeName}, {"TransactionID", bought.transactionID}, {"Payload", payload.dump()}}
            .dump();

    // Kept before the game hears of it, so that a stop at any moment after Buy loses nothing.
    KeyValueFile kept = readKept();
    keptList(kept).push_back(
        {{"product", bought.id}, {"transaction", bought.transactionID}, {"receipt", bought.receipt}});
    if (!kept.save())
        Log::error("The store could not keep a purchase; it is delivered for this run only");
    deliver(bought);
}

void StoreController::deliver(const StoreProduct& product) {
    if (m_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(product);
}

bool StoreController::ConfirmPendingPurchase(const StoreProduct& product) {
    KeyValueFile kept = readKept();
    auto& list = keptList(kept);
    // The list is appended to, so the first match is the oldest. With T1 and T2 kept for one
    // product, a product carrying T2 removes the second entry, and one without a transaction
    // removes T1.
    const auto matches = [&](const nlohmann::json& entry) {
        return product.transactionID.empty() ? text(entry, "product") == product.id
                                             : text(entry, "transaction") == product.transactionID;
    };
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end())
        return false;
    list.erase(found);
    if (!kept.save())
        Log::error("The store could not forget a confirmed purchase");
    return true;
}

std::vector<std::string> StoreController::PendingTransactions() const {
    KeyValueFile kept = readKept();
    std::vector<std::string> transactions;
    for (const auto& entry : keptList(kept))
        transactions.push_back(text(entry, "transaction"));
    return transactions;
}

void StoreController::deliverKept() {
    KeyValueFile kept = readKept();
    // The loop walks a copy taken at the start, while confirmations rewrite the file. A purchase
    // made by the listener meanwhile is not in it, so it is not delivered a second time here.
    const nlohmann::json list = keptList(kept);
    for (const auto& entry : list) {
        const StoreProduct* known = withID(text(entry, "product"));
        // A product that has left the configuration is still delivered, with just its id,
        // transaction and receipt filled in.
        StoreProduct again = known ? *known : StoreProduct{};
        again.id = text(entry, "product");
        again.transactionID = text(entry, "transaction");
        again.receipt = text(entry, "receipt");
        // Without a transaction, confirming would fall back to the product id and could remove
        // another purchase's entry.
        if (again.id.empty() || again.transactionID.empty())
            continue;
        deliver(again);
        // A listener may start the store again from inside; that one delivers the rest.
        if (Store::controller() != this)
            return;
    }
}

void Store::Initialize(const StoreConfiguration& configuration, StoreListener& listener) {
    const auto& table = ProductTable();
    std::vector<StoreProduct> products;
    for (const auto& id : configuration.products) {
        if (const auto found = std::ranges::find(table, id, &StoreProduct::id); found != table.end())
            products.push_back(*found);
    }
    // A failed start also drops the controller of the previous one.
    if (products.empty()) {
        state().controller.reset();
        listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                    "None of the products is in the table.");
        return;
    }
    // make_shared could not reach the private constructor; Store can, as a friend.
    state().controller = std::shared_ptr<StoreController>(new StoreController(std::move(products), listener));
    // Holds the controller through both calls below, during which the listener may start or stop
    // the store. As it stays alive, its address cannot be reused, and comparing pointers tells
    // reliably whether it was replaced.
    const auto controller = state().controller;
    listener.OnInitialized(*controller);
    if (state().controller == controller)
        controller->deliverKept();
}

StoreController* Store::controller() {
    return state().controller.get();
}

void Store::SetSheet(StoreSheet sheet) {
    state().sheet = std::move(sheet);
}

void Store::Shutdown() {
    state().controller.reset();
    // A sheet left unanswered would otherwise block purchases in the next run.
    state().sheetOpen = false;
}

const std::vector<StoreProduct>& Store::ProductTable() {
    static const std::vector<StoreProduct> table = makeTable();
    return table;
}

} // namespace tindral

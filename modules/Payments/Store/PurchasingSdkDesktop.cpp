/*
 * Acts as a store on the desktop, with a JSON file as its memory of unconfirmed purchases. A
 * purchase is written to the file, then delivered to the listener, and leaves the file when
 * confirmed; what remains is delivered again after the next Initialize. The file is read afresh
 * for each change, so no copy in memory has to be kept in step. Callbacks run inside the calls
 * that cause them, so state must be ready before the listener is called.
 */
#include "modules/Payments/Store/PurchasingSdkDesktop.h"

#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/format.h>
#include <fstream>
#include <random>

namespace KestroModules::Payments::Store {

namespace {
std::string RandomHex() {
    std::random_device rd;
    // Each draw is padded to eight hex digits, 42 giving "0000002a", so the text has a steady
    // length of 16 with 32-bit draws.
    return fmt::format("{:08x}{:08x}", rd(), rd());
}
// The keys must match those in FromJson, or purchases saved here lose fields when read back.
nlohmann::json ToJson(const StoreProduct& p) {
    return {{"id", p.DefinitionId}, {"store_id", p.StoreSpecificId}, {"store", p.StoreName},
            {"type", int(p.Type)},  {"price", p.LocalizedPrice},     {"iso", p.IsoCurrencyCode},
            {"receipt", p.Receipt}, {"tx", p.TransactionId}};
}
// A missing key gives an empty string or zero, so a partial record still loads.
StoreProduct FromJson(const nlohmann::json& j) {
    StoreProduct p;
    p.DefinitionId = j.value("id", "");
    p.StoreSpecificId = j.value("store_id", "");
    p.StoreName = j.value("store", "");
    p.Type = static_cast<EProductType>(j.value("type", 0));
    p.LocalizedPrice = j.value("price", 0.0);
    p.IsoCurrencyCode = j.value("iso", "");
    p.Receipt = j.value("receipt", "");
    p.TransactionId = j.value("tx", "");
    return p;
}
} // namespace

PurchasingSdkDesktop::PurchasingSdkDesktop(std::filesystem::path folder)
    : _pendingFile(folder / "store_pending.json"), _out(folder / "store.jsonl") {}

void PurchasingSdkDesktop::Record(const nlohmann::json& line) {
    Common::Logs::ModulesLogger::Verbose(Common::Logs::ELogTag::Payments,
                                         "[Store stand-in] " + line.value("call", std::string()));
    _out.Append(line);
}

Engine::Task<> PurchasingSdkDesktop::InitializeServices() {
    co_return;
}

void PurchasingSdkDesktop::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) {
    // Stored before OnInitialized is called, because the listener may start a purchase from there
    // and the answer goes through this pointer.
    _listener = &listener;
    _products.clear();
    for (const auto& d : products) {
        StoreProduct p;
        p.DefinitionId = d.Id;
        p.Type = d.Type;
        // The first store id decides which store the product seems to come from, and so which path
        // the provider takes for it.
        if (!d.StoreIds.empty()) {
            p.StoreName = d.StoreIds.front().first;
            p.StoreSpecificId = d.StoreIds.front().second;
        }
        p.LocalizedPrice = 0.99;
        p.IsoCurrencyCode = "USD";
        _products.push_back(std::move(p));
    }
    Record({{"call", "initialize"}, {"products", _products.size()}});
    listener.OnInitialized();
    // The loop runs over its own list, so confirmations that rewrite the file meanwhile do not
    // disturb it. The listener is tested each time because handling one purchase may detach it.
    for (const auto& pending : LoadPending())
        if (_listener) _listener->ProcessPurchase(pending);
}

void PurchasingSdkDesktop::Detach(IStoreListener& listener) {
    // Another listener's call changes nothing, so an old provider destroyed after its replacement
    // was initialised does not cut the new one off.
    if (_listener == &listener) _listener = nullptr;
}

// The pointer leads into _products and is valid until the next Initialize, which clears that list.
const StoreProduct* PurchasingSdkDesktop::FindProduct(std::string_view id) const {
    for (const auto& p : _products)
        if (p.DefinitionId == id) return &p;
    return nullptr;
}

void PurchasingSdkDesktop::InitiatePurchase(std::string_view id) {
    Record({{"call", "initiate_purchase"}, {"id", std::string(id)}});
    const StoreProduct* product = FindProduct(id);
    if (!product) {
        // A product made of the id alone carries the failure; nothing is written to the pending
        // file.
        StoreProduct unknown;
        unknown.DefinitionId = std::string(id);
        if (_listener)
            _listener->OnPurchaseFailed(unknown, EPurchaseFailureReason::ProductUnavailable,
                                        "unknown product");
        return;
    }
    // The receipt and transaction id go into a copy, leaving the catalogue entry without purchase
    // data.
    StoreProduct purchase = *product;
    purchase.Receipt = "desktop-receipt-" + RandomHex();
    purchase.TransactionId = "desktop-tx-" + RandomHex();
    auto pending = LoadPending();
    pending.push_back(purchase); // kept before the answer: a crash now loses nothing
    // The listener may confirm inside Deliver, which removes the purchase from the file; saving
    // after that would bring it back.
    SavePending(pending);
    Deliver(purchase);
}

void PurchasingSdkDesktop::Deliver(const StoreProduct& purchase) {
    // With no listener the purchase stays in the file for the next Initialize.
    if (!_listener) return;
    if (_listener->ProcessPurchase(purchase) == EProcessResult::Complete) ConfirmPendingPurchase(purchase);
}

void PurchasingSdkDesktop::ConfirmPendingPurchase(const StoreProduct& product) {
    Record({{"call", "confirm"}, {"id", product.DefinitionId}, {"tx", product.TransactionId}});
    auto pending = LoadPending();
    // Matched by transaction id, as one product may have several purchases waiting; an unknown id
    // removes nothing.
    std::erase_if(pending, [&](const StoreProduct& p) { return p.TransactionId == product.TransactionId; });
    SavePending(pending);
}

std::vector<ValidatedReceipt> PurchasingSdkDesktop::Validate(const StoreProduct& product,
                                                             std::span<const std::uint8_t>,
                                                             std::span<const std::uint8_t>,
                                                             std::string_view) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (product.Receipt.rfind("desktop-receipt-", 0) != 0)
        throw ReceiptValidationError("not a receipt of this store");
    // One receipt per purchase; the token is filled for Google Play alone, and "AppleAppStore"
    // gets an empty one.
    return {{product.StoreName, product.TransactionId,
             product.StoreName == GooglePlay ? "desktop-token-" + product.TransactionId : std::string()}};
}

std::vector<StoreProduct> PurchasingSdkDesktop::LoadPending() const {
    std::ifstream in(_pendingFile);
    // With exceptions off, a missing, empty or broken file parses to a discarded value, which is
    // not an array, so the list is empty.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<StoreProduct> out;
    if (!json.is_array()) return out;
    for (const auto& j : json)
        if (j.is_object()) out.push_back(FromJson(j));
    return out;
}

void PurchasingSdkDesktop::SavePending(const std::vector<StoreProduct>& pending) const {
    nlohmann::json json = nlohmann::json::array();
    for (const auto& p : pending)
        json.push_back(ToJson(p));
    std::error_code ec;
    std::filesystem::create_directories(_pendingFile.parent_path(), ec);
    // The new list is written beside the old file and then renamed over it, so a crash while
    // writing leaves the previous list whole.
    const auto tmp = _pendingFile.string() + ".tmp";
    {
        // The inner block closes the stream, so the text is flushed before the rename.
        std::ofstream out(tmp, std::ios::trunc);
        out << json.dump();
    }
    std::filesystem::rename(tmp, _pendingFile, ec);
}

} // namespace KestroModules::Payments::Store

#include "modules/Payments/PaymentsManager.h"

#include "modules/Payments/Providers/PaymentProvidersUtils.h"
#include "modules/Payments/Providers/PaymentsProviderStore.h"
#include "tests/modules/support/FakePurchasingSdk.h"
#include "tests/modules/support/ModulesTestSupport.h"

#include <gtest/gtest.h>

using namespace KestroModules::Payments;
using namespace ModulesTests;

namespace {

std::vector<GameProduct> Catalogue() {
    return {
        {"gems", 1.99, "apple.gems", "google.gems", "", "", "", EProductType::Consumable},
        {"noads", 4.99, "apple.noads", "google.noads", "", "", "", EProductType::NonConsumable},
        {"amazon_only", 2.99, "", "", "amzn.pack", "", "", EProductType::Consumable},
        {"nowhere", 0.5, "", "", "", "", "", EProductType::Consumable},
    };
}

St::StoreProduct Sold(std::string id, std::string store, EProductType type = EProductType::Consumable) {
    St::StoreProduct p;
    p.DefinitionId = id;
    p.StoreName = std::move(store);
    p.StoreSpecificId = "s." + id;
    p.Type = type;
    p.LocalizedPrice = 1.99;
    p.IsoCurrencyCode = "USD";
    p.Receipt = "SECRET-RECEIPT-" + id;
    p.TransactionId = "t-" + id;
    return p;
}

class DummyPaymentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PaymentsManagerConfig c;
        c.DummyProcessTimeSec = 0.5f;
        c.Products = Catalogue();
        payments.Init(c);
    }
    LogRecorder log;
    FrameClock clock;
    PaymentsManager payments;
};

TEST_F(DummyPaymentsTest, PricesFallBack) {
    double price = -1;
    std::string symbol;
    EXPECT_FALSE(payments.TryGetPrice("gems", price, symbol));
    EXPECT_EQ(price, 1.99);
    EXPECT_EQ(symbol, "$");
    EXPECT_FALSE(payments.TryGetPrice("unknown", price, symbol));
    EXPECT_EQ(price, 0);
    EXPECT_EQ(symbol, "$");
    EXPECT_TRUE(log.Has("Price get success for prod [gems]: False, price: 0, symbol: $"));
    EXPECT_TRUE(payments.TryGetFallbackPrice("noads", price));
    EXPECT_EQ(price, 4.99);
    EXPECT_FALSE(payments.TryGetFallbackPrice("x", price));
    EXPECT_EQ(price, 0);
}

TEST_F(DummyPaymentsTest, OnePurchaseAtATimeAndResultsInArrivalOrder) {
    ASSERT_TRUE(payments.StartPurchase("gems"));
    EXPECT_FALSE(payments.StartPurchase("noads"));
    EXPECT_FALSE(payments.IsPurchaseCanBeStarted());
    clock.Run(0.45, 0.05);
    EXPECT_FALSE(payments.IsAnyPurchaseFinished());
    clock.Run(0.1, 0.05);
    EXPECT_TRUE(payments.IsPurchaseCanBeStarted());
    ASSERT_TRUE(payments.StartPurchase("noads"));
    clock.Run(0.6, 0.05);
    PurchaseResult r;
    ASSERT_TRUE(payments.TryPopPurchaseResult(r));
    EXPECT_EQ(r.ProductId, "gems");
    EXPECT_EQ(r.Status, EStatus::Succeed);
    ASSERT_TRUE(payments.TryPopPurchaseResult(r));
    EXPECT_EQ(r.ProductId, "noads");
    EXPECT_FALSE(payments.TryPopPurchaseResult(r));
    EXPECT_TRUE(log.Has("Purchase started for product with id: gems"));
    EXPECT_TRUE(log.Has("[Dummy] Started purchase"));
    EXPECT_TRUE(log.Has("Purchase result for id [gems]: Succeed"));
    EXPECT_TRUE(
        log.Has("Purchase result was popped, result:is status: Succeed, price: 0,product id: gems, iso: "));
    EXPECT_TRUE(log.Has("Purchase queue is empty"));
}

class StorePaymentsTest : public ::testing::Test {
protected:
    std::unique_ptr<PaymentsManager> Start(bool ignoreRestored = false) {
        PaymentsManagerConfig c;
        c.IsProduction = true;
        c.Products = Catalogue();
        c.ShouldIgnoreRestoredPurchases = ignoreRestored;
        c.StoreSdk = sdk;
        auto m = std::make_unique<PaymentsManager>();
        m->Init(c);
        return m;
    }
    std::vector<PurchaseResult> PopAll(PaymentsManager& m) {
        std::vector<PurchaseResult> out;
        PurchaseResult r;
        while (m.TryPopPurchaseResult(r))
            out.push_back(r);
        return out;
    }

    LogRecorder log;
    FrameClock clock;
    std::shared_ptr<FakePurchasingSdk> sdk = std::make_shared<FakePurchasingSdk>();
};

TEST_F(StorePaymentsTest, OffersOnlyProductsSoldSomewhere) {
    auto m = Start();
    ASSERT_EQ(sdk->Offered.size(), 3u);
    EXPECT_EQ(sdk->Offered[0].StoreIds, (std::vector<std::pair<std::string, std::string>>{
                                            {"AppleAppStore", "apple.gems"}, {"GooglePlay", "google.gems"}}));
    EXPECT_EQ(sdk->Offered[2].StoreIds,
              (std::vector<std::pair<std::string, std::string>>{{"AmazonApps", "amzn.pack"}}));
    sdk->Products = {Sold("gems", "GooglePlay")};
    double price = 0;
    std::string symbol;
    EXPECT_TRUE(m->TryGetPrice("gems", price, symbol));
    EXPECT_EQ(price, 1.99);
    EXPECT_EQ(symbol, "$");
    EXPECT_FALSE(m->TryGetPrice("nowhere", price, symbol));
    EXPECT_EQ(price, 0.5);
    EXPECT_TRUE(log.Has("[Store] There is no price for productId [nowhere], product is null"));
}

TEST_F(StorePaymentsTest, ReceiptsAreValidatedExceptAmazonsByTheStoreThatSold) {
    struct Case {
        const char* Name;
        St::StoreProduct Product;
        std::function<std::vector<St::ValidatedReceipt>(const St::StoreProduct&)> Validator;
        EStatus Status;
        int Validations;
        std::optional<std::string> Token;
        std::optional<std::string> Tx;
        std::string Error;
    };
    const auto throws = [](const St::StoreProduct&) -> std::vector<St::ValidatedReceipt> {
        throw St::ReceiptValidationError("signature mismatch");
    };
    const auto none = [](const St::StoreProduct&) { return std::vector<St::ValidatedReceipt>{}; };
    const auto google = [](const St::StoreProduct&) {
        return std::vector<St::ValidatedReceipt>{{"GooglePlay", "g-tx", "g-token"}};
    };
    const Case cases[] = {
        {"google receipt", Sold("gems", "GooglePlay"), google, EStatus::Succeed, 1, "g-token", "g-tx", ""},
        {"amazon skips validation", Sold("amazon_only", "AmazonApps"), throws, EStatus::Succeed, 0,
         std::nullopt, "t-amazon_only", ""},
        // An Amazon id in the catalogue does not exempt a purchase made in another store.
        {"amazon id sold on google", Sold("amazon_only", "GooglePlay"), throws, EStatus::Failed, 1,
         std::nullopt, std::nullopt, "[ReceiptValidationError: signature mismatch]"},
        {"rejected", Sold("gems", "AppleAppStore"), throws, EStatus::Failed, 1, std::nullopt, std::nullopt,
         "[ReceiptValidationError: signature mismatch]"},
        {"no receipt validated", Sold("gems", "AppleAppStore"), none, EStatus::Failed, 1, std::nullopt,
         std::nullopt, "[ReceiptValidationError: the receipt holds no purchase]"},
    };
    for (const auto& c : cases) {
        auto m = Start();
        sdk->Validator = c.Validator;
        sdk->Validations = 0;
        ASSERT_TRUE(m->StartPurchase(c.Product.DefinitionId));
        sdk->Buy(c.Product);
        EXPECT_TRUE(m->IsPurchaseCanBeStarted()) << c.Name;
        const auto results = PopAll(*m);
        ASSERT_EQ(results.size(), 1u) << c.Name;
        EXPECT_EQ(results[0].Status, c.Status) << c.Name;
        EXPECT_EQ(sdk->Validations, c.Validations) << c.Name;
        EXPECT_EQ(results[0].GooglePurchaseToken, c.Token) << c.Name;
        EXPECT_EQ(results[0].TransactionId, c.Tx) << c.Name;
        EXPECT_EQ(results[0].Error, c.Error) << c.Name;
        EXPECT_EQ(results[0].StoreReceipt, c.Product.Receipt) << c.Name;
        EXPECT_TRUE(sdk->Pending.empty()) << c.Name; // confirmed once taken
    }
    for (const auto& line : log.Texts())
        EXPECT_EQ(line.find("SECRET-RECEIPT"), std::string::npos) << line;
}

TEST_F(StorePaymentsTest, APurchaseInterruptedBeforeTheGameTookItIsDeliveredAtTheNextStart) {
    {
        auto m = Start();
        ASSERT_TRUE(m->StartPurchase("gems"));
        sdk->Buy(Sold("gems", "GooglePlay"));
        EXPECT_TRUE(m->IsAnyPurchaseFinished());
        EXPECT_EQ(sdk->Pending.size(), 1u); // not confirmed: the game has not taken it
    }                                       // killed here
    auto next = Start();
    const auto results = PopAll(*next);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ProductId, "gems");
    EXPECT_EQ(results[0].Status, EStatus::Succeed);
    EXPECT_TRUE(sdk->Pending.empty());
    EXPECT_EQ(sdk->Calls.back(), "confirm gems");
}

TEST_F(StorePaymentsTest, NonConsumablesReportedBeforeAnyPurchaseAreRestorations) {
    sdk->Pending = {Sold("noads", "GooglePlay", EProductType::NonConsumable), Sold("gems", "GooglePlay")};
    auto m = Start();
    auto results = PopAll(*m);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].IsRestored);
    EXPECT_FALSE(results[1].IsRestored); // consumables never are

    sdk->Pending = {Sold("noads", "GooglePlay", EProductType::NonConsumable)};
    auto ignoring = Start(true);
    EXPECT_FALSE(ignoring->IsAnyPurchaseFinished());
    EXPECT_TRUE(log.Has("Ignore restored purchase, prod id: noads"));
    EXPECT_TRUE(sdk->Pending.empty()); // completed, nobody will take it

    ASSERT_TRUE(ignoring->StartPurchase("noads"));
    sdk->Buy(Sold("noads", "GooglePlay", EProductType::NonConsumable));
    results = PopAll(*ignoring);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsRestored);
}

TEST_F(StorePaymentsTest, FailuresAndCancellations) {
    auto m = Start();
    ASSERT_TRUE(m->StartPurchase("gems"));
    auto* listener = sdk->Listener;
    listener->OnPurchaseFailed(Sold("gems", "GooglePlay"), St::EPurchaseFailureReason::UserCancelled,
                               "closed");
    EXPECT_TRUE(m->IsPurchaseCanBeStarted());
    ASSERT_TRUE(m->StartPurchase("gems"));
    listener->OnPurchaseFailed(Sold("gems", "GooglePlay"), St::EPurchaseFailureReason::PaymentDeclined,
                               "card");
    listener->OnPurchaseFailedObsolete(Sold("gems", "GooglePlay"), St::EPurchaseFailureReason::Unknown);
    const auto results = PopAll(*m);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Status, EStatus::Canceled);
    EXPECT_EQ(results[0].Error, "[UserCancelled: closed]");
    EXPECT_EQ(results[1].Status, EStatus::Failed);
    EXPECT_EQ(results[1].Error, "[PaymentDeclined: card]");
    EXPECT_FALSE(results[1].TransactionId.has_value());
    EXPECT_TRUE(log.Has("[Store] OnPurchaseFailed obsolete callback"));
    EXPECT_EQ(log.Texts(ModulesLogger::EEvent::Error).size(), 1u);
}

TEST_F(StorePaymentsTest, NoPurchaseBeforeTheStoreIsReady) {
    PaymentsManagerConfig c;
    c.IsProduction = true;
    c.Products = Catalogue();
    c.StoreSdk = sdk;
    PaymentsManager m;
    sdk->Listener = nullptr;
    auto provider = std::make_unique<Providers::PaymentsProviderStore>(c);
    EXPECT_FALSE(provider->TryStartPurchase("gems"));
    EXPECT_TRUE(log.Has("[Store] can not start purchase before init, product: gems"));
}

TEST(PaymentProvidersUtils, CurrencySymbols) {
    EXPECT_EQ(Providers::PaymentProvidersUtils::GetCurrencySymbol("usd"), "$");
    EXPECT_EQ(Providers::PaymentProvidersUtils::GetCurrencySymbol("EUR"), "€");
    EXPECT_EQ(Providers::PaymentProvidersUtils::GetCurrencySymbol("XYZ"), std::nullopt);
}

TEST(PurchaseResult, TextHidesTheReceiptAndToken) {
    PurchaseResult r;
    r.ProductId = "gems";
    r.StoreReceipt = "SECRET";
    r.GooglePurchaseToken = "TOKEN";
    r.TransactionId = "tx";
    EXPECT_EQ(r.ToString(),
              "PurchaseResult. status: Succeed. prod id: gems. loc. price: 0, is restored: False, "
              "currency: , store receipt: <hidden, 6 chars>, Transaction id: tx, GooglePurchaseToken: "
              "<hidden, 5 chars>, StoreSpecificProductId: (Error): ");
}

} // namespace

/*
 * Holds the list of attribution handlers and the status text for an attribution service. A
 * concrete part reports a change through the protected raise, which passes network and campaign to
 * each subscriber. Subscribers keep the returned id and must unsubscribe before anything their
 * handler points at is destroyed.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestroModules::Ads {
struct AdInfoPaid;
}
namespace KestroModules::Payments {
struct PurchaseResult;
}

namespace KestroModules::Analytics {

struct AnalyticsManagerConfig;

// The attribution part. A concrete part supplies the event tokens, fills the status and
// raises the attribution change; the operations here do nothing.
class AnalyticsAdjustBase {
public:
    using AttributionHandler = std::function<void(std::string_view network, std::string_view campaign)>;
    static constexpr std::string_view PP_FIRST_AD_KEY = "kestro_modules_adjust_first_ad";
    static constexpr std::string_view PP_FIRST_PAYMENT_KEY = "kestro_modules_adjust_first_payment";

    virtual ~AnalyticsAdjustBase() = default;
    virtual std::string_view EventTokenAdPaidFirst() const = 0;
    virtual std::string_view EventTokenAdPaid() const = 0;
    virtual std::string_view EventTokenPaymentVerifiedFirst() const = 0;
    virtual std::string_view EventTokenPaymentVerified() const = 0;
    virtual std::string_view EventTokenPaymentUnVerified() const = 0;

    // These are not virtual, so a call through this base runs the empty bodies even if a concrete
    // part declares the same names.
    void Init(const AnalyticsManagerConfig&) {}
    void LogAdPaid(const Ads::AdInfoPaid&) {}
    void LogPaymentVerified(const Payments::PurchaseResult&) {}
    void LogPaymentUnVerified() {}
    void SendCustomEvent(std::string_view) {}
    const std::string& GetStatus() const { return _status; }

    int SubscribeEvAttributionChanged(AttributionHandler h) {
        // Ids start at 1 and are not reused after an unsubscribe, so 0 can stand for no
        // subscription.
        _attributionChanged.push_back({++_lastId, std::move(h)});
        return _lastId;
    }
    void UnsubscribeEvAttributionChanged(int id) {
        // An unknown id removes nothing.
        std::erase_if(_attributionChanged, [id](const auto& s) { return s.first == id; });
    }

protected:
    void InvokeEvAttributionChanged(std::string_view network, std::string_view campaign) {
        // Handlers run from a copy, so one may subscribe or unsubscribe during the raise without
        // breaking the loop. A handler removed meanwhile is still called this time, and one added
        // waits for the next raise.
        const auto now = _attributionChanged;
        for (const auto& [id, h] : now)
            h(network, campaign);
    }
    std::string _status;

private:
    std::vector<std::pair<int, AttributionHandler>> _attributionChanged;
    int _lastId = 0;
};

} // namespace KestroModules::Analytics

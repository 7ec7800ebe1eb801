/*
 * Describes a catalogue product and finds one by its id in a list the caller owns.
 */
#pragma once
#include "modules/Payments/EProductType.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KestroModules::Payments {

// One product of the game's catalogue; a store id is empty where it is not sold.
struct GameProduct {
    std::string Id;
    double FallbackPrice = 0;
    std::string AppleId;
    std::string GoogleId;
    std::string AmazonId;
    std::string XsollaId;
    std::string CatappultId;
    EProductType Type = EProductType::Consumable;
};

class GameProductExtensions {
public:
    // Searches from the front, so the first of two equal ids wins. The reference points into the
    // caller's products and is valid only as long as they are. An unknown id throws.
    static const GameProduct& GetById(std::span<const GameProduct> products, std::string_view productId) {
        for (const auto& p : products)
            if (p.Id == productId) return p;
        throw std::out_of_range("there is no game product with provided product ID");
    }
    // Gives the Google id, which may be empty; an unknown product throws as in GetById.
    static const std::string& GetStoreSpecificId(std::span<const GameProduct> products,
                                                 std::string_view productId) {
        return GetById(products, productId).GoogleId;
    }
};

} // namespace KestroModules::Payments

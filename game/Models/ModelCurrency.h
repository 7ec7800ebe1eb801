#pragma once

namespace Game {

class ModelCurrency {
public:
    float Ms = 0; // soft currency
    int Mh = 0;   // hard currency

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game

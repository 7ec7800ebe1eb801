/*
 * Groups the area, currency and tutorial records under one owner.
 */
#pragma once
#include "game/Models/ModelArea.h"
#include "game/Models/ModelCurrency.h"
#include "game/Models/ModelTutor.h"

#include <memory>

namespace Game {

class ModelGame {
public:
    // Each pointer is null in a new object until FixNulls or a load fills it.
    std::unique_ptr<ModelArea> Area;
    std::unique_ptr<ModelCurrency> Currency;
    std::unique_ptr<ModelTutor> Tutor;

    // Creates each missing sub-record.
    void FixNulls();

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game

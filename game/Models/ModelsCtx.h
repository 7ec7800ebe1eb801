#pragma once
#include "game/Models/EBalanceVer.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelGameStats.h"
#include "saves/IQuibSaveModel.h"

#include <memory>
#include <string>

namespace Game {

// The root of the player's progress: the one model the save files hold. Services keep
// references into it, so the root and its sub-records are never replaced after start-up.
class ModelsCtx : public Quib::IQuibSaveModel {
public:
    std::string GameVer; // empty in a new model
    EBalanceVer BalanceVer = EBalanceVer::Unknown;
    std::unique_ptr<ModelGame> Game;
    std::unique_ptr<ModelGameStats> Stats;

    // A missing Game (then its missing parts) and a missing Stats are created.
    void FixNulls();

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game

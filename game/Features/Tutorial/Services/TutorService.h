#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

class ModelTutor;

// Read and write access to the tutorial record of the progress.
class TutorService final : public Quib::QuibServiceBase {
public:
    bool IsCompleted() const;
    int CurrStep() const;
    void SetTutorComplete(bool isCompleted);
    void NextStep();

protected:
    // A new game starts completed exactly when the start-up settings skip the tutorial; a loaded game
    // keeps its stored state.
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    ModelTutor& Model() const;

    ModelTutor* _modelTutor = nullptr;
};

} // namespace Game

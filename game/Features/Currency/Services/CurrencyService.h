#pragma once

#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Services/QuibServiceBase.h"
#include "game/Features/Currency/Events/MhChangedEv.h"
#include "game/Features/Currency/Events/MsChangedEv.h"

namespace Game {

class ModelCurrency;

// Both balances of the progress; no change may take one below 0. The caller passes its own signal
// writer, so the event counts as written by that system.
class CurrencyService final : public Quib::QuibServiceBase {
public:
    float Ms() const;
    int Mh() const;
    bool ChangeMs(float delta, ESource source,
                  const Quib::IQuibSignalWrite<Features::Currency::Events::MsChangedEv>& writer);
    void ChangeMh(int delta, ESource source,
                  const Quib::IQuibSignalWrite<Features::Currency::Events::MhChangedEv>& writer);

protected:
    // Adds the configured start balance, at every start of the application.
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    ModelCurrency& Model() const;

    ModelCurrency* _model = nullptr;
};

} // namespace Game

/*
 * Reads and changes the two balances directly in the progress model, writing an event through the
 * caller's writer for each accepted change. InitImpl must run first, as it finds the model that
 * all other methods reach through Model().
 */
#include "game/Features/Currency/Services/CurrencyService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

namespace Game {

void CurrencyService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Game || !models.Game->Currency)
        throw Quib::Error("CurrencyService needs the models completed (FixNulls)");
    // Points into the models, which keep ownership, so they must outlive this service.
    _model = models.Game->Currency.get();
    _model->Ms += ctx.Configs().Player.MsAtStart;
}

ModelCurrency& CurrencyService::Model() const {
    if (_model == nullptr) throw Quib::Error("CurrencyService is used before it is initialised");
    return *_model;
}

float CurrencyService::Ms() const {
    return Model().Ms;
}
int CurrencyService::Mh() const {
    return Model().Mh;
}

bool CurrencyService::ChangeMs(
    float delta, ESource source,
    const Quib::IQuibSignalWrite<Features::Currency::Events::MsChangedEv>& writer) {
    auto& model = Model();
    const float balance = model.Ms + delta;
    // A refused change leaves the balance alone and writes no event: from 10, a delta of -12 gives
    // -2 and returns false, while -10 gives 0 and is accepted.
    if (balance < 0.f) return false;
    model.Ms = balance;
    writer.Add().Set(delta, source);
    return true;
}

void CurrencyService::ChangeMh(
    int delta, ESource source,
    const Quib::IQuibSignalWrite<Features::Currency::Events::MhChangedEv>& writer) {
    auto& model = Model();
    // The same limit as in ChangeMs, but the caller is not told of a refusal.
    if (model.Mh + delta < 0) return;
    model.Mh += delta;
    writer.Add().Set(delta, source);
}

} // namespace Game

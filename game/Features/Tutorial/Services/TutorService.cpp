/*
 * Gives checked access to the tutorial record inside the game model, where completion flag and
 * step number are read and changed in place.
 */
#include "game/Features/Tutorial/Services/TutorService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

namespace Game {

void TutorService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Game || !models.Game->Tutor)
        throw Quib::Error("TutorService needs the models completed (FixNulls)");
    // Points into the model without owning it, so the record must not be replaced while the
    // service is in use.
    _modelTutor = models.Game->Tutor.get();
    if (ctx.IsNewGame()) _modelTutor->IsCompleted = ctx.IsSkipTutorial();
}

// The accessors go through here, so a call before InitImpl throws instead of dereferencing null.
ModelTutor& TutorService::Model() const {
    if (_modelTutor == nullptr) throw Quib::Error("TutorService is used before it is initialised");
    return *_modelTutor;
}

bool TutorService::IsCompleted() const {
    return Model().IsCompleted;
}
int TutorService::CurrStep() const {
    return Model().CurrStep;
}
void TutorService::SetTutorComplete(bool isCompleted) {
    Model().IsCompleted = isCompleted;
}
// Sets no upper bound; TutorialSystem ignores step numbers past its last step.
void TutorService::NextStep() {
    ++Model().CurrStep;
}

} // namespace Game

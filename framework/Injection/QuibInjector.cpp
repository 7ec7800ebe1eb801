/*
 * Registers sources and fills a system's fields by a round trip: InjectInto passes a visitor to
 * the system, and the visitor calls back into an Inject overload for each listed field.
 */
#include "framework/Injection/QuibInjector.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Systems/IQuibSystem.h"

#include <typeinfo>

namespace Quib {
namespace {

// Indexed by ESource, so the names must stay in the enum's order.
constexpr std::array<std::string_view, static_cast<std::size_t>(QuibInjector::ESource::Count)> kMethodNames{
    "Get",         "GetSignalRead", "GetSignalWrite", "GetNfSignalRead", "GetNfSignalWrite", "GetDataGetter",
    "GetDataFull", "GetEcs",        "GetCompGetter",  "GetCompFull",     "GetFilter"};

} // namespace

void QuibInjector::Add(ESource base, SourceObj obj) {
    SourceObj& slot = _sources[static_cast<std::size_t>(base)];
    if (std::holds_alternative<std::monostate>(slot)) slot = obj;
}

void QuibInjector::Inject(QuibEcs*& field) {
    if (auto* context = SourceFor<QuibContextBase>(ESource::Ecs)) field = &context->GetEcs();
}

void QuibInjector::InjectInto(IQuibSystem& target) {
    // With a null record this walk only injects.
    FieldVisitor visitor(this, nullptr);
    target.Fields(visitor);
}

void QuibInjector::ThrowMissingMethod(ESource base) const {
    std::string name;
    std::visit(
        [&](const auto& obj) {
            // An empty slot holds monostate, which is no pointer; the test keeps it from being
            // dereferenced.
            if constexpr (std::is_pointer_v<std::decay_t<decltype(obj)>>) name = ShortNameOf(typeid(*obj));
        },
        _sources[static_cast<std::size_t>(base)]);
    throw Error("source " + name + " does not have base method with name " +
                std::string(kMethodNames[static_cast<std::size_t>(base)]));
}

} // namespace Quib

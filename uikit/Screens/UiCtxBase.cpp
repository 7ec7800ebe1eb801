#include "uikit/Screens/UiCtxBase.h"

#include "framework/Common/Error.h"
#include "framework/Common/TypeNames.h"

namespace KestroUiKit::Screens {

UiScreenBase& UiCtxBase::Get(std::type_index type) const {
    auto it = _typeToScreen.find(type);
    if (it == _typeToScreen.end()) throw ::Quib::Error("screen " + ::Quib::ShortNameOf(type) + " does not exist");
    return *it->second;
}

void UiCtxBase::InitScreens(std::span<UiScreenBase* const> screens, const ScreenCallback& callback) {
    for (UiScreenBase* screen : screens) {
        screen->Init();
        if (callback) callback(*screen);
        const std::type_index type(typeid(*screen));
        if (!_typeToScreen.emplace(type, screen).second)
            throw ::Quib::Error("An item with the same key has already been added. Key: " +
                                ::Quib::FullNameOf(type));
    }
}

} // namespace KestroUiKit::Screens

#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tween/Tween.h"
#include "uikit/Icons/UiIconBase.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace KestroUiKit::Icons {

// Shows icons by string id, reuses hidden ones of the same type, and stacks the shown ones in a
// column that slides into place.
class UiIconsGroup : public Engine::ComponentOf<UiIconsGroup> {
public:
    enum class ESide { FromTopToBot = 0, FromBotToTop = 1 };

    struct Settings {
        Engine::Vec2 AppearPos;
        float StartPosOffsetY = 0;
        ESide Side = ESide::FromTopToBot;
        float SpaceBetween = 0;
        float AlignDuration = 0.3f;
    };

    UiIconsGroup() = default;
    // A copy takes the scene-set values; it shows nothing until its own Init.
    UiIconsGroup(const UiIconsGroup& other)
        : ComponentOf(other), _prefs(other._prefs), _settings(other._settings), _holderRt(other._holderRt) {}

    // Scene-set: one template per concrete icon type and the parent of created icons.
    void Setup(std::vector<Engine::ObjectHandle> prefs, Engine::ObjectHandle holder,
               const Settings& settings);
    // Two templates of one type throw std::invalid_argument.
    void Init(std::function<void(UiIconBase&)> cbInit = {});

    // The icon shown under `id`; an id shown with another type throws std::bad_cast, a type without
    // a template std::out_of_range.
    template <class T> T& ShowIcon(const std::string& id) {
        return dynamic_cast<T&>(ShowIconOf(typeid(T), id));
    }
    template <class T> bool TryGetShownIcon(const std::string& id, T*& icon) const {
        UiIconBase* shown = ShownIcon(id);
        icon = shown ? dynamic_cast<T*>(shown) : nullptr;
        return icon != nullptr;
    }
    void HideIcon(const std::string& id);
    void HideAllIconsImmediate();
    void MoveIconToFirst(const std::string& id);
    void TriggerReAlign() { StartAlign(); }

    std::size_t FreeIconsCount(std::type_index type) const;

protected:
    void Remap(const Engine::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    UiIconBase& ShowIconOf(std::type_index type, const std::string& id);
    UiIconBase* ShownIcon(const std::string& id) const;
    UiIconBase* IconOf(Engine::ObjectHandle h) const;
    void StartAlign();
    void StopAligns();

    std::vector<Engine::ObjectHandle> _prefs;
    Settings _settings;
    Engine::ObjectHandle _holderRt;
    std::function<void(UiIconBase&)> _cbInit;
    std::map<std::type_index, Engine::ObjectHandle> _iconTypeToPref;
    std::map<std::type_index, std::vector<Engine::ObjectHandle>> _iconTypeToFreeIcons;
    std::map<std::string, Engine::ObjectHandle> _idToShownIcon;
    std::vector<Engine::ObjectHandle> _shownIcons;
    std::vector<Engine::Tween> _tweensIconsAligns;
};

} // namespace KestroUiKit::Icons

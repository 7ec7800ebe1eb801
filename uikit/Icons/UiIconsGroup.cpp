/*
 * Keeps a column of icons keyed by string id and recycles them by concrete type. Init maps each
 * template's type to its handle; showing an id takes a free icon of that type or instantiates one,
 * then realigns the column. Hiding removes the icon from the column at once but returns it to the
 * free list only when its animation ends. _idToShownIcon finds icons and _shownIcons holds their
 * order, so both must change together. Init has to run before the first icon is shown.
 */
#include "uikit/Icons/UiIconsGroup.h"

#include "engine/Scene/ObjectRemap.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/UiTweens.h"

#include <algorithm>
#include <stdexcept>

namespace KestroUiKit::Icons {

void UiIconsGroup::Setup(std::vector<Engine::ObjectHandle> prefs, Engine::ObjectHandle holder,
                         const Settings& settings) {
    _prefs = std::move(prefs);
    _holderRt = holder;
    _settings = settings;
}

UiIconBase* UiIconsGroup::IconOf(Engine::ObjectHandle h) const {
    const Engine::SceneObject* o = GetScene().Get(h);
    return o ? o->GetComponent<UiIconBase>() : nullptr;
}

void UiIconsGroup::Init(std::function<void(UiIconBase&)> cbInit) {
    _cbInit = std::move(cbInit);
    for (Engine::ObjectHandle pref : _prefs) {
        UiIconBase* icon = IconOf(pref);
        if (!icon) throw std::invalid_argument("an icon template without an icon");
        // Through a reference to the polymorphic base, typeid yields the concrete class, which is
        // the key ShowIcon<T> looks up.
        const UiIconBase& kind = *icon;
        if (!_iconTypeToPref.emplace(typeid(kind), pref).second)
            throw std::invalid_argument("two icon templates of one type");
        GetScene().Get(pref)->SetActive(false);
    }
}

UiIconBase* UiIconsGroup::ShownIcon(const std::string& id) const {
    const auto it = _idToShownIcon.find(id);
    return it == _idToShownIcon.end() ? nullptr : IconOf(it->second);
}

UiIconBase& UiIconsGroup::ShowIconOf(std::type_index type, const std::string& id) {
    // An id already shown is returned as it is, whatever type was asked for; the cast in ShowIcon
    // then rejects a mismatch.
    if (UiIconBase* shown = ShownIcon(id)) return *shown;
    Engine::ObjectHandle h;
    std::vector<Engine::ObjectHandle>& free = _iconTypeToFreeIcons[type];
    while (!h && !free.empty()) {
        h = free.back();
        free.pop_back();
        // Icons destroyed while idle are discarded here, and the search goes on to the next free
        // one.
        if (!IconOf(h)) h = {};
    }
    bool created = false;
    if (!h) {
        h = GetScene().Instantiate(_iconTypeToPref.at(type), _holderRt);
        created = true;
    }
    UiIconBase& icon = *IconOf(h);
    // Runs once per created icon, before its first Show; a recycled icon has been through it
    // already.
    if (created && _cbInit) _cbInit(icon);
    _idToShownIcon[id] = h;
    _shownIcons.push_back(h);
    icon.SetId(id);
    icon.Show();
    if (auto* rt = icon.MainRt()) rt->SetAnchoredPosition(_settings.AppearPos);
    StartAlign();
    return icon;
}

void UiIconsGroup::HideIcon(const std::string& id) {
    const auto it = _idToShownIcon.find(id);
    if (it == _idToShownIcon.end()) return;
    const Engine::ObjectHandle h = it->second;
    // Forgotten before the animation ends, so the same id can be shown again at once, with another
    // icon, while this one still shrinks.
    _idToShownIcon.erase(it);
    _shownIcons.erase(std::remove(_shownIcons.begin(), _shownIcons.end(), h), _shownIcons.end());
    if (UiIconBase* icon = IconOf(h)) {
        const UiIconBase& kind = *icon;
        // Reusable only once its hide has ended; the group is found again then, as it may be gone.
        icon->Hide([scene = &GetScene(), group = Handle(), h, type = std::type_index(typeid(kind))] {
            const Engine::SceneObject* o = scene->Get(group);
            if (auto* g = o ? o->GetComponent<UiIconsGroup>() : nullptr)
                g->_iconTypeToFreeIcons[type].push_back(h);
        });
    }
    StartAlign();
}

void UiIconsGroup::HideAllIconsImmediate() {
    StopAligns();
    for (Engine::ObjectHandle h : _shownIcons) {
        if (UiIconBase* icon = IconOf(h)) {
            icon->HideImmediate();
            const UiIconBase& kind = *icon;
            // HideImmediate takes no callback, so the icon is pooled here. Icons already leaving
            // through HideIcon are not in _shownIcons and pool themselves.
            _iconTypeToFreeIcons[typeid(kind)].push_back(h);
        }
    }
    _idToShownIcon.clear();
    _shownIcons.clear();
}

void UiIconsGroup::MoveIconToFirst(const std::string& id) {
    const auto it = _idToShownIcon.find(id);
    if (it == _idToShownIcon.end()) return;
    const auto at = std::find(_shownIcons.begin(), _shownIcons.end(), it->second);
    // Moves one icon and keeps the order of the rest: for [A, B, C], moving C gives [C, A, B].
    if (at != _shownIcons.end()) std::rotate(_shownIcons.begin(), at, at + 1);
    StartAlign();
}

std::size_t UiIconsGroup::FreeIconsCount(std::type_index type) const {
    const auto it = _iconTypeToFreeIcons.find(type);
    return it == _iconTypeToFreeIcons.end() ? 0 : it->second.size();
}

void UiIconsGroup::StopAligns() {
    for (Engine::Tween& t : _tweensIconsAligns)
        t.Kill();
    _tweensIconsAligns.clear();
}

void UiIconsGroup::StartAlign() {
    StopAligns();
    const bool down = _settings.Side == ESide::FromTopToBot;
    float y = down ? -_settings.StartPosOffsetY : _settings.StartPosOffsetY;
    // Each icon's slot starts where the previous one ended. Going down with a start offset of 10,
    // heights of 40 and a space of 5, the targets are -10, -55 and -100. An icon that is gone or
    // has no rectangle takes no slot.
    for (Engine::ObjectHandle h : _shownIcons) {
        UiIconBase* icon = IconOf(h);
        Engine::RectTransform* rt = icon ? icon->MainRt() : nullptr;
        if (!rt) continue;
        Engine::Tween t = Engine::UiTweens::AnchoredPosition(*rt, {0, y}, _settings.AlignDuration);
        t.SetEase(Engine::EEase::InOutQuad).SetAutoKill(false);
        _tweensIconsAligns.push_back(t);
        const float step = rt->Size().y + _settings.SpaceBetween;
        y += down ? -step : step;
    }
}

void UiIconsGroup::Remap(const Engine::ObjectRemap& remap) {
    // Only these handles and the holder are carried into a copy, so only they need translating.
    for (Engine::ObjectHandle& h : _prefs)
        h = remap(h);
    _holderRt = remap(_holderRt);
}

void UiIconsGroup::OnDestroy() {
    StopAligns();
}

} // namespace KestroUiKit::Icons

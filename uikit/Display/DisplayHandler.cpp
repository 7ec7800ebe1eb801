/*
 * Runs the first fit to the screen as a task, then checks each frame whether the device has turned
 * and fits again. Both paths keep one order: screen size, camera viewport, cached measurements,
 * display items, because each step uses what an earlier one set. The position conversions mix
 * those cached sizes with live canvas and camera state, so before the first fit the cached ones
 * yield zero or corner positions. Setup must supply a device before the first fit starts.
 */
#include "uikit/Display/DisplayHandler.h"

#include "engine/Camera/Camera.h"
#include "engine/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Waits.h"
#include "engine/Time.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Display/DisplayItemBase.h"

#include <algorithm>
#include <cmath>

namespace KestroUiKit::Display {

// Items, tasks, subscribers and measured sizes start empty, so a copy needs its own CrInit before
// it fits anything.
DisplayHandler::DisplayHandler(const DisplayHandler& other)
    : Engine::ComponentOf<DisplayHandler>(other), _safeAreaTopOffset(other._safeAreaTopOffset),
      _safeAreaBotOffset(other._safeAreaBotOffset), _device(other._device), _backCamera(other._backCamera),
      _mainCanvasRT(other._mainCanvasRT) {}

void DisplayHandler::Setup(IDisplayDevice* device, Engine::ObjectHandle mainCanvas,
                           Engine::ObjectHandle backCamera, float safeAreaTopOffset,
                           float safeAreaBotOffset) {
    _device = device;
    _mainCanvasRT = mainCanvas;
    _backCamera = backCamera;
    _safeAreaTopOffset = safeAreaTopOffset;
    _safeAreaBotOffset = safeAreaBotOffset;
}

// Only the two scene handles are translated; the device is a plain pointer outside the scene and
// stays shared.
void DisplayHandler::Remap(const Engine::ObjectRemap& remap) {
    _backCamera = remap(_backCamera);
    _mainCanvasRT = remap(_mainCanvasRT);
}

Engine::Task<> DisplayHandler::InitRoutine() {
    _items.clear();
    std::vector<DisplayItemBase*> found;
    GetScene().FindAll(found, true);
    for (DisplayItemBase* item : found)
        _items.push_back({item->Handle(), item});
    // Rotation stays off until the first fit is done; Update returns early on the flag, so it
    // cannot start a second fit while this one is waiting.
    AllowLandscapeRotation(false);
    _isRotationAllowed = false;

    co_await CrWaitScreen();
    co_await CrWaitCanvasStableScale();
    // Minimised while the canvas settled: wait for a screen again.
    co_await CrWaitScreen();
    _screenSize = MeasureScreen();
    AddBlackBarsIfRequired(_screenSize);
    Measure();
    AlignItems(true);

    // Recorded before rotation is allowed, so that the first Update does not take the present
    // orientation for a change.
    _targetOrientation = _device->Orientation();
    _isRotationAllowed = !IsEditorSimulator() && IsTablet(_screenSize, _device->Dpi());
    if (_isRotationAllowed)
        AllowLandscapeRotation(true);
    else
        SetEnabled(false);
}

int DisplayHandler::SubscribeOrientationChanged(std::function<void()> cb) {
    _evOrientationChanged.emplace_back(_nextSubscription, std::move(cb));
    return _nextSubscription++;
}

// An unknown id removes nothing, and ids are not reused because the counter only grows.
void DisplayHandler::UnsubscribeOrientationChanged(int id) {
    std::erase_if(_evOrientationChanged, [id](const auto& s) { return s.first == id; });
}

void DisplayHandler::AllowLandscapeRotation(bool isOn) {
    if (_device) _device->SetLandscapeAutoRotation(isOn);
}

Engine::Camera& DisplayHandler::MainCamera() const {
    return GetScene().MainCamera();
}

// A missing canvas gives an empty rectangle, which the callers see as a zero size.
Engine::Rect DisplayHandler::MainCanvasRect() const {
    const Engine::SceneObject* canvas = GetScene().Get(_mainCanvasRT);
    return canvas ? Engine::RectTransform::RectOf(*canvas) : Engine::Rect{};
}

bool DisplayHandler::IsScreenZero() const {
    const Engine::Vec2 s = MeasureScreen();
    return !(s.x > 0 && s.y > 0);
}

Engine::Vec2 DisplayHandler::MeasureScreen() const {
    const Engine::Camera& cam = MainCamera();
    return {static_cast<float>(cam.ScreenWidth()), static_cast<float>(cam.ScreenHeight())};
}

Engine::Vec2 DisplayHandler::MeasureCanvas() const {
    return MainCanvasRect().Size();
}

// Call it after the viewport is set: the pixel rectangle is read from the camera and would
// otherwise describe the previous column.
void DisplayHandler::Measure() {
    _screenViewport = MainCamera().PixelRect();
    _canvasSize = MeasureCanvas();
}

Engine::Task<> DisplayHandler::CrWaitScreen() {
    while (IsScreenZero())
        co_await Engine::NextFrame();
}

// Ends after five waits in a row without a change in canvas size. A change resets the count, so
// one seen on the third wait means at least eight waits in all. Sizes are compared with the last
// recorded one, not the previous sample, so a slow drift still adds up to a change.
Engine::Task<> DisplayHandler::CrWaitCanvasStableScale() {
    Engine::Vec2 recorded = MeasureCanvas();
    int counter = 0;
    while (counter <= 4) {
        co_await Engine::Delay(0.01f);
        ++counter;
        const Engine::Vec2 now = MeasureCanvas();
        if ((now - recorded).LengthSquared() >= 1e-10f) {
            counter = 0;
            recorded = now;
        }
    }
}

std::pair<float, float> DisplayHandler::SafeOffsetsOnCanvas(EDevicePlatform platform, Engine::Rect safeArea,
                                                            Engine::Vec2 screenSize,
                                                            Engine::Vec2 canvasSize) {
    if (!(screenSize.x > 0)) return {0, 0};
    // Canvas units per screen pixel, taken from the widths and used for heights too. On a 540 by
    // 1200 screen with a 1080 by 2400 canvas k is 2; a safe area with y 30 and height 1120 gives
    // upper 2400 - 2 * 1150 = 100 and lower 60.
    const float k = canvasSize.x / screenSize.x;
    const float upper = canvasSize.y - k * (safeArea.y + safeArea.height);
    const float lower = k * safeArea.y;
    switch (platform) {
    case EDevicePlatform::Android:
        return {upper, lower};
    case EDevicePlatform::IPhone:
        return {lower, upper};
    case EDevicePlatform::Desktop:
        break;
    }
    return {0, 0};
}

// The ratio is short side over long side, so turning the device does not change the answer. 1536
// by 2048 gives 0.75 and passes at once; 1080 by 2400 gives 0.45 and goes on to the diagonal,
// about 2632 pixels: 8.2 inches at 320 DPI passes, 6.6 at 400 does not.
bool DisplayHandler::IsTablet(Engine::Vec2 screenSize, float dpi) {
    const float shortSide = std::min(screenSize.x, screenSize.y);
    const float longSide = std::max(screenSize.x, screenSize.y);
    if (!(shortSide > 0)) return false;
    if (shortSide / longSide >= TABLET_SIDES_RATIO) return true;
    // Without a DPI there is no size in inches: the sides' ratio alone decides.
    if (!(dpi > 0) || !std::isfinite(dpi)) return false;
    return std::sqrt(shortSide * shortSide + longSide * longSide) / dpi >= TABLET_DIAGONAL_INCHES;
}

Engine::Rect DisplayHandler::ViewportFor(Engine::Vec2 screenSize) {
    if (!(screenSize.x > 0 && screenSize.y > 0) || screenSize.x / screenSize.y <= COLUMN_RATIO)
        return {0, 0, 1, 1};
    // The column's share of the screen width: 1920 by 1080 gives 607.5 / 1920, about 0.316,
    // starting at about 0.342. Screens no wider than the column keep the full viewport.
    const float width = screenSize.y * COLUMN_RATIO / screenSize.x;
    return {(1 - width) * 0.5f, 0, width, 1};
}

void DisplayHandler::AddBlackBarsIfRequired(Engine::Vec2 screenSize) {
    const Engine::Rect viewport = ViewportFor(screenSize);
    MainCamera().SetViewport(viewport);
    if (Engine::SceneObject* back = GetScene().Get(_backCamera)) back->SetActive(viewport.width < 1);
}

// Needs a device and current results from Measure.
void DisplayHandler::AlignItems(bool useSafeArea) {
    const float ratio = MainCamera().Aspect();
    const auto [first, second] =
        SafeOffsetsOnCanvas(_device->Platform(), _device->SafeArea(), _screenSize, _canvasSize);
    float top = first + _safeAreaTopOffset;
    float bottom = second + _safeAreaBotOffset;
    // The extra offsets are added before the floor at zero, so an inset of 100 with an offset of
    // -120 gives 0, not -20. Without the safe area the extra offsets are dropped as well.
    if (!useSafeArea || top < 0) top = 0;
    if (!useSafeArea || bottom < 0) bottom = 0;
    for (const Item& item : _items)
        if (GetScene().Exists(item.Object)) item.Component->Align(ratio, top, bottom);
}

void DisplayHandler::Update() {
    if (!_isRotationAllowed || IsScreenZero()) return;
    const bool rotating = _crRotation.IsValid() && !_crRotation.IsDone();
    // While time stands still a running refit is cancelled and marked as pending. The mark is
    // needed because the target orientation was already updated when the refit began; without it,
    // the comparison below would find no change and the refit would never be finished.
    if (Engine::Time::Scale() == 0) {
        if (rotating) {
            _crRotation.Cancel();
            _crRotation = {};
            _isForceRotatePended = true;
        }
        return;
    }
    const EScreenOrientation current = _device->Orientation();
    if (current == _targetOrientation && !_isForceRotatePended) return;
    if (rotating) _crRotation.Cancel();
    // Set when the refit starts, not when it ends, so the following frames do not restart it. A
    // further turn cancels the running one first, leaving a single refit at a time.
    _targetOrientation = current;
    _isForceRotatePended = false;
    _crRotation = _tasks.Own(CrRotateScreen(current));
}

// The orientation can change before the camera's screen size does, so this waits for a matching
// shape before measuring. Landscape is aligned without insets, and subscribers are called last,
// when the sizes and items are already up to date.
Engine::Task<> DisplayHandler::CrRotateScreen(EScreenOrientation orient) {
    const bool isLandscape = IsLandscape(orient);
    // A square screen counts as landscape, so the wait ends for either shape.
    co_await Engine::WaitUntil([this, isLandscape] {
        const Engine::Vec2 s = MeasureScreen();
        return s.x > 0 && s.y > 0 && (isLandscape ? s.x >= s.y : s.x < s.y);
    });
    _screenSize = MeasureScreen();
    AddBlackBarsIfRequired(_screenSize);
    co_await CrWaitCanvasStableScale();
    Measure();
    AlignItems(!isLandscape);
    // Copied: a subscriber may unsubscribe while it is called.
    const auto subscribers = _evOrientationChanged;
    for (const auto& [id, cb] : subscribers)
        if (cb) cb();
}

Engine::Vec2 DisplayHandler::GetCursorScreenPos() {
    return Engine::Input::PointerPosition();
}

// Scales by the cached sizes with the origin kept at the screen's corner: the middle of the screen
// maps to half the canvas size, not to zero.
Engine::Vec2 DisplayHandler::ScreenPosToCanvasPosImpl(Engine::Vec2 p) const {
    if (!(_screenSize.x > 0 && _screenSize.y > 0)) return {};
    return {p.x / _screenSize.x * _canvasSize.x, p.y / _screenSize.y * _canvasSize.y};
}

// Points over the black bars are pulled to the column's nearest edge: with a column from 656 to
// 1264, x 100 becomes 656. The inner max keeps the bounds in order, which std::clamp requires.
Engine::Vec2 DisplayHandler::ScreenPosToWorldPos(Engine::Vec2 p) const {
    const Engine::Rect v = _screenViewport;
    const float x = std::clamp(p.x, v.x, std::max(v.x, v.x + v.width));
    const float y = std::clamp(p.y, v.y, std::max(v.y, v.y + v.height));
    return MainCamera().ScreenToWorld({x, y, 0}).XY();
}

Engine::Vec3 DisplayHandler::CursorToWorldPos() const {
    return {ScreenPosToWorldPos(GetCursorScreenPos()), 0};
}

Engine::Vec3 DisplayHandler::PedToWorldPos(const Engine::PointerEventData& ped) const {
    return {ScreenPosToWorldPos(ped.position), 0};
}

Engine::Vec3 DisplayHandler::CanvasPosToWorldPos(Engine::Vec3 pos) const {
    // The camera works in the screen's pixels: canvas units are scaled to them first, the inverse of
    // ScreenPosToCanvasPosImpl.
    if (!(_canvasSize.x > 0 && _canvasSize.y > 0)) return MainCamera().ScreenToWorld({0, 0, pos.z});
    const Engine::Vec2 px{pos.x / _canvasSize.x * _screenSize.x, pos.y / _canvasSize.y * _screenSize.y};
    return MainCamera().ScreenToWorld({px, pos.z});
}

// Zero also stands for a missing canvas or a matrix that cannot be inverted, so callers cannot
// tell failure from the canvas's own origin.
Engine::Vec2 DisplayHandler::RtPosToMainCanvasPosImpl(Engine::Vec2 rtPos) const {
    const Engine::SceneObject* canvas = GetScene().Get(_mainCanvasRT);
    Engine::Vec2 local;
    if (!canvas || !Engine::RectTransform::MatrixOf(*canvas).TryInvertPoint(rtPos, local)) return {};
    return local;
}

Engine::Vec2 DisplayHandler::WorldPosToCanvasPos(Engine::Vec3 worldPos) const {
    return RtPosToMainCanvasPosImpl(MainCamera().WorldToScreen(worldPos).XY());
}

Engine::Vec2 DisplayHandler::GetRtPosOnMainCanvas(const Engine::RectTransform& rt) const {
    return RtPosToMainCanvasPosImpl(rt.ScreenPosition());
}

Engine::Vec2 DisplayHandler::GetRtPosOnMainCanvas(const Engine::RectTransform& rt, Engine::Vec2 desiredAnchor,
                                                  Engine::Vec2 desiredPivot) const {
    const Engine::Vec2 p = GetRtPosOnMainCanvas(rt);
    const Engine::Vec2 canvas = MainCanvasRect().Size();
    const Engine::Vec2 size = rt.Size();
    const Engine::Vec2 pivot = rt.Pivot();
    // Shifts a position measured from the canvas centre to the desired anchor, then from the
    // rectangle's pivot to the desired one. For a 1080 wide canvas and a centred rectangle 200
    // wide with pivot 0.5, anchor 0 and pivot 0 give 0 + 540 - 100 = 440, its left edge counted
    // from the canvas's left side.
    return {p.x + (0.5f - desiredAnchor.x) * canvas.x + size.x * (desiredPivot.x - pivot.x),
            p.y + (0.5f - desiredAnchor.y) * canvas.y + size.y * (desiredPivot.y - pivot.y)};
}

// Expects a position counted from the canvas's lower-left corner, as CursorToCanvasPos returns.
// The upper bounds are exclusive, so two touching rectangles do not both claim their shared edge.
bool DisplayHandler::IsCanvasPosInRt(Engine::Vec2 canvasPos, const Engine::RectTransform& rt) const {
    const Engine::Vec2 c = GetRtPosOnMainCanvas(rt, {0, 0}, {0, 0});
    const Engine::Vec2 size = rt.Size();
    return c.x <= canvasPos.x && canvasPos.x < c.x + size.x && c.y <= canvasPos.y &&
           canvasPos.y < c.y + size.y;
}

} // namespace KestroUiKit::Display

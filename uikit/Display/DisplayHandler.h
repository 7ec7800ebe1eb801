#pragma once

#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectHandle.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "uikit/Display/IDisplayDevice.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class Camera;
class RectTransform;
struct PointerEventData;
} // namespace Engine

namespace KestroUiKit::Display {

class DisplayItemBase;

// Fits the portrait game to the screen: waits for the canvas to settle, narrows the main camera to a
// centred 9:16 column on wider screens, hands the insets and the aspect ratio to every display item,
// follows rotation on tablets, and converts positions between screen, canvas and world. The screen is
// the main camera's screen size; a zero-sized (minimised) screen is waited out, never measured.
class DisplayHandler final : public Engine::ComponentOf<DisplayHandler> {
public:
    static constexpr float COLUMN_RATIO = 0.5625f;
    static constexpr float TABLET_SIDES_RATIO = 0.6666667f;
    static constexpr float TABLET_DIAGONAL_INCHES = 7.1f;

    DisplayHandler() = default;
    // A copy takes the scene-set values only.
    DisplayHandler(const DisplayHandler& other);

    // Scene-set: the device (not owned), the extra insets, the back camera's object (shown while
    // letterboxing) and the main canvas's object.
    void Setup(IDisplayDevice* device, Engine::ObjectHandle mainCanvas, Engine::ObjectHandle backCamera = {},
               float safeAreaTopOffset = 0, float safeAreaBotOffset = 0);

    // Runs until the first fit is done; owned by the handler.
    Engine::Task<> CrInit() { return _tasks.Own(InitRoutine()); }

    int SubscribeOrientationChanged(std::function<void()> cb);
    void UnsubscribeOrientationChanged(int id);
    void AllowLandscapeRotation(bool isOn);
    static bool IsEditorSimulator() { return false; }

    Engine::Camera& MainCamera() const;
    Engine::Rect MainCanvasRect() const;
    bool IsRotationAllowed() const { return _isRotationAllowed; }
    Engine::Vec2 ScreenSize() const { return _screenSize; }
    Engine::Vec2 CanvasSize() const { return _canvasSize; }
    Engine::Rect ScreenViewport() const { return _screenViewport; }

    static Engine::Vec2 GetCursorScreenPos();
    Engine::Vec2 ScreenPosToCanvasPosImpl(Engine::Vec2 screenPos) const;
    Engine::Vec2 CursorToCanvasPos() const { return ScreenPosToCanvasPosImpl(GetCursorScreenPos()); }
    Engine::Vec2 ScreenPosToWorldPos(Engine::Vec2 screenPos) const;
    Engine::Vec3 CursorToWorldPos() const;
    Engine::Vec3 PedToWorldPos(const Engine::PointerEventData& ped) const;
    Engine::Vec3 CanvasPosToWorldPos(Engine::Vec3 pos) const;
    Engine::Vec2 RtPosToMainCanvasPosImpl(Engine::Vec2 rtPos) const;
    Engine::Vec2 WorldPosToCanvasPos(Engine::Vec3 worldPos) const;
    Engine::Vec2 GetRtPosOnMainCanvas(const Engine::RectTransform& rt) const;
    Engine::Vec2 GetRtPosOnMainCanvas(const Engine::RectTransform& rt, Engine::Vec2 desiredAnchor,
                                      Engine::Vec2 desiredPivot) const;
    bool IsCanvasPosInRt(Engine::Vec2 canvasPos, const Engine::RectTransform& rt) const;

    // The insets in canvas units as (top, bottom) for the platform's safe area.
    static std::pair<float, float> SafeOffsetsOnCanvas(EDevicePlatform platform, Engine::Rect safeArea,
                                                       Engine::Vec2 screenSize, Engine::Vec2 canvasSize);
    // A tablet by its sides' ratio, or by its diagonal when the DPI is known.
    static bool IsTablet(Engine::Vec2 screenSize, float dpi);
    // The main camera's normalised viewport for a screen: a centred 9:16 column on wider ones.
    static Engine::Rect ViewportFor(Engine::Vec2 screenSize);

protected:
    void Update() override;
    void Remap(const Engine::ObjectRemap& remap) override;

private:
    bool IsScreenZero() const;
    Engine::Vec2 MeasureScreen() const;
    Engine::Vec2 MeasureCanvas() const;
    void Measure();
    void AlignItems(bool useSafeArea);
    void AddBlackBarsIfRequired(Engine::Vec2 screenSize);
    Engine::Task<> InitRoutine();
    Engine::Task<> CrWaitScreen();
    Engine::Task<> CrWaitCanvasStableScale();
    Engine::Task<> CrRotateScreen(EScreenOrientation orient);

    // Scene-set.
    float _safeAreaTopOffset = 0;
    float _safeAreaBotOffset = 0;
    IDisplayDevice* _device = nullptr;
    Engine::ObjectHandle _backCamera;
    Engine::ObjectHandle _mainCanvasRT;

    // An item is used only while its object exists; components are never removed on their own.
    struct Item {
        Engine::ObjectHandle Object;
        DisplayItemBase* Component = nullptr;
    };
    std::vector<Item> _items;
    Engine::Vec2 _screenSize;
    Engine::Vec2 _canvasSize;
    Engine::Rect _screenViewport;
    bool _isRotationAllowed = false;
    Engine::Task<> _crRotation;
    EScreenOrientation _targetOrientation = EScreenOrientation::Portrait;
    bool _isForceRotatePended = false;
    std::vector<std::pair<int, std::function<void()>>> _evOrientationChanged;
    int _nextSubscription = 1;
    Engine::TaskOwner _tasks;
};

} // namespace KestroUiKit::Display

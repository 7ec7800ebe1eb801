/*
 * Draws a path as one line or as two halves of different colours, each line having two thin side
 * lines. Build creates all the objects once, and later calls only move, colour, show or hide them.
 * The single line holds the path's end points and main colour even while hidden: the two halves,
 * the side lines and the collider are derived from it. Positions and colour therefore have to be
 * set before SetDoubleLine, and positions before SetupCollider.
 */
#include "game/World/WorldPath.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/World/WorldArt.h"
#include "game/World/WorldLayers.h"

namespace Game::World {

namespace {

constexpr float MainWidth = 0.1f; // the renderer's own
constexpr float SideWidth = 0.04f;

// The side lines are children of the main line, so hiding it hides them too. SetSideLines finds
// them by walking the children.
Engine::ObjectHandle MakeLine(Engine::Scene& scene, const char* name, Engine::ObjectHandle parent) {
    const Engine::ObjectHandle line = scene.Create(name, parent);
    scene.Get(line)->AddComponent<Engine::LineRenderer>();
    for (const char* side : {"Side0", "Side1"})
        scene.Get(scene.Create(side, line))->AddComponent<Engine::LineRenderer>();
    return line;
}

void ResetLine(Engine::SceneObject& o, float width) {
    o.SetActive(true);
    if (auto* r = o.GetComponent<Engine::LineRenderer>()) {
        // Two points have to exist before they are set, and later setters write to indices 0 and 1
        // without resizing.
        r->SetPositionCount(2);
        r->SetPosition(0, {});
        r->SetPosition(1, {});
        r->SetColors(Engine::Color::White(), Engine::Color::White());
        r->SetWidth(width, width);
    }
}

} // namespace

WorldPath& WorldPath::Build(Engine::Scene& scene, Engine::ObjectHandle parent) {
    const Engine::ObjectHandle root = scene.Create("Path", parent);
    Parts parts;
    parts.OneLine = MakeLine(scene, "OneLine", root);
    parts.DoubleLineContainer = scene.Create("DoubleLine", root);
    parts.FromDoubleStartLine = MakeLine(scene, "FromDoubleStart", parts.DoubleLineContainer);
    parts.FromDoubleEndLine = MakeLine(scene, "FromDoubleEnd", parts.DoubleLineContainer);
    WorldPath& path = scene.Get(root)->AddComponent<WorldPath>(parts);
    path.Reset();
    return path;
}

void WorldPath::Reset() {
    Engine::Scene& scene = GetScene();
    for (Engine::ObjectHandle h : {_parts.OneLine, _parts.FromDoubleStartLine, _parts.FromDoubleEndLine}) {
        auto* line = scene.Get(h);
        if (!line) continue;
        // This also switches both halves on in themselves, so that toggling their container alone
        // shows or hides them.
        ResetLine(*line, MainWidth);
        for (Engine::ObjectHandle side : line->Children())
            if (auto* o = scene.Get(side)) ResetLine(*o, SideWidth);
    }
    SetActiveOneLine();
}

Engine::LineRenderer* WorldPath::Line(Engine::ObjectHandle h) const {
    auto* o = GetScene().Get(h);
    return o ? o->GetComponent<Engine::LineRenderer>() : nullptr;
}

bool WorldPath::IsDouble() const {
    auto* o = GetScene().Get(_parts.DoubleLineContainer);
    return o && o->ActiveSelf();
}

void WorldPath::SetColorOneLine(const Game::Color& color) {
    if (auto* line = Line(_parts.OneLine)) {
        // The alpha of the given colour is replaced by 0.9.
        const Engine::Color c = WorldArt::ToColor(color).WithAlpha(0.9f);
        line->SetColors(c, c);
    }
}

void WorldPath::SetLinePositions(Engine::Vec2 start, Engine::Vec2 end, const Game::Color& sideColor) {
    if (auto* line = Line(_parts.OneLine)) {
        line->SetPosition(0, {start, 0.f});
        line->SetPosition(1, {end, 0.f});
    }
    SetSideLines(_parts.OneLine, WorldArt::ToColor(sideColor));
}

// Places the side lines parallel to a main line, one on either side. It reads the main line's
// current points, so those must be set first. A missing line or one with fewer than two points is
// left alone.
void WorldPath::SetSideLines(Engine::ObjectHandle lineObj, Engine::Color sideColor) {
    Engine::Scene& scene = GetScene();
    auto* o = scene.Get(lineObj);
    auto* line = o ? o->GetComponent<Engine::LineRenderer>() : nullptr;
    if (!line || line->PositionCount() < 2) return;
    const Engine::Vec3 p0 = line->GetPosition(0);
    const Engine::Vec3 p1 = line->GetPosition(1);
    const Engine::Vec2 d = (p1.XY() - p0.XY()).Normalized();
    // The direction turned a quarter: a path from (0,0) to (4,0) has d (1,0) and n (0,-1). The
    // first side, with sign -1, then lies at y = +_sideOffset and the second at y = -_sideOffset.
    const Engine::Vec2 n = Engine::Vec2{d.y, -d.x}.Normalized();
    const Engine::Vec3 off{n * _sideOffset, 0.f};
    int side = 0;
    for (Engine::ObjectHandle child : o->Children()) {
        auto* c = scene.Get(child);
        auto* r = c ? c->GetComponent<Engine::LineRenderer>() : nullptr;
        // Children without a renderer don't count as a side, so they don't use up a sign.
        if (!r) continue;
        const float sign = side == 0 ? -1.f : 1.f;
        r->SetPositionCount(2);
        r->SetPosition(0, p0 + off * sign);
        r->SetPosition(1, p1 + off * sign);
        r->SetColors(sideColor, sideColor);
        if (++side == 2) break;
    }
}

void WorldPath::SetActiveOneLine() {
    Engine::Scene& scene = GetScene();
    if (auto* o = scene.Get(_parts.OneLine)) o->SetActive(true);
    if (auto* o = scene.Get(_parts.DoubleLineContainer)) o->SetActive(false);
}

// Splits the path at its middle: the first half keeps the main colour, the second takes the given
// one. The visibility switches even if the main line is missing, but then the halves keep their
// old points.
void WorldPath::SetDoubleLine(const Game::Color& secondColor) {
    Engine::Scene& scene = GetScene();
    if (auto* o = scene.Get(_parts.OneLine)) o->SetActive(false);
    if (auto* o = scene.Get(_parts.DoubleLineContainer)) o->SetActive(true);
    auto* main = Line(_parts.OneLine);
    if (!main) return;
    // Read back from the hidden line, so it carries the alpha set by SetColorOneLine, while the
    // second colour keeps its own.
    const Engine::Color c = main->StartColor();
    const Engine::Color second = WorldArt::ToColor(secondColor);
    const Engine::Vec3 p0 = main->GetPosition(0);
    const Engine::Vec3 p1 = main->GetPosition(1);
    // For a path from (0,0) to (4,2) both halves meet at (2,1).
    const Engine::Vec3 m = Engine::Vec3::Lerp(p0, p1, 0.5f);
    if (auto* first = Line(_parts.FromDoubleStartLine)) {
        first->SetPosition(0, p0);
        first->SetPosition(1, m);
        first->SetColors(c, c);
    }
    if (auto* last = Line(_parts.FromDoubleEndLine)) {
        last->SetPosition(0, m);
        last->SetPosition(1, p1);
        last->SetColors(second, second);
    }
    // Runs after the halves have their points, since the sides are offset from those.
    SetSideLines(_parts.FromDoubleStartLine, c);
    SetSideLines(_parts.FromDoubleEndLine, second);
}

// Moves only the main line's point. Its side lines follow at the next SetLinePositions, the halves
// at the next SetDoubleLine.
void WorldPath::SetStartPosition(Engine::Vec2 p) {
    if (auto* line = Line(_parts.OneLine)) line->SetPosition(0, {p, 0.f});
}

void WorldPath::SetEndPosition(Engine::Vec2 p) {
    if (auto* line = Line(_parts.OneLine)) line->SetPosition(1, {p, 0.f});
}

void WorldPath::SetupCollider() {
    auto* collider = Object().GetComponent<Engine::Collider2D>();
    // An existing collider is reused, so calling this again updates the edge instead of adding a
    // second one.
    if (!collider) collider = &Object().AddComponent<Engine::Collider2D>();
    if (auto* line = Line(_parts.OneLine))
        collider->SetEdge(line->GetPosition(0).XY(), line->GetPosition(1).XY(), 0.25f);
    collider->SetTrigger(true);
    // The collider stays off until SetActiveCollider turns it on, also when this runs again on a
    // path whose collider was on.
    collider->SetEnabled(false);
    Object().SetLayer(WorldLayers::Path);
}

void WorldPath::SetActiveCollider(bool isActive) {
    if (auto* collider = Object().GetComponent<Engine::Collider2D>()) collider->SetEnabled(isActive);
}

// Points a copied path at its own lines, so that changing the copy doesn't change the source.
void WorldPath::Remap(const Engine::ObjectRemap& remap) {
    for (auto* h : {&_parts.OneLine, &_parts.DoubleLineContainer, &_parts.FromDoubleStartLine,
                    &_parts.FromDoubleEndLine})
        *h = remap(*h);
}

} // namespace Game::World

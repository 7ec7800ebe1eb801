/*
 * Loads a location layout by id from the layouts folder and caches it in the assets, so locations
 * naming the same id share one object. It resolves the background first, because its size bounds
 * the tower and obstacle positions that follow. Colliders of towers and obstacles go through one
 * common reader that validates them by shape. The returned pointer belongs to the asset table and
 * is valid as long as the entry stays there.
 */
#include "game/Configs/Loading/LocLayoutReader.h"

#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/Loading/ReadChecks.h"

#include <cmath>

namespace Game {
namespace {

// Must list the names in the order of EColliderShape, as EnumFrom pairs the two.
constexpr std::array<std::string_view, 4> ColliderShapeNames{"Circle", "Box", "Polygon", "Edge"};

ColliderDesc ReadCollider(const JsonNode& n) {
    // Fields of all shapes are allowed here whatever the shape. Each case reads only its own, so a
    // Points array on a Circle is accepted and ignored.
    n.ExpectObject({"Shape", "Offset", "Radius", "Size", "Angle", "Points"});
    ColliderDesc c;
    c.Shape = EnumFrom<EColliderShape>(n.Field("Shape"), ColliderShapeNames);
    if (const auto o = n.OptField("Offset")) c.Offset = o->AsVec2();
    switch (c.Shape) {
    case EColliderShape::Circle:
        c.Radius = n.Float("Radius");
        ExpectPositive(n.Field("Radius"), c.Radius);
        break;
    case EColliderShape::Box:
        c.Size = n.Field("Size").AsVec2();
        if (!(c.Size.X > 0.f && c.Size.Y > 0.f)) n.Field("Size").Fail("a size above 0 in x and y");
        c.Angle = n.Float("Angle", 0.f);
        break;
    case EColliderShape::Polygon:
    case EColliderShape::Edge: {
        const auto pts = n.Field("Points");
        const auto count = pts.ArraySize();
        // A polygon needs three corners to enclose an area; an edge is a line and needs only its
        // two ends.
        const std::size_t least = c.Shape == EColliderShape::Polygon ? 3 : 2;
        if (count < least) pts.Fail(fmt::format("at least {} points", least));
        for (std::size_t i = 0; i < count; ++i)
            c.Points.push_back(pts.At(i).AsVec2());
        if (c.Shape == EColliderShape::Polygon) {
            // Convex and counter-clockwise: every turn goes left.
            for (std::size_t i = 0; i < count; ++i) {
                // The indices wrap round, so the corners at the end are tested too: with 4 points,
                // i = 3 takes points 3, 0 and 1.
                const auto& a = c.Points[i];
                const auto& b = c.Points[(i + 1) % count];
                const auto& d = c.Points[(i + 2) % count];
                // Positive for a left turn: (0, 0), (2, 0), (2, 2) gives 2 * 2 - 0 * 0 = 4. A
                // right turn is negative and three points in line give 0, and both are rejected.
                const float cross = (b.X - a.X) * (d.Y - b.Y) - (b.Y - a.Y) * (d.X - b.X);
                if (!(cross > 0.f)) pts.Fail("the points of a convex polygon in counter-clockwise order");
            }
        } else {
            // For an edge the radius is optional and may be 0, unlike that of a circle, which has
            // to be above 0.
            c.Radius = n.Float("Radius", 0.f);
            if (n.Has("Radius")) ExpectNonNegative(n.Field("Radius"), c.Radius);
        }
        break;
    }
    }
    return c;
}

} // namespace

const LocLayout* LocLayoutReader::Read(DataFiles& files, const JsonNode& idNode, ConfigAssets& assets) {
    const auto id = FileId(idNode);
    auto& layouts = assets.Layouts;
    // A layout already read is returned without opening its file again.
    if (const auto it = layouts.find(id); it != layouts.end()) return it->second.get();
    const auto n = files.Open("layouts/" + id + ".json");
    n.ExpectObject({"Background", "Towers", "Obstacles", "TutorObstacles"});
    auto layout = std::make_unique<LocLayout>();
    layout->Id = id;
    layout->Background = Ref(assets.Sprites, n.Field("Background"), "a sprite");
    // This is the full size; the division by 2 happens in the check below. A 20 x 10 background
    // accepts x from -10 to 10 and y from -5 to 5, borders included.
    const auto half = layout->Background->SizeWorld();
    const auto inside = [&](const JsonNode& at, Vec2 p) {
        if (std::fabs(p.X) > half.X / 2.f || std::fabs(p.Y) > half.Y / 2.f)
            at.Fail(fmt::format("a position inside the background ({} x {} world units around 0, 0)", half.X,
                                half.Y));
    };
    const auto towers = n.Field("Towers");
    for (std::size_t i = 0; i < towers.ArraySize(); ++i) {
        const auto t = towers.At(i);
        t.ExpectObject({"Id", "Position", "StartEndPoint", "Collider"});
        LayoutTower tower;
        tower.Id = t.Int("Id");
        if (tower.Id < 0) t.Field("Id").Fail("an integer of 0 or more");
        // Looks only at the towers stored so far, so the current one must be added after this test
        // or it would find itself.
        if (layout->FindTower(tower.Id) != nullptr)
            t.Field("Id").Fail("a tower view id not used before in this layout");
        tower.Position = t.Field("Position").AsVec2();
        inside(t.Field("Position"), tower.Position);
        if (t.Has("StartEndPoint")) tower.StartEndPoint = t.Field("StartEndPoint").AsVec2();
        tower.Collider = ReadCollider(t.Field("Collider"));
        // Towers closer than their circles overlap: the pointer and the path casts could not tell them apart.
        if (tower.Collider.Shape == EColliderShape::Circle)
            for (const auto& other : layout->Towers) {
                if (other.Collider.Shape != EColliderShape::Circle) continue;
                const float dx = other.Position.X - tower.Position.X;
                const float dy = other.Position.Y - tower.Position.Y;
                const float reach = other.Collider.Radius + tower.Collider.Radius;
                // Comparing squares avoids a square root. Radii 1 and 1.5 give a reach of 2.5,
                // squared 6.25: an offset of (2, 1) gives 5 and fails, while (2, 1.5) gives
                // exactly 6.25, just touching, and passes.
                if (dx * dx + dy * dy < reach * reach)
                    t.Field("Position")
                        .Fail(fmt::format("a position whose collider does not overlap tower view {}",
                                          other.Id));
            }
        layout->Towers.push_back(std::move(tower));
    }
    // Shared by both obstacle lists, so they follow the same rules. Sprite and Scale may be left
    // out and then keep the defaults of LayoutObstacle; Position and Collider are required.
    const auto readObstacles = [&](const JsonNode& list, std::vector<LayoutObstacle>& out) {
        for (std::size_t i = 0; i < list.ArraySize(); ++i) {
            const auto o = list.At(i);
            o.ExpectObject({"Position", "Sprite", "Scale", "Collider"});
            LayoutObstacle obstacle;
            obstacle.Position = o.Field("Position").AsVec2();
            inside(o.Field("Position"), obstacle.Position);
            if (o.Has("Sprite")) obstacle.Sprite = Ref(assets.Sprites, o.Field("Sprite"), "a sprite");
            if (o.Has("Scale")) obstacle.Scale = o.Field("Scale").AsVec2();
            obstacle.Collider = ReadCollider(o.Field("Collider"));
            out.push_back(std::move(obstacle));
        }
    };
    // This list must be present but may be empty; the tutorial list may be left out altogether.
    readObstacles(n.Field("Obstacles"), layout->Obstacles);
    if (n.Has("TutorObstacles")) readObstacles(n.Field("TutorObstacles"), layout->TutorObstacles);
    // Stored only when complete, so a failure above leaves no partial layout in the cache. The
    // object itself stays at the same address when its owner is moved into the table.
    return layouts.emplace(id, std::move(layout)).first->second.get();
}

} // namespace Game

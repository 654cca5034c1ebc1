#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "platform/DrawList.h"

namespace cw {

struct Image;

/// Turns what nodes draw into batched triangles. Clipping is done here, on the triangles, so it can rotate and nest
/// without costing a draw call.
class Canvas {
public:
    /// What everything is drawn with. Whoever changes it puts it back, best through a `Scope`.
    struct State {
        /// From the space that is drawn in to window pixels.
        Transform transform;
        /// Multiplies every colour; its alpha is the opacity.
        Color tint;
        Blend blend = Blend::Normal;
        DrawList::Group group;
    };

    /// Puts the state and the clipping back when it ends.
    class Scope {
    public:
        explicit Scope(Canvas& owner) : canvas(owner), saved(owner.state), edgeCount(owner.clipEdges.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() {
            canvas.state = saved;
            canvas.clipEdges.resize(edgeCount);
        }

    private:
        Canvas& canvas;
        State saved;
        std::size_t edgeCount;
    };

    explicit Canvas(DrawList& target) : list(target) {}

    void concat(const Transform& inner) { state.transform = state.transform * inner; }
    /// Narrows what can be drawn on to a rectangle of the current space.
    void clip(const Rect& area);
    /// Makes what follows, up to the end of the `Scope`, take the current opacity as one picture, so that its layers do
    /// not show through each other. That costs extra draw calls, but only while the opacity is below 1.
    void fadeAsOne();
    /// Window pixels to a unit of the current space.
    double pixelScale() const;

    void fill(const Rect& area, const Color& color);
    /// Corners in order round the shape, which must be convex.
    void fillQuad(const std::array<Vec2, 4>& corners, const Color& color);
    /// `uv` is in fractions of the texture.
    void drawTexture(const Texture& texture, const Rect& uv, const Rect& area, const Color& color = {});
    /// Stretches the whole image, its blank margins included, over `area`. The frame number wraps.
    void drawImage(const Image& image, int frame, const Rect& area, const Color& color = {});

    State state;

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    /// The points p with dot(normal, p) >= offset are kept.
    struct Edge {
        Vec2 normal;
        double offset;
    };

    void addQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color);
    void cutPolygon(const Edge& edge);
    void emitPolygon(const Texture* texture, const Color& color);

    DrawList& list;
    int groupCount = 0;
    std::vector<Edge> clipEdges;
    std::vector<Corner> polygon;
    std::vector<Corner> scratch;
};

}  // namespace cw

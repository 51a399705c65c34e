#pragma once

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace zorbel {

struct Box;
struct Geometry;

/// A corner of a shape. The colour is not premultiplied.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

/// A quad already placed in the world, of one colour, whose corners go round its edge from the one at `low` in its
/// texture, as a sprite's do.
struct PlacedQuad {
    std::array<Vec2, 4> corners;
    Vec2 low, high;
    Color color;
};

/// Collects what one camera sees, back to front, as batches of triangles. Every shape is given in its own coordinates
/// with a matrix to world coordinates; both of its faces are drawn, and z is dropped. Shapes that are out of view or
/// wholly transparent cost almost nothing, and so does all that an opaque quad of plain colour over the whole view
/// hides. An empty texture draws plain colour. No drawing context is needed.
class DrawList {
public:
    /// `view` is the part of the world that will be shown.
    explicit DrawList(const Rect& view);
    ~DrawList();

    /// Empties the list for another view, keeping its memory.
    void Reset(const Rect& view);

    /// The sprite at its natural size in world units, with its pivot at the origin. An empty sprite draws nothing.
    void AddSprite(const Sprite& sprite, const Mat4& matrix, Color color, const Material& material = {});
    /// The sprite stretched over `rect`. Here and below, an empty sprite draws a plain rectangle.
    void AddStretched(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                      const Material& material = {});
    /// Nine-slice. `unit` is the length of one art unit in the coordinates of `rect`; borders shrink where they would
    /// not fit.
    void AddSliced(const Sprite& sprite, const Rect& rect, float unit, const Mat4& matrix, Color color,
                   const Material& material = {}, bool fillCenter = true);
    /// The sprite repeated from the bottom left of `rect`.
    void AddTiled(const Sprite& sprite, const Rect& rect, float unit, const Mat4& matrix, Color color,
                  const Material& material = {});

    /// Every four vertices, in order around the edge, are one quad.
    void AddQuads(const Texture& texture, std::span<const Vertex> vertices, const Mat4& matrix,
                  const Material& material = {});
    void AddTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Mat4& matrix, const Material& material = {});
    /// What `AddQuads` adds of the same quads with the identity for a matrix, given the box of all their corners: for
    /// particles, which give thousands a frame, without their corners being placed and boxed again.
    void AddPlaced(const Texture& texture, std::span<const PlacedQuad> quads, const Box& around,
                   const Material& material = {});
    /// Quads from a signed-distance texture. The vertex colour is the face's; its alpha fades the outline too.
    void AddGlyphs(const Texture& texture, std::span<const Vertex> vertices, const Mat4& matrix,
                   const GlyphStyle& style, const Material& material = {});

    /// Until the matching `PopClip`, only what lies inside the rectangle is drawn. Clips nest, may be turned, and
    /// cost no draw calls.
    void PushClip(const Rect& rect, const Mat4& matrix, float cornerRadius = 0);
    /// A clip that also takes the alpha of `sprite`, stretched over `rect`. Only the innermost sprite counts, and
    /// under it materials lose their fill, blend texture and cut-out.
    void PushMask(const Sprite& sprite, const Rect& rect, const Mat4& matrix);
    void PopClip();

    /// False when the rectangle is surely outside the view or the clip, so that a costly shape need not be built.
    bool IsVisible(const Rect& rect, const Mat4& matrix) const;
    /// The same for a box in the world.
    bool IsVisible(const Box& box) const;
    /// Where `IsVisible` tests a box only for overlapping upright bounds, as it does while nothing is left out, those
    /// bounds: a caller that tests thousands of boxes may test them itself, to the same answers.
    std::optional<Box> PlainBounds() const;

    const Geometry& Result() const;
    /// How many shapes since `Reset` have hidden all that the list held before them.
    unsigned Covers() const;
    /// The last upright opaque quad of plain colour since `Reset` that lies across the whole width of the view and
    /// reaches below its lower edge, such as a bar; none if there was none.
    const Box& Band() const;
    /// How many such quads there have been since `Reset`.
    unsigned Bands() const;
    /// Until it is given an empty box, leaves out every shape, and each triangle of a strip, that lies wholly inside
    /// `box` but for a hair, as out of view: an opaque shape added later hides them. `Reset` gives it an empty box.
    void LeaveOut(const Box& box);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zorbel

/*
 * Turns draw commands into triangles in pixel coordinates, with smooth edges made from geometry:
 * vertices carry a colour premultiplied by coverage, which falls to 0 over a fringe about a pixel
 * wide. For each command a Tessellator visits the figure, projects its outline to pixels and then
 * fills or strokes it. Untouched by this are swarms, which become plain quads, and upright boxes
 * that crispBoxOf accepts, which get hard edges. New vertices and indices are appended, so the
 * order of the commands is kept.
 */
#include "platform/render/Mesh.hpp"

#include "platform/render/Texture.hpp"
#include "platform/render/Triangulation.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

using Points = std::vector<Point>;

constexpr float halfPixel = 0.5f;
/// In pixels. The weight of a thinner box would visibly depend on where it lies.
constexpr float thinnestCrispBox = 4;
// Clockwise on a screen whose y runs down. ringOf turns by 90 degrees from one corner to the next
// and relies on this order.
constexpr std::array<Point, 4> squareCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

Colour premultiplied(Colour colour, float coverage) {
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    const float alpha = unit(colour.a) * coverage;
    return {unit(colour.r) * alpha, unit(colour.g) * alpha, unit(colour.b) * alpha, alpha};
}

/// In pixels, without a point that repeats the one before.
Points project(const Points& points, bool isClosed, const Transform& toPixels) {
    // Closer than a hundredth of a pixel. Such points have to go, since mitreAt divides by the
    // length of the edge between neighbours.
    const auto coincide = [](Point a, Point b) { return dot(a - b, a - b) < 1e-4f; };
    Points projected(points.size());
    std::ranges::transform(points, projected.begin(), toPixels);
    projected.erase(std::unique(projected.begin(), projected.end(), coincide), projected.end());
    if (isClosed && projected.size() > 1 && coincide(projected.front(), projected.back()))
        projected.pop_back();
    return projected;
}

/// The edge of a box in pixels, with corners that stray from a true arc by about a tenth of a pixel.
Points ringOf(const Box& box, const Transform& toPixels) {
    const Bounds& bounds = box.bounds;
    const float radius = std::clamp(box.cornerRadius, 0.0f, std::min(bounds.width(), bounds.height()) / 2);
    const Point scale = toPixels.scale();
    // A radius of 16 pixels gives 1.75 * 4 = 7 steps for each corner, and 64 is the most. A radius
    // of 0 gives none, so the division by `steps` below is not reached and each corner stays a
    // single point.
    const int steps = int(std::fmin(std::ceil(1.75f * std::sqrt(radius * std::max(scale.x, scale.y))), 64.0f));
    const Transform centres = Transform::mapping(unitSquare, inflated(bounds, -radius));

    Points ring;
    float angle = 180;
    for (const Point corner : squareCorners) {
        ring.push_back(centres(corner) + directionOf(angle) * radius);
        for (int step = 1; step <= steps; ++step)
            ring.push_back(centres(corner) + directionOf(angle + 90 * float(step) / float(steps)) * radius);
        angle += 90;
    }
    return project(ring, true, toPixels);
}

/// The offset of a point that moves both of its edges one pixel to their left, which is out of a clockwise ring.
Point mitreAt(const Points& points, std::size_t at, bool isClosed) {
    const std::size_t count = points.size();
    const auto normalAfter = [&](std::size_t from) {
        const Point edge = points[(from + 1) % count] - points[from];
        return Point{edge.y, -edge.x} / length(edge);
    };
    if (!isClosed && (at == 0 || at + 1 == count))
        return normalAfter(std::min(at, count - 2));
    const Point mean = (normalAfter((at + count - 1) % count) + normalAfter(at)) / 2;
    // Dividing the mean normal by its squared length gives the mitre: at a right angle the mean
    // (0.5, -0.5) has the square 0.5, so the offset is (1, -1). The lower bound keeps the offset
    // of a sharp corner within mitreLimit, and that of a line folding straight back at 0 instead
    // of dividing by it.
    return mean / std::max(dot(mean, mean), 1 / (Mesh::mitreLimit * Mesh::mitreLimit));
}

/// Adds the triangles of one command to a mesh.
class Tessellator {
public:
    // crispBoxOf applies the command's transform itself, so it is given the list's `toPixels` and
    // not the product stored here.
    Tessellator(Mesh& mesh, const DrawCommand& command, const Transform& toPixels)
        : _mesh(mesh),
          _command(command),
          _toPixels(toPixels * command.transform),
          _toTexture(Transform::mapping(unitSquare, command.fill.region)),
          _crispBox(crispBoxOf(command, toPixels)),
          _first(std::uint32_t(mesh.vertices.size())) {}

    void operator()(const Box& box) {
        _toFill = (_toPixels * Transform::mapping(unitSquare, box.bounds)).inverse();
        if (_command.strokeWidth > 0)
            stroke(ringOf(box, _toPixels), true);
        else if (_crispBox)
            fillCrisp(*_crispBox);
        else
            fillSmooth(box);
    }

    void operator()(const Contour& contour) {
        _toFill = (_toPixels * Transform::mapping(unitSquare, boundsOf(*contour.points))).inverse();
        const Points points = project(*contour.points, contour.isClosed, _toPixels);
        if (_command.strokeWidth > 0)
            return stroke(points, contour.isClosed);
        addFringe(points, 1);
        // The triangulation numbers the points of the outline, and point i has its inner vertex at
        // 2i: corner 3 becomes vertex 6.
        for (const std::uint32_t corner : triangulate(points))
            _mesh.indices.push_back(_first + 2 * corner);
    }

    void operator()(const Swarm& swarm) {
        std::uint32_t corner = 0;
        for (const Speck& speck : *swarm) {
            const Transform place =
                _toPixels * Transform::placing(speck.centre, {speck.size, speck.size}, speck.rotation);
            // Each speck has a colour of its own; of the fill's tint only the first alpha counts,
            // as a fade for the whole swarm.
            const Colour colour = premultiplied(speck.colour, _command.fill.tint[0].a);
            for (const Point uv : squareCorners)
                _mesh.vertices.push_back({place(uv - Point{0.5f, 0.5f}), uv, colour});
            addQuad(corner, corner + 1, corner + 2, corner + 3);
            corner += 4;
        }
    }

private:
    void fillCrisp(const Bounds& pixels) {
        // Mapping the corners anew keeps texels on the pixels of a box that has been snapped to them.
        const Transform place = Transform::mapping(unitSquare, pixels);
        for (const Point corner : squareCorners) {
            // Bounds run from the least to the greatest and so forget a mirroring. Where an axis
            // points backwards, the fill is turned round here: the left corner then takes 1
            // instead of 0.
            const Point inFill{_toPixels.xAxis.x < 0 ? 1 - corner.x : corner.x,
                               _toPixels.yAxis.y < 0 ? 1 - corner.y : corner.y};
            addVertex(place(corner), inFill, 1);
        }
        addQuad(0, 1, 2, 3);
    }

    void fillSmooth(Box box) {
        // What is thinner than a pixel is drawn a pixel thick, and fainter.
        const Point scale = _toPixels.scale();
        const Size size = box.bounds.size();
        const Size drawn{std::max(size.width, 1 / scale.x), std::max(size.height, 1 / scale.y)};
        box.bounds = Bounds::around(box.bounds.centre(), drawn);

        const Points ring = ringOf(box, _toPixels);
        // A box 0.25 pixels wide and 10 high is drawn 1 pixel wide with a coverage of 0.25 * 1.
        addFringe(ring, size.width / drawn.width * size.height / drawn.height);
        // A fan over the inner vertices, which works because the ring is convex. Four corners give
        // the triangles 0, 2, 4 and 0, 4, 6.
        for (std::uint32_t corner = 2; corner < ring.size(); ++corner)
            _mesh.indices.insert(_mesh.indices.end(), {_first, _first + 2 * corner - 2, _first + 2 * corner});
    }

    /// Gives corner i of the ring the vertices 2i, just inside it, and 2i + 1, just outside.
    void addFringe(const Points& ring, float coverage) {
        if (ring.size() < 3)
            return;
        // mitreAt points out of a clockwise ring only, so the sign is turned for a ring that runs
        // the other way. Half a pixel to each side centres the fringe on the true edge.
        const float outwards = signedArea(ring) < 0 ? -halfPixel : halfPixel;
        const auto count = std::uint32_t(ring.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            const Point offset = mitreAt(ring, i, true) * outwards;
            addVertex(ring[i] - offset, coverage);
            addVertex(ring[i] + offset, 0);
            const std::uint32_t next = (i + 1) % count;
            addQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
        }
    }

    /// A stroke is a ladder whose rungs have four vertices: fringe, core, core, fringe.
    void stroke(const Points& points, bool isClosed) {
        if (points.size() < 2)
            return;
        const float thickness = strokeThickness(_command.strokeWidth, _toPixels);
        // Coverage is full up to `core` and 0 one pixel further out. A thickness of 3 gives a core
        // of 1 and fades out at 2, passing one half at the true edge, 1.5. A thickness of 0.4 has
        // no core and peaks at 0.4, so a hairline gets fainter, not narrower.
        const float core = std::max(thickness / 2 - halfPixel, 0.0f);
        const float weight = std::min(thickness, 1.0f);
        std::uint32_t rungs = 0;
        const auto addRung = [&](Point centre, Point mitre, float coverage) {
            addVertex(centre + mitre * (core + 1), 0);
            addVertex(centre + mitre * core, coverage);
            addVertex(centre - mitre * core, coverage);
            addVertex(centre - mitre * (core + 1), 0);
            ++rungs;
        };

        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point mitre = mitreAt(points, i, isClosed);
            const bool isFirst = i == 0;
            if (isClosed || (!isFirst && i + 1 < points.size())) {
                addRung(points[i], mitre, weight);
                continue;
            }
            // The mitre turned by a quarter points along the line. An open end gets two rungs,
            // half a pixel before and behind it, one of them with no coverage, so that the end is
            // as smooth as the sides.
            const Point along = Point{-mitre.y, mitre.x} * halfPixel;
            addRung(points[i] - along, mitre, isFirst ? 0 : weight);
            addRung(points[i] + along, mitre, isFirst ? weight : 0);
        }
        // A closed line also joins its first rung to the last: with 4 rungs, rung 0 follows rung
        // 3, whose vertices start at 12. An open line starts at rung 1 and leaves that gap.
        for (std::uint32_t rung = isClosed ? 0 : 1; rung < rungs; ++rung) {
            const std::uint32_t here = 4 * rung;
            const std::uint32_t before = 4 * ((rung + rungs - 1) % rungs);
            for (std::uint32_t lane = 0; lane < 3; ++lane)
                addQuad(before + lane, before + lane + 1, here + lane + 1, here + lane);
        }
    }

    void addVertex(Point pixel, float coverage) { addVertex(pixel, _toFill(pixel), coverage); }

    void addVertex(Point pixel, Point inFill, float coverage) {
        const Fill& fill = _command.fill;
        // Fringe vertices lie slightly outside the figure, where the share passes 0 or 1;
        // premultiplied clamps the channels that overshoot.
        const Colour tint = mix(fill.tint[0], fill.tint[1], fill.isTintVertical ? inFill.y : inFill.x);
        _mesh.vertices.push_back({pixel, _toTexture(inFill), premultiplied(tint, coverage)});
    }

    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        for (const std::uint32_t corner : {a, b, c, a, c, d})
            _mesh.indices.push_back(_first + corner);
    }

    Mesh& _mesh;
    const DrawCommand& _command;
    const Transform _toPixels;
    const Transform _toTexture;
    const std::optional<Bounds> _crispBox;
    // Indices count from the start of the whole mesh, while the methods above number vertices from
    // the first one of this command.
    const std::uint32_t _first;
    /// From pixels to the unit square over the figure.
    Transform _toFill;
};

} // namespace

void Mesh::add(const DrawCommand& command, const Transform& toPixels) {
    std::visit(Tessellator(*this, command, toPixels), command.figure);
}

float strokeThickness(float strokeWidth, const Transform& transform) {
    // The root of the area's scale is one width for all directions: scales of 2 and 8 give 4, so a
    // stroke of 3 becomes 12.
    return strokeWidth * std::sqrt(std::abs(cross(transform.xAxis, transform.yAxis)));
}

std::optional<Bounds> crispBoxOf(const DrawCommand& command, const Transform& toPixels) {
    const Box* box = std::get_if<Box>(&command.figure);
    if (!box || box->cornerRadius > 0 || command.strokeWidth > 0 || !command.transform.isAxisAligned())
        return std::nullopt;
    const Bounds pixels = toPixels(command.transform(box->bounds));
    if (!command.fill.texture)
        return std::min(pixels.width(), pixels.height()) >= thinnestCrispBox ? std::optional(pixels) : std::nullopt;

    // A texture made for this very size, as text is, stays sharp only if each texel lands on a pixel.
    const Size texels = boundsOf(command.fill.texture->size).size();
    // A texture of 100 by 20 texels on 100.3 by 19.8 pixels counts as made for this size: with its
    // corner at (10.4, 5.6) it is moved to (10, 6) and gets exactly 100 by 20 pixels. One that is
    // scaled further stays where it is.
    if (std::abs(pixels.width() - texels.width) > halfPixel || std::abs(pixels.height() - texels.height) > halfPixel)
        return pixels;
    const Point corner{std::round(pixels.xMin), std::round(pixels.yMin)};
    return Bounds{corner.x, corner.y, corner.x + texels.width, corner.y + texels.height};
}

} // namespace platform::render

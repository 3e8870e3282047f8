/*
 * Collects shapes in two growing arrays, vertices and indices, and cuts the index array into
 * submeshes by material. Each shape first calls beginShape, which fixes the submesh and the base
 * vertex, then adds its vertices and triangles with shape-local indices. The texcoord and tangent
 * passes work on what has been collected so far, and tangents are derived from texcoords, so
 * texcoords have to be generated first. The last submesh has no valid count until closeSubmesh
 * runs, which the tangent pass and finish both see to. finish then uploads the arrays and hands
 * the mesh its submeshes.
 */
#include "Brevon.Runtime.Core/MeshBuilder.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MeshRenderable.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"
#include "Brevon.Runtime.Core/TriangleTangents.hpp"

#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <cmath>
#include <optional>

namespace Brevon::Runtime {
namespace {

using Math::Float2;
using Math::Float3;

struct BoxFace {
    Float3 normal;
    Float3 corners[4]; // signs of the half extents
};

// The corners of each face run counter-clockwise seen from outside the box. For the +z face, (1,
// 1), (-1, 1), (-1, -1) in x and y turn left, so the cross product of the first two edges points
// along +z. A changed order would turn the face's triangles over.
constexpr BoxFace boxFaces[6] = {
    {{0, 0, -1}, {{1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}}},
    {{0, 0, 1}, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}},
    {{0, 1, 0}, {{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}},
    {{0, -1, 0}, {{1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}}},
    {{-1, 0, 0}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
    {{1, 0, 0}, {{1, 1, 1}, {1, -1, 1}, {1, -1, -1}, {1, 1, -1}}},
};
// Indexed by corner like the face tables, so each face shows the full 0 to 1 square.
constexpr Float2 boxFaceTexcoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// The axes a box projection tries, in order, with the two axes u and v are measured along.
struct ProjectionAxis {
    Float3 direction;
    Float3 u;
    Float3 v;
};
// The order matters for ties: a normal exactly between +x and +y is projected along +x, the
// earlier entry. Opposite directions measure along negated axes.
constexpr ProjectionAxis projectionAxes[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {0, 0, -1}, {-1, 0, 0}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};

float length(Float3 v)
{
    return std::sqrt(Math::dot(v, v));
}

// A unit vector perpendicular to n, from the axis n leans on least.
Float3 perpendicularTo(Float3 n)
{
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // The smallest component marks the axis farthest from parallel to n. For n = (0, 1, 0), x and
    // z tie at 0 and x wins, giving (1, 0, 0). With a unit n the remainder t is at least about 0.8
    // long, so the division below is well conditioned.
    const Float3 axis = ax <= ay && ax <= az ? Float3{1, 0, 0} : (ay <= az ? Float3{0, 1, 0} : Float3{0, 0, 1});
    const Float3 t = axis - n * Math::dot(n, axis);
    const float size = length(t);
    return size > 0.0f ? t / size : axis;
}

} // namespace

Core::SharedPointer<MeshBuilder> MeshBuilder::createAndBind(const Core::SharedPointer<Engine>& engine)
{
    Core::SharedPointer<MeshBuilder> builder = Core::makeSharedObject<MeshBuilder>();
    builder->engine = engine;
    // Without a cache the current material stays null, and MeshRenderable::render passes over
    // submeshes that have no material.
    if (const Core::SharedPointer<ResourceCache>& cache = engine->getResourceCache())
        builder->currentMaterial = cache->defaultMaterial();
    return builder;
}

// The counts only reserve room; the shape still has to add its vertices and triangles afterwards.
void MeshBuilder::beginShape(std::uint64_t vertexCount, std::uint64_t indexCount)
{
    const Driver::PrimitiveTopology topology = Driver::PrimitiveTopology::Triangles;
    // Only the last submesh can be continued, because a submesh is one contiguous index range.
    // Shapes in materials A, B, A therefore give three submeshes, not two.
    const bool continues = !submeshes.isEmpty() && submeshes.last().primitiveTopology == topology &&
                           submeshes.last().material == currentMaterial;
    if (!continues) {
        // The old submesh must be closed before the new one is added, since closeSubmesh works on
        // the last entry and counts up to the current end of the indices.
        if (!submeshes.isEmpty())
            closeSubmesh();
        MeshRenderableSubmesh submesh;
        submesh.primitiveTopology = topology;
        submesh.material = currentMaterial;
        submesh.firstIndex = static_cast<std::uint32_t>(indices.size());
        submeshes.add(std::move(submesh));
    }
    // Set for a continued submesh too: after one box it is 24, so the second box's local index 0
    // is stored as 24.
    baseVertex = static_cast<std::uint32_t>(vertices.size());
    vertices.reserveAdditional(vertexCount);
    indices.reserveAdditional(indexCount);
}

// Needs at least one submesh. The count is computed afresh from the start of the range, so closing
// twice is harmless and a submesh can still grow after a close: with two boxes in one material, it
// goes from 36 to 72.
void MeshBuilder::closeSubmesh()
{
    MeshRenderableSubmesh& open = submeshes.last();
    open.indexCount = static_cast<std::uint32_t>(indices.size() - open.firstIndex);
}

// Transform and colour are baked in here, so changing them later affects only vertices added
// afterwards.
void MeshBuilder::addVertex(Float3 position, Float3 normal, Float2 texcoord)
{
    GenericVertex vertex;
    vertex.setPosition(currentTransform.transformPosition(position));
    vertex.setNormal(currentTransform.transformNormal(normal));
    vertex.texcoord = texcoord;
    vertex.color = currentColor;
    vertices.add(vertex);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.add(baseVertex + a);
    indices.add(baseVertex + b);
    indices.add(baseVertex + c);
}

// Corners are not shared between faces, because each face needs its own normal and texcoords at
// them; hence 6 * 4 vertices and 6 * 6 indices.
void MeshBuilder::addBoxFaces(float width, float height, float depth, bool inverted)
{
    beginShape(24, 36);
    const Float3 half{width / 2.0f, height / 2.0f, depth / 2.0f};
    const float facing = inverted ? -1.0f : 1.0f;
    for (std::uint32_t f = 0; f < 6; ++f) {
        const BoxFace& face = boxFaces[f];
        // The signs pick the corner: a width of 2 puts x at 1 or -1.
        for (std::uint32_t corner = 0; corner < 4; ++corner)
            addVertex(face.corners[corner] * half, face.normal * facing, boxFaceTexcoords[corner]);
        const std::uint32_t b = 4 * f;
        if (inverted) {
            // The same corners in reverse order, which makes the faces counter-clockwise from
            // inside and matches the negated normals.
            addTriangle(b + 3, b + 2, b + 1);
            addTriangle(b + 1, b, b + 3);
        } else {
            addTriangle(b, b + 1, b + 2);
            addTriangle(b + 2, b + 3, b);
        }
    }
}

void MeshBuilder::addBox(float width, float height, float depth)
{
    addBoxFaces(width, height, depth, false);
}

void MeshBuilder::addInvertedBox(float width, float height, float depth)
{
    addBoxFaces(width, height, depth, true);
}

void MeshBuilder::addGridPlane(Float2 extent, std::uint32_t count)
{
    // One vertex per side has no size to divide (and no count is no plane at all).
    if (count < 2)
        return;
    // Widened to 64 bits before multiplying, so that the sizes to reserve do not wrap. A count of
    // 3 gives 9 vertices, 4 cells and 24 indices.
    const std::uint64_t n = count;
    const std::uint64_t cells = (n - 1) * (n - 1);
    beginShape(n * n, 6 * cells);
    // There is one step fewer than vertices: with count 3 and a width of 4, x runs -2, 0, 2 and u
    // runs 0, 0.5, 1.
    const float steps = static_cast<float>(count - 1);
    float pz = -extent.y / 2.0f;
    for (std::uint32_t i = 0; i < count; ++i) {
        float px = -extent.x / 2.0f;
        for (std::uint32_t j = 0; j < count; ++j) {
            addVertex(
                {px, 0.0f, pz}, {0.0f, 1.0f, 0.0f}, {static_cast<float>(j) / steps, static_cast<float>(i) / steps});
            px += extent.x / steps;
        }
        pz += extent.y / steps;
    }
    for (std::uint32_t row = 0; row + 1 < count; ++row) {
        const std::uint32_t r0 = row * count;
        const std::uint32_t r1 = r0 + count;
        for (std::uint32_t k = 0; k + 1 < count; ++k) {
            // r1 is the row at larger z, so this order is counter-clockwise seen from above for a
            // positive extent. In the first cell of a count of 3, the triangles are (3, 4, 1) and
            // (1, 0, 3).
            addTriangle(r1 + k, r1 + k + 1, r0 + k + 1);
            addTriangle(r0 + k + 1, r0 + k, r1 + k);
        }
    }
}

void MeshBuilder::setCurrentTranslation(float x, float y, float z)
{
    currentTransform.setTranslation({x, y, z});
}

void MeshBuilder::generateBoxProjectedTexcoords(Float2 scale, Float2 offset)
{
    // Scale on the diagonal, offset in the third column: with scale 2 and offset 0.5, u = 1.5
    // becomes 3.5.
    generateTexcoordsWithMatrix({scale.x, 0.0f, 0.0f}, {0.0f, scale.y, 0.0f}, {offset.x, offset.y, 1.0f});
}

// Overwrites the texcoords of every vertex collected so far, whichever shape it came from. Normals
// and positions are the stored, already transformed ones, so the pattern runs on across shapes
// placed side by side.
void MeshBuilder::generateTexcoordsWithMatrix(Float3 c0, Float3 c1, Float3 c2)
{
    for (GenericVertex& vertex : vertices) {
        const Float3 normal = vertex.normal.unpacked();
        const ProjectionAxis* best = &projectionAxes[0];
        // The largest dot product wins: a normal of (0.6, 0.8, 0) gives 0.6 for +x and 0.8 for +y,
        // so u is taken along z and v along x.
        float bestDot = Math::dot(normal, best->direction);
        for (const ProjectionAxis& axis : projectionAxes) {
            const float d = Math::dot(normal, axis.direction);
            if (d > bestDot) { // an equal later axis does not replace an earlier one
                best = &axis;
                bestDot = d;
            }
        }
        const Float3 position = vertex.position.unpacked();
        const float u = Math::dot(position, best->u);
        const float v = Math::dot(position, best->v);
        vertex.texcoord = {u * c0.x + v * c1.x + c2.x, u * c0.y + v * c1.y + c2.y};
    }
}

void MeshBuilder::computeTangentFrames()
{
    // The open submesh's count may be 0 or out of date, and the loop below relies on it.
    if (!submeshes.isEmpty())
        closeSubmesh();
    Basl::Vector<TangentDirections> sums;
    sums.resize(vertices.size());

    for (const MeshRenderableSubmesh& submesh : submeshes) {
        if (submesh.primitiveTopology != Driver::PrimitiveTopology::Triangles || submesh.indexCount <= 2)
            continue;
        for (std::uint64_t t = 0; t < submesh.indexCount / 3; ++t) {
            const std::uint64_t first = submesh.firstIndex + 3 * t;
            const std::uint32_t i0 = indices.at(first), i1 = indices.at(first + 1), i2 = indices.at(first + 2);
            const GenericVertex &v0 = vertices.at(i0), &v1 = vertices.at(i1), &v2 = vertices.at(i2);
            const std::optional<TangentDirections> directions = triangleTangentDirections(v0.position.unpacked(),
                v1.position.unpacked(), v2.position.unpacked(), v0.texcoord, v1.texcoord, v2.texcoord);
            if (!directions)
                continue;
            // Vertices shared by several triangles collect the sum of their directions, which
            // smooths the tangent across them.
            for (std::uint32_t index : {i0, i1, i2})
                sums[index].add(*directions);
        }
    }

    for (std::uint64_t i = 0; i < vertices.size(); ++i) {
        GenericVertex& vertex = vertices[i];
        const Float3 n = vertex.normal.unpacked();
        // Removes the part along the normal, which has to be of unit length for this: n = (0, 1,
        // 0) and a sum of (3, 4, 0) leave (3, 0, 0), and then the unit tangent (1, 0, 0).
        const Float3 t = sums[i].tangent - n * Math::dot(n, sums[i].tangent);
        const float tangentLength = length(t);
        const Float3 unitTangent = tangentLength > 0.0f ? t / tangentLength : perpendicularTo(n);
        const Float3 bitangentSum = sums[i].bitangent;
        // What is left is perpendicular to both normal and tangent, so it lies along their cross
        // product and the dot product below comes out as 1 or -1, apart from rounding. Mirrored
        // texcoords give -1.
        const Float3 b =
            bitangentSum - n * Math::dot(n, bitangentSum) - unitTangent * Math::dot(unitTangent, bitangentSum);
        const float bitangentLength = length(b);
        // Without a bitangent direction the frame is taken as right-handed.
        const float handedness =
            bitangentLength > 0.0f ? Math::dot(Math::cross(n, unitTangent), b / bitangentLength) : 1.0f;
        vertex.tangent4 = {unitTangent.x, unitTangent.y, unitTangent.z, handedness};
    }
}

const Core::SharedPointer<Driver::VertexLayout>& MeshBuilder::getOrCreateVertexLayout()
{
    // While the device has no layout cache the member stays empty, and the next call tries again.
    if (!vertexLayout)
        if (const Core::SharedPointer<Driver::VertexLayoutCache>& cache = engine->getDevice()->getVertexLayoutCache())
            vertexLayout = cache->getOrCreateVertexLayout(genericVertexLayoutDescription());
    return vertexLayout;
}

Core::SharedPointer<Renderable> MeshBuilder::finish()
{
    if (submeshes.isEmpty() || vertices.isEmpty() || indices.isEmpty())
        return Renderable::create();
    // Shapes may have been added since the last close, so the count is taken again.
    closeSubmesh();

    Driver::RenderingDevice& device = *engine->getDevice();
    Driver::BufferDescription vertexDescription;
    vertexDescription.size = vertices.size() * sizeof(GenericVertex);
    vertexDescription.heapType = Driver::HeapType::DeviceLocal;
    vertexDescription.usageModes = Driver::BufferUsage::VertexBuffer;
    vertexDescription.mainUsageMode = Driver::BufferUsage::VertexBuffer;
    vertexDescription.stride = sizeof(GenericVertex);
    Core::SharedPointer<Driver::Buffer> vertexBuffer = device.createBuffer(vertexDescription, vertices.data());
    Driver::BufferDescription indexDescription;
    indexDescription.size = indices.size() * sizeof(std::uint32_t);
    indexDescription.heapType = Driver::HeapType::DeviceLocal;
    indexDescription.usageModes = Driver::BufferUsage::IndexBuffer;
    indexDescription.mainUsageMode = Driver::BufferUsage::IndexBuffer;
    indexDescription.stride = sizeof(std::uint32_t);
    Core::SharedPointer<Driver::Buffer> indexBuffer = device.createBuffer(indexDescription, indices.data());

    Core::SharedPointer<Driver::VertexBinding> binding = device.createVertexBinding(getOrCreateVertexLayout());
    if (binding)
        binding->bindVertexBuffers({vertexBuffer});
    // One binding and one index buffer serve all submeshes; firstIndex alone tells their ranges
    // apart, so the buffer offset stays 0.
    for (MeshRenderableSubmesh& submesh : submeshes) {
        submesh.vertexBinding = binding;
        submesh.vertexAttributeMask = genericVertexAttributeMask;
        submesh.indexBuffer = indexBuffer;
        submesh.indexBufferOffset = 0;
        submesh.indexSize = sizeof(std::uint32_t);
    }

    // Stored positions already include the transform each shape was built with, so these are the
    // bounds of the finished mesh.
    Math::Box bounds = Math::Box::empty();
    for (const GenericVertex& vertex : vertices)
        bounds = bounds.unionWithPoint(vertex.position.unpacked());
    Core::SharedPointer<MeshRenderable> mesh = MeshRenderable::create();
    mesh->boundingBox = bounds;
    mesh->submeshes = submeshes;
    return mesh;
}

} // namespace Brevon::Runtime

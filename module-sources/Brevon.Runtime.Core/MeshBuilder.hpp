// Builds meshes of generic vertices in code: boxes, inside-out boxes (sky boxes) and subdivided
// ground planes, optionally with box-projected texture coordinates and tangent frames, then
// uploads everything into one vertex and one index buffer and answers a mesh renderable.
// Consecutive shapes with the same material share a submesh; another current material starts a
// new one at the next shape. Engine geometry has counter-clockwise front faces.
#pragma once
#include "Brevon.Runtime.Core/GenericVertex.hpp"
#include "Brevon.Runtime.Core/MeshRenderableSubmesh.hpp"

#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Graphics.Core.Math/ReversibleAffineTransform.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class Engine;
class Material;
class Renderable;

class MeshBuilder : public Core::Shareable {
    KORVEL_CLASS(MeshBuilder, Core::Shareable)

public:
    // Shapes start in the engine's default material, white, untransformed.
    static Core::SharedPointer<MeshBuilder> createAndBind(const Core::SharedPointer<Engine>& engine);

    // Centred on the current transform's origin; 24 vertices, four per face.
    void addBox(float width, float height, float depth);
    // The same box seen from inside: normals inwards, faces counter-clockwise from inside.
    void addInvertedBox(float width, float height, float depth);
    // A plane at y = 0 of extent (width along x, depth along z) with count vertices per side,
    // facing +y; a count below 2 makes no plane.
    void addGridPlane(Math::Float2 extent, std::uint32_t count);
    // Keeps the rotation and scale of the current transform.
    void setCurrentTranslation(float x, float y, float z);
    // Every vertex so far gets texcoord (u·scale + offset), u and v its position projected on
    // the two axes of the box face its normal points to most.
    void generateBoxProjectedTexcoords(Math::Float2 scale, Math::Float2 offset);
    // The same with the 2D affine map given by three columns (x and y of each are used).
    void generateTexcoordsWithMatrix(Math::Float3 c0, Math::Float3 c1, Math::Float3 c2);
    // Tangent and handedness of every vertex from the texcoords of its triangles; a vertex that
    // no triangle gives a direction gets a unit tangent perpendicular to its normal.
    void computeTangentFrames();
    // The renderable of everything built so far (a plain one that draws nothing when there is
    // nothing); the builder keeps its content, so a later finish uploads it all again.
    Core::SharedPointer<Renderable> finish();
    // The generic vertex layout from the device's cache, fetched once.
    const Core::SharedPointer<Driver::VertexLayout>& getOrCreateVertexLayout();

    std::uint32_t baseVertex = 0; // vertex count when the current shape began
    Core::SharedPointer<Engine> engine;
    Math::Float4 currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    Core::SharedPointer<Material> currentMaterial;
    Math::ReversibleAffineTransform currentTransform = Math::ReversibleAffineTransform::identity();
    Core::SharedPointer<Driver::VertexLayout> vertexLayout;
    Basl::Vector<GenericVertex> vertices;
    Basl::Vector<std::uint32_t> indices;
    Basl::Vector<MeshRenderableSubmesh> submeshes; // the last one is open

private:
    // Continues the open submesh when it has the topology and material, else opens a new one;
    // then the shape's vertices start at baseVertex.
    void beginShape(std::uint64_t vertexCount, std::uint64_t indexCount);
    void closeSubmesh();
    void addVertex(Math::Float3 position, Math::Float3 normal, Math::Float2 texcoord);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addBoxFaces(float width, float height, float depth, bool inverted);
};

} // namespace Brevon::Runtime

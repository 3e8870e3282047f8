/*
 * Collects vertices and 16-bit indices and cuts the index list into submeshes, starting a new one
 * when the drawing state changes or the indices would no longer fit. A caller begins a primitive
 * with its vertex count, adds that many vertices, then adds triangles counted from the primitive's
 * first vertex. A submesh's index count stays 0 until the next one is appended or finish is
 * called, so the mesh is complete only after finish.
 */
#include "Korvel.Graphics.Driver.Orix/Scene2DMesh.hpp"

namespace Korvel::Graphics::Driver::Orix {

void Scene2DMesh::clear()
{
    vertices_.resize(0);
    indices_.resize(0);
    submeshes_.resize(0);
    currentClipIndex_ = -1;
    baseVertex_ = 0;
}

// Needs at least one submesh. With a base of 0 and 65533 vertices, 3 more make 65536 and fit,
// while 4 more make 65537 and do not.
bool Scene2DMesh::lastCanAddress(std::uint32_t vertexCount) const
{
    const Scene2DSubmesh& last = submeshes_[submeshes_.size() - 1];
    return vertices_.size() + vertexCount - last.vertexBase <= indexableVertexCount;
}

void Scene2DMesh::closeLast()
{
    Scene2DSubmesh& last = submeshes_[submeshes_.size() - 1];
    last.indexCount = std::uint32_t(indices_.size() - last.firstIndex);
}

void Scene2DMesh::appendSubmesh(Scene2DSubmesh submesh, std::uint32_t vertexCount)
{
    // The previous submesh must be closed before the new one is added, since closeLast works on
    // whichever is last.
    if (submeshes_.size() > 0)
        closeLast();
    submesh.firstIndex = std::uint32_t(indices_.size());
    submesh.indexCount = 0;
    // Absolute indices while the whole mesh is indexable.
    const bool indexable = vertices_.size() + vertexCount <= indexableVertexCount;
    // With 65534 vertices and 4 more to come the total is 65538, so the new submesh counts from
    // vertex 65534.
    submesh.vertexBase = indexable ? 0 : std::uint32_t(vertices_.size());
    submeshes_.add(std::move(submesh));
}

std::uint32_t Scene2DMesh::beginPrimitive(PrimitiveTopology topology, Raster::BlendingMode blendingMode,
    const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& textureView,
    const Core::SharedPointer<Raster::FontFace>& font, ClipKind clipKind, std::uint32_t vertexCount)
{
    bool reuse = false;
    if (submeshes_.size() > 0) {
        const Scene2DSubmesh& last = submeshes_[submeshes_.size() - 1];
        reuse = last.primitiveTopology == topology && last.blendingMode == blendingMode && last.texture == texture &&
                last.textureView == textureView && last.font == font && last.clipIndex == currentClipIndex_ &&
                last.clipKind == clipKind && lastCanAddress(vertexCount);
    }
    if (!reuse) {
        Scene2DSubmesh submesh;
        submesh.primitiveTopology = topology;
        submesh.clipIndex = currentClipIndex_;
        submesh.clipKind = clipKind;
        submesh.blendingMode = blendingMode;
        submesh.texture = texture;
        submesh.textureView = textureView;
        submesh.font = font;
        appendSubmesh(std::move(submesh), vertexCount);
    }
    baseVertex_ = std::uint32_t(vertices_.size());
    return baseVertex_;
}

std::uint32_t Scene2DMesh::continuePrimitive(std::uint32_t vertexCount)
{
    if (!lastCanAddress(vertexCount)) {
        Scene2DSubmesh same = submeshes_[submeshes_.size() - 1];
        same.bounds = Math::Rectangle::empty();
        appendSubmesh(std::move(same), vertexCount);
    }
    baseVertex_ = std::uint32_t(vertices_.size());
    return baseVertex_;
}

void Scene2DMesh::beginClipSubmesh(PrimitiveTopology topology, ClipKind clipKind, std::uint32_t vertexCount)
{
    beginPrimitive(topology, Raster::BlendingMode::KeepDestination, {}, {}, {}, clipKind, vertexCount);
    // Set only after beginPrimitive, so that the clip's own submesh records the enclosing clip;
    // the builder reads that index to return to it.
    currentClipIndex_ = std::int32_t(submeshes_.size() - 1);
}

std::uint32_t Scene2DMesh::addVertex(const MeshVertex& vertex)
{
    vertices_.add(vertex);
    return std::uint32_t(vertices_.size() - 1);
}

void Scene2DMesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // Relative to the submesh's base, which beginPrimitive and continuePrimitive keep within
    // 16 bits of every vertex the submesh has.
    const std::uint32_t base = baseVertex_ - submeshes_[submeshes_.size() - 1].vertexBase;
    // With a vertexBase of 70000 and a baseVertex_ of 70004, base is 4 and the corners 0, 1, 2 are
    // stored as 4, 5, 6.
    for (std::uint32_t index : {a, b, c})
        indices_.add(std::uint16_t(index + base));
}

void Scene2DMesh::addQuad()
{
    addTriangle(0, 1, 2);
    addTriangle(2, 3, 0);
}

void Scene2DMesh::finish()
{
    if (submeshes_.size() > 0)
        closeLast();
}

} // namespace Korvel::Graphics::Driver::Orix

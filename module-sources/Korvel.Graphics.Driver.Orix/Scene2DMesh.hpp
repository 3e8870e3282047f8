// The GPU form of a Scene2D tree: vertices, 16-bit triangle-list indices and an ordered list of
// submeshes, each one draw with one fragment shader, blending mode, texture (or glyph atlas)
// and clip. Clip submeshes hold their clip's region and are never drawn themselves.
//
// The indices of a submesh count from its vertexBase. While the mesh has at most 65 536
// vertices every base is 0 and the indices are absolute; past that a primitive that its submesh
// could not address starts a new submesh of the same state at its own base, so that no index
// ever wraps.
#pragma once

#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"
#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver::Orix {

struct MeshVertex {
    Math::Float2 position; // canvas pixels, transformed
    Math::Float2 texcoord; // (0, 0) untextured, 0..1 for images, atlas texels for glyphs
    Math::Float4 color;    // linear
};
static_assert(sizeof(MeshVertex) == 32);

enum class ClipKind : std::uint8_t {
    None = 0,
    TranslationOnly = 1, // a clip region under a transform that only translates
    Transformed = 2,     // under any other transform
};

struct Scene2DSubmesh {
    PrimitiveTopology primitiveTopology = PrimitiveTopology::Triangles;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::int32_t clipIndex = -1; // the clip submesh that clips this one, -1 for none
    ClipKind clipKind = ClipKind::None;
    Math::Rectangle bounds = Math::Rectangle::empty(); // clip submeshes: the clip's region
    Raster::BlendingMode blendingMode{};
    Core::SharedPointer<Texture> texture;
    Core::SharedPointer<TextureView> textureView;
    Core::SharedPointer<Raster::FontFace> font; // the atlas face of a text run
    std::uint32_t vertexBase = 0;               // the vertex that index 0 names

    bool isClip() const { return clipKind != ClipKind::None; }
};

class Scene2DMesh {
public:
    static constexpr std::uint32_t indexableVertexCount = 65536;

    // Sizes 0, storage kept.
    void clear();
    // Before the vertices of a primitive: reuses the last submesh when topology, blending,
    // references, clip and clip kind all match it (and it can address vertexCount more
    // vertices), else starts a new one. Answers the base vertex, the vertex count now.
    std::uint32_t beginPrimitive(PrimitiveTopology topology, Raster::BlendingMode blendingMode,
        const Core::SharedPointer<Texture>& texture, const Core::SharedPointer<TextureView>& textureView,
        const Core::SharedPointer<Raster::FontFace>& font, ClipKind clipKind, std::uint32_t vertexCount);
    // Within the current primitive (one glyph of a text run): a new base vertex for vertexCount
    // more vertices, splitting the submesh when it cannot address them.
    std::uint32_t continuePrimitive(std::uint32_t vertexCount);
    // A clip region's submesh (blending mode 1, no references); new primitives belong to it.
    void beginClipSubmesh(PrimitiveTopology topology, ClipKind clipKind, std::uint32_t vertexCount);
    std::uint32_t addVertex(const MeshVertex& vertex);
    // Indices relative to the base vertex.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // The triangles (0, 1, 2) and (2, 3, 0).
    void addQuad();
    // The last submesh's index count.
    void finish();

    const Basl::Vector<MeshVertex>& vertices() const { return vertices_; }
    const Basl::Vector<std::uint16_t>& indices() const { return indices_; }
    Basl::Vector<Scene2DSubmesh>& submeshes() { return submeshes_; }
    const Basl::Vector<Scene2DSubmesh>& submeshes() const { return submeshes_; }
    std::int32_t currentClipIndex() const { return currentClipIndex_; }
    void setCurrentClipIndex(std::int32_t index) { currentClipIndex_ = index; }

private:
    bool lastCanAddress(std::uint32_t vertexCount) const;
    void closeLast();
    void appendSubmesh(Scene2DSubmesh submesh, std::uint32_t vertexCount);

    Basl::Vector<MeshVertex> vertices_;
    Basl::Vector<std::uint16_t> indices_;
    Basl::Vector<Scene2DSubmesh> submeshes_;
    std::int32_t currentClipIndex_ = -1;
    std::uint32_t baseVertex_ = 0;
};

} // namespace Korvel::Graphics::Driver::Orix

// The 3D sample's GPU side: an off-screen 640 x 480 colour target with depth, the checkerboard
// shader's pipeline, a floor without edge and a cube standing on it, and one command list that
// draws them, recorded again and run to completion for every frame.
#pragma once

#include "CheckboardShader.hpp"

#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Math/Float3x3.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"

#include <memory>

namespace Render3DSample {

namespace Core = Korvel::Core;

inline constexpr std::uint32_t sceneWidth = 640;
inline constexpr std::uint32_t sceneHeight = 480;

// Indexed triangles in a vertex binding of their own.
struct SampleMesh {
    Core::SharedPointer<Driver::VertexBinding> vertexBinding;
    Core::SharedPointer<Driver::Buffer> indexBuffer;
    std::uint32_t indexCount = 0;
};

// Vertices and triangles of a mesh: beginPart starts a part whose triangle indices count from
// its first vertex.
class SampleMeshBuilder {
public:
    void beginPart() { baseVertex_ = std::uint32_t(vertices_.size()); }
    void addVertex(const VertexIO& vertex) { vertices_.add(vertex); }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Empty references when the device refuses a buffer.
    SampleMesh build(Driver::RenderingDevice& device, const Core::SharedPointer<Driver::VertexLayout>& layout) const;

    const Basl::Vector<VertexIO>& vertices() const { return vertices_; }
    const Basl::Vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::uint32_t baseVertex_ = 0;
    Basl::Vector<VertexIO> vertices_;
    Basl::Vector<std::uint32_t> indices_;
};

// Four triangles from the origin out to points at infinity: the plane y = 0 without an edge.
SampleMeshBuilder floorMesh();
// The cube from (-1, -1, -1) to (1, 1, 1), four vertices a face with the face's normal.
SampleMeshBuilder cubeMesh();

// The camera the mouse steers: pitch about X, then yaw about Y, at a position.
struct SampleCamera {
    Math::Float3x3 orientation = Math::Float3x3::identity(); // columns: right, up, backward
    Math::Float3 position{0.0f, 1.0f, 3.0f};
    Math::Float3 angles{}; // pitch, yaw (radians), unused
    Math::Float4x4 viewMatrix = Math::Float4x4::identity();

    // The orientation of the angles and the view matrix of the orientation and position.
    void update();
    // Dragging with the left button turns, with the right button pans along the orientation of
    // the last update (both, in that order, with both held); x and y are the relative motion.
    void drag(bool leftButton, bool rightButton, std::int32_t x, std::int32_t y);
    // A step of +1 moves 0.1 units forward.
    void dolly(std::int32_t wheelSteps);
};

class Sample3DScene {
public:
    // Every object on the device; empty when the device refuses one. The scene image is made by
    // the canvas's texture-image factory, so the window's 2D drawing can show it. readable: the
    // colour target may also be copied out (read back by tests).
    static std::unique_ptr<Sample3DScene> create(const Core::SharedPointer<Driver::RenderingDevice>& device,
        Driver::TextureImageFactory& imageFactory, bool readable = false);

    // Records the frame with the view matrix and waits until the device has drawn it.
    void render(const Math::Float4x4& viewMatrix);

    const Core::SharedPointer<Driver::TextureImage>& sceneImage() const { return sceneImage_; }
    const Core::SharedPointer<Driver::Texture>& colorTexture() const { return colorTexture_; }
    const Math::Float4x4& projectionMatrix() const { return projectionMatrix_; }

private:
    Core::SharedPointer<Driver::RenderingDevice> device_;
    Core::SharedPointer<Driver::ShaderSignature> shaderSignature_;
    Core::SharedPointer<Driver::CommandQueue> commandQueue_;
    Core::SharedPointer<Driver::CommandAllocator> commandAllocator_;
    Core::SharedPointer<Driver::CommandList> commandList_;
    Core::SharedPointer<Driver::Texture> colorTexture_;
    Core::SharedPointer<Driver::Texture> depthTexture_;
    Core::SharedPointer<Driver::TextureImage> sceneImage_;
    Core::SharedPointer<Driver::Framebuffer> framebuffer_;
    Core::SharedPointer<Driver::RenderPass> renderPass_;
    Core::SharedPointer<Driver::PipelineState> pipelineState_;
    Math::Float4x4 projectionMatrix_;
    Core::SharedPointer<Driver::Buffer> cameraUniformBuffer_;
    Core::SharedPointer<Driver::ShaderResourceBinding> cameraBinding_;
    Core::SharedPointer<Driver::Buffer> cubeModelBuffer_;
    Core::SharedPointer<Driver::ShaderResourceBinding> cubeBinding_;
    Core::SharedPointer<Driver::Buffer> floorModelBuffer_;
    Core::SharedPointer<Driver::ShaderResourceBinding> floorBinding_;
    SampleMesh floorMesh_;
    SampleMesh cubeMesh_;
    Core::SharedPointer<Driver::VertexLayout> vertexLayout_;
};

} // namespace Render3DSample

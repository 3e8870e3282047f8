// A fixed-function style renderer over a state tracker: matrix stacks, lights, a material,
// fog, one clip plane, one texture, vertices given one by one and small meshes.
//
// Between beginRendering and endRendering nothing reaches the GPU: every call changes CPU
// state or appends a deferred command. endRendering uploads the frame's vertices, indices
// and state blocks in one flush and then replays the commands, in order, into the state
// tracker's command list. State blocks are shared between draws that use the same values.
//
// The vertex, index and block buffers and the texture bindings are the renderer's own and are
// written again by every endRendering, while the GPU may still be running the frame before.
// endRendering therefore first waits until the queue of that frame's state tracker (the
// device's default queue for a tracker without one) has run what was submitted to it. A frame
// must reach that queue before the next frame ends: one still unsubmitted then would draw
// with the next frame's data.
#pragma once

#include "Common/ImmediateRenderingState.hpp"
#include "Common/ImmediateSharedObjects.hpp"
#include "Common/ImmediateStateBlocks.hpp"
#include "Common/ImmediateVertex.hpp"
#include "Common/StateBlockBuffer.hpp"

#include <functional>
#include <unordered_map>
#include <vector>

namespace OrixCommon {

class StateTrackerCache;

class ImmediateRenderer final : public orix::immediate_renderer {
public:
    // The renderer of a cache; empty when the cache's shared objects or the renderer's
    // vertex binding cannot be made.
    static orix::ref<orix::immediate_renderer> create(const orix::ref<orix::state_tracker_cache>& cache);

    ImmediateRenderer(orix::ref<orix::state_tracker_cache> cache, const ImmediateSharedObjects* shared);

    orix_error beginRendering(const orix::ref<orix::state_tracker>& stateTracker) override;
    orix_error endRendering() override;

    // Pipeline and viewport state, passed to the state tracker in order at the replay.
    orix_error setBlendState(int32_t renderTargetMask, orix_bool enabled) override;
    orix_error setBlendFunction(int32_t renderTargetMask, orix_blend_factor sourceFactor,
        orix_blend_factor destinationFactor, orix_blend_operation colorOperation, orix_blend_factor sourceAlphaFactor,
        orix_blend_factor destinationAlphaFactor, orix_blend_operation alphaOperation) override;
    orix_error setColorMask(
        int32_t renderTargetMask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha) override;
    orix_error setFrontFace(orix_face_winding winding) override;
    orix_error setCullMode(orix_cull_mode mode) override;
    orix_error setDepthBias(float constantFactor, float clamp, float slopeFactor) override;
    orix_error setDepthState(orix_bool enabled, orix_bool writeEnabled, orix_compare_function function) override;
    orix_error setPolygonMode(orix_polygon_mode mode) override;
    orix_error setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask) override;
    orix_error setStencilFrontFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override;
    orix_error setStencilBackFace(orix_stencil_operation stencilFail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override;
    orix_error setViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error setScissor(int32_t x, int32_t y, int32_t width, int32_t height) override;
    orix_error setStencilReference(uint32_t reference) override;

    // Matrices (ImmediateRendererState.cpp): -3 until a matrix mode chose a stack.
    orix_error projectionMatrixMode() override;
    orix_error modelViewMatrixMode() override;
    orix_error textureMatrixMode() override;
    orix_error identity() override;
    orix_error pushMatrix() override;
    orix_error popMatrix() override;
    orix_error loadMatrix(const float* matrix) override;
    orix_error loadTransposeMatrix(const float* matrix) override;
    orix_error multiplyMatrix(const float* matrix) override;
    orix_error multiplyTransposeMatrix(const float* matrix) override;
    orix_error ortho(float left, float right, float bottom, float top, float near, float far) override;
    orix_error frustum(float left, float right, float bottom, float top, float near, float far) override;
    orix_error perspective(float fieldOfViewY, float aspect, float near, float far) override;
    orix_error rotate(float angle, float x, float y, float z) override;
    orix_error translate(float x, float y, float z) override;
    orix_error scale(float x, float y, float z) override;

    // Lighting, skinning, texturing, clip plane and fog (ImmediateRendererState.cpp): CPU
    // state only, in effect for the draws recorded after them and reset by beginRendering.
    orix_error setFlatShading(orix_bool enabled) override;
    orix_error setLightingEnabled(orix_bool enabled) override;
    orix_error setLightingModel(orix_immediate_renderer_lighting_model model) override;
    orix_error clearLights() override;
    orix_error setAmbientLighting(float red, float green, float blue, float alpha) override;
    orix_error setLight(uint32_t index, orix_bool enabled, const orix_immediate_renderer_light* light) override;
    orix_error setMaterial(const orix_immediate_renderer_material* material) override;
    orix_error setSkinningEnabled(orix_bool enabled) override;
    orix_error setSkinBones(uint32_t count, const float* matrices, orix_bool transpose) override;
    orix_error setTextureEnabled(orix_bool enabled) override;
    orix_error bindTexture(const orix::ref<orix::texture>& texture) override;
    orix_error setClipPlane(uint32_t index, orix_bool enabled, float a, float b, float c, float d) override;
    orix_error setFogMode(orix_immediate_renderer_fog_mode mode) override;
    orix_error setFogColor(float red, float green, float blue, float alpha) override;
    orix_error setFogDistances(float start, float end) override;
    orix_error setFogDensity(float density) override;

    // Primitives and meshes (ImmediateRendererDrawing.cpp): -3 outside a frame.
    orix_error beginPrimitives(orix_primitive_topology type) override;
    orix_error endPrimitives() override;
    orix_error setColor(float red, float green, float blue, float alpha) override;
    orix_error setTexcoord(float x, float y) override;
    orix_error setNormal(float x, float y, float z) override;
    orix_error addVertex(float x, float y, float z) override;
    orix_error beginMeshWithVertices(
        uint32_t vertexCount, uint32_t stride, uint32_t componentCount, const float* positions) override;
    orix_error beginMeshWithVertexBinding(
        const orix::ref<orix::vertex_layout>& layout, const orix::ref<orix::vertex_binding>& vertexBinding) override;
    orix_error useIndexBuffer(const orix::ref<orix::buffer>& indexBuffer) override;
    orix_error useIndexBufferAt(
        const orix::ref<orix::buffer>& indexBuffer, uint32_t offset, uint32_t indexSize) override;
    orix_error setCurrentMeshColors(uint32_t stride, uint32_t componentCount, const float* values) override;
    orix_error setCurrentMeshNormals(uint32_t stride, uint32_t componentCount, const float* values) override;
    orix_error setCurrentMeshTexCoords(uint32_t stride, uint32_t componentCount, const float* values) override;
    orix_error setPrimitiveType(orix_primitive_topology type) override;
    orix_error drawArrays(
        uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance) override;
    orix_error drawElements(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
        uint32_t baseInstance) override;
    orix_error drawElementsWithIndices(orix_primitive_topology type, const uint32_t* indices, uint32_t indexCount,
        uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t baseInstance) override;
    orix_error endMesh() override;

    // The frame as recorded so far, for inspection.
    const std::vector<ImmediateVertex>& frameVertices() const { return vertices; }
    const std::vector<uint32_t>& frameIndices() const { return indices; }
    size_t commandCount() const { return commands.size(); }
    const ImmediateRenderingState& renderingState() const { return currentState; }
    const orix::ref<orix::buffer>& vertexBufferObject() const { return vertexBuffer; }
    const orix::ref<orix::buffer>& indexBufferObject() const { return indexBuffer; }
    const StateBlockBuffer<LightingStateBlock>& lightingBlocks() const { return lightingStates; }
    const StateBlockBuffer<ExtraRenderingStateBlock>& extraBlocks() const { return extraStates; }
    const StateBlockBuffer<MaterialStateBlock>& materialBlocks() const { return materialStates; }
    const StateBlockBuffer<TransformationStateBlock>& transformationBlocks() const { return transformationStates; }
    const StateBlockBuffer<SkinningStateBlock>& skinningBlocks() const { return skinningStates; }
    // The top of the chosen stack; identity when none is chosen.
    Matrix4x4 currentMatrix() const;

private:
    using MatrixStack = std::vector<Matrix4x4>;
    using Command = std::function<orix_error()>;
    struct ReferenceHash {
        size_t operator()(const orix::ref<orix::texture>& texture) const
        {
            return std::hash<const void*>{}(texture.counter());
        }
    };

    bool isRendering() const { return static_cast<bool>(currentStateTracker); }
    // Waits until the previous frame has run, as its data is about to be overwritten.
    orix_error waitForPreviousFrame();
    // The queue the current frame's commands are submitted to, as far as the renderer can tell.
    orix::ref<orix::command_queue> frameQueue() const;
    // The frame's data to the GPU; stops at the first failure.
    orix_error flush();
    // Records a call of the state tracker with the arguments; -3 outside a frame.
    template <auto Operation, class... Arguments>
    orix_error recordStateTrackerCall(const Arguments&... arguments);

    // Matrix helpers: -3 without a chosen stack.
    template <class Change>
    orix_error changeTop(Change change);
    orix_error multiplyTop(const Matrix4x4& m);
    // Flips the vertical terms of a projection for devices whose origins disagree.
    Matrix4x4 adjustedProjection(Matrix4x4 projection, uint32_t firstVerticalElement, uint32_t secondVerticalElement);

    // The bindings of the blocks changed since the last draw; -12 when one cannot be made.
    orix_error updateStateBindings();
    // Applies a draw's state at the replay, issuing only what differs from the last draw.
    orix_error applyRenderingState(const ImmediateRenderingState& state);
    void selectPipelineShaders(const ImmediateRenderingState& state, bool lastValid);
    orix::ref<orix::shader_resource_binding> getTextureBinding(const orix::ref<orix::texture>& texture);
    void useImmediateVertexBinding();
    // Records a draw of the mesh with its state: applied, then the draw when that worked.
    template <class Draw>
    orix_error recordMeshDraw(ImmediateRenderingState state, Draw draw);
    // Records a primitive batch's draw with the state of its beginPrimitives.
    template <class Draw>
    void recordPrimitiveDraw(Draw draw);
    // Sets an attribute of every vertex of a mesh begun with vertices.
    template <class SetComponents>
    orix_error setMeshAttribute(const float* values, SetComponents setComponents);

    orix::ref<orix::device> device;
    orix::ref<orix::state_tracker_cache> stateTrackerCache;
    orix::ref<orix::state_tracker> currentStateTracker;

    orix::ref<orix::shader_signature> shaderSignature;
    ImmediateShaderLibrary* shaderLibrary;
    const ImmediateSamplerBinding* samplerBinding;
    orix::ref<orix::vertex_layout> vertexLayout;
    orix::ref<orix::vertex_binding> vertexBinding;

    ImmediateRenderingState currentState;
    ImmediateVertex currentVertex{};
    uint64_t primitiveFirstVertex = 0;
    // The failure of the last beginPrimitives, which its endPrimitives answers with in
    // place of a draw.
    orix_error refusedBatch = ORIX_OK;

    ImmediateRenderingState lastAppliedState;
    bool lastAppliedValid = false;
    // Set when the last state applied at the replay could not be; the draws of its
    // primitive batch are skipped.
    bool lastApplyFailed = false;

    std::vector<Command> commands;
    // The queue of the last frame drawn, until the renderer has seen it run.
    orix::ref<orix::command_queue> previousFrameQueue;

    orix::ref<orix::buffer> vertexBuffer;
    uint64_t vertexBufferCapacity = 0;
    std::vector<ImmediateVertex> vertices;

    orix::ref<orix::buffer> indexBuffer;
    uint64_t indexBufferCapacity = 0;
    std::vector<uint32_t> indices;

    bool inMesh = false;
    bool meshUsesVertexBinding = false;
    bool meshHasIndexBuffer = false;
    uint64_t meshFirstVertex = 0;
    uint64_t meshVertexCount = 0;

    MatrixStack projectionStack;
    MatrixStack modelViewStack;
    MatrixStack textureStack;
    MatrixStack* currentStack = nullptr;

    StateBlockBuffer<LightingStateBlock> lightingStates;
    StateBlockBuffer<ExtraRenderingStateBlock> extraStates;
    StateBlockBuffer<MaterialStateBlock> materialStates;
    StateBlockBuffer<TransformationStateBlock> transformationStates;
    StateBlockBuffer<SkinningStateBlock> skinningStates;

    std::vector<orix::ref<orix::shader_resource_binding>> textureBindingPool;
    std::unordered_map<orix::ref<orix::texture>, orix::ref<orix::shader_resource_binding>, ReferenceHash>
        textureBindings;
    uint64_t textureBindingsUsed = 0;
};

} // namespace OrixCommon

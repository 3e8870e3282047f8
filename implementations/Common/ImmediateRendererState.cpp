// The immediate renderer's fixed-function state: matrix stacks, lighting, material,
// skinning bones, texturing, the clip plane and fog.
#include "Common/ImmediateRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace OrixCommon {
namespace {

Vector4 toVector4(const float* values)
{
    // Reads four floats without a check, so callers must have ruled out null first.
    return {values[0], values[1], values[2], values[3]};
}

} // namespace

Matrix4x4 ImmediateRenderer::currentMatrix() const
{
    // Before a matrix mode is chosen this reports the identity, whereas the calls that change a
    // matrix are refused.
    return currentStack != nullptr ? currentStack->back() : Matrix4x4::identity();
}

template <class Change>
orix_error ImmediateRenderer::changeTop(Change change)
{
    // Until one of the matrix mode calls has been made there is no stack to change.
    if (currentStack == nullptr)
        return ORIX_INVALID_OPERATION;
    change(currentStack->back());
    return ORIX_OK;
}

orix_error ImmediateRenderer::multiplyTop(const Matrix4x4& m)
{
    // The new matrix applies to vertices first.
    return changeTop([&](Matrix4x4& top) { top = top * m; });
}

orix_error ImmediateRenderer::projectionMatrixMode()
{
    // Switching modes moves just this pointer. The other stacks keep their contents, and draws use
    // the tops of all three whichever one is current.
    currentStack = &projectionStack;
    return ORIX_OK;
}

orix_error ImmediateRenderer::modelViewMatrixMode()
{
    currentStack = &modelViewStack;
    return ORIX_OK;
}

orix_error ImmediateRenderer::textureMatrixMode()
{
    currentStack = &textureStack;
    return ORIX_OK;
}

orix_error ImmediateRenderer::identity()
{
    return changeTop([](Matrix4x4& top) { top = Matrix4x4::identity(); });
}

orix_error ImmediateRenderer::pushMatrix()
{
    if (currentStack == nullptr)
        return ORIX_INVALID_OPERATION;
    // The new top starts as a copy, so the calls that follow build on the present matrix and
    // popMatrix brings it back unchanged.
    currentStack->push_back(currentStack->back());
    return ORIX_OK;
}

orix_error ImmediateRenderer::popMatrix()
{
    // The last matrix cannot be popped: updateStateBindings, setLight and setClipPlane read the
    // top of a stack without checking that there is one.
    if (currentStack == nullptr || currentStack->size() < 2)
        return ORIX_INVALID_OPERATION;
    currentStack->pop_back();
    return ORIX_OK;
}

orix_error ImmediateRenderer::loadMatrix(const float* matrix)
{
    if (matrix == nullptr)
        return ORIX_NULL_POINTER;
    // The array is read column by column; loadTransposeMatrix takes the same layout row by row.
    return changeTop([&](Matrix4x4& top) { top = Matrix4x4::fromColumns(matrix); });
}

orix_error ImmediateRenderer::loadTransposeMatrix(const float* matrix)
{
    if (matrix == nullptr)
        return ORIX_NULL_POINTER;
    return changeTop([&](Matrix4x4& top) { top = Matrix4x4::fromRows(matrix); });
}

orix_error ImmediateRenderer::multiplyMatrix(const float* matrix)
{
    if (matrix == nullptr)
        return ORIX_NULL_POINTER;
    return multiplyTop(Matrix4x4::fromColumns(matrix));
}

orix_error ImmediateRenderer::multiplyTransposeMatrix(const float* matrix)
{
    if (matrix == nullptr)
        return ORIX_NULL_POINTER;
    return multiplyTop(Matrix4x4::fromRows(matrix));
}

// Turns the picture upside down by negating the y row of the projection. The two indices name the
// elements of that row which the given kind of projection fills. Matrices passed to loadMatrix or
// multiplyMatrix do not come through here and are used as given.
Matrix4x4 ImmediateRenderer::adjustedProjection(
    Matrix4x4 projection, uint32_t firstVerticalElement, uint32_t secondVerticalElement)
{
    // The flip is needed when exactly one of the two conventions holds. If both or neither do, the
    // projection is left alone.
    if (device->hasTopLeftNdcOrigin() != device->hasBottomLeftTextureCoordinates()) {
        projection.elements[firstVerticalElement] = -projection.elements[firstVerticalElement];
        projection.elements[secondVerticalElement] = -projection.elements[secondVerticalElement];
    }
    return projection;
}

// Elements are stored by column, so the index is 4 * column + row: row 1 of column 3 is 4 * 3 + 1
// = 13, the vertical offset of an orthographic projection.
orix_error ImmediateRenderer::ortho(float left, float right, float bottom, float top, float near, float far)
{
    // Elements (1, 1) and (1, 3).
    return multiplyTop(adjustedProjection(Matrix4x4::ortho(left, right, bottom, top, near, far), 5, 13));
}

// A frustum keeps its vertical offset in column 2, where it is scaled by depth, hence 4 * 2 + 1 =
// 9.
orix_error ImmediateRenderer::frustum(float left, float right, float bottom, float top, float near, float far)
{
    // Elements (1, 1) and (1, 2).
    return multiplyTop(adjustedProjection(Matrix4x4::frustum(left, right, bottom, top, near, far), 5, 9));
}

orix_error ImmediateRenderer::perspective(float fieldOfViewY, float aspect, float near, float far)
{
    // Half the angle, in radians.
    const float top = near * std::tan(fieldOfViewY * 0.008726646f);
    // For 90 degrees, a near distance of 1 and an aspect of 2, top is tan(45 degrees) = 1 and
    // right is 2. The flip happens inside frustum, so it must not be applied here as well.
    const float right = top * aspect;
    return frustum(-right, right, -top, top, near, far);
}

orix_error ImmediateRenderer::rotate(float angle, float x, float y, float z)
{
    return multiplyTop(Matrix4x4::rotation(angle, x, y, z));
}

orix_error ImmediateRenderer::translate(float x, float y, float z)
{
    // After a rotate call the top becomes rotation * translation, so a vertex is moved first and
    // turned afterwards.
    return multiplyTop(Matrix4x4::translation(x, y, z));
}

orix_error ImmediateRenderer::scale(float x, float y, float z)
{
    return multiplyTop(Matrix4x4::scale(x, y, z));
}

orix_error ImmediateRenderer::setFlatShading(orix_bool enabled)
{
    // The flags in currentState are copied when a batch begins or a mesh draw is recorded.
    // Changing one between beginPrimitives and endPrimitives therefore affects the next batch, not
    // the open one.
    currentState.flatShading = enabled != 0;
    return ORIX_OK;
}

orix_error ImmediateRenderer::setLightingEnabled(orix_bool enabled)
{
    currentState.lightingEnabled = enabled != 0;
    return ORIX_OK;
}

orix_error ImmediateRenderer::setLightingModel(orix_immediate_renderer_lighting_model model)
{
    currentState.lightingModel = model;
    return ORIX_OK;
}

orix_error ImmediateRenderer::clearLights()
{
    // Working on a copy of the current block keeps the ambient lighting, which this call does not
    // reset.
    LightingStateBlock block = lightingStates.current();
    for (uint32_t i = 0; i < immediateLightCount; ++i)
        block.lights[i] = LightState::defaults(i);
    block.enabledLightMask = 0;
    lightingStates.set(block);
    return ORIX_OK;
}

orix_error ImmediateRenderer::setAmbientLighting(float red, float green, float blue, float alpha)
{
    lightingStates.setField(&LightingStateBlock::ambientLighting, Vector4{red, green, blue, alpha});
    return ORIX_OK;
}

orix_error ImmediateRenderer::setLight(uint32_t index, orix_bool enabled, const orix_immediate_renderer_light* light)
{
    // An index out of range is ignored and still reported as success. The check also keeps the
    // shift and the array access below within bounds.
    if (index >= immediateLightCount)
        return ORIX_OK;
    // Taken from the model-view stack whichever stack is current. A position with w = 0 is not
    // moved by the matrix's translation; one with w = 1 is.
    const Matrix4x4& modelView = modelViewStack.back();
    lightingStates.modify([&](LightingStateBlock& block) {
        if (enabled == 0) {
            // The light keeps its values for when it is switched on again.
            block.enabledLightMask &= ~(1u << index);
            return;
        }
        // Light 2 sets bit 2, so a mask of 1 becomes 5.
        block.enabledLightMask |= 1u << index;
        // Enabling without a description switches the light on with the values it already has.
        if (light == nullptr)
            return;
        LightState& state = block.lights[index];
        state.ambientColor = toVector4(light->ambient);
        state.diffuseColor = toVector4(light->diffuse);
        state.specularColor = toVector4(light->specular);
        // Lights are fixed in eye space by the model-view matrix of the moment they are set.
        state.position = modelView * toVector4(light->position);
        state.spotDirection = transformDirection(
            modelView, Vector3{light->spot_direction[0], light->spot_direction[1], light->spot_direction[2]});
        state.spotExponent = light->spot_exponent;
        // The cutoff comes in degrees and is stored as its cosine: 60 gives 0.5, and 180 gives -1,
        // the lowest value a cosine can take.
        state.spotCosCutoff = static_cast<float>(std::cos(light->spot_cutoff * 3.14159265359 / 180.0));
        state.constantAttenuation = light->constant_attenuation;
        state.linearAttenuation = light->linear_attenuation;
        state.quadraticAttenuation = light->quadratic_attenuation;
    });
    return ORIX_OK;
}

orix_error ImmediateRenderer::setMaterial(const orix_immediate_renderer_material* material)
{
    if (material == nullptr)
        return ORIX_NULL_POINTER;
    // The whole block is replaced: a field not assigned below takes its default and not the value
    // of the previous material.
    MaterialStateBlock block = MaterialStateBlock::defaults();
    block.emission = toVector4(material->emission);
    block.ambient = toVector4(material->ambient);
    block.diffuse = toVector4(material->diffuse);
    block.specular = toVector4(material->specular);
    block.shininess = material->shininess;
    materialStates.set(block);
    return ORIX_OK;
}

orix_error ImmediateRenderer::setSkinningEnabled(orix_bool enabled)
{
    currentState.skinningEnabled = enabled != 0;
    return ORIX_OK;
}

orix_error ImmediateRenderer::setSkinBones(uint32_t count, const float* matrices, orix_bool transpose)
{
    // Bones beyond immediateBoneCount are ignored without an error.
    const uint32_t taken = std::min(count, immediateBoneCount);
    // Null is accepted with a count of 0, which sets all bones back to identities.
    if (taken != 0 && matrices == nullptr)
        return ORIX_NULL_POINTER;
    // Bones not given are identities, whatever an earlier call set.
    SkinningStateBlock block = SkinningStateBlock::defaults();
    for (uint32_t i = 0; i < taken; ++i) {
        // Each bone is 16 floats, so bone 3 starts at float 48. The size_t factor keeps the
        // product out of 32-bit arithmetic.
        const float* bone = matrices + size_t{16} * i;
        block.boneMatrices[i] = transpose != 0 ? Matrix4x4::fromRows(bone) : Matrix4x4::fromColumns(bone);
    }
    skinningStates.set(block);
    return ORIX_OK;
}

orix_error ImmediateRenderer::setTextureEnabled(orix_bool enabled)
{
    // Enabling succeeds even with no texture set. The error appears at the replay, where
    // applyRenderingState refuses a texturing state without one.
    currentState.texturingEnabled = enabled != 0;
    return ORIX_OK;
}

orix_error ImmediateRenderer::bindTexture(const orix::ref<orix::texture>& texture)
{
    // An empty ref is accepted here; it matters at the replay if texturing is enabled for that
    // draw.
    currentState.texture = texture;
    return ORIX_OK;
}

orix_error ImmediateRenderer::setClipPlane(uint32_t index, orix_bool enabled, float a, float b, float c, float d)
{
    // One plane only.
    if (index != 0)
        return ORIX_OK;
    // A disabled plane is stored as all zeros, so switching it off also overwrites the earlier
    // plane.
    Vector4 plane{0, 0, 0, 0};
    if (enabled != 0) {
        // The plane given in object space, fixed in eye space: p x inverse(model-view).
        const Matrix4x4 inverse = modelViewStack.back().inverse();
        const Vector4 given{a, b, c, d};
        // A row vector times the inverse keeps each point's distance value the same in eye space.
        // If the model-view matrix moves z by -5, the plane (0, 0, 1, 0) becomes (0, 0, 1, 5), and
        // the object's origin, now at z = -5, still gives 0.
        for (uint32_t column = 0; column < 4; ++column) {
            float sum = 0;
            for (uint32_t k = 0; k < 4; ++k)
                sum += given[k] * inverse.at(k, column);
            plane[column] = sum;
        }
    }
    extraStates.setField(&ExtraRenderingStateBlock::userClipPlane, plane);
    return ORIX_OK;
}

orix_error ImmediateRenderer::setFogMode(orix_immediate_renderer_fog_mode mode)
{
    // Setting the mode it already has skips modify, so repeating the call for each draw leaves the
    // block untouched.
    if (extraStates.current().fogState.mode != mode)
        extraStates.modify([&](ExtraRenderingStateBlock& block) { block.fogState.mode = mode; });
    return ORIX_OK;
}

orix_error ImmediateRenderer::setFogColor(float red, float green, float blue, float alpha)
{
    const Vector4 color{red, green, blue, alpha};
    if (extraStates.current().fogState.color != color)
        extraStates.modify([&](ExtraRenderingStateBlock& block) { block.fogState.color = color; });
    return ORIX_OK;
}

orix_error ImmediateRenderer::setFogDistances(float start, float end)
{
    const FogState& fog = extraStates.current().fogState;
    // The distances are written as a pair when either differs. The reference fog is not used after
    // modify, which may change what it refers to.
    if (fog.startDistance != start || fog.endDistance != end) {
        extraStates.modify([&](ExtraRenderingStateBlock& block) {
            block.fogState.startDistance = start;
            block.fogState.endDistance = end;
        });
    }
    return ORIX_OK;
}

orix_error ImmediateRenderer::setFogDensity(float density)
{
    // A NaN density compares unequal even to itself, so it is written on each call.
    if (extraStates.current().fogState.density != density)
        extraStates.modify([&](ExtraRenderingStateBlock& block) { block.fogState.density = density; });
    return ORIX_OK;
}

} // namespace OrixCommon

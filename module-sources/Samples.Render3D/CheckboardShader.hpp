// The shader of the 3D sample's floor and cube: its two entry points, as SPIR-V for GPU devices
// and as native functions for the software device, and the uniform blocks it reads (bank 0 the
// camera, bank 1 the object).
#pragma once

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

#include "Korvel.Graphics.Core.Math/Float3.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

namespace Render3DSample {

namespace Math = Korvel::Graphics::Math;
namespace Driver = Korvel::Graphics::Driver;

// The vertex as the vertex buffer holds it, 48 bytes.
struct VertexIO {
    Math::Float4 position; // w = 0: a point at infinity
    Math::Float4 color;
    Math::Float3 normal;
};
static_assert(sizeof(VertexIO) == 48 && offsetof(VertexIO, color) == 16 && offsetof(VertexIO, normal) == 32);

struct CameraTransformationState {
    Math::Float4x4 viewMatrix;
    Math::Float4x4 projectionMatrix;
};
static_assert(sizeof(CameraTransformationState) == 128);

struct ObjectTransformationState {
    Math::Float4x4 modelMatrix;
};
static_assert(sizeof(ObjectTransformationState) == 64);

namespace CheckboardShader {

// "CheckboardShader::vertex" and "CheckboardShader::fragment".
const Driver::ShaderEntryPoint& vertexEntryPoint();
const Driver::ShaderEntryPoint& fragmentEntryPoint();

// The native builds: the bindings table of the device, and its vertex or fragment record.
void vertex(void* const* const* bindings, void* invocation);
void fragment(void* const* const* bindings, void* invocation);

// The fragment's grey level at a world position with a surface normal.
float shade(Math::Float4 position, Math::Float3 normal);

} // namespace CheckboardShader
} // namespace Render3DSample

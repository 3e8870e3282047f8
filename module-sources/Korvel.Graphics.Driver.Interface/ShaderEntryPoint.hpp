// The static records of compiled shaders: a SPIR-V module, and an entry point tying that
// module to the entry point's CPU build. A record's address is its identity (the shader cache
// keys by it). Tables of them lie as record, its module, next record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Korvel::Graphics::Driver {

enum class ShaderStage : std::uint32_t {
    Vertex = 0,
    Fragment = 1,
    Geometry = 2,
    Compute = 3,
    TessellationControl = 4,
    TessellationEvaluation = 5,
};

inline constexpr std::uint32_t spirVMagicNumber = 0x07230203u;

struct ShaderModule {
    std::uint64_t byteSize = 0;           // of the SPIR-V binary, a multiple of 4
    const std::uint32_t* words = nullptr; // begins with the SPIR-V magic number
};

// Called with the bindings table (16 banks, each an array of resolved data addresses) and the
// invocation record of the stage; its result is not used.
using NativeShaderFunction = void (*)(void* const* const* bindings, void* invocationRecord);

struct ShaderEntryPoint {
    const ShaderModule* module = nullptr;
    NativeShaderFunction nativeFunction = nullptr;
    const char* name = nullptr; // NUL-terminated, fully qualified
    ShaderStage stage{};
    std::uint32_t localSize[3] = {}; // compute only
    std::uint64_t reserved[2] = {};
};

// An entry point with its module directly behind it, as the shader tables lay them out.
struct ShaderEntryPointWithModule {
    ShaderEntryPoint entryPoint;
    ShaderModule module;
};

static_assert(sizeof(ShaderModule) == 16 && offsetof(ShaderModule, words) == 8);
static_assert(sizeof(ShaderEntryPoint) == 56);
static_assert(offsetof(ShaderEntryPoint, nativeFunction) == 8 && offsetof(ShaderEntryPoint, name) == 16);
static_assert(offsetof(ShaderEntryPoint, stage) == 24 && offsetof(ShaderEntryPoint, localSize) == 28);
static_assert(offsetof(ShaderEntryPoint, reserved) == 40);
static_assert(offsetof(ShaderEntryPointWithModule, module) == 56 && sizeof(ShaderEntryPointWithModule) == 72);

} // namespace Korvel::Graphics::Driver

// The immediate renderer's vertex and fragment shaders: one GLSL program specialised by
// defines per shader key, compiled for the device on first use and kept.
#pragma once

#include "CInterface/Ref.hpp"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace OrixCommon {

struct ImmediateShaderKey {
    bool flatShading = false;
    bool texturing = false;
    bool skinning = false;
    bool lighting = false;
    uint32_t lightingModel = 0; // orix_immediate_renderer_lighting_model

    friend bool operator==(const ImmediateShaderKey&, const ImmediateShaderKey&) = default;
};

} // namespace OrixCommon

template <>
struct std::hash<OrixCommon::ImmediateShaderKey> {
    size_t operator()(const OrixCommon::ImmediateShaderKey& key) const
    {
        return (size_t{key.flatShading} | size_t{key.texturing} << 1 | size_t{key.skinning} << 2 |
                   size_t{key.lighting} << 3) ^
               std::hash<uint32_t>{}(key.lightingModel) << 4;
    }
};

namespace OrixCommon {

// The program text, which the defines of a key and stage precede.
std::string_view immediateShaderProgram();

// "#version 450", the stage's define, the key's defines and the program text.
std::string immediateShaderSource(const ImmediateShaderKey& key, orix_shader_type stage);

class ImmediateShaderLibrary {
public:
    explicit ImmediateShaderLibrary(orix::ref<orix::device> device) : device(std::move(device)) { }

    // The shader of the stage (vertex or fragment) for the key, compiled on the first
    // request. The program is fixed, so a failure to compile it is the compiler's or the
    // device's: it is reported on standard error and ends the process.
    orix::ref<orix::shader> getShader(const ImmediateShaderKey& key, orix_shader_type stage);

private:
    orix::ref<orix::shader> compile(const ImmediateShaderKey& key, orix_shader_type stage);

    orix::ref<orix::device> device;
    std::mutex mutex;
    std::unordered_map<ImmediateShaderKey, orix::ref<orix::shader>> vertexShaders;
    std::unordered_map<ImmediateShaderKey, orix::ref<orix::shader>> fragmentShaders;
};

} // namespace OrixCommon

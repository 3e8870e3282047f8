// One shader stage of a pipeline-state description.
#pragma once

#include "Common/DescriptionHashing.hpp"

#include <string>

namespace OrixCommon {

struct ShaderStageDescription {
    // Empty: the pipeline has no shader for this stage.
    orix::ref<orix::shader> shader;
    std::string entryPoint;

    // The same shader object (not merely an equal one) and the same entry-point text.
    bool operator==(const ShaderStageDescription&) const = default;
    uint64_t hash() const { return combinedHash(shader, entryPoint); }
};

} // namespace OrixCommon

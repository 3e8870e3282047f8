// The camera's post-processing state at set 1, binding 1 (a storage buffer): the adapted
// average of log2(1 + luma) that auto exposure moves on the GPU from frame to frame.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

namespace Brevon::Forward {

struct CameraPostProcessingStateData {
    float currentAverageLuminance = 0.5f; // the value of a new buffer
};
static_assert(sizeof(CameraPostProcessingStateData) == CAMERA_POST_PROCESSING_STATE_SIZE);

} // namespace Brevon::Forward

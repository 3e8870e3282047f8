// The render state of a plain scene node: its object block, and the per-frame buffers and
// bindings the scene renderer uploads that block through.
#pragma once
#include "Brevon.Runtime.Core/FrameBuffered.hpp"
#include "Brevon.Runtime.Core/RenderState.hpp"

namespace Brevon::Runtime {

class SceneNodeRenderState : public RenderState {
    KORVEL_CLASS(SceneNodeRenderState, RenderState)

public:
    static Core::SharedPointer<SceneNodeRenderState> create();

    FrameBufferedStateBlock objectState;
};

} // namespace Brevon::Runtime

// A window's 2D drawing target: draws one frame of a Scene2D tree and shows it. The SDL2 window
// system has one for the software device; the GPU driver supplies its own.
#pragma once

#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"

#include "Korvel.Core/Shareable.hpp"

namespace Korvel::Graphics::WindowSystem {

class CanvasRenderer : public Core::Shareable {
    KORVEL_CLASS(CanvasRenderer, Core::Shareable)

public:
    // Frees what the renderer holds of the platform; it draws nothing afterwards.
    virtual void releaseResources() = 0;
    // Turns textures or Forms into images the tree can draw.
    virtual Core::SharedPointer<Driver::TextureImageFactory> getTextureImageFactory() = 0;
    virtual void setClearColor(Math::Color color) = 0;
    // Clears to the clear colour and draws the tree (an empty one draws nothing more).
    virtual void render(const Core::SharedPointer<Scene2D::Scene2DNode>& node) = 0;
    virtual void present() = 0;
};

} // namespace Korvel::Graphics::WindowSystem

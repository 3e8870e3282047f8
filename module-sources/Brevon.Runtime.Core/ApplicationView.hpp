// Shows the application's scene in one window. Every frame it hands its scene renderer the
// extent, the camera, the back buffer with its render pass and a 2D overlay, then has it prepare
// and record, and measures both; the default overlay prints the times and the number of objects
// drawn in green in the top-left corner. Programs derive from it to react to input and move the
// camera (update). The view and its application hold each other until the view's window closes.
#pragma once
#include "Brevon.Runtime.Core/ViewWindow.hpp"

#include "Korvel.Graphics.WindowSystem/EventHandler.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/Fonts/FontFace.hpp"

namespace Brevon::Runtime {

class Application;
class Camera;
class SceneRenderer;

class ApplicationView : public WindowSystem::EventHandler {
    KORVEL_CLASS(ApplicationView, WindowSystem::EventHandler)

public:
    static constexpr std::uint32_t statisticsFontSize = 12;

    static Core::SharedPointer<ApplicationView> create();

    // The window closing closes the view.
    void onWindowClose(const WindowSystem::WindowCloseEvent& event) override;

    // The application's pipeline's formats.
    virtual std::uint32_t getColorBufferFormat();
    virtual std::uint32_t getDepthStencilFormat();
    virtual bool setApplication(const Core::SharedPointer<Application>& owner);
    // The pipeline's view window, or else a new one.
    virtual Core::SharedPointer<ViewWindow> getOrCreateWindow();
    virtual bool open();
    virtual void close();
    virtual void updateForTick(const WindowSystem::TickEvent&) { }
    virtual void prepare();
    virtual void recordCommandList();
    virtual void present();
    // The program's hook, called while the view prepares its frame.
    virtual void update() { }
    virtual Core::SharedPointer<Scene2D::Scene2DNode> drawStatisticsOverlay(
        const Core::SharedPointer<Driver::TextureImageFactory>& factory);
    virtual Core::SharedPointer<Scene2D::Scene2DNode> createOverlay(
        const Core::SharedPointer<Driver::TextureImageFactory>& factory);

    // Called by the window as it closes: the view leaves its application, which leaves the
    // engine's frame road with its last view.
    void windowClosed();
    Core::SharedPointer<Camera> getCamera() const;
    const Core::SharedPointer<Raster::FontFace>& getStatisticsFont();

    const Core::SharedPointer<Application>& application() const { return application_; }
    const Core::SharedPointer<ViewWindow>& window() const { return window_; }
    const Core::SharedPointer<SceneRenderer>& sceneRenderer() const { return sceneRenderer_; }
    ViewExtent extent() const { return extent_; }
    float preparationTime() const { return preparationTime_; }
    float commandListTime() const { return commandListTime_; }
    std::uint64_t renderedObjectCount() const { return renderedObjectCount_; }

private:
    Core::SharedPointer<Application> application_;
    Core::SharedPointer<ViewWindow> window_;
    ViewExtent extent_;
    Core::SharedPointer<Driver::Framebuffer> currentFramebuffer_;
    Core::SharedPointer<SceneRenderer> sceneRenderer_;
    float preparationTime_ = 0.0f; // seconds
    float commandListTime_ = 0.0f; // seconds
    std::uint64_t renderedObjectCount_ = 0;
    Core::SharedPointer<Raster::FontFace> statisticsFont_;
};

} // namespace Brevon::Runtime

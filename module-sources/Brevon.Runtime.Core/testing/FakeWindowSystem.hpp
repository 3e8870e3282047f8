// A window system without a platform for engine and view tests: its windows have a size the
// test sets, log what is asked of them and hand out swap chains of named back buffers; its loop
// sends a few ticks to its listeners and answers 7.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

namespace Windows = Korvel::Graphics::WindowSystem;
using WindowLog = std::vector<std::string>;

// Stands in for a window system by writing what it is asked as text and building small objects the
// test can look into. The system passes its borrowed log to the windows it creates, and a window
// passes it on to its swap chains, so one vector shows the order of calls across all three.
// Creating a window or swap chain logs the request first, then either refuses with an empty
// pointer or keeps the new object as the last one made. The log has to outlive everything that
// writes to it.
class FakeSwapChain : public Driver::SwapChain {
    KORVEL_CLASS(FakeSwapChain, Driver::SwapChain)

public:
    FakeSwapChain(const Driver::SwapChainCreateInfo& info, WindowLog* log) : info(info), log(log)
    {
        for (std::uint64_t i = 0; i < info.bufferCount; ++i)
            backBuffers.push_back(Core::makeSharedObject<Driver::Framebuffer>());
    }
    std::uint32_t getColorBufferFormat() const override { return info.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return info.depthStencilFormat; }
    void releaseNativeSwapChain() override { }
    void swapBuffers() override
    {
        // The index is logged before it moves on, so the line names the buffer just presented.
        // With three buffers, successive swaps log 0, 1, 2 and then 0 again.
        log->push_back("swap " + std::to_string(current));
        current = (current + 1) % backBuffers.size();
    }
    Core::SharedPointer<Driver::Framebuffer> getCurrentBackBuffer() override { return backBuffers.at(current); }
    std::uint32_t getCurrentBackBufferIndex() const override { return std::uint32_t(current); }
    std::uint32_t getFramebufferCount() const override { return std::uint32_t(backBuffers.size()); }
    void setOverlayPosition(Math::Int2) override { }

    Driver::SwapChainCreateInfo info;
    WindowLog* log;
    std::vector<Core::SharedPointer<Driver::Framebuffer>> backBuffers;
    std::size_t current = 0;
};

class FakeWindow : public Windows::Window {
    KORVEL_CLASS(FakeWindow, Windows::Window)

public:
    explicit FakeWindow(WindowLog* log) : log(log) { }
    void destroy() override
    {
        // Closing only logs and clears the flag. The device and the last swap chain stay held, so
        // a test can still inspect them afterwards.
        log->push_back("destroy window");
        open = false;
    }
    Math::Int2 getSize() override { return size; }
    Core::SharedPointer<Driver::RenderingDevice> getDevice() override { return device; }
    void setDevice(Core::SharedPointer<Driver::RenderingDevice> newDevice) override { device = std::move(newDevice); }
    Core::SharedPointer<Driver::SwapChain> createSwapChain(
        const Driver::SwapChainCreateInfo& info, const Core::SharedPointer<Driver::CommandQueue>& queue) override
    {
        // Logged before the refusal below, so a refused attempt shows in the log too. A 640 x 480
        // request for three buffers with formats 91 and 0 reads "swap chain 640x480 buffers 3
        // formats 91,0", followed by " on a queue" when a queue came with it.
        log->push_back("swap chain " + std::to_string(info.width) + "x" + std::to_string(info.height) + " buffers " +
                       std::to_string(info.bufferCount) + " formats " + std::to_string(info.colorFormat) + "," +
                       std::to_string(info.depthStencilFormat) + (queue ? " on a queue" : ""));
        if (refuseSwapChains)
            return {};
        lastSwapChain = Core::makeSharedObject<FakeSwapChain>(info, log);
        return lastSwapChain;
    }
    Core::SharedPointer<Windows::CanvasRenderer> createCanvasRenderer() override { return {}; }
    void captureMouse() override { }
    void releaseMouse() override { }
    void setCursor(Core::SharedPointer<Korvel::Graphics::Raster::StandardCursor>) override { }

    WindowLog* log;
    // A plain field: changing it sends no event, and the new size is seen when getSize is next
    // called.
    Math::Int2 size{640, 480};
    Core::SharedPointer<Driver::RenderingDevice> device;
    Core::SharedPointer<FakeSwapChain> lastSwapChain;
    // Starts as a copy of the system's setting, and a test may flip it later to refuse only the
    // chains after the first.
    bool refuseSwapChains = false;
    bool open = true;
};

class FakeWindowSystem : public Windows::WindowSystem {
    KORVEL_CLASS(FakeWindowSystem, Windows::WindowSystem)

public:
    explicit FakeWindowSystem(WindowLog* log = nullptr) : log(log) { }

    Core::SharedPointer<Windows::Window> createWindow(const Windows::WindowCreateInfo& info) override
    {
        log->push_back("create window \"" + std::string(info.title.view()) + "\" " + std::to_string(info.extent.x) +
                       "x" + std::to_string(info.extent.y) + (info.resizable ? " resizable" : "") +
                       (info.position.hasValue() ? " placed" : ""));
        // A refusal leaves lastWindow at the window made before, if there was one.
        if (refuseWindows)
            return {};
        lastWindow = Core::makeSharedObject<FakeWindow>(log);
        // Copied once at creation, so changing the system's flag later does not reach windows that
        // already exist.
        lastWindow->refuseSwapChains = windowsRefuseSwapChains;
        return lastWindow;
    }
    // The answer does not depend on any request made, and runMainLoop below does not consult it.
    bool isQuitRequested() override { return true; }
    void pollEvents() override { }
    void waitEvent() override { }
    void dispatchToAll(const Windows::Event& event) override
    {
        for (const auto& listener : listeners())
            listener->dispatch(event);
    }
    // The ticks go to the listeners only (the windows are the test's to drive).
    int runMainLoop() override
    {
        // Counted before the first tick, so a listener that comes or goes during the loop does not
        // change the figure.
        listenersDuringLoop = listeners().size();
        for (int i = 0; i < ticksPerLoop; ++i)
            dispatchToAll(Windows::TickEvent());
        // A fixed, recognisable answer lets a test check that the loop's result is handed on
        // unchanged.
        return 7;
    }

    WindowLog* log;
    Core::SharedPointer<FakeWindow> lastWindow;
    bool refuseWindows = false;
    bool windowsRefuseSwapChains = false;
    int ticksPerLoop = 1;
    std::uint64_t listenersDuringLoop = 0;
};

} // namespace Brevon::Runtime::Testing

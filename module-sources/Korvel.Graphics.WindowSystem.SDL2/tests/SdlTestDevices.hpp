// Rendering devices for window tests: a software one whose back-buffer textures hold real
// pixels, and a GPU one whose swap chains write down how they were made and released.
#pragma once

#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/SwapChain.hpp"

#include <cstring>

namespace Korvel::Graphics::WindowSystem::SDL2 {

using Driver::Testing::CallLog;

// Four bytes per pixel, tightly packed; every pixel starts as fillBytes.
class PixelTexture : public Driver::Testing::FakeTexture {
    KORVEL_CLASS(PixelTexture, Driver::Testing::FakeTexture)

public:
    // The width is widened before it is multiplied, so the byte count is worked out in 64 bits.
    // The vector starts with zero bytes until fill is called.
    PixelTexture(const Driver::TextureDescription& description, CallLog* log)
        : FakeTexture(description, log), pixels(std::uint64_t(description.width) * description.height * 4)
    {
    }
    // Copies the value as it lies in memory, so the byte order is the host's: on a little-endian
    // machine 0xFFFF0000 is stored as 00 00 FF FF. The size is a multiple of four, so the last
    // copy ends exactly at the end.
    void fill(std::uint32_t bytesInMemoryOrder)
    {
        for (std::uint64_t i = 0; i < pixels.size(); i += 4)
            std::memcpy(&pixels[i], &bytesInMemoryOrder, 4);
    }
    // Copies the whole texture whatever subresource, region or extent is asked for. The
    // destination needs room for every row at the given pitch; bytes between the end of a row and
    // the next pitch step stay untouched. With width 3 and pitch 16, row 1 is read from byte 12
    // and written at byte 16.
    void readTextureSubData(std::uint32_t, std::uint32_t, std::uint64_t pitch, std::uint64_t,
        const Driver::TextureRegion*, const Driver::TextureExtent*, void* destination) override
    {
        const std::uint64_t rowBytes = std::uint64_t(description.width) * 4;
        for (std::uint32_t row = 0; row < description.height; ++row)
            std::memcpy(static_cast<std::uint8_t*>(destination) + row * pitch, &pixels[row * rowBytes], rowBytes);
    }
    std::vector<std::uint8_t> pixels;
};

// Adds nothing to the base; it gives createFramebuffer a real object to return, so callers do not
// see a failure.
class FakeFramebuffer : public Driver::Framebuffer {
    KORVEL_CLASS(FakeFramebuffer, Driver::Framebuffer)
};

// Makes no images: both operations answer with an empty pointer, which is enough where only the
// factory itself is wanted.
class FakeImageFactory : public Driver::TextureImageFactory {
    KORVEL_CLASS(FakeImageFactory, Driver::TextureImageFactory)

public:
    Core::SharedPointer<Driver::TextureImage> createImageForTextureView(
        const Core::SharedPointer<Driver::Texture>&, const Core::SharedPointer<Driver::TextureView>&) override
    {
        return {};
    }
    Core::SharedPointer<Driver::TextureImage> createImageForForm(const Core::SharedPointer<Raster::Form>&) override
    {
        return {};
    }
};

class TestSoftDevice : public Driver::Testing::RecordingDevice {
    KORVEL_CLASS(TestSoftDevice, Driver::Testing::RecordingDevice)

public:
    bool isSoftRenderer() const override { return true; }
    Pointer<Driver::Texture> createTexture(const Driver::TextureDescription& description) override
    {
        // Written down before the refusal check, so a test also sees the descriptions of textures
        // that were refused.
        textureDescriptions.push_back(description);
        if (refuseTextures)
            return {};
        auto texture = Core::makeSharedObject<PixelTexture>(description, &log);
        textures.push_back(texture);
        return texture;
    }
    Pointer<Driver::Framebuffer> createFramebuffer(
        Math::Int2, std::span<const Pointer<Driver::TextureView>> views, const Pointer<Driver::TextureView>&) override
    {
        // Only the number of views in the span is logged; the size and the separate last view are
        // ignored.
        log.push_back("createFramebuffer " + std::to_string(views.size()));
        return Core::makeSharedObject<FakeFramebuffer>();
    }
    Pointer<Driver::TextureImageFactory> createTextureImageFactory() override
    {
        return Core::makeSharedObject<FakeImageFactory>();
    }
    // A second reference to every texture made, so a test can fill or read the pixels by order of
    // creation, even after the code under test has let go of its own.
    std::vector<Pointer<PixelTexture>> textures;
};

// A chain that shows nothing and logs its release into the device's log, so that the order of
// device and chain calls can be checked in one list.
class RecordedSwapChain : public Driver::SwapChain {
    KORVEL_CLASS(RecordedSwapChain, Driver::SwapChain)

public:
    RecordedSwapChain(const Driver::SwapChainCreateInfo& info, CallLog* log, std::string name)
        : info(info), log(log), name(std::move(name))
    {
    }
    std::uint32_t getColorBufferFormat() const override { return info.colorFormat; }
    std::uint32_t getDepthStencilFormat() const override { return info.depthStencilFormat; }
    void releaseNativeSwapChain() override { log->push_back(name + ".releaseNativeSwapChain"); }
    void swapBuffers() override { }
    // Empty unless a test has assigned framebuffer.
    Core::SharedPointer<Driver::Framebuffer> getCurrentBackBuffer() override { return framebuffer; }
    std::uint32_t getCurrentBackBufferIndex() const override { return 0; }
    std::uint32_t getFramebufferCount() const override { return 1; }
    void setOverlayPosition(Math::Int2) override { }

    Driver::SwapChainCreateInfo info;
    // Borrowed from the device that made the chain, so that device has to be alive when
    // releaseNativeSwapChain is called.
    CallLog* log;
    std::string name;
    Core::SharedPointer<Driver::Framebuffer> framebuffer;
};

class TestGpuDevice : public Driver::Testing::RecordingDevice {
    KORVEL_CLASS(TestGpuDevice, Driver::Testing::RecordingDevice)

public:
    Pointer<Driver::SwapChain> createSwapChain(
        const Driver::SwapChainCreateInfo& info, const Pointer<Driver::CommandQueue>&) override
    {
        // The count is taken before the new chain is added, so a name carries its index: chains[1]
        // is called "chain1".
        const std::string name = "chain" + std::to_string(chains.size());
        log.push_back("createSwapChain " + name);
        auto chain = Core::makeSharedObject<RecordedSwapChain>(info, &log, name);
        chains.push_back(chain);
        return chain;
    }
    void finishExecution() override { log.push_back("finishExecution"); }
    std::vector<Pointer<RecordedSwapChain>> chains;
};

} // namespace Korvel::Graphics::WindowSystem::SDL2

// DXGI: the factory and the swap chains that present a queue's back buffers to a window.
#pragma once

#include "D3D12OnVulkan/Direct3D12.hpp"

struct DXGI_RATIONAL {
    UINT Numerator;
    UINT Denominator;
};

enum DXGI_MODE_SCANLINE_ORDER : unsigned {
    DXGI_MODE_SCANLINE_ORDER_UNSPECIFIED = 0,
};

enum DXGI_MODE_SCALING : unsigned {
    DXGI_MODE_SCALING_UNSPECIFIED = 0,
};

struct DXGI_MODE_DESC {
    UINT Width;
    UINT Height;
    DXGI_RATIONAL RefreshRate;
    DXGI_FORMAT Format;
    DXGI_MODE_SCANLINE_ORDER ScanlineOrdering;
    DXGI_MODE_SCALING Scaling;
};

using DXGI_USAGE = UINT;
constexpr DXGI_USAGE DXGI_USAGE_RENDER_TARGET_OUTPUT = 0x20;

enum DXGI_SWAP_EFFECT : unsigned {
    DXGI_SWAP_EFFECT_FLIP_SEQUENTIAL = 3,
    DXGI_SWAP_EFFECT_FLIP_DISCARD = 4,
};

// BufferDesc: a width and height (not 0) and the format R8G8B8A8_UNORM, B8G8R8A8_UNORM,
// R10G10B10A2_UNORM or R16G16B16A16_FLOAT; the back buffers also take render-target views of the
// sRGB form of the first two. 2 to 16 buffers, one sample. A null OutputWindow gives a swap chain
// without a window, whose presents only advance the index.
struct DXGI_SWAP_CHAIN_DESC {
    DXGI_MODE_DESC BufferDesc;
    DXGI_SAMPLE_DESC SampleDesc;
    DXGI_USAGE BufferUsage;
    UINT BufferCount;
    HWND OutputWindow;
    BOOL Windowed;
    DXGI_SWAP_EFFECT SwapEffect;
    UINT Flags;
};

constexpr HRESULT DXGI_ERROR_INVALID_CALL = static_cast<HRESULT>(0x887A0001u);

struct IDXGISwapChain : IUnknown {
    D3D12ON_VULKAN_INTERFACE(IDXGISwapChain, IUnknown)
    // Shows the current back buffer and moves to the next. A sync interval of 1 waits for the
    // window to take the image; 0 drops the image when the window has none free.
    virtual HRESULT Present(UINT syncInterval, UINT flags) = 0;
    virtual HRESULT GetBuffer(UINT buffer, REFIID riid, void** surface) = 0;
};

struct IDXGISwapChain3 : IDXGISwapChain {
    D3D12ON_VULKAN_INTERFACE(IDXGISwapChain3, IDXGISwapChain)
    virtual UINT GetCurrentBackBufferIndex() = 0;
};

struct IDXGIFactory : IUnknown {
    D3D12ON_VULKAN_INTERFACE(IDXGIFactory, IUnknown)
    // device: the command queue that presents. A window may be taken over from an older swap
    // chain; that one then presents nothing.
    virtual HRESULT CreateSwapChain(IUnknown* device, DXGI_SWAP_CHAIN_DESC* desc, IDXGISwapChain** swapChain) = 0;
};

struct IDXGIFactory4 : IDXGIFactory {
    D3D12ON_VULKAN_INTERFACE(IDXGIFactory4, IDXGIFactory)
};

HRESULT CreateDXGIFactory1(REFIID riid, void** factory);

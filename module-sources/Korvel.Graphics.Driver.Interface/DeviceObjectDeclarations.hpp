// The device object interfaces by name, for records and interfaces that only hold them.
#pragma once

namespace Korvel::Graphics::Driver {

class Buffer;
class CommandAllocator;
class CommandList;
class CommandQueue;
class Fence;
class Framebuffer;
class GlyphAtlasCache;
class PipelineState;
class RenderPass;
class RenderingDevice;
class Sampler;
class Shader;
class ShaderResourceBinding;
class ShaderSignature;
class ShaderSignatureBuilder;
class ShaderStageHandle;
class SwapChain;
class Texture;
class TextureImage;
class TextureImageFactory;
class TextureView;
class VertexBinding;
class VertexLayout;

// Made by the shared driver module, which builds on this one.
class PipelineStateCache;
class ShaderCache;
class ShaderSignatureCache;
class StateTracker;
class VertexLayoutCache;

} // namespace Korvel::Graphics::Driver

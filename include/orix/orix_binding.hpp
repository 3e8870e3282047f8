// The programs' side of the Orix C interface: owned handles and the binding functions over the
// loader's exports.
//
// OrixOwnedHandle<orix_buffer> (and so on for every kind with add-reference and release
// exports) holds one strong reference or nothing. Creating binding functions adopt the
// reference their export returns; copying adds a reference before the old one is released,
// so self-assignment is safe; moving calls no export.
//
// The binding functions carry the names of the exports, inside the namespace: a call such as
// orixCreateBuffer(device.get(), &description, nullptr) made in the namespace goes through the
// binding (a using-directive at global scope would make the names ambiguous with the C ones).
// The receiver is the raw handle; every further object argument is an owned handle of its
// kind, whose value is passed on. Arrays of handles and record pointers pass unchanged.
// No binding function tests a handle: the loader answers a null receiver. Only the exports
// marked with orixCreates below hand over a reference; other handle answers come back raw.
#pragma once

#include "orix/orix.h"

#include <type_traits>
#include <utility>

namespace Korvel::Graphics::Driver::Orix {

// The add-reference and release exports of each kind, from the master list.
template <typename Handle>
struct OrixAddReference;
template <typename Handle>
struct OrixRelease;

#define ORIX_BINDING_KIND_ADD_REFERENCE(interface, name)                           \
    template <>                                                                    \
    struct OrixAddReference<orix_##interface> {                                    \
        static orix_error call(orix_##interface handle) { return ::name(handle); } \
    };
#define ORIX_BINDING_KIND_RELEASE(interface, name)                                 \
    template <>                                                                    \
    struct OrixRelease<orix_##interface> {                                         \
        static orix_error call(orix_##interface handle) { return ::name(handle); } \
    };
#define ORIX_BINDING_KIND_GET_PLATFORMS(interface, name)
#define ORIX_BINDING_KIND_RESULT(interface, name)
#define ORIX_BINDING_KIND_VALUE(interface, name)
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_BINDING_KIND_##kind(interface, name)
#include "orix/orix_functions.inc"
#undef ORIX_BINDING_KIND_ADD_REFERENCE
#undef ORIX_BINDING_KIND_RELEASE
#undef ORIX_BINDING_KIND_GET_PLATFORMS
#undef ORIX_BINDING_KIND_RESULT
#undef ORIX_BINDING_KIND_VALUE

// Kinds whose objects the programs own: every kind with a release export.
template <typename Handle>
concept OrixOwnedKind = requires(Handle handle)
{
    OrixRelease<Handle>::call(handle);
};

// Builders are used once and dropped, so an owned builder is never shared.
template <typename Handle>
inline constexpr bool orixIsShareable = true;
template <>
inline constexpr bool orixIsShareable<orix_pipeline_builder> = false;
template <>
inline constexpr bool orixIsShareable<orix_compute_pipeline_builder> = false;

template <OrixOwnedKind Handle>
class OrixOwnedHandle {
public:
    OrixOwnedHandle() = default;

    // Takes over the reference a creating export returned, without adding one.
    static OrixOwnedHandle adopt(Handle handle)
    {
        OrixOwnedHandle owned;
        owned.handle_ = handle;
        return owned;
    }

    OrixOwnedHandle(const OrixOwnedHandle& source) requires orixIsShareable<Handle> : handle_(source.handle_)
    {
        if (handle_ != nullptr)
            OrixAddReference<Handle>::call(handle_);
    }

    OrixOwnedHandle(OrixOwnedHandle&& source) noexcept : handle_(std::exchange(source.handle_, nullptr)) { }

    OrixOwnedHandle& operator=(const OrixOwnedHandle& source) requires orixIsShareable<Handle>
    {
        // Adding before releasing keeps self-assignment from destroying the object.
        const Handle value = source.handle_;
        if (value != nullptr)
            OrixAddReference<Handle>::call(value);
        releaseHeld();
        handle_ = value;
        return *this;
    }

    OrixOwnedHandle& operator=(OrixOwnedHandle&& source) noexcept
    {
        if (this != &source) {
            releaseHeld();
            handle_ = std::exchange(source.handle_, nullptr);
        }
        return *this;
    }

    ~OrixOwnedHandle() { releaseHeld(); }

    void reset()
    {
        releaseHeld();
        handle_ = nullptr;
    }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    void releaseHeld()
    {
        if (handle_ != nullptr)
            OrixRelease<Handle>::call(handle_);
    }

    Handle handle_ = nullptr;
};

// The exports whose answer is a new reference owned by the caller.
template <auto function>
inline constexpr bool orixCreates = false;
#define ORIX_BINDING_CREATES(name) \
    template <>                    \
    inline constexpr bool orixCreates<&::name> = true;
ORIX_BINDING_CREATES(orixOpenDevice)
ORIX_BINDING_CREATES(orixGetDefaultCommandQueue)
ORIX_BINDING_CREATES(orixCreateSwapChain)
ORIX_BINDING_CREATES(orixCreateBuffer)
ORIX_BINDING_CREATES(orixCreateVertexLayout)
ORIX_BINDING_CREATES(orixCreateVertexBinding)
ORIX_BINDING_CREATES(orixCreateShader)
ORIX_BINDING_CREATES(orixCreateShaderSignatureBuilder)
ORIX_BINDING_CREATES(orixCreatePipelineBuilder)
ORIX_BINDING_CREATES(orixCreateComputePipelineBuilder)
ORIX_BINDING_CREATES(orixCreateCommandAllocator)
ORIX_BINDING_CREATES(orixCreateCommandList)
ORIX_BINDING_CREATES(orixCreateFrameBuffer)
ORIX_BINDING_CREATES(orixCreateRenderPass)
ORIX_BINDING_CREATES(orixCreateTexture)
ORIX_BINDING_CREATES(orixCreateSampler)
ORIX_BINDING_CREATES(orixCreateFence)
ORIX_BINDING_CREATES(orixGetCurrentBackBuffer)
ORIX_BINDING_CREATES(orixBuildComputePipelineState)
ORIX_BINDING_CREATES(orixBuildPipelineState)
ORIX_BINDING_CREATES(orixCreateTextureView)
ORIX_BINDING_CREATES(orixBuildShaderSignature)
ORIX_BINDING_CREATES(orixCreateShaderResourceBinding)
#undef ORIX_BINDING_CREATES

// How a binding function takes one further parameter of its export.
template <typename Parameter>
struct OrixBindingParameter {
    using Type = Parameter;
    static Parameter unwrap(Parameter value) { return value; }
};

template <OrixOwnedKind Handle>
struct OrixBindingParameter<Handle> {
    using Type = const OrixOwnedHandle<Handle>&;
    static Handle unwrap(const OrixOwnedHandle<Handle>& owned) { return owned.get(); }
};

template <auto function>
struct OrixBinding;

template <typename Result, typename Receiver, typename... Parameters, Result (*function)(Receiver, Parameters...)>
struct OrixBinding<function> {
    auto operator()(Receiver receiver, typename OrixBindingParameter<Parameters>::Type... arguments) const
    {
        if constexpr (orixCreates<function>)
            return OrixOwnedHandle<Result>::adopt(
                function(receiver, OrixBindingParameter<Parameters>::unwrap(arguments)...));
        else
            return function(receiver, OrixBindingParameter<Parameters>::unwrap(arguments)...);
    }
};

// One binding function per export that calls an operation; add-reference and release belong to
// OrixOwnedHandle, and orixGetPlatforms is called directly.
#define ORIX_BINDING_FUNCTION_ADD_REFERENCE(name)
#define ORIX_BINDING_FUNCTION_RELEASE(name)
#define ORIX_BINDING_FUNCTION_GET_PLATFORMS(name)
#define ORIX_BINDING_FUNCTION_RESULT(name) inline constexpr OrixBinding<&::name> name{};
#define ORIX_BINDING_FUNCTION_VALUE(name) inline constexpr OrixBinding<&::name> name{};
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, null_pointer_check) \
    ORIX_BINDING_FUNCTION_##kind(name)
#include "orix/orix_functions.inc"
#undef ORIX_BINDING_FUNCTION_ADD_REFERENCE
#undef ORIX_BINDING_FUNCTION_RELEASE
#undef ORIX_BINDING_FUNCTION_GET_PLATFORMS
#undef ORIX_BINDING_FUNCTION_RESULT
#undef ORIX_BINDING_FUNCTION_VALUE

} // namespace Korvel::Graphics::Driver::Orix

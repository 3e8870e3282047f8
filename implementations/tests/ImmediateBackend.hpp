// Fake backend objects for the immediate renderer: a device whose buffers keep their bytes,
// whose signature hands out named bindings up to each bank's maximum, whose shaders keep the
// SPIR-V they receive, and a state tracker that writes the calls of the replay into a journal.
#pragma once

#include "RecordingBackend.hpp"

#include "CInterface/WeakRef.hpp"
#include "Common/GLSLangOfflineShaderCompiler.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace OrixTest {

// Objects named in the journal: "b3.0" is the first binding of bank 3, "buffer2" the third
// buffer the device made.
struct NamedObject {
    std::string name;
};

// A name as a journal argument, written without quotes.
struct Name {
    std::string text;
};
inline void writeArgument(std::ostream& out, const Name& name)
{
    out << name.text;
}

template <class I>
Name nameOf(const orix::ref<I>& reference)
{
    // Gives "null" for an empty reference, the object's name if it has one and "ref" for an object
    // without a name.
    if (!reference)
        return {"null"};
    // The interface type is unrelated to NamedObject, so only a dynamic cast can find the name
    // beside it in the same object.
    auto* named = dynamic_cast<NamedObject*>(reference.get());
    return {named != nullptr ? named->name : "ref"};
}

struct ImmediateTestBinding : Fake<orix::shader_resource_binding>, NamedObject {
    orix_error bindUniformBufferRange(
        int32_t location, const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t size) override
    {
        // Kept as text, with the buffer by name, so a test can compare the whole call at once.
        uniformRanges.push_back(call("bindUniformBufferRange", location, nameOf(buffer), offset, size));
        return ORIX_OK;
    }
    orix_error bindSampler(int32_t location, const orix::ref<orix::sampler>& sampler) override
    {
        samplers.push_back(call("bindSampler", location, sampler));
        return ORIX_OK;
    }
    orix_error bindSampledTextureView(int32_t location, const orix::ref<orix::texture_view>& view) override
    {
        // The view itself is kept, so a test can compare it with a texture's view. The location is
        // not recorded.
        views.push_back(view);
        static_cast<void>(location);
        return ORIX_OK;
    }
    std::vector<std::string> uniformRanges;
    std::vector<std::string> samplers;
    std::vector<orix::ref<orix::texture_view>> views;
};

struct ImmediateTestSignature : Fake<orix::shader_signature> {
    explicit ImmediateTestSignature(std::vector<uint32_t> bankMaxima) : bankMaxima(std::move(bankMaxima)) { }
    orix_shader_resource_binding createShaderResourceBinding(uint32_t bank) override
    {
        // The bank is checked first, so an unknown one adds no entry to made. A bank not used
        // before starts at 0. With a maximum of 2, bank 0 hands out b0.0 and b0.1 and then answers
        // null.
        if (bank >= bankMaxima.size() || made[bank] >= bankMaxima[bank])
            return nullptr;
        orix::ref<orix::shader_resource_binding> binding = orix::makeObject<ImmediateTestBinding>();
        // The increment returns the old count, so numbering within a bank starts at 0.
        binding.as<ImmediateTestBinding>()->name = "b" + std::to_string(bank) + "." + std::to_string(made[bank]++);
        // The signature keeps a reference of its own, so a binding can still be inspected after
        // the caller has released it.
        bindings.push_back(binding);
        return binding.disownHandle();
    }
    ImmediateTestBinding& binding(const std::string& name)
    {
        for (const auto& binding : bindings) {
            if (binding.as<ImmediateTestBinding>()->name == name)
                return *binding.as<ImmediateTestBinding>();
        }
        // An unknown name throws, so a mistyped one ends the test instead of returning a wrong
        // binding.
        throw std::out_of_range(name);
    }
    std::vector<uint32_t> bankMaxima;
    // How many bindings each bank has handed out. Nothing lowers it, so releasing a binding does
    // not make room for another.
    std::map<uint32_t, uint32_t> made;
    std::vector<orix::ref<orix::shader_resource_binding>> bindings;
};

struct ImmediateTestSignatureBuilder : Fake<orix::shader_signature_builder> {
    ImmediateTestSignatureBuilder(
        Journal* journal, uint32_t bankLimit, std::vector<orix::ref<orix::shader_signature>>* built)
        : journal(journal), bankLimit(bankLimit), built(built)
    {
    }
    orix_error beginBindingBank(uint32_t maximum) override
    {
        // The journal shows the maximum that was asked for, before the limit is applied.
        journal->push_back(call("beginBindingBank", maximum));
        // A low limit makes a bank run out early: a request for 1000 with a limit of 2 yields two
        // bindings and then null.
        bankMaxima.push_back(std::min(maximum, bankLimit));
        return ORIX_OK;
    }
    orix_error addBindingBankElement(orix_shader_binding_type type, uint32_t count) override
    {
        journal->push_back(call("addBindingBankElement", type, count));
        return ORIX_OK;
    }
    orix_shader_signature build() override
    {
        journal->push_back("build()");
        orix::ref<orix::shader_signature> signature = orix::makeObject<ImmediateTestSignature>(bankMaxima);
        // The list belongs to the device, which can thus reach the signature after the builder is
        // gone.
        built->push_back(signature);
        return signature.disownHandle();
    }
    // This pointer and the one to the built signatures refer to members of the device, so the
    // builder must not outlive it.
    Journal* journal;
    uint32_t bankLimit;
    std::vector<orix::ref<orix::shader_signature>>* built;
    std::vector<uint32_t> bankMaxima;
};

// Keeps its description and its bytes; uploads past its end answer -1, as the backend's.
struct ImmediateTestBuffer : Fake<orix::buffer>, NamedObject {
    // The bytes start as zeros, as many as the description's size.
    explicit ImmediateTestBuffer(const orix_buffer_description& description)
        : description(description), bytes(description.size)
    {
    }
    orix_error getDescription(orix_buffer_description* out) override
    {
        *out = description;
        return ORIX_OK;
    }
    orix_error uploadBufferData(uint32_t offset, uint32_t size, const void* data) override
    {
        // The sum is made in 64 bits. In 32 bits an offset of 4294967295 and a size of 2 would
        // wrap to 1 and pass.
        if (uint64_t{offset} + size > bytes.size())
            return ORIX_ERROR;
        std::memcpy(bytes.data() + offset, data, size);
        // Only accepted uploads are listed, by size and in order.
        uploads.push_back(size);
        return ORIX_OK;
    }
    template <class T>
    T read(size_t offset) const
    {
        // Copying the bytes lets a value be read from any offset, aligned or not. T must be
        // trivially copyable, and offset + sizeof(T) must lie within the buffer, which is not
        // checked here.
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }
    orix_buffer_description description;
    std::vector<unsigned char> bytes;
    std::vector<uint32_t> uploads;
};

struct ImmediateTestVertexLayout : Fake<orix::vertex_layout> {
    orix_error addVertexAttributeBindings(uint32_t bufferCount, const uint32_t* strideValues, uint32_t attributeCount,
        const orix_vertex_attrib_description* attributeValues) override
    {
        // Both arrays are copied, as the caller's pointers need not stay valid after the call.
        // This happens even when result is set to an error.
        strides.assign(strideValues, strideValues + bufferCount);
        attributes.assign(attributeValues, attributeValues + attributeCount);
        return result;
    }
    std::vector<uint32_t> strides;
    std::vector<orix_vertex_attrib_description> attributes;
    orix_error result = ORIX_OK;
};

struct ImmediateTestVertexBinding : Fake<orix::vertex_binding> {
    orix_error bindVertexBuffers(uint32_t count, const orix_buffer* buffers) override
    {
        // Each call replaces the earlier list, so bound describes the latest one only.
        bound.clear();
        // The handles are only borrowed to read their names, so no reference is kept to the
        // buffers.
        for (uint32_t i = 0; i < count; ++i)
            bound.push_back(nameOf<orix::buffer>(orix::borrowed_ref<orix::buffer>(buffers[i])).text);
        return ORIX_OK;
    }
    std::vector<std::string> bound;
};

struct ImmediateTestShader : Fake<orix::shader> {
    orix_error setShaderSource(orix_shader_language, const char* source, int32_t length) override
    {
        // The length is in bytes and has to be the real one, not -1. A rest of fewer than four
        // bytes is dropped, so 10 bytes give 2 words.
        words.resize(static_cast<size_t>(length) / 4);
        std::memcpy(words.data(), source, words.size() * 4);
        return ORIX_OK;
    }
    std::vector<uint32_t> words;
};

// A texture that keeps its full view, as the backend's textures do.
struct ImmediateTestTexture : Fake<orix::texture> {
    orix_texture_view getOrCreateFullView() override
    {
        if (!fullView)
            fullView = orix::makeObject<Fake<orix::texture_view>>();
        // The caller receives a second reference to the same view, and the cached one stays for
        // later calls.
        orix::ref<orix::texture_view> handedOut = fullView;
        return handedOut.disownHandle();
    }
    orix::ref<orix::texture_view> fullView;
};

// A queue that stands for the GPU: running is called when the CPU waits for what was submitted.
struct ImmediateTestQueue : Fake<orix::command_queue> {
    orix_error finishExecution() override
    {
        // A test can use this to look at the buffers or change them at the moment the CPU would
        // wait. Without a callback the wait just returns the answer.
        if (running)
            running();
        return answer;
    }
    std::function<void()> running;
    // Set to an error to make the wait fail. The callback still runs first.
    orix_error answer = ORIX_OK;
};

struct ImmediateTestDevice : Fake<orix::device> {
    orix_shader_signature_builder createShaderSignatureBuilder() override
    {
        // Written before the refusal, so a refused request appears in the journal too.
        journal.push_back("device.createShaderSignatureBuilder()");
        if (refuseSignatureBuilder)
            return nullptr;
        // The builder gets the addresses of the journal and the signature list, so what it records
        // ends up in the device.
        return orix::makeObject<ImmediateTestSignatureBuilder>(&journal, bankLimit, &signatures).disownHandle();
    }
    orix_sampler createSampler(const orix_sampler_description* description) override
    {
        // The description is copied, because the sampler returned here does not keep it.
        samplerDescriptions.push_back(*description);
        return orix::makeObject<Fake<orix::sampler>>().disownHandle();
    }
    orix_vertex_layout createVertexLayout() override
    {
        orix::ref<orix::vertex_layout> layout = orix::makeObject<ImmediateTestVertexLayout>();
        layouts.push_back(layout);
        return layout.disownHandle();
    }
    orix_vertex_binding createVertexBinding(const orix::ref<orix::vertex_layout>&) override
    {
        orix::ref<orix::vertex_binding> binding = orix::makeObject<ImmediateTestVertexBinding>();
        vertexBindings.push_back(binding);
        return binding.disownHandle();
    }
    orix_buffer createBuffer(const orix_buffer_description* description, const void*) override
    {
        // One bit in common is enough to refuse a buffer, and the default mask of 0 refuses none.
        // Refused buffers take no number, so the names stay consecutive.
        if ((description->usage & refusedBufferUsage) != 0)
            return nullptr;
        // The initial data is not used: a new buffer holds zeros until something is uploaded.
        orix::ref<orix::buffer> buffer = orix::makeObject<ImmediateTestBuffer>(*description);
        // The name is made before the buffer joins the list, so the first one is buffer0.
        buffer.as<ImmediateTestBuffer>()->name = "buffer" + std::to_string(buffers.size());
        buffers.push_back(buffer);
        return buffer.disownHandle();
    }
    orix_shader createShader(orix_shader_type type) override
    {
        if (refuseShaders)
            return nullptr;
        orix::ref<orix::shader> shader = orix::makeObject<ImmediateTestShader>();
        // The stage is stored beside the shader, which does not record it itself.
        shaders.emplace_back(type, shader);
        return shader.disownHandle();
    }
    orix_offline_shader_compiler createOfflineShaderCompiler() override
    {
        // This is the real compiler and not a fake, so shader sources are actually compiled.
        return OrixCommon::GLSLangOfflineShaderCompiler::createForDevice(orix::selfRef<orix::device>(this))
            .disownHandle();
    }
    orix_bool hasTopLeftNdcOrigin() override { return topLeftNdcOrigin; }
    orix_command_queue getDefaultCommandQueue() override
    {
        // A copy is disowned, so the device keeps its queue. With no queue set the caller gets
        // null.
        return orix::ref<orix::command_queue>(defaultQueue).disownHandle();
    }

    // The signature built last. At least one must have been built before the call.
    ImmediateTestSignature& signature() { return *signatures.back().as<ImmediateTestSignature>(); }
    ImmediateTestBuffer& buffer(size_t index) { return *buffers.at(index).as<ImmediateTestBuffer>(); }
    // The buffers of one usage, in the order they were made.
    std::vector<ImmediateTestBuffer*> buffersOf(orix_buffer_usage_mask usage)
    {
        std::vector<ImmediateTestBuffer*> found;
        for (const auto& buffer : buffers) {
            // The usage must match exactly, unlike the mask test in createBuffer: a buffer with
            // one more usage bit is left out.
            if (buffer.as<ImmediateTestBuffer>()->description.usage == usage)
                found.push_back(buffer.as<ImmediateTestBuffer>());
        }
        return found;
    }

    Journal journal;
    bool refuseSignatureBuilder = false;
    bool refuseShaders = false;
    orix_bool topLeftNdcOrigin = 0;
    orix_buffer_usage_mask refusedBufferUsage = 0;
    // High enough not to cut ordinary maxima. Tests lower it to make banks run out.
    uint32_t bankLimit = 100000;
    // None at first: the renderer then has no frame to wait for.
    orix::ref<orix::command_queue> defaultQueue;
    std::vector<orix::ref<orix::shader_signature>> signatures;
    std::vector<orix_sampler_description> samplerDescriptions;
    std::vector<orix::ref<orix::vertex_layout>> layouts;
    std::vector<orix::ref<orix::vertex_binding>> vertexBindings;
    std::vector<orix::ref<orix::buffer>> buffers;
    std::vector<std::pair<orix_shader_type, orix::ref<orix::shader>>> shaders;
};

// The state tracker calls of the replay, with bindings, buffers and textures by name.
struct ImmediateTestStateTracker : Fake<orix::state_tracker> {
    // The overrides here write to the journal and leave the inherited calls counter alone.
    // Operations that are not overridden do the opposite: they raise calls and leave no entry.
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override
    {
        return note(call("setShaderSignature", signature));
    }
    orix_error setVertexStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override
    {
        // Keeps the shaders in the order they were set, so a test can read the SPIR-V behind each
        // journal entry.
        vertexShaders.push_back(shader);
        return note(call("setVertexStage", shader, entryPoint));
    }
    orix_error setFragmentStage(const orix::ref<orix::shader>& shader, const char* entryPoint) override
    {
        return note(call("setFragmentStage", shader, entryPoint));
    }
    orix_error setPrimitiveType(orix_primitive_topology topology) override
    {
        return note(call("setPrimitiveType", topology));
    }
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>& layout) override
    {
        return note(call("setVertexLayout", layout));
    }
    orix_error useVertexBinding(const orix::ref<orix::vertex_binding>& binding) override
    {
        return note(call("useVertexBinding", binding));
    }
    orix_error useIndexBuffer(const orix::ref<orix::buffer>& buffer) override
    {
        return note(call("useIndexBuffer", nameOf(buffer)));
    }
    orix_error useIndexBufferAt(const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t indexSize) override
    {
        return note(call("useIndexBufferAt", nameOf(buffer), offset, indexSize));
    }
    orix_error useShaderResources(const orix::ref<orix::shader_resource_binding>& binding) override
    {
        // The binding's name shows its bank and number, so a test can see which one a draw used.
        return note(call("useShaderResources", nameOf(binding)));
    }
    orix_error drawArrays(uint32_t count, uint32_t instances, uint32_t first, uint32_t baseInstance) override
    {
        return note(call("drawArrays", count, instances, first, baseInstance));
    }
    orix_error drawElements(
        uint32_t count, uint32_t instances, uint32_t first, int32_t baseVertex, uint32_t baseInstance) override
    {
        return note(call("drawElements", count, instances, first, baseVertex, baseInstance));
    }
    orix_error setBlendState(int32_t mask, orix_bool enabled) override
    {
        return note(call("setBlendState", mask, enabled));
    }
    orix_error setDepthBias(float constant, float clamp, float slope) override
    {
        return note(call("setDepthBias", constant, clamp, slope));
    }
    orix_error setStencilBackFace(orix_stencil_operation fail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override
    {
        return note(call("setStencilBackFace", fail, depthFail, pass, function));
    }
    orix_error setViewport(int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        return note(call("setViewport", x, y, width, height));
    }
    orix_error setStencilReference(uint32_t reference) override { return note(call("setStencilReference", reference)); }

    // Appends one entry and answers success, so an override can record and return in one
    // statement. The order of the entries is the order of the calls.
    orix_error note(std::string entry)
    {
        journal.push_back(std::move(entry));
        return ORIX_OK;
    }
    int count(const std::string& prefix) const
    {
        // Counts by prefix, so "useIndexBuffer" also counts the useIndexBufferAt calls.
        return static_cast<int>(std::count_if(
            journal.begin(), journal.end(), [&](const std::string& entry) { return entry.starts_with(prefix); }));
    }

    Journal journal;
    std::vector<orix::ref<orix::shader>> vertexShaders;
};

} // namespace OrixTest

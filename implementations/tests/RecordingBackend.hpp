// Fake backend objects that write the calls the common layer makes into one journal, and a
// device that makes them, for the state-tracker cache and state-tracker tests.
#pragma once

#include "FakeObjects.hpp"

#include "CInterface/Handles.hpp"
#include "CInterface/MakeObject.hpp"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace OrixTest {

using Journal = std::vector<std::string>;

// The writeArgument overloads fix how an argument reads in the journal. Tests compare whole
// entries as text, so a changed format here breaks their expected strings. Keep the overloads
// above call(): for built-in argument types its template finds just those declared before it.
inline void writeArgument(std::ostream& out, uint32_t value)
{
    out << value;
}
inline void writeArgument(std::ostream& out, int32_t value)
{
    out << value;
}
// Default stream formatting gives the shortest look, such as -1, 0.5 and 2, with six significant
// digits, so smaller differences do not show.
inline void writeArgument(std::ostream& out, float value)
{
    out << value;
}
// Quotes set text apart from numbers and make an empty string visible. The text must not be null.
// Without this overload a string would convert to const void* and be written as ptr.
inline void writeArgument(std::ostream& out, const char* text)
{
    out << '"' << text << '"';
}
// An address changes from run to run, so the entry just says whether there was one.
inline void writeArgument(std::ostream& out, const void* pointer)
{
    out << (pointer != nullptr ? "ptr" : "nullptr");
}
// Says whether a reference is set, not which object it names. Tests that care about identity
// compare references kept elsewhere, such as boundStates.
template <class I>
void writeArgument(std::ostream& out, const orix::ref<I>& reference)
{
    out << (reference ? "ref" : "null");
}

// "name(a, b, c)", with references written as ref or null.
template <class... Arguments>
std::string call(const char* name, const Arguments&... arguments)
{
    std::ostringstream out;
    out << name << '(';
    // Empty before the first argument and a comma after it: call("f", 1, 2) gives "f(1, 2)", and
    // call("f") gives "f()".
    const char* separator = "";
    ((out << separator, writeArgument(out, arguments), separator = ", "), ...);
    out << ')';
    return out.str();
}

// What the device's builders do; shared by every builder the device makes.
struct BuilderBehaviour {
    // Read at the moment of build(), so a test can turn it on and off between draws.
    bool buildFails = false;
    // Answered whether or not the build failed, and its reported length leaves out a terminator.
    std::string buildingLog;
    // The name of the call that answers failingResult, or empty.
    std::string failingCall;
    // Has no effect while failingCall is empty.
    orix_error failingResult = ORIX_INVALID_PARAMETER;
};

// Builds, or fails with the behaviour's log, as the behaviour says.
template <class FakeBuilder>
struct BuilderFollowingBehaviour : FakeBuilder {
    // Keeps the pointers without owning anything; the journal and the behaviour must outlive the
    // builder.
    BuilderFollowingBehaviour(Journal* journal, const BuilderBehaviour* behaviour)
        : journal(journal), behaviour(behaviour)
    {
    }

    orix_pipeline_state build() override
    {
        // Recorded before the outcome is decided, so failed builds are in the journal too.
        journal->push_back("build()");
        if (behaviour->buildFails)
            return nullptr;
        // A new object per successful build lets tests tell a cached state from a rebuilt one by
        // identity. The reference is given up to the caller, who has to adopt the handle; a plain
        // return would release the object with the temporary.
        return orix::makeObject<Fake<orix::pipeline_state>>().disownHandle();
    }
    uint32_t getBuildingLogLength() override { return static_cast<uint32_t>(behaviour->buildingLog.size()); }
    orix_error getBuildingLog(uint32_t size, char* buffer) override
    {
        journal->push_back(call("getBuildingLog", size));
        // Leaves the last byte of the buffer to the caller, since copy writes no terminator. With
        // the 20 characters of "vertex stage missing" and a size of 21, it copies 20. The size
        // must be at least 1.
        behaviour->buildingLog.copy(buffer, size - 1);
        return ORIX_OK;
    }

    Journal* journal;
    const BuilderBehaviour* behaviour;
};

// The overrides turn their arguments into text and end in note(), which records the entry and
// picks the answer. That way a test can make one of them fail by naming it in failingCall. A new
// override should go through note() as well, or it would ignore that setting.
struct RecordingPipelineBuilder : BuilderFollowingBehaviour<Fake<orix::pipeline_builder>> {
    using BuilderFollowingBehaviour::BuilderFollowingBehaviour;

    orix_error attachShaderWithEntryPoint(
        const orix::ref<orix::shader>& shader, orix_shader_type type, const char* entryPoint) override
    {
        return note(call("attachShaderWithEntryPoint", shader, type, entryPoint));
    }
    // The first argument is a bit mask of render targets: 1 is target 0 and 2 is target 1.
    orix_error setBlendState(int32_t mask, orix_bool enabled) override
    {
        return note(call("setBlendState", mask, enabled));
    }
    orix_error setBlendFunction(int32_t mask, orix_blend_factor source, orix_blend_factor destination,
        orix_blend_operation operation, orix_blend_factor sourceAlpha, orix_blend_factor destinationAlpha,
        orix_blend_operation alphaOperation) override
    {
        return note(call(
            "setBlendFunction", mask, source, destination, operation, sourceAlpha, destinationAlpha, alphaOperation));
    }
    orix_error setColorMask(int32_t mask, orix_bool red, orix_bool green, orix_bool blue, orix_bool alpha) override
    {
        return note(call("setColorMask", mask, red, green, blue, alpha));
    }
    orix_error setFrontFace(orix_face_winding winding) override { return note(call("setFrontFace", winding)); }
    orix_error setCullMode(orix_cull_mode mode) override { return note(call("setCullMode", mode)); }
    // The order is constant, clamp, slope, which the journal entry keeps.
    orix_error setDepthBias(float constant, float clamp, float slope) override
    {
        return note(call("setDepthBias", constant, clamp, slope));
    }
    orix_error setDepthState(orix_bool enabled, orix_bool write, orix_compare_function function) override
    {
        return note(call("setDepthState", enabled, write, function));
    }
    orix_error setPolygonMode(orix_polygon_mode mode) override { return note(call("setPolygonMode", mode)); }
    orix_error setStencilState(orix_bool enabled, uint32_t writeMask, uint32_t readMask) override
    {
        return note(call("setStencilState", enabled, writeMask, readMask));
    }
    orix_error setStencilFrontFace(orix_stencil_operation fail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override
    {
        return note(call("setStencilFrontFace", fail, depthFail, pass, function));
    }
    orix_error setStencilBackFace(orix_stencil_operation fail, orix_stencil_operation depthFail,
        orix_stencil_operation pass, orix_compare_function function) override
    {
        return note(call("setStencilBackFace", fail, depthFail, pass, function));
    }
    orix_error setRenderTargetCount(uint32_t count) override { return note(call("setRenderTargetCount", count)); }
    // Takes a plain target index, unlike the masks of the blend and colour calls.
    orix_error setRenderTargetFormat(uint32_t index, orix_texture_format format) override
    {
        return note(call("setRenderTargetFormat", index, format));
    }
    orix_error setDepthStencilFormat(orix_texture_format format) override
    {
        return note(call("setDepthStencilFormat", format));
    }
    orix_error setPrimitiveType(orix_primitive_topology topology) override
    {
        return note(call("setPrimitiveType", topology));
    }
    orix_error setVertexLayout(const orix::ref<orix::vertex_layout>& layout) override
    {
        return note(call("setVertexLayout", layout));
    }
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override
    {
        return note(call("setShaderSignature", signature));
    }
    orix_error setSampleDescription(uint32_t count, uint32_t quality) override
    {
        return note(call("setSampleDescription", count, quality));
    }

    // Records the entry and then answers failingResult if it belongs to the named call, otherwise
    // ORIX_OK.
    orix_error note(std::string entry)
    {
        // The added parenthesis makes the whole name match: "setBlend" alone fails neither
        // setBlendState nor setBlendFunction. The test has to run before entry is moved into the
        // journal.
        const bool fails = !behaviour->failingCall.empty() && entry.starts_with(behaviour->failingCall + "(");
        journal->push_back(std::move(entry));
        return fails ? behaviour->failingResult : ORIX_OK;
    }
};

// Pushes its entries directly instead of through note(), so failingCall does not touch compute
// builders. They can still fail in build() through buildFails.
struct RecordingComputePipelineBuilder : BuilderFollowingBehaviour<Fake<orix::compute_pipeline_builder>> {
    using BuilderFollowingBehaviour::BuilderFollowingBehaviour;

    orix_error attachShaderWithEntryPoint(
        const orix::ref<orix::shader>& shader, orix_shader_type type, const char* entryPoint) override
    {
        journal->push_back(call("attachShaderWithEntryPoint", shader, type, entryPoint));
        return ORIX_OK;
    }
    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override
    {
        journal->push_back(call("setShaderSignature", signature));
        return ORIX_OK;
    }
};

// Entries start with "list." because builders write to the same journal and share call names such
// as setShaderSignature; the prefix keeps a count of one from including the other.
struct RecordingCommandList : Fake<orix::command_list> {
    explicit RecordingCommandList(Journal* journal) : journal(journal) { }

    orix_error setShaderSignature(const orix::ref<orix::shader_signature>& signature) override
    {
        journal->push_back(call("list.setShaderSignature", signature));
        return ORIX_OK;
    }
    orix_error usePipelineState(const orix::ref<orix::pipeline_state>& state) override
    {
        journal->push_back(call("list.usePipelineState", state));
        // The journal shows no more than "ref", so the state is kept here for comparing identity.
        // Holding the reference also keeps its address from being reused by a later state.
        boundStates.push_back(state);
        return ORIX_OK;
    }
    orix_error drawArrays(
        uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance) override
    {
        journal->push_back(call("list.drawArrays", vertexCount, instanceCount, firstVertex, baseInstance));
        return ORIX_OK;
    }
    orix_error drawElements(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
        uint32_t baseInstance) override
    {
        journal->push_back(call("list.drawElements", indexCount, instanceCount, firstIndex, baseVertex, baseInstance));
        return ORIX_OK;
    }
    orix_error dispatchCompute(uint32_t x, uint32_t y, uint32_t z) override
    {
        journal->push_back(call("list.dispatchCompute", x, y, z));
        return ORIX_OK;
    }
    orix_error resolveTexture(const orix::ref<orix::texture>& source, uint32_t sourceLevel, uint32_t sourceLayer,
        const orix::ref<orix::texture>& destination, uint32_t destinationLevel, uint32_t destinationLayer,
        uint32_t value0, uint32_t value1, uint32_t value2) override
    {
        journal->push_back(call("list.resolveTexture", source, sourceLevel, sourceLayer, destination, destinationLevel,
            destinationLayer, value0, value1, value2));
        return ORIX_OK;
    }
    // The values are not read; the entry tells just whether a pointer came. The answer is
    // configurable so that tests can see a list's error reach the tracker's caller.
    orix_error pushConstants(uint32_t offset, uint32_t size, const void* values) override
    {
        journal->push_back(call("list.pushConstants", offset, size, values));
        return pushConstantsResult;
    }
    orix_error beginRenderPass(const orix::ref<orix::renderpass>& renderpass,
        const orix::ref<orix::framebuffer>& framebuffer, orix_bool flag) override
    {
        journal->push_back(call("list.beginRenderPass", renderpass, framebuffer, flag));
        return ORIX_OK;
    }
    orix_error close() override
    {
        // Recorded even when closeResult makes the call fail, as in reset below.
        journal->push_back("list.close()");
        return closeResult;
    }
    orix_error reset(const orix::ref<orix::command_allocator>& allocator,
        const orix::ref<orix::pipeline_state>& initialState) override
    {
        journal->push_back(call("list.reset", allocator, initialState));
        return resetResult;
    }

    Journal* journal;
    std::vector<orix::ref<orix::pipeline_state>> boundStates;
    // These results stay in force until a test changes them, across several recordings of the same
    // list.
    orix_error closeResult = ORIX_OK;
    orix_error resetResult = ORIX_OK;
    orix_error pushConstantsResult = ORIX_OK;
};

// Writes "allocator.reset()" where the list writes "list.reset(...)", so the journal shows which
// was reset and in what order.
struct RecordingCommandAllocator : Fake<orix::command_allocator> {
    explicit RecordingCommandAllocator(Journal* journal) : journal(journal) { }
    orix_error reset() override
    {
        journal->push_back("allocator.reset()");
        return resetResult;
    }
    Journal* journal;
    orix_error resetResult = ORIX_OK;
};

// Has no journal; it keeps the submitted lists themselves, in order, so that a test can check that
// the very list it expects arrived.
struct RecordingCommandQueue : Fake<orix::command_queue> {
    orix_error addCommandList(const orix::ref<orix::command_list>& list) override
    {
        submitted.push_back(list);
        return ORIX_OK;
    }
    std::vector<orix::ref<orix::command_list>> submitted;
};

// Makes recording builders, allocators and lists; a count of zero refuses the next one.
struct RecordingDevice : Fake<orix::device> {
    orix_pipeline_builder createPipelineBuilder() override
    {
        // Counts attempts, so a refused builder is included. One refusal, one failed build and one
        // good build make 3.
        ++pipelineBuildersMade;
        if (refuseBuilders)
            return nullptr;
        // The builder points at members of this device, so the device has to outlive it.
        return orix::makeObject<RecordingPipelineBuilder>(&journal, &builderBehaviour).disownHandle();
    }
    orix_compute_pipeline_builder createComputePipelineBuilder() override
    {
        ++computeBuildersMade;
        if (refuseBuilders)
            return nullptr;
        return orix::makeObject<RecordingComputePipelineBuilder>(&journal, &builderBehaviour).disownHandle();
    }
    orix_command_allocator createCommandAllocator(
        orix_command_list_type type, const orix::ref<orix::command_queue>& queue) override
    {
        journal.push_back(call("device.createCommandAllocator", type, queue));
        // Compares first and decrements after. From 1, one allocator is made and the next is
        // refused; from 0, the next is refused at once. The refusal leaves -1, which counts down
        // without meeting zero, so later calls succeed again.
        if (allocatorsLeft-- == 0)
            return nullptr;
        orix::ref<orix::command_allocator> allocator = orix::makeObject<RecordingCommandAllocator>(&journal);
        // The device keeps its own reference beside the one it hands out, so tests can inspect an
        // allocator after the tracker is gone.
        allocators.push_back(allocator);
        return allocator.disownHandle();
    }
    orix_command_list createCommandList(orix_command_list_type type,
        const orix::ref<orix::command_allocator>& allocator,
        const orix::ref<orix::pipeline_state>& initialState) override
    {
        journal.push_back(call("device.createCommandList", type, allocator, initialState));
        // Counts down in the same way as allocatorsLeft.
        if (listsLeft-- == 0)
            return nullptr;
        orix::ref<orix::command_list> list = orix::makeObject<RecordingCommandList>(&journal);
        lists.push_back(list);
        return list.disownHandle();
    }

    // The index follows the order of creation, one list per plain tracker. at() throws if no such
    // list was made.
    RecordingCommandList& list(size_t index = 0) { return *lists.at(index).as<RecordingCommandList>(); }

    // One journal for the device, its builders, allocators and lists, so the order of calls across
    // them can be checked.
    Journal journal;
    BuilderBehaviour builderBehaviour;
    bool refuseBuilders = false;
    int pipelineBuildersMade = 0;
    int computeBuildersMade = 0;
    // Minus one means no limit, here and in listsLeft.
    int allocatorsLeft = -1;
    int listsLeft = -1;
    std::vector<orix::ref<orix::command_allocator>> allocators;
    std::vector<orix::ref<orix::command_list>> lists;
};

} // namespace OrixTest

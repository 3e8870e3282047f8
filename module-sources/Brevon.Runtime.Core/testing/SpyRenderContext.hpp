// A state tracker that logs the states and draws pushed to it, and a render context over it
// whose uploads and material visits log too and answer as the test says.
#pragma once
#include "Brevon.Runtime.Core/RenderStateOverrides.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

namespace Core = Korvel::Core;
namespace Driver = Korvel::Graphics::Driver;
using Log = std::vector<std::string>;

// Turns render state changes and draws into lines of text, and reports success for the commands
// that return a result. The context below creates its own tracker on the same log, so uploads,
// material visits, state changes and draws appear in the order they happened. Bindings and buffers
// are not told apart in the log; what is written are the numbers that came with the call. The log
// is borrowed and has to outlive both objects.
class SpyTracker : public Driver::StateTracker {
    KORVEL_CLASS(SpyTracker, Driver::StateTracker)

public:
    explicit SpyTracker(Log* log = nullptr) : log(log) { }

    void setCullMode(Driver::CullMode mode) override { add("cull " + number(mode)); }
    void setBlendingState(const Korvel::Graphics::Raster::BlendingState& state) override
    {
        // Only these two factors are written; a difference in another part of the blending state
        // would not show in the log.
        add("blend " + number(state.sourceFactor) + "," + number(state.destinationFactor));
    }
    void setDepthTestEnabled(bool enabled) override { add(std::string("depth test ") + (enabled ? "on" : "off")); }
    void setDepthWriteEnabled(bool enabled) override { add(std::string("depth write ") + (enabled ? "on" : "off")); }
    void setPrimitiveType(Driver::PrimitiveTopology topology) override { add("topology " + number(topology)); }
    Driver::CommandResult useVertexBinding(const Pointer<Driver::VertexBinding>&) override
    {
        return add("vertex binding");
    }
    Driver::CommandResult useIndexBufferAt(
        const Pointer<Driver::Buffer>&, std::uint64_t offset, std::uint32_t indexSize) override
    {
        return add("index buffer " + std::to_string(offset) + "," + std::to_string(indexSize));
    }
    Driver::CommandResult useShaderResources(const Pointer<Driver::ShaderResourceBinding>&) override
    {
        return add("shader resources");
    }
    Driver::CommandResult drawArrays(
        std::uint32_t count, std::uint32_t instances, std::uint32_t first, std::uint32_t baseInstance) override
    {
        return add("drawArrays " + join({count, instances, first, baseInstance}));
    }
    Driver::CommandResult drawElements(std::uint32_t count, std::uint32_t instances, std::uint32_t first,
        std::int32_t baseVertex, std::uint32_t baseInstance) override
    {
        // The signed base vertex is converted to unsigned to share join with the other values, so
        // -1 is logged as 4294967295.
        return add("drawElements " + join({count, instances, first, std::uint32_t(baseVertex), baseInstance}));
    }

    Log* log;

private:
    Driver::CommandResult add(std::string text)
    {
        log->push_back(std::move(text));
        return Driver::commandSucceeded;
    }
    template <class T>
    static std::string number(T value)
    {
        // Enumerators are logged by their numeric value, so expected lines depend on the enum's
        // numbering.
        return std::to_string(static_cast<unsigned>(value));
    }
    static std::string join(std::initializer_list<std::uint32_t> values)
    {
        std::string text;
        // The separator is chosen while text is still without the new value, so no comma leads the
        // list: 6, 1, 0, 0 becomes "6,1,0,0".
        for (std::uint32_t v : values)
            text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }
};

class SpyContext : public RenderStateOverrides {
public:
    // The tracker is built on the parameter, because the base is initialised before the log member
    // is set.
    explicit SpyContext(Log* log, RenderPassKind kind = RenderPassKind::Shaded)
        : RenderStateOverrides(Core::makeSharedObject<SpyTracker>(log), kind), log(log)
    {
    }

    bool uploadObjectState(const void*, std::uint64_t size, FrameBufferedStateBlock&) override
    {
        log->push_back("upload " + std::to_string(size));
        return answer;
    }
    bool useObjectState(const void* data, std::uint64_t size, FrameBufferedStateBlock& block) override
    {
        // Goes on through uploadObjectState, so one use of 64 bytes logs two lines, "use 64" and
        // then "upload 64", and gives the upload's answer.
        log->push_back("use " + std::to_string(size));
        return uploadObjectState(data, size, block);
    }
    bool visitMetallicRoughnessMaterial(MetallicRoughnessMaterial&) override { return visit("metallic roughness"); }
    bool visitSkyboxMaterial(SkyboxMaterial&) override { return visit("skybox"); }
    bool visitWaterMaterial(WaterMaterial&) override { return visit("water"); }

    // Visits log, may override the cull mode, and answer `answer` unless this is a declined visit.
    bool visit(const char* what)
    {
        log->push_back(std::string("visit ") + what);
        // Done before the declined check, so a visit that answers false has asked for the cull
        // override as well.
        if (overrideCullOnVisit)
            overrideCullMode(Driver::CullMode::None);
        // Counts down and takes precedence over answer: with 2 here the next two visits give false
        // and the third gives answer. Uploads do not use up the count.
        if (declined > 0) {
            --declined;
            return false;
        }
        return answer;
    }

    Log* log;
    // Shared by uploads and visits, so setting it to false makes both fail.
    bool answer = true;
    bool overrideCullOnVisit = false;
    int declined = 0; // the next visits that answer false
};

} // namespace Brevon::Runtime::Testing

/*
 * Creates stage handles that each carry their own copy of an entry-point record, after the shader
 * has checked that the entry point belongs to its module.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShader.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

Core::SharedPointer<SoftShaderStageHandle> SoftShaderStageHandle::create(const ShaderEntryPoint& entryPoint)
{
    Core::SharedPointer<SoftShaderStageHandle> stage = Core::makeSharedObject<SoftShaderStageHandle>();
    stage->entryPoint = entryPoint;
    return stage;
}

Core::SharedPointer<ShaderStageHandle> SoftShader::createStageForEntryPoint(const ShaderEntryPoint& entryPoint)
{
    // Modules are compared by address, so an equal copy of the module does not match.
    if (entryPoint.module != module)
        return {};
    return SoftShaderStageHandle::create(entryPoint);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer

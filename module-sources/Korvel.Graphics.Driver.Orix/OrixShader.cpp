/*
 * Makes a stage from the shader's own handle and the entry point's name and stage, without
 * compiling anything again.
 */
#include "Korvel.Graphics.Driver.Orix/OrixShader.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixShaderStageHandle.hpp"

namespace Korvel::Graphics::Driver::Orix {

Core::SharedPointer<ShaderStageHandle> OrixShader::createStageForEntryPoint(const ShaderEntryPoint& entryPoint)
{
    return wrapCreated<OrixShaderStageHandle>(handle(), entryPoint.name, entryPoint.stage);
}

} // namespace Korvel::Graphics::Driver::Orix

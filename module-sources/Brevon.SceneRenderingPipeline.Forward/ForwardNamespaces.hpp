// The namespaces of the forward pipeline (Brevon::Forward) and of its shaders' CPU builds
// (Brevon::Shaders, after the entry-point names), with the short names their code uses.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

namespace Brevon::Forward {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;
namespace Raster = Korvel::Graphics::Raster;
namespace Driver = Korvel::Graphics::Driver;
namespace Scene2D = Korvel::Graphics::Scene2D;

} // namespace Brevon::Forward

namespace Brevon::Shaders {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;
namespace Driver = Korvel::Graphics::Driver;

} // namespace Brevon::Shaders

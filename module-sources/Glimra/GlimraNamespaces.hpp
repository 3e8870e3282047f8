// The Korvel namespaces under the short names that the toolkit's code uses.
#pragma once

namespace Korvel::Core {
}
namespace Korvel::Graphics::Math {
}
namespace Korvel::Graphics::Raster {
}
namespace Korvel::Graphics::Driver {
}
namespace Korvel::Graphics::Scene2D {
}
namespace Korvel::Graphics::WindowSystem {
}

namespace Glimra {

namespace Core = Korvel::Core;
namespace Math = Korvel::Graphics::Math;
namespace Raster = Korvel::Graphics::Raster;
namespace Driver = Korvel::Graphics::Driver;
namespace Scene2D = Korvel::Graphics::Scene2D;
namespace WindowSystem = Korvel::Graphics::WindowSystem;

} // namespace Glimra

// The namespace of the samples' audio module, with the short names its code uses.
#pragma once

namespace Korvel::Core {
}

namespace Samples::Audio {

namespace Core = Korvel::Core;

} // namespace Samples::Audio

/*
 * Makes cameras as shared objects that start with the header's default settings.
 */
#include "Brevon.Runtime.Core/Camera.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

Core::SharedPointer<Camera> Camera::create()
{
    return Core::makeSharedObject<Camera>();
}

} // namespace Brevon::Runtime

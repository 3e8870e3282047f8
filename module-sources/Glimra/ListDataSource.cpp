/*
 * Creates the vector-backed data source as a shared object, initially without elements.
 */
#include "Glimra/ListDataSource.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Glimra {

Core::SharedPointer<VectorListDataSource> VectorListDataSource::create()
{
    return Core::makeSharedObject<VectorListDataSource>();
}

} // namespace Glimra

#include "Korvel.Graphics.Core.Raster/Raster/ImageReaderRegistry.hpp"

#include "Korvel.Core/OnceFlag.hpp"

namespace Korvel::Graphics::Raster {
namespace {

constinit Core::OnceFlag registryOnce;
ImageReaderRegistry* theRegistry = nullptr;

} // namespace

ImageReaderRegistry& imageReaderRegistry()
{
    Core::onceInitialize(registryOnce, [] { theRegistry = new ImageReaderRegistry(); });
    return *theRegistry;
}

void ImageReaderRegistry::add(Core::SharedPointer<ImageReadWriter> reader)
{
    Core::MutexLock guard(lock);
    readers.add(std::move(reader));
}

template <class Accepts>
ImageReadWriter* ImageReaderRegistry::findFirst(Accepts accepts)
{
    Core::MutexLock guard(lock);
    for (const auto& reader : readers)
        if (accepts(*reader))
            return reader.get();
    return nullptr;
}

ImageReadWriter* ImageReaderRegistry::findByExtension(const char* bytes, std::uint64_t length)
{
    return findFirst([&](const ImageReadWriter& reader) { return reader.supportsExtension(bytes, length); });
}

ImageReadWriter* ImageReaderRegistry::findByMimeType(const char* bytes, std::uint64_t length)
{
    return findFirst([&](const ImageReadWriter& reader) { return reader.supportsMimeType(bytes, length); });
}

std::uint64_t ImageReaderRegistry::size()
{
    Core::MutexLock guard(lock);
    return readers.size();
}

void ImageReaderRegistry::destroyAtExit()
{
    delete std::exchange(theRegistry, nullptr);
}

} // namespace Korvel::Graphics::Raster

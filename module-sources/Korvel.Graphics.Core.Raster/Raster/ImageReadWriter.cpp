/*
 * Takes file operations down to the virtual stream operations: a name becomes a file reference,
 * the reference an open stream, and the stream goes to the format's override. Writing asks
 * canWriteForm or canWriteTextureData before the file is opened. The base stream operations refuse
 * or return empty, except that texture reading falls back on reading a Form.
 */
#include "Korvel.Graphics.Core.Raster/Raster/ImageReadWriter.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/FileStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"

#include <cstring>

namespace Korvel::Graphics::Raster {
namespace {

Core::FileReference fileNamed(const Basl::String& name)
{
    return Core::FileReference::make(*Core::nativeFileSystem(), name.data(), name.size());
}

// Shared by Forms and TextureData: the caller passes in the answer of its can-write test and a
// callable that does the stream write.
template <class Value, class Write>
bool writeToFile(const Core::FileReference& file, bool writable, const Value& value, Write write)
{
    if (!writable)
        return false;
    Core::OwnedPointer<Core::FileStream> stream = file.openForWrite();
    if (!stream)
        return false;
    const bool written = write(value, *stream);
    // close stands first so that it runs even after a failed write; the other way round, the short
    // circuit would skip it. Success needs both.
    return stream->close() && written;
}

} // namespace

// name must end in a null character, while bytes need not, since its length is passed in.
bool namesEqual(const char* bytes, std::uint64_t length, const char* name)
{
    return sequenceEqualsWith(bytes, length, name, std::strlen(name), [](char a, char b) { return a == b; });
}

bool ImageReadWriter::writeFormToFileNamed(const Form& form, const Basl::String& name)
{
    return writeFormToFileReference(form, fileNamed(name));
}

bool ImageReadWriter::writeFormToFileReference(const Form& form, const Core::FileReference& file)
{
    return writeToFile(file, canWriteForm(form), form,
        [this](const Form& value, Core::Stream& stream) { return writeFormToStream(value, stream); });
}

bool ImageReadWriter::writeTextureDataToFileNamed(const TextureData& texture, const Basl::String& name)
{
    return writeTextureDataToFileReference(texture, fileNamed(name));
}

bool ImageReadWriter::writeTextureDataToFileReference(const TextureData& texture, const Core::FileReference& file)
{
    return writeToFile(file, canWriteTextureData(texture), texture,
        [this](const TextureData& value, Core::Stream& stream) { return writeTextureDataToStream(value, stream); });
}

// A format that overrides writeFormToStream must override this too, or the file operations stop
// before they reach it.
bool ImageReadWriter::canWriteForm(const Form&) const
{
    return false;
}

bool ImageReadWriter::canWriteTextureData(const TextureData&) const
{
    return false;
}

bool ImageReadWriter::writeFormToStream(const Form&, Core::Stream&)
{
    return false;
}

bool ImageReadWriter::writeTextureDataToStream(const TextureData&, Core::Stream&)
{
    return false;
}

Core::SharedPointer<Form> ImageReadWriter::readFormFromFileNamed(const Basl::String& name)
{
    return readFormFromFileReference(fileNamed(name));
}

Core::SharedPointer<Form> ImageReadWriter::readFormFromFileReference(const Core::FileReference& file)
{
    // The stream is owned here and goes away on return, so a reader must not keep a reference to
    // it in its result.
    Core::OwnedPointer<Core::FileStream> stream = file.openForRead();
    if (!stream)
        return {};
    return readFormFromStream(*stream);
}

Core::SharedPointer<TextureData> ImageReadWriter::readTextureDataFromFileNamed(const Basl::String& name)
{
    return readTextureDataFromFileReference(fileNamed(name));
}

Core::SharedPointer<TextureData> ImageReadWriter::readTextureDataFromFileReference(const Core::FileReference& file)
{
    Core::OwnedPointer<Core::FileStream> stream = file.openForRead();
    if (!stream)
        return {};
    return readTextureDataFromStream(*stream);
}

Core::SharedPointer<Form> ImageReadWriter::readFormFromStream(Core::Stream&)
{
    return {};
}

// A format that reads only Forms gets texture reading through this fallback.
Core::SharedPointer<TextureData> ImageReadWriter::readTextureDataFromStream(Core::Stream& stream)
{
    const Core::SharedPointer<Form> form = readFormFromStream(stream);
    if (!form)
        return {};
    return TextureData::fromForm(*form);
}

} // namespace Korvel::Graphics::Raster

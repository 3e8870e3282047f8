// The interface of every image format: the names it answers to, and reading and writing of
// Forms and TextureData from file names, file references and streams. The base reads and
// writes nothing; a format overrides the stream operations it supports.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Object.hpp"
#include "Korvel.Core/SharedPointer.hpp"

#include <cstdint>

namespace Korvel::Core {
class Stream;
class FileReference;
} // namespace Korvel::Core

namespace Korvel::Graphics::Raster {

struct Form;
struct TextureData;

class ImageReadWriter : public Core::Object {
    KORVEL_ROOT_CLASS(ImageReadWriter)

public:
    // Exact, case-sensitive names without a leading dot.
    virtual bool supportsExtension(const char* bytes, std::uint64_t length) const = 0;
    virtual bool supportsMimeType(const char* bytes, std::uint64_t length) const = 0;

    // The file operations report false, and leave no file behind, when the format cannot
    // write what it is given or the file does not open; otherwise what the stream write said.
    bool writeFormToFileNamed(const Form& form, const Basl::String& name);
    bool writeFormToFileReference(const Form& form, const Core::FileReference& file);
    bool writeTextureDataToFileNamed(const TextureData& texture, const Basl::String& name);
    bool writeTextureDataToFileReference(const TextureData& texture, const Core::FileReference& file);

    // Whether the stream writers below can write this; the base can write nothing.
    virtual bool canWriteForm(const Form& form) const;
    virtual bool canWriteTextureData(const TextureData& texture) const;
    virtual bool writeFormToStream(const Form& form, Core::Stream& stream);
    virtual bool writeTextureDataToStream(const TextureData& texture, Core::Stream& stream);

    Core::SharedPointer<Form> readFormFromFileNamed(const Basl::String& name);
    Core::SharedPointer<Form> readFormFromFileReference(const Core::FileReference& file);
    Core::SharedPointer<TextureData> readTextureDataFromFileNamed(const Basl::String& name);
    Core::SharedPointer<TextureData> readTextureDataFromFileReference(const Core::FileReference& file);

    // Empty when nothing was read.
    virtual Core::SharedPointer<Form> readFormFromStream(Core::Stream& stream);
    // The base reads a Form and makes a one-level TextureData of it.
    virtual Core::SharedPointer<TextureData> readTextureDataFromStream(Core::Stream& stream);
};

// True when both sequences have the same length and equal accepts every pair at the same
// index, compared from the first.
template <class Element, class Equal>
bool sequenceEqualsWith(
    const Element* elements, std::uint64_t count, const Element* others, std::uint64_t otherCount, Equal equal)
{
    if (count != otherCount)
        return false;
    for (std::uint64_t i = 0; i < count; ++i)
        if (!equal(elements[i], others[i]))
            return false;
    return true;
}

// The name tests of the formats: exact, case-sensitive bytes.
bool namesEqual(const char* bytes, std::uint64_t length, const char* name);

} // namespace Korvel::Graphics::Raster

// The folder against which a model file's buffers, images and material libraries are found.
#pragma once

#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/PathText.hpp"

namespace Brevon::Runtime {

// The path up to the file's last separator; for a bare file name, opened from its own folder,
// the current folder ".", where the parent of a path without a separator would be "..".
inline Korvel::Core::FileReference modelFolderOf(const Korvel::Core::FileReference& file)
{
    if (!file.fileSystem() || Korvel::Core::PathText::parentLength(file.path().view()) != Korvel::Core::PathText::none)
        return file.parent();
    return Korvel::Core::FileReference::make(*file.fileSystem(), ".", 1);
}

} // namespace Brevon::Runtime

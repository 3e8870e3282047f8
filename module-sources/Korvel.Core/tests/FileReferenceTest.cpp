/*
 * Tests file references first as pure path text and then against the real file system. The text
 * tests cover extensions, parents, resolving and copying, and need no files. The fixture tests
 * work in a fresh temporary folder and check opening, listing and truncating, and what missing
 * paths give. The helpers reference and pathOf convert between plain strings and references on the
 * shared native file system.
 */
#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"

#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Korvel::Core;
using KorvelTest::readFile;
using KorvelTest::TemporaryFolder;
using KorvelTest::writeFile;

// The length is passed along with the pointer, so the view need not end in a null character.
FileReference reference(std::string_view path)
{
    return FileReference::make(*nativeFileSystem(), path.data(), path.size());
}

std::string pathOf(const FileReference& file)
{
    return std::string(file.path().view());
}

TEST(FileReference, FileNameOperationsLookAtTheLastComponent)
{
    // Both slashes separate components, and only a dot in the last component starts an extension:
    // a.b/c has none and gets .png appended, while dir\x.tar.gz loses only gz. The parent is the
    // text before the last separator, so /a gives an empty path, and a path without separators
    // gives two dots.
    const struct {
        std::string_view path;
        const char* extension; // null: no extension at all
        const char* withPng;
        const char* parent;
    } cases[] = {
        {"textures/wood.jpg", "jpg", "textures/wood.png", "textures"},
        {"textures/wood", nullptr, "textures/wood.png", "textures"},
        {"../wood", nullptr, "../wood.png", ".."},
        {"a.b/c", nullptr, "a.b/c.png", "a.b"},
        {"a\\b.c\\d", nullptr, "a\\b.c\\d.png", "a\\b.c"},
        {"dir\\x.tar.gz", "gz", "dir\\x.tar.png", "dir"},
        {"name.", "", "name.png", ".."},
        {"a/b/", nullptr, "a/b/.png", "a"},
        {"/a", nullptr, "/a.png", ""},
        {"a", nullptr, "a.png", ".."},
        {"", nullptr, ".png", ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        const FileReference file = reference(c.path);
        const Basl::ByteSlice extension = file.extension();
        if (c.extension == nullptr) {
            // A null pointer tells a name without a dot from one such as "name.", whose extension
            // exists but is empty.
            EXPECT_EQ(extension.bytes, nullptr);
            EXPECT_EQ(extension.length, 0u);
        } else {
            EXPECT_EQ(extension.view(), c.extension);
        }
        EXPECT_EQ(pathOf(file.withExtension("png", 3)), c.withPng);
        EXPECT_EQ(pathOf(file.parent()), c.parent);
    }
}

TEST(FileReference, ResolvingAddsOneSeparatorAndKeepsTheFileSystem)
{
    // A folder that already ends in either separator gets no second one. The empty folder still
    // gets one, which turns b into /b.
    const struct {
        std::string_view folder;
        const char* resolved;
    } cases[] = {{"a", "a/b"}, {"a/", "a/b"}, {"a\\", "a\\b"}, {"", "/b"}};
    for (const auto& c : cases)
        EXPECT_EQ(pathOf(reference(c.folder).resolvePath("b", 1)), c.resolved) << c.folder;

    const FileReference joined = reference("resources").resolveReference(reference("fonts/x.ttf"));
    EXPECT_EQ(pathOf(joined), "resources/fonts/x.ttf");
    EXPECT_TRUE(joined.fileSystem() == nativeFileSystem());
    EXPECT_EQ(pathOf(resourcesDirectory()), "resources");
}

TEST(FileReference, CopiesShareTheFileSystemAndOwnTheirPath)
{
    FileReference original = reference("a/b");
    FileReference copy = original;
    // An assignment that released its old path before copying the source would lose the text here,
    // as both are the same object.
    copy = copy; // self-assignment changes nothing
    EXPECT_EQ(pathOf(copy), "a/b");
    EXPECT_TRUE(copy.fileSystem() == original.fileSystem());
    // Different addresses show that the copy has its own path bytes, while the file system above
    // is the same object.
    EXPECT_NE(copy.path().data(), original.path().data());
}

class NativeFileSystemTest : public ::testing::Test {
protected:
    // Must stay declared before root, whose initializer reads the folder's path.
    TemporaryFolder folder;
    FileReference root = reference(folder.path().string());
};

TEST_F(NativeFileSystemTest, CreatesListsReadsAndTruncatesRealFiles)
{
    for (const char* name : {"one.txt", "two.bin"}) {
        // The stream is owned by the loop body, so each file is closed before the next one is
        // opened and before the listing.
        OwnedPointer<FileStream> stream = root.resolvePath(name, std::strlen(name)).openForWrite();
        ASSERT_TRUE(stream);
        EXPECT_TRUE(stream->writeAll("hello world", 11));
    }
    std::filesystem::create_directory(folder.path() / "sub");

    std::vector<std::string> children;
    nativeFileSystem()->childrenDo(
        root.path().data(), root.path().size(), [&](const FileReference& child) { children.push_back(pathOf(child)); });
    // Directory order is unspecified, so the names are sorted before the comparison, which puts
    // one.txt before sub and sub before two.bin.
    std::sort(children.begin(), children.end());
    const std::string base = folder.path().string() + "/";
    EXPECT_EQ(children, (std::vector<std::string>{base + "one.txt", base + "sub", base + "two.bin"}));

    FileSystem& files = *nativeFileSystem();
    const std::string sub = base + "sub";
    const std::string one = base + "one.txt";
    EXPECT_TRUE(files.isDirectory(sub.data(), sub.size()));
    EXPECT_FALSE(files.isFile(sub.data(), sub.size()));
    EXPECT_TRUE(files.isFile(one.data(), one.size()));

    const FileReference file = root.resolvePath("one.txt", 7);
    OwnedPointer<BufferedFileStream> reader = file.openBufferedForRead();
    ASSERT_TRUE(reader);
    char bytes[32] = {};
    // The request is for 32 bytes and the file holds 11, so a short count is a normal result. The
    // zeroed array ends the text for the string built next.
    EXPECT_EQ(reader->read(bytes, sizeof bytes), 11);
    EXPECT_EQ(std::string(bytes), "hello world");
    reader.reset();

    // Opening an existing file for writing truncates it.
    OwnedPointer<FileStream> writer = file.openForWrite();
    ASSERT_TRUE(writer);
    // Closes the file with nothing written, so the empty content read next comes from the opening
    // alone.
    writer.reset();
    EXPECT_EQ(readFile(one), "");
    EXPECT_TRUE(file.exists());
}

TEST_F(NativeFileSystemTest, MissingPathsAnswerFalseAndOpenNothing)
{
    FileSystem& files = *nativeFileSystem();
    const FileReference missing = root.resolvePath("missing", 7);
    const std::string path = pathOf(missing);
    EXPECT_FALSE(missing.exists());
    EXPECT_FALSE(files.isFile(path.data(), path.size()));
    EXPECT_FALSE(files.isDirectory(path.data(), path.size()));
    EXPECT_FALSE(missing.openForRead());
    EXPECT_FALSE(missing.openBufferedForRead());
    EXPECT_FALSE(root.openForRead()); // a directory is not a file to read

    // A missing folder and an empty path both list nothing: the action is not called and no error
    // is raised.
    int calls = 0;
    files.childrenDo(path.data(), path.size(), [&](const FileReference&) { ++calls; });
    files.childrenDo("", 0, [&](const FileReference&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(NativeFileSystemTest, BackslashesSeparateComponents)
{
    std::filesystem::create_directory(folder.path() / "sub");
    writeFile(folder.file("sub/leaf.txt"), "x");
    // A backslash is an ordinary file name character on Linux, so this path is found only if the
    // file system converts it. The child comes back with forward slashes throughout.
    const std::string withBackslash = folder.path().string() + "\\sub";
    std::vector<std::string> children;
    nativeFileSystem()->childrenDo(withBackslash.data(), withBackslash.size(),
        [&](const FileReference& child) { children.push_back(pathOf(child)); });
    EXPECT_EQ(children, std::vector<std::string>{folder.path().string() + "/sub/leaf.txt"});
    EXPECT_TRUE(reference(withBackslash + "\\leaf.txt").openForRead());
}

std::size_t openDescriptorCount()
{
    // The iterator holds a descriptor of its own while it counts, but it does so in both counts,
    // so their comparison still holds.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(NativeFileSystemTest, ListingClosesTheDirectoryWhenTheActionRaises)
{
    // Without at least one child the action would not run and nothing would be thrown.
    writeFile(folder.file("a"), "x");
    const std::size_t before = openDescriptorCount();
    EXPECT_THROW(
        nativeFileSystem()->childrenDo(root.path().data(), root.path().size(), [](const FileReference&) { throw 1; }),
        int);
    // A directory handle left open when the exception passed through would make this count one
    // higher.
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(NativeFileSystem, IsOneSharedInstance)
{
    SharedPointer<FileSystem> first = nativeFileSystem();
    // Equality here means the same object, so repeated calls must not build a new file system.
    EXPECT_TRUE(first == nativeFileSystem());
    EXPECT_TRUE(first->isNative());
}

} // namespace

/*
 * Exercises the file streams on a temporary folder and a few device files, from the plain
 * descriptor stream through the buffered one to the one shared between threads. Most tests open a
 * stream, move bytes through it and then read the file back by a separate route, so that what the
 * stream reports can be compared with what reached the file. Some do this while the stream is
 * still open, which shows the bytes it holds back. Write failures are provoked through /dev/full,
 * and those tests are skipped where it cannot be opened.
 */
#include "Korvel.Core/FileStream.hpp"
#include "Korvel.Core/BufferedFileStream.hpp"
#include "Korvel.Core/FileOpenMode.hpp"
#include "Korvel.Core/LockedBufferedFileStream.hpp"

#include "FifoOpenWatch.hpp"
#include "Korvel.Core/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace Korvel::Core;
using KorvelTest::readFile;
using KorvelTest::TemporaryFolder;
using KorvelTest::writeFile;

// The length goes along with the pointer, so a path with a NUL byte inside would arrive whole
// instead of ending at the NUL.
bool openPath(FileStream& stream, const std::string& path, std::uint32_t mode)
{
    return stream.open(path.data(), path.size(), mode);
}

// Returns only the bytes that arrived: a short read shrinks the string and a failed read gives an
// empty one. An empty result therefore does not tell the end of the file from a failure; tests
// that need the difference also ask atEnd().
std::string readSome(Stream& stream, std::uint64_t count)
{
    std::string bytes(count, '\0');
    const std::int64_t got = stream.read(bytes.data(), count);
    // The sign is tested before the cast, because -1 as std::size_t would ask for an impossibly
    // long string.
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return bytes;
}

class FileStreamTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialised in
    // declaration order.
    std::string path = folder.file("data.bin");
};

// Each row opens the path with one mode, on a file holding "abc" or on no file, and writes "Z" if
// the open succeeded. The place of the Z shows what the mode did: "Z" means truncated, "Zbc"
// overwritten from the start, "abcZ" appended.
TEST_F(FileStreamTest, OpenModesMapOntoCreationRules)
{
    namespace M = FileOpenMode;
    const struct {
        std::uint32_t mode;
        bool existsBefore;
        bool opens;
        const char* contentAfterWritingZ; // null: no file afterwards
    } cases[] = {
        {0, true, false, "abc"},
        {M::read | M::mustExist, false, false, nullptr},
        {M::read | M::mustExist, true, true, "abc"}, // read only: the write fails
        {M::append, false, true, "Z"},               // append alone creates a new file ...
        {M::append, true, false, "abc"},             // ... and never opens an existing one
        {M::write, true, false, "abc"},
        {M::write | M::truncate, true, true, "Z"},
        {M::write | M::truncate, false, true, "Z"},
        {M::write | M::mustExist, true, true, "Zbc"},
        {M::write | M::mustExist, false, false, nullptr},
        {M::write | M::truncate | M::mustExist, true, true, "Z"},
        {M::write | M::append | M::mustExist, true, true, "abcZ"},
        {M::read | M::write | M::mustExist, true, true, "Zbc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode
                                        << (c.existsBefore ? " on an existing file" : " on a missing file"));
        // Clears what the previous row left behind. Removing a missing file is no error, so the
        // first row passes here too.
        std::filesystem::remove(path);
        if (c.existsBefore)
            writeFile(path, "abc");
        {
            // The inner scope ends the stream's life before the file is examined.
            FileStream stream;
            ASSERT_EQ(openPath(stream, path, c.mode), c.opens);
            // The result of the write is left unchecked because the read-only row expects it to
            // fail; the content comparison below decides.
            if (c.opens)
                stream.write("Z", 1);
        }
        if (c.contentAfterWritingZ == nullptr)
            EXPECT_FALSE(std::filesystem::exists(path));
        else
            EXPECT_EQ(readFile(path), c.contentAfterWritingZ);
    }
}

TEST_F(FileStreamTest, RefusesDirectoriesAndPathsWithNul)
{
    FileStream stream;
    const std::string folderPath = folder.path().string();
    EXPECT_FALSE(openPath(stream, folderPath, FileOpenMode::readExisting));
    writeFile(path, "abc");
    // The part before the NUL names an existing file, so an open that cut the path there would
    // succeed and fail the test.
    const std::string withNul = path + std::string(1, '\0') + "x";
    EXPECT_FALSE(stream.open(withNul.data(), withNul.size(), FileOpenMode::readExisting));
    EXPECT_EQ(stream.handle(), FileStream::noHandle);
}

// A plain blocking open of a FIFO for reading waits until a writer appears, so refusing it after
// such an open would be too late. The watch is set up before each open and reports whether one was
// seen waiting.
TEST_F(FileStreamTest, ReadingRefusesWhatIsNoRegularFileWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Both elements need the same type for the loop's initializer list, hence the explicit
    // std::uint32_t.
    for (std::uint32_t mode : {FileOpenMode::readExisting, std::uint32_t{FileOpenMode::read}}) {
        KorvelTest::FifoOpenWatch watch(path);
        FileStream stream;
        EXPECT_FALSE(openPath(stream, path, mode)) << "mode " << mode;
        EXPECT_FALSE(watch.sawWaitingOpen()) << "mode " << mode;
    }
    // Reading /dev/zero would never come to an end. Being a device is no obstacle to writing, as
    // the /dev/null case below shows.
    FileStream device;
    EXPECT_FALSE(openPath(device, "/dev/zero", FileOpenMode::readExisting));

    // A link to a regular file is read; a device is still written to.
    const std::string target = folder.file("target.bin"), link = folder.file("link.bin");
    writeFile(target, "abc");
    std::filesystem::create_symlink(target, link);
    FileStream linked;
    ASSERT_TRUE(openPath(linked, link, FileOpenMode::readExisting));
    EXPECT_EQ(readSome(linked, 10), "abc");
    FileStream sink;
    ASSERT_TRUE(openPath(sink, "/dev/null", FileOpenMode::write | FileOpenMode::mustExist));
    EXPECT_EQ(sink.write("abc", 3), 3);
}

TEST_F(FileStreamTest, UnbufferedReadsAndWritesGoStraightToTheFile)
{
    FileStream stream;
    ASSERT_TRUE(openPath(stream, path, FileOpenMode::read | FileOpenMode::writeCreatingOrTruncating));
    const std::string data(100000, 'q');
    EXPECT_EQ(stream.write(data.data(), data.size()), 100000);
    // The stream is still open and was not flushed, so write() itself must have delivered all the
    // bytes.
    EXPECT_EQ(readFile(path).size(), 100000u);
    EXPECT_EQ(stream.position(), 100000);
    EXPECT_TRUE(stream.seek(0, 0));
    // Asks for twice what is there. The short read of 100000 bytes does not yet set atEnd(); the
    // following read, which gets nothing, does.
    EXPECT_EQ(readSome(stream, 200000).size(), 100000u);
    EXPECT_FALSE(stream.atEnd());
    EXPECT_EQ(readSome(stream, 10), "");
    EXPECT_TRUE(stream.atEnd());
    // The origins used in these tests are 0 for the start, 1 for the current position and 2 for
    // the end; 3 is refused.
    EXPECT_FALSE(stream.seek(0, 3));
}

TEST(FileStream, FailedWritesGiveMinusOne)
{
    FileStream stream;
    // On Linux this device can be opened for writing but fails writes as a full disk would.
    const std::string full = "/dev/full";
    if (!openPath(stream, full, FileOpenMode::write | FileOpenMode::mustExist))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(stream.write("abc", 3), -1);
    FileStream closed;
    EXPECT_EQ(closed.write("abc", 3), -1);
    // With a null buffer, the closed stream has to refuse before it touches the memory.
    EXPECT_EQ(closed.read(nullptr, 3), -1);
}

// Each case writes pieces to a buffered file and checks what reached the file and what waits.
TEST_F(FileStreamTest, BufferedWritesFlushAtTheDocumentedPoints)
{
    // The full-buffering rows turn on a buffer of 4096 bytes. 4000 + 96 fills it exactly and
    // nothing is written; 4000 + 200 would pass it, so the 4000 go out and the 200 wait. A write
    // of 5000 can't fit at all: the 10 waiting bytes go first and it follows directly, which
    // leaves 5010 in the file and 0 pending.
    const struct {
        const char* name;
        BufferingMode mode;
        std::vector<std::string> writes;
        // Length of the prefix of all written text that must be in the file before close().
        // Together with pending it adds up to everything written: "ab" and "c\nd" make 5 bytes, 4
        // up to the line feed and 1 waiting.
        std::uint64_t bytesInFile;
        std::uint64_t pending;
    } cases[] = {
        {"line: no line end yet", BufferingMode::line, {"ab"}, 0, 2},
        {"line: up to the last line feed", BufferingMode::line, {"ab", "c\nd"}, 4, 1},
        {"line: carriage return counts", BufferingMode::line, {"x\ry\nz"}, 4, 1},
        {"line: line end at the very end", BufferingMode::line, {"abc\n"}, 4, 0},
        {"full: fits", BufferingMode::full, {std::string(4000, 'a'), std::string(96, 'b')}, 0, 4096},
        {"full: overflow writes out first", BufferingMode::full, {std::string(4000, 'a'), std::string(200, 'b')}, 4000,
            200},
        {"full: line feeds do not flush", BufferingMode::full, {"a\nb\n"}, 0, 4},
        {"full: large write bypasses", BufferingMode::full, {std::string(10, 'a'), std::string(5000, 'b')}, 5010, 0},
        {"unbuffered", BufferingMode::unbuffered, {"ab", "cd"}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BufferedFileStream stream(c.mode);
        ASSERT_TRUE(openPath(stream, path, FileOpenMode::writeCreatingOrTruncating));
        std::string all;
        for (const std::string& piece : c.writes) {
            // A buffered piece counts as written in full, even if no byte of it has reached the
            // file.
            EXPECT_EQ(stream.write(piece.data(), piece.size()), static_cast<std::int64_t>(piece.size()));
            all += piece;
        }
        EXPECT_EQ(readFile(path), all.substr(0, c.bytesInFile));
        EXPECT_EQ(stream.pendingOutput(), c.pending);
        // The position includes waiting bytes: 4000 in the file and 200 pending give 4200.
        EXPECT_EQ(stream.position(), static_cast<std::int64_t>(all.size()));
        EXPECT_TRUE(stream.close());
        EXPECT_EQ(readFile(path), all);
    }
}

TEST_F(FileStreamTest, BufferedReadsServeSmallAndLargeRequests)
{
    // The repeating alphabet makes a read from a wrong offset visible, unless it is off by a
    // multiple of 26.
    std::string content;
    for (int i = 0; i < 10000; ++i)
        content += static_cast<char>('a' + i % 26);
    writeFile(path, content);
    BufferedFileStream stream;
    ASSERT_TRUE(openPath(stream, path, FileOpenMode::readExisting));
    EXPECT_EQ(readSome(stream, 10), content.substr(0, 10));
    EXPECT_EQ(stream.position(), 10);
    EXPECT_EQ(readSome(stream, 5000), content.substr(10, 5000)); // read-ahead, then a direct read
    EXPECT_EQ(readSome(stream, 100), content.substr(5010, 100));
    // 10 + 5000 + 100 bytes are gone by now, so this request gets the remaining 4890.
    EXPECT_EQ(readSome(stream, 100000), content.substr(5110));
    EXPECT_EQ(readSome(stream, 1), "");
    EXPECT_TRUE(stream.atEnd());

    writeFile(path, "abc");
    BufferedFileStream small;
    ASSERT_TRUE(openPath(small, path, FileOpenMode::readExisting));
    EXPECT_EQ(readSome(small, 10), "abc");
    // As with the unbuffered stream, a short read alone is not the end; it takes a read that
    // returns nothing.
    EXPECT_FALSE(small.atEnd());
    EXPECT_EQ(readSome(small, 10), "");
    EXPECT_TRUE(small.atEnd());
}

TEST_F(FileStreamTest, SeekDropsTheReadAheadAndHonoursItsOffset)
{
    writeFile(path, "0123456789");
    BufferedFileStream stream;
    ASSERT_TRUE(openPath(stream, path, FileOpenMode::readExisting));
    EXPECT_EQ(readSome(stream, 2), "01");
    EXPECT_TRUE(stream.seek(0, 0));
    // Read-ahead that survived the seek would give "23" here.
    EXPECT_EQ(readSome(stream, 2), "01");
    EXPECT_TRUE(stream.seek(3, 1)); // relative to where the reader stands, not the descriptor
    // Two bytes were read after the rewind, so 2 + 3 = 5.
    EXPECT_EQ(stream.position(), 5);
    EXPECT_EQ(readSome(stream, 2), "56");
    // One byte before the end of ten is offset 9, so a request for five bytes gets just "9".
    EXPECT_TRUE(stream.seek(-1, 2));
    EXPECT_EQ(readSome(stream, 5), "9");
}

TEST_F(FileStreamTest, WriteAfterReadLandsAtTheLogicalPosition)
{
    writeFile(path, "0123456789");
    {
        BufferedFileStream stream;
        ASSERT_TRUE(openPath(stream, path, FileOpenMode::read | FileOpenMode::write | FileOpenMode::mustExist));
        EXPECT_EQ(readSome(stream, 2), "01");
        // The read-ahead may have moved the descriptor well past offset 2, yet the bytes have to
        // replace "23", right behind what the caller has read.
        EXPECT_EQ(stream.write("XY", 2), 2);
        EXPECT_EQ(stream.position(), 4);
        EXPECT_EQ(readSome(stream, 2), "45"); // the read writes out the pending bytes first
    }
    EXPECT_EQ(readFile(path), "01XY456789");
}

TEST(BufferedFileStream, LostOutputIsReportedByFlushAndClose)
{
    BufferedFileStream stream;
    const std::string full = "/dev/full";
    if (!openPath(stream, full, FileOpenMode::write | FileOpenMode::mustExist))
        GTEST_SKIP() << "no /dev/full";
    // Succeeds because the three bytes only go into the buffer; the device refuses them when
    // flush() writes them out.
    EXPECT_EQ(stream.write("abc", 3), 3);
    EXPECT_FALSE(stream.flush());
    // Bytes that could not be written are dropped, not kept for another try, and the loss is
    // reported once.
    EXPECT_EQ(stream.pendingOutput(), 0u);
    EXPECT_TRUE(stream.flush()); // nothing more was lost

    EXPECT_EQ(stream.write("abc", 3), 3);
    stream.seek(0, 0); // writes out; the loss waits for the report
    EXPECT_FALSE(stream.flush());

    // A write that overflows the buffer writes out silently; the loss shows at the next close.
    const std::string big(4000, 'a');
    stream.write(big.data(), big.size());
    // 4000 + 4000 exceeds the buffer, so this call writes out the first block and loses it.
    // Neither call's result is checked; close() has to report the loss.
    stream.write(big.data(), big.size());
    EXPECT_FALSE(stream.close());
    // The handle is given up even though close() returned false.
    EXPECT_EQ(stream.handle(), FileStream::noHandle);
    EXPECT_EQ(stream.write("abc", 3), -1); // closed
}

TEST_F(FileStreamTest, LockedStreamKeepsConcurrentRecordsWhole)
{
    constexpr int threads = 4;
    constexpr int recordsPerThread = 2000;
    {
        LockedBufferedFileStream stream;
        ASSERT_TRUE(openPath(stream, path, FileOpenMode::writeCreatingOrTruncating));
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&stream, t] {
                // Each thread writes its own letter 37 times plus a line feed, 38 bytes in all, so
                // a mixed record can be recognised.
                const std::string record = std::string(37, static_cast<char>('a' + t)) + "\n";
                for (int i = 0; i < recordsPerThread; ++i)
                    stream.write(record.data(), record.size());
            });
        }
        for (std::thread& writer : writers)
            writer.join();
        EXPECT_TRUE(stream.close());
        EXPECT_TRUE(stream.close()); // a second close does nothing
    }
    const std::string content = readFile(path);
    // 4 threads with 2000 records of 38 bytes make 304000 bytes; a lost or doubled record changes
    // the sum.
    ASSERT_EQ(content.size(), static_cast<std::size_t>(threads * recordsPerThread * 38));
    // Threads may interleave in any order, so each slice is compared only with its own first
    // letter.
    for (std::size_t at = 0; at < content.size(); at += 38)
        ASSERT_EQ(content.substr(at, 38), std::string(37, content[at]) + "\n") << at;
}

} // namespace

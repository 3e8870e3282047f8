/*
 * Checks the streams that have no file of their own: the debugger output, the process's standard
 * streams and the streams over memory. Debugger text is caught by swapping the output sink for a
 * function that stores each piece in a global list, which the fixture empties before each test and
 * whose sink it puts back afterwards. The memory tests compare returned counts with the room left
 * in fixed, string-backed and growing storage.
 */
#include "Korvel.Core/DebugOutputStream.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/MemoryStream.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Korvel::Core;

// The sink is handed nothing but a C string, so it has no other place to put its pieces than a
// global.
std::vector<std::string> capturedPieces;

void capturePiece(const char* piece)
{
    capturedPieces.emplace_back(piece);
}

class DebugOutputCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        capturedPieces.clear();
        // The replaced sink is kept so that TearDown() can restore it for whatever runs next in
        // this process.
        previous = replaceDebugOutputSink(&capturePiece);
    }
    void TearDown() override { replaceDebugOutputSink(previous); }

    DebugOutputSink previous = nullptr;
};

TEST_F(DebugOutputCapture, WritesInTerminatedPiecesOfAtMost4095Bytes)
{
    std::string text(5000, 'x');
    text[4094] = 'A'; // last byte of the first piece
    text[4095] = 'B'; // first byte of the second
    EXPECT_EQ(debugOutputStream().write(text.data(), text.size()), 5000);
    ASSERT_EQ(capturedPieces.size(), 2u);
    EXPECT_EQ(capturedPieces[0].size(), 4095u);
    EXPECT_EQ(capturedPieces[0].back(), 'A');
    // 5000 - 4095 leaves 905 bytes for the second piece.
    EXPECT_EQ(capturedPieces[1].size(), 905u);
    EXPECT_EQ(capturedPieces[1].front(), 'B');
}

TEST_F(DebugOutputCapture, PieceEndsAtANulByteAndTheStreamIsWriteOnly)
{
    const char text[] = {'a', 'b', 0, 'c', 'd'};
    // All 5 bytes are reported as written although the sink sees only "ab"; what follows the NUL
    // is dropped.
    EXPECT_EQ(debugOutputStream().write(text, sizeof text), 5);
    EXPECT_EQ(capturedPieces, std::vector<std::string>{"ab"});
    char byte;
    EXPECT_EQ(debugOutputStream().read(&byte, 1), -1);
    EXPECT_EQ(debugOutputStream().position(), -1);
    EXPECT_TRUE(debugOutputStream().atEnd());
    EXPECT_FALSE(debugOutputStream().seek(0, 0));
}

TEST_F(DebugOutputCapture, RedirectPointsBothReferencesAtTheDebuggerOutput)
{
    // Both references are taken before the redirect, since they are needed at the end to restore
    // the streams.
    Stream& output = standardOutputStream();
    Stream& error = standardErrorStream();
    ASSERT_NE(&output, static_cast<Stream*>(&debugOutputStream()));
    auto* errorFile = dynamic_cast<LockedBufferedFileStream*>(&error);
    ASSERT_NE(errorFile, nullptr);
    EXPECT_EQ(errorFile->handle(), 2);
    EXPECT_EQ(errorFile->bufferingMode(), BufferingMode::unbuffered);
    EXPECT_FALSE(errorFile->ownsHandle());

    redirectStandardStreamsToDebugger();
    standardOutputStream().write("out", 3);
    standardErrorStream().write("err", 3);
    EXPECT_EQ(capturedPieces, (std::vector<std::string>{"out", "err"}));
    // Without this, later tests in the same process would still write to the debugger output.
    replaceStandardOutputStream(output);
    replaceStandardErrorStream(error);
}

TEST(StandardStreams, PendingOutputIsWrittenOutAtExit)
{
    // Runs in a child process, whose stderr is what the death test matches; descriptor 1 is
    // therefore pointed at it. Exit code 3 means the text did not wait in the buffer, which fails
    // the test even if it was printed.
    EXPECT_EXIT(
        {
            ::dup2(2, 1); // let the death test see descriptor 1
            auto& output = dynamic_cast<LockedBufferedFileStream&>(standardOutputStream());
            output.write("written at exit", 15);
            if (output.pendingOutput() != 15)
                std::exit(3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "written at exit");
}

TEST(MemoryStream, ReadsAndWritesWithinItsRange)
{
    const char bytes[4] = {'a', 'b', 'c', 'd'};
    MemoryStream reader = MemoryStream::onBytes(bytes, sizeof bytes);
    char out[10] = {};
    EXPECT_EQ(reader.read(out, 10), 4);
    EXPECT_EQ(std::string(out, 4), "abcd");
    EXPECT_EQ(reader.read(out, 10), 0);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.write("x", 1), 0); // read-only bytes
    EXPECT_FALSE(reader.seek(0, 0));

    char target[4] = {};
    // The cast to void* selects a writable stream; the const bytes above gave one that accepts 0
    // bytes.
    MemoryStream writer = MemoryStream::onBytes(static_cast<void*>(target), sizeof target);
    EXPECT_EQ(writer.write("xyz", 3), 3);
    // One byte of room is left, so just the "1" of "123" is stored.
    EXPECT_EQ(writer.write("123", 3), 1);
    EXPECT_EQ(writer.write("4", 1), 0);
    EXPECT_EQ(std::string(target, 4), "xyz1");
    EXPECT_EQ(writer.position(), 4);
}

TEST(MemoryStream, OnStringReadsTheStringInPlace)
{
    const Basl::String text("line");
    MemoryStream stream = MemoryStream::onString(text);
    char out[8] = {};
    EXPECT_EQ(stream.read(out, sizeof out), 4);
    // out is zero-filled and longer than the text, which supplies the terminating NUL.
    EXPECT_EQ(std::string(out), "line");
    EXPECT_EQ(stream.write("x", 1), 0);
    EXPECT_EQ(text.view(), "line");
}

TEST(GrowableMemoryStream, GrowsOnWriteAndReadsFromItsPosition)
{
    GrowableMemoryStream stream;
    EXPECT_EQ(stream.write("abc", 3), 3);
    EXPECT_EQ(stream.bytes().size(), 3u);
    EXPECT_EQ(stream.bytes().capacity(), 16u);
    EXPECT_EQ(stream.write("", 0), 0);
    EXPECT_TRUE(stream.atEnd());
    char out[4] = {};
    EXPECT_EQ(stream.read(out, 4), 0);
    const std::string big(100, 'z');
    EXPECT_EQ(stream.write(big.data(), big.size()), 100);
    EXPECT_EQ(stream.bytes().size(), 103u);
    // Room grows in larger steps than needed: 3 bytes gave a capacity of 16, 103 bytes give 128.
    EXPECT_EQ(stream.bytes().capacity(), 128u);
    EXPECT_EQ(stream.position(), 103);
    EXPECT_FALSE(stream.seek(0, 0));
}

} // namespace

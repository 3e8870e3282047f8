/*
 * Tests the exception classes from raising to the final report. The first tests check which class
 * a raise produces, how catch clauses match it, and how a caught error can be copied or printed.
 * The report's text is then compared piece by piece on a recording stream. Termination itself runs
 * in death tests, because it ends the process that reaches it.
 */
#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Core/UnhandledExceptionReport.hpp"

#include "RecordingStream.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

using namespace Korvel::Core;

TEST(Exception, RaiseFunctionsRaiseTheirClassWithoutMessage)
{
    struct Case {
        void (*raise)();
        const TypeDescriptor& descriptor;
    };
    const Case cases[] = {
        {raiseIndexOutOfBounds, IndexOutOfBounds::staticTypeDescriptor()},
        {raiseUnsupportedFeature, UnsupportedFeature::staticTypeDescriptor()},
        {raiseUnreachableCase, UnreachableCase::staticTypeDescriptor()},
        {raiseBadVariantAccess, BadVariantAccess::staticTypeDescriptor()},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const AssertionFailure&) {
            // This clause stands first because AssertionFailure derives from Error; after the
            // Error clause it could not be reached.
            ADD_FAILURE() << "caught as an assertion failure";
        } catch (const Error& error) {
            // Descriptors are compared by address, so this checks the exact class and not merely a
            // subclass of Error.
            EXPECT_EQ(&error.typeDescriptor(), &c.descriptor);
            EXPECT_EQ(error.message(), nullptr);
            EXPECT_EQ(error.messageLength(), 0u);
        }
    }
}

TEST(Exception, ClassesMatchTheirSuperclassChain)
{
    EXPECT_EQ(Exception::staticTypeDescriptor().superclass, nullptr);
    EXPECT_EQ(Error::staticTypeDescriptor().superclass, &Exception::staticTypeDescriptor());
    EXPECT_EQ(AssertionFailure::staticTypeDescriptor().superclass, &Error::staticTypeDescriptor());

    // An Exception clause catches every class; an AssertionFailure clause no plain Error.
    EXPECT_THROW(raiseAssertionFailure("x"), Exception);
    // The inner clause must not match, so the error leaves the try block and reaches the outer
    // check. If it matched, nothing would be thrown and the expectation would fail.
    EXPECT_THROW(
        try { raiseError("plain"); } catch (const AssertionFailure&){}, Error);
    try {
        raiseAssertionFailure("first clause");
    } catch (const AssertionFailure& failure) {
        EXPECT_EQ(failure.messageView(), "first clause");
    } catch (const Error&) {
        ADD_FAILURE() << "the later clause caught it";
    }
}

TEST(Exception, SignalExceptionRaisesByTheDynamicClass)
{
    const UnreachableCase built;
    // The static type is now the root class. A plain throw of this reference would copy only the
    // Exception part, so catching UnreachableCase shows that the dynamic class was used.
    const Exception& asRoot = built;
    EXPECT_THROW(signalException(asRoot), UnreachableCase);
}

TEST(Exception, CaughtCopyFromTheDescriptorKeepsTheMessage)
{
    try {
        raiseError("JSON parse error");
    } catch (const Exception& error) {
        const TypeDescriptor& descriptor = typeDescriptorOf(error);
        EXPECT_EQ(descriptor.instanceSize, sizeof(Error));
        // The catch clause knows only the root class, so the size and the way to copy must come
        // from the descriptor of the object's real class.
        void* copy = newInstanceFromDescriptor(descriptor, &error);
        auto* copied = static_cast<Exception*>(copy);
        EXPECT_EQ(&copied->typeDescriptor(), &Error::staticTypeDescriptor());
        EXPECT_EQ(copied->messageView(), "JSON parse error");
        // Nothing owns the raw copy, so it is ended by hand: first the finalizer on the live
        // object, then the release of its memory.
        descriptor.finalizer(copy);
        freeAllocation(copy);
    }
}

TEST(Exception, PrintOnWritesOnlyTheMessage)
{
    RecordingStream stream;
    Error("abc", 3).printOn(stream);
    Error("ignored", 0).printOn(stream);
    IndexOutOfBounds().printOn(stream);
    // An empty or absent message causes no write at all, not even one of zero length, so a single
    // entry remains.
    EXPECT_EQ(stream.writes, std::vector<std::string>{"abc"});
}

TEST(UnhandledExceptionReport, WritesEachPieceOnItsOwn)
{
    struct Case {
        std::exception_ptr exception;
        const char* message;
    };
    // The 42 is neither an Exception nor a std::exception, so it takes the catch-all path and,
    // like the null pointer, adds no message piece.
    const Case cases[] = {
        {std::make_exception_ptr(Error("JSON parse error", 16)), "JSON parse error"},
        {std::make_exception_ptr(IndexOutOfBounds()), nullptr},
        {std::make_exception_ptr(std::runtime_error("library text")), "library text"},
        {std::make_exception_ptr(42), nullptr},
        {nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RecordingStream stream;
        writeUnhandledExceptionReport(stream, c.exception);
        std::vector<std::string> expected = {"\r\n", "Unhandled native exception:", "\r\n"};
        if (c.message)
            expected.push_back(c.message);
        expected.insert(expected.end(), {"\r\n", "Aborting the program execution.", "\r\n"});
        // The list keeps the write boundaries, so joining two pieces into one write would fail
        // even with the same text.
        EXPECT_EQ(stream.writes, expected);
    }
}

// Raised where no handler exists (the thread's entry catches nothing), as in a program.
template <class Raise>
void raiseUnhandled(Raise raise)
{
    // An exception that leaves a thread's function calls std::terminate, whatever handlers the
    // code that started the thread may have.
    std::thread([raise] {
        struct CleanUp {
            // Writes straight to descriptor 2, so if the stack were unwound, this text would
            // appear in the child's output and break the anchored patterns below.
            ~CleanUp() { [[maybe_unused]] auto written = ::write(2, "clean-up ran", 12); }
        } ownedValue;
        raise();
    }).join();
}

TEST(UnhandledExceptionReportDeathTest, ReportsAndAbortsWithoutCleanUps)
{
    EXPECT_EXIT(raiseUnhandled([] { raiseError("JSON parse error"); }), testing::KilledBySignal(SIGABRT),
        "^\r\nUnhandled native exception:\r\nJSON parse error\r\nAborting the program execution.\r\n$");
    // With no message, the line ends before and after it stand next to each other.
    EXPECT_EXIT(raiseUnhandled([] { raiseIndexOutOfBounds(); }), testing::KilledBySignal(SIGABRT),
        "^\r\nUnhandled native exception:\r\n\r\nAborting the program execution.\r\n$");
}

} // namespace

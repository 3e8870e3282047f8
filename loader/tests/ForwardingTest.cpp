// Every forwarding export of the loader, called with a handle whose table records each call:
// it must reach exactly the word of its own dispatch slot with its arguments unchanged, hand
// back the driver's answer, and answer a null handle, or a handle whose table leaves its word
// empty, without entering the driver.
#include "RecordingDriver.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <utility>

namespace {

using namespace RecordingDriver;

template <typename R, typename Handle, typename... Parameters, std::size_t... I>
void expectForwarded(int word, R (*forwarder)(Handle, Parameters...), std::index_sequence<I...>)
{
    calls().clear();
    answers().clear(); // every stub answers its sample, whatever other tests set up
    const auto handle = recordingHandle<Handle>(0);
    const std::tuple<Parameters...> arguments{sample<Parameters>(static_cast<unsigned>(word * 16 + I + 1))...};
    const R result = forwarder(handle, std::get<I>(arguments)...);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].word, word);
    const std::vector<Bytes> expected{bytesOf(handle), bytesOf(std::get<I>(arguments))...};
    EXPECT_EQ(calls()[0].arguments, expected);
    EXPECT_EQ(bytesOf(result), bytesOf(sample<R>(static_cast<unsigned>(word))));
}

// A driver object whose table has nothing but its first word.
constexpr orix_icd_dispatch_table makeEmptyTable()
{
    orix_icd_dispatch_table table{};
    table.first_word = ORIX_ICD_DISPATCH_FIRST_WORD_VALUE;
    return table;
}
constexpr orix_icd_dispatch_table emptyTable = makeEmptyTable();
RecordingObject objectWithEmptyTable{&emptyTable};

// A call the loader must answer itself: code from exports that give an orix_error, zeros from
// the others.
template <typename R, typename Handle, typename... Parameters, std::size_t... I>
void expectAnsweredWithoutDriver(Handle handle, orix_error code, bool answersResultCode,
    R (*forwarder)(Handle, Parameters...), std::index_sequence<I...>)
{
    calls().clear();
    const R result = forwarder(handle, sample<Parameters>(static_cast<unsigned>(I + 1))...);
    EXPECT_TRUE(calls().empty());
    if (answersResultCode)
        EXPECT_EQ(bytesOf(result), bytesOf(code));
    else
        EXPECT_EQ(bytesOf(result), Bytes(sizeof(R)));
}

template <typename R, typename Handle, typename... Parameters>
void expectForwarder(int word, std::string_view kind, R (*forwarder)(Handle, Parameters...))
{
    const auto indices = std::index_sequence_for<Parameters...>{};
    expectForwarded(word, forwarder, indices);
    const bool answersResultCode = kind != "VALUE";
    expectAnsweredWithoutDriver(Handle{}, ORIX_NULL_POINTER, answersResultCode, forwarder, indices);
    expectAnsweredWithoutDriver(
        reinterpret_cast<Handle>(&objectWithEmptyTable), ORIX_UNIMPLEMENTED, answersResultCode, forwarder, indices);
}

TEST(OrixLoaderForwarding, EveryExportReachesItsSlotUnchangedAndAnswersANullHandleOrAnEmptyWord)
{
    int forwarders = 0;
#define ORIX_CHECK(word, kind, name)           \
    {                                          \
        SCOPED_TRACE(#name);                   \
        expectForwarder(word, #kind, &::name); \
        ++forwarders;                          \
    }
#define ORIX_CHECK_GET_PLATFORMS(word, name)
#define ORIX_CHECK_ADD_REFERENCE(word, name) ORIX_CHECK(word, ADD_REFERENCE, name)
#define ORIX_CHECK_RELEASE(word, name) ORIX_CHECK(word, RELEASE, name)
#define ORIX_CHECK_RESULT(word, name) ORIX_CHECK(word, RESULT, name)
#define ORIX_CHECK_VALUE(word, name) ORIX_CHECK(word, VALUE, name)
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, check) \
    ORIX_CHECK_##kind(word, name)
#include "orix/orix_functions.inc"
    EXPECT_EQ(forwarders, 365);
}

} // namespace

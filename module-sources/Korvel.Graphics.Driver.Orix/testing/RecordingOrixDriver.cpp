// The recording driver library (see RecordingOrixDriver.hpp), expanded from the master list so
// that it follows every change of the interface.
#include "RecordingOrixDriver.hpp"

#include "orix/orix_icd.h"

#include <cstdio>
#include <deque>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace RecordingOrix {
namespace {

// False unless the master list names the type as an interface. Handles are pointers too, so the
// code below tests for them before it treats a value as a plain pointer.
template <class T>
inline constexpr bool isHandle = false;
#define ORIX_INTERFACE_BEGIN(interface) \
    template <>                         \
    inline constexpr bool isHandle<orix_##interface> = true;
#include "orix/orix_functions.inc"

// Tells records whose bytes can be copied from types that are only declared, for which sizeof does
// not compile, and from void and scalars.
template <class T>
concept CompleteRecord = std::is_class_v<T> && requires
{
    sizeof(T);
};

// The stubs and orixRecordingDriverState both come through here, so the tests see the very object
// the stubs write to.
DriverState& state()
{
    static DriverState recorded;
    return recorded;
}

// Declared ahead to break a circle: objects hold the table's address, the table holds the stubs,
// and the stubs make objects.
const orix_icd_dispatch_table* dispatchTable();

RecordingObject& platformObject()
{
    static RecordingObject platform{dispatchTable(), 0};
    return platform;
}

// Objects stay for the whole process: wrappers of one test may hold them into the next. They
// are numbered from 1 in the order they were made, whatever their kind.
RecordingObject* newObject()
{
    // A deque leaves its elements in place when it grows at the end, so handles already given out
    // stay valid; a vector would move them. The size is read before the push, which makes the
    // first number 1.
    static std::deque<RecordingObject> objects;
    objects.push_back({dispatchTable(), int(objects.size()) + 1});
    return &objects.back();
}

// A name or option text quoted; a source that is not text (SPIR-V words) as ptr. Reads no
// further than the first byte that is not printable.
std::string quotedOrPointer(const char* text)
{
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        // Bytes from 0x80 up end here whether char is signed or not: they are negative, or above
        // 0x7e. Little-endian SPIR-V starts with the byte 0x03, so reading stops at once.
        if (*c < 0x20 || *c > 0x7e)
            return "ptr";
        quoted += *c;
    }
    return quoted + "\"";
}

template <class T>
void appendArgument(std::string& text, const T& value)
{
    // The order of the branches matters: handles and const char* are pointers as well and would
    // otherwise be written as ptr.
    if constexpr (isHandle<T>) {
        text +=
            value == nullptr ? "null" : "#" + std::to_string(reinterpret_cast<const RecordingObject*>(value)->number);
    } else if constexpr (std::is_same_v<T, const char*>) {
        text += value == nullptr ? std::string("null") : quotedOrPointer(value);
    } else if constexpr (std::is_pointer_v<T>) {
        text += value == nullptr ? "null" : "ptr";
    } else if constexpr (std::is_floating_point_v<T>) {
        char number[32];
        // %g keeps six significant digits, so 1234567 reads 1.23457e+06; the exact value is in
        // Call::arguments.
        std::snprintf(number, sizeof number, "%g", double(value));
        text += number;
    } else if constexpr (std::is_integral_v<T>) {
        text += std::to_string(value);
    } else {
        text += "{record}";
    }
}

// Copies one element, since a pointer alone does not tell how many follow. Null, handles, scalars
// and incomplete types give an empty entry, which keeps pointees aligned with the arguments.
template <class T>
Bytes pointeeOf(const T& value)
{
    if constexpr (std::is_pointer_v<T> && !isHandle<T>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (CompleteRecord<Pointee>) {
            if (value != nullptr)
                return bytesOf(*value);
        }
    }
    return {};
}

template <class T>
Bytes arrayBytes(const T* elements, uint32_t count)
{
    if (elements == nullptr)
        return {};
    Bytes bytes(sizeof(T) * count);
    std::memcpy(bytes.data(), elements, bytes.size());
    return bytes;
}

// The arrays of the functions that take one: whole, by their counts.
template <class... Arguments>
void captureArrays(Call&, const Arguments&...)
{
}

// The index into pointees is the argument's position, counted from 0 without the call: views is
// the fifth, so 4. The parameter types must match the master list exactly; otherwise the empty
// template above is the better match and the array is silently not captured.
void captureArrays(
    Call& call, orix_device, uint32_t, uint32_t, uint32_t count, const orix_texture_view* views, orix_texture_view)
{
    call.pointees[4] = arrayBytes(views, count);
}

void captureArrays(Call& call, orix_vertex_binding, uint32_t count, const orix_buffer* buffers)
{
    call.pointees[2] = arrayBytes(buffers, count);
}

// Buffers and offsets share one count.
void captureArrays(Call& call, orix_vertex_binding, uint32_t count, const orix_buffer* buffers, const uint32_t* offsets)
{
    call.pointees[2] = arrayBytes(buffers, count);
    call.pointees[3] = arrayBytes(offsets, count);
}

// Replaces the single attribute that pointeeOf stored with the whole array; strides and attributes
// have separate counts.
void captureArrays(Call& call, orix_vertex_layout, uint32_t strideCount, const uint32_t* strides,
    uint32_t attributeCount, const orix_vertex_attrib_description* attributes)
{
    call.pointees[2] = arrayBytes(strides, strideCount);
    call.pointees[4] = arrayBytes(attributes, attributeCount);
}

// The render pass record's arrays follow it: colour attachments, then the depth-stencil record.
void captureArrays(Call& call, orix_device, const orix_renderpass_description* description)
{
    if (description == nullptr)
        return;
    // Appended to the description that pointeeOf has already stored. With two colour attachments,
    // the depth-stencil record starts at sizeof the description plus twice sizeof an attachment.
    const Bytes colors = arrayBytes(description->color_attachments, description->color_attachment_count);
    call.pointees[1].insert(call.pointees[1].end(), colors.begin(), colors.end());
    if (description->depth_stencil_attachment != nullptr) {
        const Bytes depth = bytesOf(*description->depth_stencil_attachment);
        call.pointees[1].insert(call.pointees[1].end(), depth.begin(), depth.end());
    }
}

// Looked up at compile time from the master list, so renumbering the list needs no change here; -1
// matches no word of the list.
constexpr int limitValueWord = [] {
#define ORIX_FUNCTION(word, kind, interface, name, ...) \
    if (std::string_view(#name) == "orixGetLimitValue") \
        return word;
#include "orix/orix_functions.inc"
    return -1;
}();

template <class R, class... Arguments>
R answerOf(int word, const Arguments&... arguments)
{
    // A chosen answer comes first, even for creating functions, which then make no object and use
    // up no number.
    if (const auto chosen = state().answers.find(word); chosen != state().answers.end())
        return valueOf<R>(chosen->second);
    if constexpr (isHandle<R>) {
        // The return type alone decides this: a function that returns a handle counts as creating.
        return reinterpret_cast<R>(newObject());
    } else if constexpr (std::is_same_v<R, uint32_t> && sizeof...(Arguments) == 2) {
        // The type test above keeps std::get<1> from being compiled for functions without a second
        // argument; the word then picks the one function meant. Limit 7 answers 107.
        if (word == limitValueWord)
            return 100 + uint32_t(std::get<1>(std::tuple<const Arguments&...>(arguments...)));
    }
    return R{};
}

template <class R, class... Arguments>
R record(int word, const char* name, const Arguments&... arguments)
{
    // Filled in completely before it joins the list, so a recorded call already carries its
    // result.
    Call call;
    call.word = word;
    call.name = name;
    call.text = name;
    call.text += '(';
    // Empty before the first argument and a comma after it, which gives texts such as name(#1, 3,
    // null).
    const char* separator = "";
    ((call.text += separator, appendArgument(call.text, arguments), separator = ", "), ...);
    call.text += ')';
    (call.arguments.push_back(bytesOf(arguments)), ...);
    (call.pointees.push_back(pointeeOf(arguments)), ...);
    // Has to follow the pointees line, because the overloads write into entries that must already
    // exist.
    captureArrays(call, arguments...);
    const R result = answerOf<R>(word, arguments...);
    call.result = bytesOf(result);
    state().calls.push_back(std::move(call));
    return result;
}

// The list gives the arguments in parentheses; this strips them, so that (a, b) can follow the
// other arguments of record.
#define ORIX_UNPARENTHESISED(...) __VA_ARGS__
// Left empty because orixGetPlatforms is written by hand at the end: it must hand out the platform
// object through its parameter.
#define RECORDING_STUB_GET_PLATFORMS(word, name, return_type, parameters, arguments)
#define RECORDING_STUB(word, name, return_type, parameters, arguments)           \
    return_type stub_##name parameters                                           \
    {                                                                            \
        return record<return_type>(word, #name, ORIX_UNPARENTHESISED arguments); \
    }
// The kind is pasted onto the macro name, so a new kind in the master list needs a line here and
// one in makeTable before this compiles.
#define RECORDING_STUB_ADD_REFERENCE RECORDING_STUB
#define RECORDING_STUB_RELEASE RECORDING_STUB
#define RECORDING_STUB_RESULT RECORDING_STUB
#define RECORDING_STUB_VALUE RECORDING_STUB
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, check) \
    RECORDING_STUB_##kind(word, name, return_type, parameters, arguments)
#include "orix/orix_functions.inc"

constexpr orix_icd_dispatch_table makeTable()
{
    // Entries start as null, and those the list names are then filled in.
    orix_icd_dispatch_table table{};
    table.first_word = ORIX_ICD_DISPATCH_FIRST_WORD_VALUE;
#define RECORDING_ENTRY_GET_PLATFORMS(name) table.name = &::orixGetPlatforms;
#define RECORDING_ENTRY(name) table.name = &stub_##name;
#define RECORDING_ENTRY_ADD_REFERENCE RECORDING_ENTRY
#define RECORDING_ENTRY_RELEASE RECORDING_ENTRY
#define RECORDING_ENTRY_RESULT RECORDING_ENTRY
#define RECORDING_ENTRY_VALUE RECORDING_ENTRY
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, check) \
    RECORDING_ENTRY_##kind(name)
#include "orix/orix_functions.inc"
    return table;
}

// Built by the compiler, so objects can point at it however early the first one is made.
constexpr orix_icd_dispatch_table recordingTable = makeTable();

const orix_icd_dispatch_table* dispatchTable()
{
    return &recordingTable;
}

} // namespace
} // namespace RecordingOrix

extern "C" orix_error orixGetPlatforms(uint32_t count, orix_platform* platforms, uint32_t* ret_count)
{
    // A null array asks for the number of platforms, which is 1.
    if (platforms == nullptr) {
        if (ret_count != nullptr)
            *ret_count = 1;
        return ORIX_OK;
    }
    if (count > 0)
        platforms[0] = reinterpret_cast<orix_platform>(&RecordingOrix::platformObject());
    // Reports how many were written: 1 for a count of 5, and 0 for a count of 0.
    if (ret_count != nullptr)
        *ret_count = count > 0 ? 1 : 0;
    return ORIX_OK;
}

// C linkage keeps the name unmangled, so that the tests can find it with dlsym.
extern "C" RecordingOrix::DriverState* orixRecordingDriverState()
{
    return &RecordingOrix::state();
}

#include "RecordingDriver.hpp"

namespace RecordingDriver {

namespace {

template <typename R, typename... Arguments>
R recordCall(int word, const Arguments&... arguments)
{
    calls().push_back(Call{word, {bytesOf(arguments)...}});
    if (const auto answer = answers().find(word); answer != answers().end()) {
        R result;
        std::memcpy(&result, answer->second.data(), sizeof(R));
        return result;
    }
    return sample<R>(static_cast<unsigned>(word));
}

#define ORIX_UNPARENTHESISED(...) __VA_ARGS__
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, check) \
    return_type stub_##name parameters                                                                   \
    {                                                                                                    \
        return recordCall<return_type>(word, ORIX_UNPARENTHESISED arguments);                            \
    }
#include "orix/orix_functions.inc"

constexpr orix_icd_dispatch_table recordingTable = {
    .first_word = ORIX_ICD_DISPATCH_FIRST_WORD_VALUE,
#define ORIX_FUNCTION(word, kind, interface, name, operation, return_type, parameters, arguments, check) \
    .name = &stub_##name,
#include "orix/orix_functions.inc"
    .terminator = 0,
};

RecordingObject objects[8] = {{&recordingTable}, {&recordingTable}, {&recordingTable}, {&recordingTable},
    {&recordingTable}, {&recordingTable}, {&recordingTable}, {&recordingTable}};

} // namespace

std::vector<Call>& calls()
{
    static std::vector<Call> recorded;
    return recorded;
}

std::map<int, Bytes>& answers()
{
    static std::map<int, Bytes> chosen;
    return chosen;
}

const orix_icd_dispatch_table& table()
{
    return recordingTable;
}

RecordingObject* recordingObject(int object)
{
    return &objects[object];
}

std::size_t countCalls(int word)
{
    std::size_t count = 0;
    for (const Call& call : calls())
        count += call.word == word ? 1 : 0;
    return count;
}

} // namespace RecordingDriver

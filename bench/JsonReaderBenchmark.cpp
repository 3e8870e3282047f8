// Parse throughput of the JSON reader against RapidJSON's DOM parse of the same bytes, side by
// side: a large generated document (numbers, strings, nesting), the glTF files of the corpus,
// and those of them without embedded data.
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBufferBytes.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParser.hpp"

#include "Korvel.Core/testing/CorpusFiles.hpp"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Korvel::Serialization::JSON;

// Builds nothing: measures the tokenizer and parser without the document.
class DiscardingBuilder final : public JsonBuilder {
public:
    JsonValue newArray() override { return {}; }
    void finishArray(JsonValue&) override { }
    void append(JsonValue&, JsonValue&) override { }
    JsonValue newObject() override { return {}; }
    void finishObject(JsonValue&) override { }
    void put(const char*, std::size_t, bool, JsonValue&, JsonValue&) override { }
    JsonValue newInteger(std::int64_t) override { return {}; }
    JsonValue newUnsigned(std::uint64_t) override { return {}; }
    JsonValue newNil() override { return {}; }
    JsonValue newBoolean(bool) override { return {}; }
    JsonValue newFloat(double) override { return {}; }
    JsonValue newString(const char*, std::size_t) override { return {}; }
    JsonValue parseError() override { Korvel::Core::raiseError("JSON parse error"); }
};

// About 10 MB of records with every kind of value, a few levels deep.
std::string generatedDocument()
{
    std::string text = "[";
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state >> 33);
    };
    char number[64];
    for (int i = 0; i < 40000; ++i) {
        if (i != 0) {
            text += ",\n";
        }
        text += "{\"id\": " + std::to_string(i) + ", \"name\": \"record number " + std::to_string(next()) +
                " with a short description\", \"position\": [";
        for (int k = 0; k < 3; ++k) {
            std::snprintf(number, sizeof number, "%s%.6f", k ? ", " : "", (next() % 2000000) / 1000.0 - 1000.0);
            text += number;
        }
        text += "], \"offset\": -" + std::to_string(next()) + ", \"visible\": " + (next() % 2 ? "true" : "false") +
                ", \"parent\": null, \"children\": [" + std::to_string(next() % 100) + ", " +
                std::to_string(next() % 100) + "], \"material\": {\"baseColor\": [";
        for (int k = 0; k < 4; ++k) {
            std::snprintf(number, sizeof number, "%s%.4g", k ? ", " : "", (next() % 1000) / 999.0);
            text += number;
        }
        std::snprintf(number, sizeof number, "%.3e", next() / 7.0);
        text += "], \"roughness\": " + std::string(number) +
                ", \"label\": \"line\\nbreak \\\"quoted\\\"\", \"extras\": {\"tags\": [\"a\", \"bb\", \"ccc\"]}}}";
    }
    text += "]";
    return text;
}

struct Corpus {
    std::vector<Basl::String> korvelTexts;
    std::vector<std::string> texts;
    std::int64_t bytes = 0;
};

bool korvelAccepts(const Basl::String& text)
{
    try {
        parseJsonFromBuffer(text);
        return true;
    } catch (...) {
        return false;
    }
}

// Files of the corpus that both readers accept (validator cases include broken JSON); with
// withEmbeddedData false, only those that hold no data URI, whose text is all structure.
Corpus readGltfCorpus(bool withEmbeddedData)
{
    Corpus result;
    const std::filesystem::path root = corporaDirectory / "gltf";
    if (!std::filesystem::is_directory(root)) {
        return result;
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".gltf") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::string text = fileText(path);
        if (!withEmbeddedData && text.find("\"data:") != std::string::npos) {
            continue;
        }
        Basl::String korvelText = Basl::String::fromBytes(text.data(), text.size());
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError() || !korvelAccepts(korvelText)) {
            continue;
        }
        result.bytes += static_cast<std::int64_t>(text.size());
        result.korvelTexts.push_back(std::move(korvelText));
        result.texts.push_back(std::move(text));
    }
    return result;
}

const Corpus& gltfCorpus()
{
    static const Corpus corpus = readGltfCorpus(true);
    return corpus;
}

const Corpus& gltfStructureCorpus()
{
    static const Corpus corpus = readGltfCorpus(false);
    return corpus;
}

const Corpus& generatedCorpus()
{
    static const Corpus corpus = [] {
        Corpus result;
        std::string text = generatedDocument();
        result.bytes = static_cast<std::int64_t>(text.size());
        result.korvelTexts.push_back(Basl::String::fromBytes(text.data(), text.size()));
        result.texts.push_back(std::move(text));
        return result;
    }();
    return corpus;
}

using CorpusSource = const Corpus& (*)();
using ParseOne = void (*)(const std::string& text, const Basl::String& korvelText);

double secondsToParse(const Corpus& corpus, ParseOne parseOne)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < corpus.texts.size(); ++i) {
        parseOne(corpus.texts[i], corpus.korvelTexts[i]);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration parses the whole corpus with this reader, then with RapidJSON, timing each on
// its own: on a shared machine both see the same load. The figures are the corpus megabytes per
// second of each and the ratio of this reader's speed to RapidJSON's.
void sideBySide(benchmark::State& state, CorpusSource source, ParseOne korvel, ParseOne rapidJson)
{
    const Corpus& corpus = source();
    if (corpus.texts.empty()) {
        state.SkipWithError("corpus folder not found");
        return;
    }
    double korvelSeconds = 0;
    double rapidJsonSeconds = 0;
    for (auto _ : state) {
        korvelSeconds += secondsToParse(corpus, korvel);
        rapidJsonSeconds += secondsToParse(corpus, rapidJson);
    }
    const double megabytes = static_cast<double>(state.iterations()) * static_cast<double>(corpus.bytes) / 1e6;
    state.counters["documents"] = static_cast<double>(corpus.texts.size());
    state.counters["korvelMBps"] = megabytes / korvelSeconds;
    state.counters["rapidJsonMBps"] = megabytes / rapidJsonSeconds;
    state.counters["ratio"] = rapidJsonSeconds / korvelSeconds;
}

void buildKorvelDocument(const std::string&, const Basl::String& text)
{
    benchmark::DoNotOptimize(parseJsonFromBuffer(text));
}

void buildRapidJsonDocument(const std::string& text, const Basl::String&)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.IsArray());
}

// The reader alone: this parser with a builder that keeps nothing, RapidJSON's SAX reader
// with a handler that does nothing.
void readWithKorvel(const std::string&, const Basl::String& text)
{
    DiscardingBuilder builder;
    JsonParser<JsonBufferBytes, DiscardingBuilder> parser(builder, JsonBufferBytes(text.data(), text.size()));
    benchmark::DoNotOptimize(parser.parseValue());
}

void readWithRapidJson(const std::string& text, const Basl::String&)
{
    rapidjson::Reader reader;
    rapidjson::BaseReaderHandler<> handler;
    rapidjson::StringStream stream(text.c_str());
    benchmark::DoNotOptimize(reader.Parse(stream, handler).IsError());
}

} // namespace

// Five repetitions of at least a second each; the median row is the figure.
#define KORVEL_SIDE_BY_SIDE(name, source, korvel, rapidJson)       \
    BENCHMARK_CAPTURE(sideBySide, name, source, korvel, rapidJson) \
        ->Unit(benchmark::kMillisecond)                            \
        ->MinTime(1.0)                                             \
        ->Repetitions(5)                                           \
        ->ReportAggregatesOnly(true)

KORVEL_SIDE_BY_SIDE(generatedDocument, generatedCorpus, buildKorvelDocument, buildRapidJsonDocument);
KORVEL_SIDE_BY_SIDE(gltfDocument, gltfCorpus, buildKorvelDocument, buildRapidJsonDocument);
KORVEL_SIDE_BY_SIDE(gltfStructureDocument, gltfStructureCorpus, buildKorvelDocument, buildRapidJsonDocument);
KORVEL_SIDE_BY_SIDE(generatedReader, generatedCorpus, readWithKorvel, readWithRapidJson);
KORVEL_SIDE_BY_SIDE(gltfReader, gltfCorpus, readWithKorvel, readWithRapidJson);
KORVEL_SIDE_BY_SIDE(gltfStructureReader, gltfStructureCorpus, readWithKorvel, readWithRapidJson);

// Parse throughput of the JSON reader against RapidJSON's DOM parse of the same bytes: a large
// generated document (numbers, strings, nesting) and the glTF files of the corpus.
#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBufferBytes.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonBuilder.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParser.hpp"
#include "Korvel.Core/Raise.hpp"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Korvel::Serialization::JSON;

// Builds nothing: measures the tokenizer and parser without the document.
class DiscardingBuilder final : public JsonBuilder {
public:
    JsonValue newArray() override { return {}; }
    void finishArray(JsonValue&) override {}
    void append(JsonValue&, JsonValue&) override {}
    JsonValue newObject() override { return {}; }
    void finishObject(JsonValue&) override {}
    void put(Basl::String&, JsonValue&, JsonValue&) override {}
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

// Files of the corpus that both readers accept (validator cases include broken JSON).
const Corpus& gltfCorpus()
{
    static const Corpus corpus = [] {
        Corpus result;
        const std::filesystem::path root = std::filesystem::path(KORVEL_CORPORA_DIRECTORY) / "gltf";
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
            std::ifstream file(path, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            Basl::String korvelText =
                Basl::String::fromBytes(text.data(), text.size());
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
    }();
    return corpus;
}

const Corpus& generatedCorpus()
{
    static const Corpus corpus = [] {
        Corpus result;
        std::string text = generatedDocument();
        result.bytes = static_cast<std::int64_t>(text.size());
        result.korvelTexts.push_back(
            Basl::String::fromBytes(text.data(), text.size()));
        result.texts.push_back(std::move(text));
        return result;
    }();
    return corpus;
}

void parseWithKorvel(benchmark::State& state, const Corpus& corpus)
{
    if (corpus.texts.empty()) {
        state.SkipWithError("corpus folder not found");
        return;
    }
    for (auto _ : state) {
        for (const auto& text : corpus.korvelTexts) {
            benchmark::DoNotOptimize(parseJsonFromBuffer(text));
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus.bytes);
}

void parseWithRapidJson(benchmark::State& state, const Corpus& corpus)
{
    if (corpus.texts.empty()) {
        state.SkipWithError("corpus folder not found");
        return;
    }
    for (auto _ : state) {
        for (const auto& text : corpus.texts) {
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(document.IsArray());
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus.bytes);
}

// The reader alone: this parser with a builder that keeps nothing, RapidJSON's SAX reader
// with a handler that does nothing.
void readWithKorvel(benchmark::State& state, const Corpus& corpus)
{
    if (corpus.texts.empty()) {
        state.SkipWithError("corpus folder not found");
        return;
    }
    for (auto _ : state) {
        for (const auto& text : corpus.korvelTexts) {
            DiscardingBuilder builder;
            JsonParser<JsonBufferBytes, DiscardingBuilder> parser(builder, JsonBufferBytes(text.data(), text.size()));
            benchmark::DoNotOptimize(parser.parseValue());
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus.bytes);
}

void readWithRapidJson(benchmark::State& state, const Corpus& corpus)
{
    if (corpus.texts.empty()) {
        state.SkipWithError("corpus folder not found");
        return;
    }
    for (auto _ : state) {
        for (const auto& text : corpus.texts) {
            rapidjson::Reader reader;
            rapidjson::BaseReaderHandler<> handler;
            rapidjson::StringStream stream(text.c_str());
            benchmark::DoNotOptimize(reader.Parse(stream, handler).IsError());
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus.bytes);
}

void generatedKorvel(benchmark::State& state) { parseWithKorvel(state, generatedCorpus()); }
void generatedRapidJson(benchmark::State& state) { parseWithRapidJson(state, generatedCorpus()); }
void gltfKorvel(benchmark::State& state) { parseWithKorvel(state, gltfCorpus()); }
void gltfRapidJson(benchmark::State& state) { parseWithRapidJson(state, gltfCorpus()); }
void generatedReaderKorvel(benchmark::State& state) { readWithKorvel(state, generatedCorpus()); }
void generatedReaderRapidJson(benchmark::State& state) { readWithRapidJson(state, generatedCorpus()); }
void gltfReaderKorvel(benchmark::State& state) { readWithKorvel(state, gltfCorpus()); }
void gltfReaderRapidJson(benchmark::State& state) { readWithRapidJson(state, gltfCorpus()); }

} // namespace

BENCHMARK(generatedKorvel)->Unit(benchmark::kMillisecond);
BENCHMARK(generatedRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(gltfKorvel)->Unit(benchmark::kMillisecond);
BENCHMARK(gltfRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(generatedReaderKorvel)->Unit(benchmark::kMillisecond);
BENCHMARK(generatedReaderRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(gltfReaderKorvel)->Unit(benchmark::kMillisecond);
BENCHMARK(gltfReaderRapidJson)->Unit(benchmark::kMillisecond);

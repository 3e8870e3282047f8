// The lines of a text stream, read a large block at a time and handed out in place. Lines end
// at a carriage return, a line feed or the pair of both, which is not part of the line; a last
// line without a line end counts too. A line longer than TextReader's limit ends the reading
// there, without being handed out, so an endless line cannot exhaust memory; the reader can say
// so on standard error.
#pragma once

#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Core/Stream.hpp"
#include "Korvel.Core/TextReader.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Brevon::Runtime {

class LineReader {
public:
    static constexpr std::uint64_t maximumLineLength = Korvel::Core::TextReader::maximumLength;

    explicit LineReader(Korvel::Core::Stream& stream) : stream_(stream) { }

    // True once a line was too long.
    bool failed() const { return failed_; }
    // The number of the line that was too long, counted from 1; 0 while none was.
    std::uint64_t stoppedAtLine() const { return failed_ ? linesRead_ + 1 : 0; }

    // After a line that was too long, one line on standard error naming the file (kind is what
    // it holds, such as "OBJ") and the line where the reading stopped; nothing otherwise.
    void reportStop(std::string_view kind, std::string_view fileName) const
    {
        if (!failed_)
            return;
        const std::string line = std::to_string(stoppedAtLine());
        const std::string limit = std::to_string(maximumLineLength);
        Korvel::Graphics::Raster::writeDiagnosticLine(
            Korvel::Core::standardErrorStream(), {kind, " file line ", line, " is longer than ", limit,
                                                     " bytes, the lines from it on are not read: ", fileName});
    }

    // Calls line(bytes, length) for every line in order.
    template <class Line>
    void linesDo(Line&& line)
    {
        while (true) {
            const char* const begin = buffer_.get() + start_;
            const char* const end = buffer_.get() + end_;
            const char* cursor = findLineEnd(begin + scanned_, end);
            if (cursor == end) {
                scanned_ = end_ - start_;
                if (scanned_ > maximumLineLength) {
                    failed_ = true;
                    return;
                }
                if (!refill()) {
                    if (end_ > start_) {
                        line(buffer_.get() + start_, end_ - start_);
                        ++linesRead_;
                    }
                    return;
                }
                continue;
            }
            // A carriage return at the end of the block may be the first of a pair.
            if (*cursor == '\r' && cursor + 1 == end && !atEnd_) {
                scanned_ = static_cast<std::uint64_t>(cursor - begin);
                refill();
                continue;
            }
            const std::uint64_t length = static_cast<std::uint64_t>(cursor - begin);
            if (length > maximumLineLength) {
                failed_ = true;
                return;
            }
            line(begin, length);
            ++linesRead_;
            std::uint64_t consumed = length + 1;
            if (*cursor == '\r' && cursor + 1 < end && cursor[1] == '\n')
                ++consumed;
            start_ += consumed;
            scanned_ = 0;
        }
    }

private:
    static constexpr std::uint64_t blockSize = std::uint64_t{1} << 20;

    // The first carriage return or line feed in [from, end), or end; sixteen bytes at a time.
    static const char* findLineEnd(const char* from, const char* end)
    {
#ifdef __SSE2__
        const __m128i feed = _mm_set1_epi8('\n');
        const __m128i ret = _mm_set1_epi8('\r');
        for (; end - from >= 16; from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, feed), _mm_cmpeq_epi8(bytes, ret)));
            if (mask != 0)
                return from + __builtin_ctz(static_cast<unsigned>(mask));
        }
#endif
        while (from < end && *from != '\n' && *from != '\r')
            ++from;
        return from;
    }

    // Moves the unconsumed bytes to the front and reads one more block behind them; false at the
    // end of the stream.
    bool refill()
    {
        if (atEnd_)
            return false;
        const std::uint64_t kept = end_ - start_;
        if (!buffer_ || capacity_ < kept + blockSize) {
            const std::uint64_t capacity = kept + blockSize;
            std::unique_ptr<char[]> grown(new char[capacity]);
            if (kept > 0)
                std::memcpy(grown.get(), buffer_.get() + start_, kept);
            buffer_ = std::move(grown);
            capacity_ = capacity;
        } else if (kept > 0 && start_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + start_, kept);
        }
        start_ = 0;
        end_ = kept;
        const std::int64_t read = stream_.read(buffer_.get() + end_, blockSize);
        if (read <= 0) {
            atEnd_ = true;
            return false;
        }
        end_ += static_cast<std::uint64_t>(read);
        return true;
    }

    Korvel::Core::Stream& stream_;
    std::unique_ptr<char[]> buffer_;
    std::uint64_t capacity_ = 0;
    // The unconsumed bytes are [start_, end_); the first scanned_ of them hold no line end.
    std::uint64_t start_ = 0;
    std::uint64_t end_ = 0;
    std::uint64_t scanned_ = 0;
    std::uint64_t linesRead_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

} // namespace Brevon::Runtime

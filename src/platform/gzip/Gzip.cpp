/*
 * Runs zlib's streaming decoder and one-shot encoder over whole in-memory buffers. Inflating works
 * through a fixed chunk, checks each piece against the output limit before keeping it, and reports
 * failure in the result; deflating sizes its output up front and throws on failure. Every exit
 * taken after a stream has been started ends it first, since zlib holds memory for it.
 */
#include "platform/gzip/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Platform {

namespace {

constexpr int GzipWindowBits = 15 + 16;  // zlib's switch for a gzip header and trailer

GzipResult Fail(std::string reason) { return GzipResult{{}, "gzip: " + std::move(reason)}; }

}  // namespace

GzipResult Gzip::Inflate(std::span<const std::uint8_t> compressed, std::size_t maxOutput) {
    if (compressed.empty()) return Fail("empty stream");
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) return Fail("cannot start the decoder");

    GzipResult result;
    std::array<unsigned char, 16384> chunk{};
    // zlib declares next_in without const by default, though inflate only reads from it.
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // The same chunk is offered afresh each round, so what the last round produced must
        // already have been appended.
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR) {
            std::string reason = stream.msg != nullptr ? stream.msg : "corrupt stream";
            inflateEnd(&stream);
            return Fail("corrupt stream (" + reason + ")");
        }
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before appending, so Data never grows past maxOutput. Output of exactly maxOutput
        // bytes is accepted.
        if (result.Data.size() + produced > maxOutput) {
            inflateEnd(&stream);
            return Fail("inflated data exceeds " + std::to_string(maxOutput) + " bytes");
        }
        result.Data.append(reinterpret_cast<const char*>(chunk.data()), produced);
        // Z_BUF_ERROR means no progress was possible. Since the output chunk is empty at each
        // call, that means the input ran out before the end of the stream; without this test the
        // loop would never finish.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && produced == 0)) {
            inflateEnd(&stream);
            return Fail("truncated stream");
        }
    }
    // The decoder stops at the end of the first gzip member, so a second member joined to it
    // counts as trailing bytes too.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) return Fail("unexpected bytes after the end of the stream");
    return result;
}

GzipResult Gzip::Inflate(const std::string& compressed, std::size_t maxOutput) {
    return Inflate(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()),
                   maxOutput);
}

std::string Gzip::Deflate(const std::string& plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start the encoder");
    }
    std::string out;
    // deflateBound gives the worst-case size, which lets the single Z_FINISH call below complete
    // without a loop to enlarge the buffer.
    out.resize(deflateBound(&stream, static_cast<uLong>(plain.size())) + 32);
    stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t written = out.size() - stream.avail_out;
    deflateEnd(&stream);
    // Checked after deflateEnd so that throwing doesn't leak the encoder's memory.
    if (status != Z_STREAM_END) throw std::runtime_error("gzip: encoder did not finish");
    out.resize(written);
    return out;
}

}  // namespace Platform

/*
 * Builds a black PNG of the screen's size in memory and writes it to a file in one go. The pixel
 * rows are compressed with zlib, then wrapped with the header and end mark as chunks, each
 * carrying its length and checksum. Failures come back as false with a reason in the caller's
 * text.
 */
#include "platform/render/Screenshot.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/device/DeviceInfo.h"

namespace Platform {

namespace {

// Highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The type is a four-letter literal, whose closing zero makes the array five long and is not
// written. The length counts the data alone, but the checksum covers type and data, hence the
// start taken after the length.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool Screenshot::CaptureToPng(const std::filesystem::path& file, std::string& problem) {
    // PNG does not allow a zero width or height, so a screen without a size becomes one pixel.
    const int width = DeviceInfo::screenWidth() > 0 ? DeviceInfo::screenWidth() : 1;
    const int height = DeviceInfo::screenHeight() > 0 ? DeviceInfo::screenHeight() : 1;
    // Each row: its filter byte (none) and three bytes a pixel.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    // All zeros serve both as the filter byte and as black pixels: a 2 by 2 image has rows of 7
    // bytes, 14 in all.
    const std::vector<std::uint8_t> raw(rowBytes * static_cast<std::size_t>(height), 0);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        problem = "the image could not be compressed";
        return false;
    }
    // compress2 has replaced the worst-case size with the real one, and the unused tail must not
    // enter the chunk.
    packed.resize(packedSize);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        problem = "cannot write " + file.string();
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        problem = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Platform

/*
 * Builds a PNG in memory and, on request, saves it. pngOf lays the pixels out as rows, wraps them
 * with storedZlib and passes header, data and end marker to appendChunk, which frames each with
 * its length and checksum. Nothing is compressed, so the result is slightly larger than the raw
 * rows. writePng has the complete bytes before it opens the target.
 */
#include "runtime/win32/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace minaris::win32 {

namespace {

using Bytes = std::vector<unsigned char>;

// Passing an earlier result as crc continues that checksum over further bytes, because the
// inversion on entry undoes the one on return. The table is built once, at the first call.
std::uint32_t crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void appendBig(Bytes& out, std::uint32_t value)
{
    // Most significant byte first: 0x00000102 is appended as 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void appendChunk(Bytes& out, const char type[4], const Bytes& data)
{
    appendBig(out, std::uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    appendBig(out, crc32(out.data() + start, out.size() - start));
}

// The zlib stream of the data in stored blocks of at most 65535 bytes.
Bytes storedZlib(const Bytes& data)
{
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // The body runs once even for empty data, since the stream needs a final block. 70000 bytes
    // give a block of 65535 with flag 0, then one of 4465 with flag 1.
    do {
        const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        const bool last = at + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(length));
        out.push_back(static_cast<unsigned char>(length >> 8));
        // The complement of the length follows it, low byte first; a decoder rejects a block where
        // the two disagree.
        out.push_back(static_cast<unsigned char>(~length));
        out.push_back(static_cast<unsigned char>(~length >> 8));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < data.size());
    // Adler-32 of the uncompressed data. Reducing at each byte keeps both sums below 65521, so b
    // fits the upper 16 bits: the single byte 1 gives a = 2 and b = 2, stored as 00 02 00 02.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    appendBig(out, (b << 16) | a);
    return out;
}

}  // namespace

Bytes pngOf(const Picture& picture)
{
    // A picture that passes as not empty must hold width times height pixels, as the loop below
    // indexes them without another check.
    const bool empty = picture.width <= 0 || picture.height <= 0 || picture.pixels.empty();
    const int width = empty ? 1 : picture.width;
    const int height = empty ? 1 : picture.height;
    const int channels = empty ? 4 : 3;  // one transparent pixel, or opaque RGB

    Bytes header;
    appendBig(header, std::uint32_t(width));
    appendBig(header, std::uint32_t(height));
    header.push_back(8);                      // bits a channel
    header.push_back(empty ? 6 : 2);          // RGBA or RGB
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filters, no interlace

    Bytes rows;
    // One filter byte goes before each row: two RGB pixels take 7 bytes.
    rows.reserve(std::size_t(height) * (1 + std::size_t(width) * std::size_t(channels)));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            if (empty) {
                rows.insert(rows.end(), {0, 0, 0, 0});
                continue;
            }
            const std::uint32_t pixel = picture.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            // The top byte of the pixel is dropped: 0xFF102030 gives 10 20 30.
            rows.push_back(static_cast<unsigned char>(pixel >> 16));
            rows.push_back(static_cast<unsigned char>(pixel >> 8));
            rows.push_back(static_cast<unsigned char>(pixel));
        }
    }

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", storedZlib(rows));
    appendChunk(file, "IEND", {});
    return file;
}

bool writePng(const std::wstring& path, const Picture& picture)
{
    const Bytes file = pngOf(picture);
    std::FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out)
        return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // The file is closed even after a short write, and the result of closing counts too, because
    // buffered bytes may fail only when they are flushed.
    return std::fclose(out) == 0 && written;
}

}  // namespace minaris::win32

#pragma once
// A picture written as a PNG file without a compression library: its rows
// in zlib's stored (uncompressed) deflate blocks, with the checksums that
// PNG and zlib ask for.
#include <string>
#include <vector>

#include "runtime/win32/Drawing.h"

namespace minaris::win32 {

// The bytes of a PNG file of the picture; an empty picture is one
// transparent pixel.
std::vector<unsigned char> pngOf(const Picture& picture);
// The same written to a file; false when it cannot be written.
bool writePng(const std::wstring& path, const Picture& picture);

}  // namespace minaris::win32

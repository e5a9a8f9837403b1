#pragma once
// A picture written as a PNG file without a compression library: its rows
// in zlib's stored (uncompressed) deflate blocks, with the checksums that
// PNG and zlib ask for.
#include <string>

#include "runtime/win32/Drawing.h"

namespace minaris::win32 {

// An empty picture is written as one transparent pixel. False when the
// file cannot be written.
bool writePng(const std::wstring& path, const Picture& picture);

}  // namespace minaris::win32

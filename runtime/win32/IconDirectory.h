#pragma once
// Icon and cursor resources as .ico and .cur files hold them: a directory of
// images. The first image of the directory, checked to lie within the
// resource; none when the resource is too short or its entry points outside.
#include <cstddef>
#include <optional>

#include "runtime/Resources.h"

namespace minaris::win32 {

struct DirectoryImage {
    const unsigned char* entry;  // its 16-byte directory entry
    const unsigned char* data;
    std::size_t size;
};

inline std::optional<DirectoryImage> firstDirectoryImage(const Resource& file)
{
    if (file.size < 6 + 16)
        return std::nullopt;
    const unsigned char* entry = file.data + 6;
    const std::size_t size = std::size_t(entry[8] | entry[9] << 8 | entry[10] << 16 | std::size_t(entry[11]) << 24);
    const std::size_t offset = std::size_t(entry[12] | entry[13] << 8 | entry[14] << 16 | std::size_t(entry[15]) << 24);
    if (offset >= file.size || size > file.size - offset)
        return std::nullopt;
    return DirectoryImage{entry, file.data + offset, size};
}

}  // namespace minaris::win32

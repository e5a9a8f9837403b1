// The program file's parts as the platform has them until they are read from
// the program file itself: the code page 932 conversions through the system's
// converter, and the handlers from the program's own export table. (The
// record comes from the generated resource table meanwhile.)
#include <windows.h>

#include <string>
#include <unordered_map>

#include "runtime/platform/CodePage932.h"
#include "runtime/win32/ProgramFileParts.h"
#include "runtime/win32/WideText.h"

namespace minaris {

namespace platform {

std::string utf8FromCp932Bytes(std::string_view bytes)
{
    std::wstring wide;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = IsDBCSLeadByteEx(932, lead) && i + 1 < bytes.size() ? 2 : 1;
        wchar_t decoded[2] = {};
        const int count = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data() + i, int(length), decoded, 2);
        if (count == 1) {
            wide += decoded[0];
            i += length;
        } else {
            wide += L'\xFFFD';
            i += 1;
        }
    }
    return win32::utf8FromWide(wide);
}

std::string cp932BytesFromUtf8(std::string_view utf8)
{
    const std::wstring wide = win32::wideFromUtf8(utf8);
    std::string bytes;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A pair stands for one character outside the BMP.
            if (c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
                ++i;
            bytes += '?';
            continue;
        }
        char encoded[2];
        BOOL lost = FALSE;
        const int count = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &c, 1, encoded, 2, nullptr, &lost);
        if (count <= 0 || lost)
            bytes += '?';
        else
            bytes.append(encoded, std::size_t(count));
    }
    return bytes;
}

}  // namespace platform

namespace win32 {

namespace {

class ExportedHandlers final : public HandlerDirectory {
public:
    HandlerEntry find(std::string_view exportName) const override
    {
        std::string key(exportName);
        auto it = found_.find(key);
        if (it == found_.end())
            it = found_
                     .emplace(key, reinterpret_cast<HandlerEntry>(
                                       reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), key.c_str()))))
                     .first;
        return it->second;
    }

private:
    mutable std::unordered_map<std::string, HandlerEntry> found_;
};

}  // namespace

const HandlerDirectory& programHandlers()
{
    static const ExportedHandlers handlers;
    return handlers;
}

}  // namespace win32

}  // namespace minaris

// The page's code page 932: the platform's conversion by the tables.
#include "runtime/platform/CodePage932.h"

#include "runtime/web/text/CodePage932Table.h"

namespace minaris::platform {

std::string utf8FromCp932Bytes(std::string_view bytes) { return web::utf8FromCp932Table(bytes); }

std::string cp932BytesFromUtf8(std::string_view utf8) { return web::cp932FromUtf8Table(utf8); }

}  // namespace minaris::platform

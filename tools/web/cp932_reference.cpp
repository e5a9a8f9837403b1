// minaris-cp932-reference: the desktop's code page 932 conversion (iconv's
// CP932 with the shared replacement rules) written out for every one- and
// two-byte sequence and every BMP character, so that the page's tables are
// compared with it where iconv is not: in the page's own build.
//
// The file is a row of records, each the input's length in a byte, the input,
// the output's length in two bytes (little-endian) and the output: first the
// decodings (the 256 single bytes, then the 65,536 pairs), then the encodings
// of the 65,536 BMP characters as UTF-8 (a surrogate written out as its
// three bytes, ill-formed).
#include <cstdio>
#include <string>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Utf8Reader.h"

namespace {

void record(std::string& out, const std::string& input, const std::string& output)
{
    out += static_cast<char>(input.size());
    out += input;
    out += static_cast<char>(output.size() & 0xFF);
    out += static_cast<char>(output.size() >> 8);
    out += output;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: minaris-cp932-reference OUTPUT\n");
        return 2;
    }
    std::string out;
    for (int first = 0; first < 256; ++first) {
        const std::string bytes(1, static_cast<char>(first));
        record(out, bytes, minaris::platform::utf8FromCp932Bytes(bytes));
    }
    for (int pair = 0; pair < 0x10000; ++pair) {
        const std::string bytes{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
        record(out, bytes, minaris::platform::utf8FromCp932Bytes(bytes));
    }
    for (char32_t c = 0; c < 0x10000; ++c)
        record(out, minaris::utf8::encoded(c), minaris::platform::cp932BytesFromUtf8(minaris::utf8::encoded(c)));
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// The page's code page 932 tables, compiled for the page, against the
// desktop's iconv answers written out by the plain build
// (minaris-cp932-reference): every one- and two-byte sequence decoded and
// every BMP character encoded, byte for byte. Run by node.
#include <cstdio>
#include <string>

#include "runtime/web/text/CodePage932Table.h"

namespace {

// Each byte becomes two digits and a blank, which with the closing null just fill the four chars
// of the buffer: 83 7E gives "83 7E ".
std::string hex(const std::string& bytes)
{
    std::string out;
    char digits[4];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", b);
        out += digits;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: CodePage932InPage REFERENCE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::string data;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        data.append(buffer, n);
    std::fclose(file);

    // The records carry no mark of their direction; their position tells it. The first 65,792 are
    // decodings (256 single bytes, then 65,536 pairs), the rest encodings.
    const std::size_t decodings = 256 + 65536;
    std::size_t records = 0, mismatches = 0;
    for (std::size_t at = 0; at < data.size(); ++records) {
        // A record is one length byte, the input, a two-byte length with the low byte first, and
        // the expected output. An output of 3 bytes thus has the length bytes 03 00.
        const std::size_t inputLength = static_cast<unsigned char>(data[at]);
        const std::string input = data.substr(at + 1, inputLength);
        at += 1 + inputLength;
        const std::size_t outputLength =
            static_cast<unsigned char>(data[at]) | static_cast<std::size_t>(static_cast<unsigned char>(data[at + 1])) << 8;
        const std::string expected = data.substr(at + 2, outputLength);
        at += 2 + outputLength;
        const bool decoding = records < decodings;
        const std::string got =
            decoding ? minaris::web::utf8FromCp932Table(input) : minaris::web::cp932FromUtf8Table(input);
        // Every difference is counted, but only the first 20 are printed.
        if (got != expected && ++mismatches <= 20)
            std::printf("%s %s: iconv %s, tables %s\n", decoding ? "decoding" : "encoding", hex(input).c_str(),
                        hex(expected).c_str(), hex(got).c_str());
    }
    std::printf("%zu conversions compared, %zu differ\n", records, mismatches);
    // The count must be exactly 131,328, so that an empty or shortened reference fails instead of
    // passing with nothing compared.
    return records == decodings + 65536 && mismatches == 0 ? 0 : 1;
}

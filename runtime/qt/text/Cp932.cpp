#include "runtime/qt/text/Cp932.h"

#include <QByteArray>
#include <QChar>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <stdexcept>
#include <string>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

constexpr const char* nativeUtf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

// iconv descriptors carry conversion state, so the shared pair is used by one
// caller at a time.
class Converters {
public:
    Converters() : decoder_(open(nativeUtf16, "CP932")), encoder_(open("CP932", nativeUtf16)) { }
    ~Converters()
    {
        iconv_close(decoder_);
        iconv_close(encoder_);
    }
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;

    iconv_t decoder() const { return decoder_; }
    iconv_t encoder() const { return encoder_; }
    std::mutex& mutex() { return mutex_; }

    // iconv stopped on input it cannot convert; anything else (a full output
    // buffer) would be a fault of the buffer sizes below.
    static void checkStoppedOnInput()
    {
        if (errno != EILSEQ && errno != EINVAL)
            throw std::logic_error(std::string("iconv stopped: ") + std::strerror(errno));
    }

private:
    static iconv_t open(const char* to, const char* from)
    {
        iconv_t descriptor = iconv_open(to, from);
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
        return descriptor;
    }

    iconv_t decoder_;
    iconv_t encoder_;
    std::mutex mutex_;
};

Converters& converters()
{
    static Converters shared;
    return shared;
}

// Code page 932 and UTF-16 both keep 0x00-0x7F as they are, so ASCII-only
// texts skip iconv (for the bytes, see isAsciiText).
bool isAscii(const char16_t* data, std::size_t size)
{
    std::size_t at = 0;
    for (; at + 4 <= size; at += 4) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        if (word & 0xFF80FF80FF80FF80u)
            return false;
    }
    for (; at < size; ++at) {
        if (data[at] >= 0x80)
            return false;
    }
    return true;
}

// The units handed to the encoder at a time (see encode).
constexpr std::size_t encoderSlice = 64;

bool isSurrogatePair(const char16_t* at, const char16_t* end)
{
    return end - at >= 2 && QChar::isHighSurrogate(at[0]) && QChar::isLowSurrogate(at[1]);
}

// Every code page 932 byte sequence gives at most one UTF-16 unit per byte,
// and every UTF-16 unit at most two bytes, so the output buffers are sized
// once and never run short.
QString decode(std::string_view bytes)
{
    Converters& shared = converters();
    std::lock_guard lock(shared.mutex());
    iconv(shared.decoder(), nullptr, nullptr, nullptr, nullptr);

    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(text.data());
    std::size_t outLeft = bytes.size() * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(shared.decoder(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        Converters::checkStoppedOnInput();
        // A byte that starts no character, or a lead byte without a fitting
        // trail byte: one replacement character, and the next byte is read anew.
        const char16_t replacement = 0xFFFD;
        std::memcpy(out, &replacement, sizeof replacement);
        out += sizeof replacement;
        outLeft -= sizeof replacement;
        ++in;
        --inLeft;
    }
    text.truncate(static_cast<qsizetype>((out - reinterpret_cast<char*>(text.data())) / sizeof(char16_t)));
    return text;
}

Text encode(const QString& text)
{
    Converters& shared = converters();
    std::lock_guard lock(shared.mutex());
    iconv(shared.encoder(), nullptr, nullptr, nullptr, nullptr);

    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* unitsEnd = units + text.size();
    Text bytes(static_cast<std::size_t>(text.size()) * 2, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(units));
    std::size_t inLeft = static_cast<std::size_t>(text.size()) * sizeof(char16_t);
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    while (inLeft > 0) {
        // iconv converts through an inner form, and a character that the
        // second step refuses makes it convert again what it had read ahead:
        // over a text of such characters, the whole rest each time. Handed a
        // slice at a time, it reads ahead no further than the slice.
        const char16_t* at = reinterpret_cast<const char16_t*>(in);
        std::size_t slice = std::min<std::size_t>(inLeft / sizeof(char16_t), encoderSlice);
        if (slice < inLeft / sizeof(char16_t) && QChar::isHighSurrogate(at[slice - 1]))
            ++slice;  // a pair stays whole
        std::size_t sliceLeft = slice * sizeof(char16_t);
        const std::size_t restLeft = inLeft - sliceLeft;
        const std::size_t converted = iconv(shared.encoder(), &in, &sliceLeft, &out, &outLeft);
        inLeft = restLeft + sliceLeft;
        if (converted != static_cast<std::size_t>(-1))
            continue;
        Converters::checkStoppedOnInput();
        // A character code page 932 lacks (or a lone surrogate) becomes one '?';
        // a character outside the BMP takes two units.
        at = reinterpret_cast<const char16_t*>(in);
        const std::size_t skipped = (isSurrogatePair(at, unitsEnd) ? 2 : 1) * sizeof(char16_t);
        *out++ = '?';
        --outLeft;
        in += skipped;
        inLeft -= skipped;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace

QString fromCp932(std::string_view bytes)
{
    if (isAsciiText(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decode(bytes);
}

Text toCp932(const QString& text)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    if (isAscii(units, static_cast<std::size_t>(text.size()))) {
        const QByteArray latin1 = text.toLatin1();
        return Text(latin1.constData(), static_cast<std::size_t>(latin1.size()));
    }
    return encode(text);
}

namespace platform {

std::string utf8FromCp932Bytes(std::string_view bytes) { return fromCp932(bytes).toStdString(); }

std::string cp932BytesFromUtf8(std::string_view utf8)
{
    return toCp932(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace platform

}  // namespace minaris

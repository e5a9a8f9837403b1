#include "game/PackedOperations.h"

namespace minaris {

void PackedOperations::copy(std::size_t offset, std::size_t count, char* out) const
{
    std::size_t word = offset / perWord;
    int slot = int(offset % perWord);
    std::uint64_t bits = count ? words_[word] >> (bitsEach * slot) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (slot == perWord) {
            bits = words_[++word];
            slot = 0;
        }
        *out++ = char('0' + (bits & 7));
        bits >>= bitsEach;
        ++slot;
    }
}

}  // namespace minaris

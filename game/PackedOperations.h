#pragma once
// A long order of operations in three bits each, for the answer of a large
// count: 21 operations to a 64-bit word, operation k at bits 3 * (k % 21) of
// word k / 21, each the number 1 to 5. Its text (one digit an operation) is
// made only where it is asked for, a part at a time.
#include <cstdint>
#include <memory>

#include "runtime/text/SharedText.h"

namespace minaris {

class PackedOperations final : public TextSource {
public:
    static constexpr int perWord = 21;
    static constexpr int bitsEach = 3;

    explicit PackedOperations(std::size_t count)
        : count_(count), words_(new std::uint64_t[(count + perWord - 1) / perWord])
    {
    }

    // The words, for the maker to fill; every one is written before the text
    // is read.
    std::uint64_t* words() { return words_.get(); }

    std::size_t size() const override { return count_; }
    void copy(std::size_t offset, std::size_t count, char* out) const override;

private:
    std::size_t count_;
    // Left uninitialised: the system gives the memory a page at a time as
    // the maker first writes it, spread over the making.
    std::unique_ptr<std::uint64_t[]> words_;
};

}  // namespace minaris

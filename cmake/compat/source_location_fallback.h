#pragma once
// Forced into every source of the fuzzing build (see tests/fuzz/FuzzBuild.cmake),
// and the whole of <source_location> where a library has no such header (the
// web build's libc++ 14: see no-source-location/).
//
// libstdc++ 12 defines std::source_location only when the compiler has
// __builtin_source_location, which clang 14 lacks, so <source_location> is
// empty there and the runtime's services (they take the caller's location)
// would not compile. This gives clang 14 the same type, made from the
// older builtins, which give the call site when used in default arguments,
// as the runtime uses them. With a compiler that has the builtin this header
// does nothing and the library's own type is used.
#if defined(__clang__) && defined(__cplusplus) && __cplusplus > 201703L && !__has_builtin(__builtin_source_location)

#include <cstdint>

namespace std {

struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             std::uint_least32_t line = __builtin_LINE(),
                                             std::uint_least32_t column = __builtin_COLUMN()) noexcept
    {
        source_location location;
        location.file_ = file;
        location.function_ = function;
        location.line_ = line;
        location.column_ = column;
        return location;
    }

    constexpr source_location() noexcept = default;

    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return column_; }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
    std::uint_least32_t column_ = 0;
};

}  // namespace std

#endif

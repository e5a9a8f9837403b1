#pragma once
// Run-time errors of the game's code. Every service that can fail takes the
// caller's source location, so the message names the line of the game's source
// where the error happened, not a line of the runtime.
#include <source_location>

namespace minaris {

// The error numbers shown in the message "MAIN [line行]:エラー[number]".
// They follow the numbering that BASIC runtimes traditionally use.
enum class ErrorNumber : int {
    IllegalFunctionCall = 5,  // an argument outside what the function accepts
    Overflow = 6,
    OutOfMemory = 7,  // a kept bitmap that cannot be had
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    ControlNotFound = 340,
};

struct RuntimeError {
    ErrorNumber number;
    unsigned line;
};

[[noreturn]] void raiseRuntimeError(ErrorNumber number, std::source_location where);

}  // namespace minaris

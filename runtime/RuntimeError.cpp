/*
 * Throws a RuntimeError that keeps only the line of the location.
 */
#include "runtime/RuntimeError.h"

namespace minaris {

void raiseRuntimeError(ErrorNumber number, std::source_location where)
{
    throw RuntimeError{number, static_cast<unsigned>(where.line())};
}

}  // namespace minaris

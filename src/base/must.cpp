/*
 * Ends the program on behalf of `value_of`, which dereferences its result right after the check
 * and so needs this never to return.
 */
#include "base/must.hpp"

#include <cstdio>
#include <cstdlib>

namespace must_detail {
void end_program(std::string_view sentence, const std::source_location& where) {
    std::fprintf(stderr, "%s:%u: a result that cannot fail failed: %.*s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), static_cast<int>(sentence.size()), sentence.data());
    std::abort();
}
}  // namespace must_detail

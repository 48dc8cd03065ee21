// SSE2 where the compiler targets x86: every processor that runs a current Windows has it,
// and the check at run time keeps an older one on the plain code that follows each vector loop.
#pragma once

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define QS_X86_VECTORS 1

namespace qs {

inline bool HasSse2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}

}  // namespace qs
#endif

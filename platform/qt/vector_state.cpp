/*
 * Executes VZEROUPPER on x86-64 with GCC or Clang when the CPU has AVX, checked once; elsewhere it
 * does nothing.
 */
#include "platform/qt/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    __builtin_ia32_vzeroupper();
}

}  // namespace

void ClearUpperVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif

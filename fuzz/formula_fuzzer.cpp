// The formula compiler on any definition, then, when it compiles, the
// evaluator at a few points: the register form against the plain walk of
// the code, which must give the same value bit for bit and the same flag.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "formula/cmp_formula.h"
#include "formula/compile_definition.h"
#include "formula/eval_code.h"
#include "formula/eval_formula.h"
#include "formula/name_lists.h"

namespace {

// The names that the caller stores before evaluating: the variables and
// parameters, the second and third of the five "@" fields.
int StoredNames(std::string_view definition)
{
    std::string_view fields[5];
    for (int i = 0; i < 4; ++i) {
        const auto at = definition.find('@');
        fields[i] = definition.substr(0, at);
        definition = at == std::string_view::npos ? std::string_view() : definition.substr(at + 1);
    }
    return CountListItems(RemoveBlanks(fields[1])) + CountListItems(RemoveBlanks(fields[2]));
}

bool SameOutcome(double a, int flagA, double b, int flagB)
{
    if (flagA != flagB)
        return false;
    if (std::isnan(a) && std::isnan(b))
        return true;
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

constexpr double kPoints[] = {0.0, 1.0, -2.5, 0.3, 1e-300, 7e300, -std::numeric_limits<double>::infinity()};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view definition(reinterpret_cast<const char*>(data), size);
    CmpFormula cmp;
    cmp.FlgList = true;
    int flag = -1;
    CompileDefinition(cmp, definition, flag);
    if (flag != 0)
        return 0;
    SizeWork(cmp);
    const std::size_t stored = std::min<std::size_t>(static_cast<std::size_t>(StoredNames(definition)),
                                                     cmp.CmpValues.size() - 1);
    for (const double x : kPoints) {
        for (std::size_t i = 1; i <= stored; ++i)
            cmp.CmpValues[i] = i == 1 ? x : 0.5 * static_cast<double>(i);
        int fastFlag = 1234;
        const double fast = EvalFormula(cmp, fastFlag, {});
        int plainFlag = 1234;
        RefillWork(cmp);
        const double plain = EvalCode(cmp.CmpCode, cmp.CmpWork, plainFlag, {});
        if (!SameOutcome(fast, fastFlag, plain, plainFlag))
            std::abort();
    }
    return 0;
}

// The number pictures on any value and picture. The input is the value's
// text, a line end, then the picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/number_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto end = input.find('\n');
    const std::string valueText(input.substr(0, end));
    const std::string_view picture = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const double v = std::strtod(valueText.c_str(), nullptr);

    if (FmtNumField(v, picture).size() != picture.size())
        std::abort();
    FmtSigned(v, picture);
    FmtNumShort(v);
    return 0;
}

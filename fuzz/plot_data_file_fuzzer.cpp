// The simple reader of the data commands of graph files on any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "analysis/read_plot_data_file.h"
#include "fuzz_input_file.h"
#include "state/data_set.h"
#include "state/err_flag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input(".dat");
    DataSet points;
    const int err = ReadPlotDataFile(points, input.Write(data, size));
    // Whatever the reader says, the arrays hold the points it counted.
    if (err == kErrOk && points.NDat > 0 &&
        (points.DatX.size() != static_cast<std::size_t>(points.NDat) + 1 || points.DatDy.size() != points.DatX.size()))
        std::abort();
    return 0;
}

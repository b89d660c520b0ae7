// The simple reader of graph files' data on any input.
#include <cstddef>
#include <cstdint>

#include "analysis/read_plot_data_file.h"
#include "fuzz_input_file.h"
#include "state/run_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input(".dat");
    RunState state;
    ReadPlotDataFile(state, input.Write(data, size));
    return 0;
}

// The function-file reader on any input: in load mode and in check mode,
// with the listing on, then the check of a saved file, over the state left
// by the load, so that a loaded buffer meets the next reading.
#include <cstddef>
#include <cstdint>

#include "analysis/read_function_file.h"
#include "fuzz_input_file.h"
#include "state/fun_catalog.h"
#include "state/run_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input(".fcn");
    const std::string& file = input.Write(data, size);
    RunState state;
    InitFunCatalog(state.Cat);
    state.Cmp.FlgCheckFun = true;
    state.Cmp.FlgList = true;
    ReadFunctionFile(state, file, false);
    ReadFunctionFile(state, file, true);
    CheckFunctionFile(state, file);
    return 0;
}

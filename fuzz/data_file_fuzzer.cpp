// The data-file checker on any input, then the checked reader on every file
// the checker accepts, as the "Leggi" command runs them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "analysis/check_data_file.h"
#include "analysis/read_data_file.h"
#include "fuzz_input_file.h"
#include "state/run_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInputFile input(".dat");
    const std::string& file = input.Write(data, size);
    int errFlag = 1234;
    const DataFileCheck check = CheckDataFile(file, errFlag);
    if ((errFlag == kErrOk) != check.ErrText.empty())
        std::abort();
    if (errFlag != kErrOk)
        return 0;
    RunState state;
    ReadDataFile(state, file, check);
    if (state.Data.NDat != check.Valid)
        std::abort();
    return 0;
}

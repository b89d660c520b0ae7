#pragma once
// Values of the global error and cancel flag besides a platform file-error
// number.
constexpr int kErrOk = 0;
constexpr int kErrFail = -1;
constexpr int kErrZeroBinWidth = -2;
constexpr int kErrCancelled = 32755;

#pragma once
// Reading and validating a function file.
//
// Every function of the file is listed and, with FlgCheckFun set, compiled
// in the variable x and its parameters; a file is valid when its items form
// whole groups of three, it holds at least one function and every compiled
// function compiles. Functions after the tenth are ignored. The listing goes
// into CmpLog: structure errors, an empty file, a file that cannot be read
// (with the reason) and a line too long to be read whole are always listed,
// the functions and their compile lines only with FlgList. Compiling replaces the shared compiled formula, so the current
// model's user function is compiled again afterwards.
#include <string>

struct RunState;

// ErrFlag 0 when the file is valid, -1 otherwise. Load mode (checkOnly
// false) makes a valid file's functions the function buffer; check mode and
// an invalid file leave the buffer as it was. The file name is used as given.
void ReadFunctionFile(RunState& state, const std::string& file, bool checkOnly);

struct FunctionFileCheck {
    bool Valid = false;
    std::string Listing;  // every line, each ending in CR LF
};

// The check of a saved function file: compiles every function with the full
// listing, whatever the error-listing option, and leaves the function buffer
// and the switches as they were.
FunctionFileCheck CheckFunctionFile(RunState& state, const std::string& file);

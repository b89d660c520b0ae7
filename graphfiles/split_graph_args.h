#pragma once
// The argument text of a graph command: nNum numbers, then nInt integers,
// then the rest. Each fixed argument is the text before the next comma,
// without surrounding blanks, read by GraphArgValue (gra_par_table.h); the
// rest is everything after the comma that ends the last fixed argument,
// exactly as written (empty when nothing follows).
#include <string>
#include <string_view>
#include <vector>

#include "graphfiles/gra_par_table.h"

struct GraphArgs {
    std::vector<double> Numbers;
    std::vector<int> Integers;  // rounded halves to even, each fits 16 bits
    std::string Rest;
    bool Err = false;  // a missing argument, an undefined name, an integer beyond 16 bits
};

GraphArgs SplitGraphArgs(const GraParTable& table, std::string_view args, int nNum, int nInt);

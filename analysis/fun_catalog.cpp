#include "analysis/fun_catalog.h"

// The built-in inner and outer forms come with the model catalogue; until
// then the catalogue starts empty.
void InitFunCatalog(FunCatalog& cat)
{
    cat.NCatGBuiltin = 0;
    cat.NCatG = 0;
    cat.NCatF = 0;
}

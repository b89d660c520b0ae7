/*
 * Maps a figure kind to its caption name and to the suffix its saved text adds; any other kind
 * gets an empty name or "_DIF".
 */
#include "graphfiles/fig_kind.h"

std::string FigKindName(int kind)
{
    switch (kind) {
    case kFigData: return "Dati";
    case kFigDataModel: return "Dati e Funzione";
    case kFigDifferences: return "Differenze Dati-Funzione";
    default: return "";
    }
}

std::string FigKindSuffix(int kind)
{
    switch (kind) {
    case kFigData: return "_DAT";
    case kFigDataModel: return "_FUN";
    default: return "_DIF";
    }
}

#pragma once
// The small menu a click opens in a graph window.
#include <string>

enum class WindowMenuChoice : int { Continua = 1, Esci = 2, Copia = 3, Stampa = 4 };

// The menu's title: the window's caption up to its first "(".
std::string WindowMenuTitle(const std::string& caption);

// A window is printed on landscape paper when it is wider than high.
bool PrintsLandscape(double outerWidth, double outerHeight);

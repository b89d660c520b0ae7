/*
 * Menu title is the caption before any "("; landscape only when strictly wider.
 */
#include "graphfiles/window_menu.h"

std::string WindowMenuTitle(const std::string& caption) { return caption.substr(0, caption.find('(')); }

bool PrintsLandscape(double outerWidth, double outerHeight) { return outerWidth > outerHeight; }

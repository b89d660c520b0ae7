#pragma once
#include <QWidget>

#include "platform/fonts.h"

// Sets the font of a window and of every control on it: the window gets
// windowFont; text boxes and lists "Courier New" 10, frames "Arial" 9 bold,
// every other control "Arial" 9. Menus keep the system's menu font, and the
// parts inside a composite control (a combo box's list, a spin box's editor)
// follow their control. Owned windows set their own fonts.
void SetFormFonts(QWidget* frm, const FontSpec& windowFont);

// A list that shows drives or directories, marked with this property (true),
// takes the control font like a label: it shows names, not text.
inline constexpr const char* kFileSystemListProperty = "fileSystemList";

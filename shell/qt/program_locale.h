#pragma once
// The program speaks Italian in its widgets too: Qt's own dialogs (the file
// dialog's buttons, labels and headers) take Italian texts, and the locale
// that widgets use for dates and names is Italian, whatever the system's.
// Numbers are not the locale's business: every number the program shows or
// reads is written by its own formats with the decimal point, and none goes
// through QLocale or the C library's locale.
class QCoreApplication;

void SetProgramLocale(QCoreApplication& app);

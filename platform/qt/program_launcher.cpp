#include "platform/qt/program_launcher.h"

#include <QProcess>

#include "platform/qt/oem_text.h"

bool QtProgramLauncher::Start(const std::string& path)
{
    // The path is the program itself, never a command line: blanks or shell
    // signs in it are part of the file name.
    return QProcess::startDetached(OemToQString(path), {});
}

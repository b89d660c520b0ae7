#include <QApplication>

#include "shell/qt/bell_sound.h"
#include "shell/qt/plain_message_box.h"
#include "shell/qt/torvan_window.h"
#include "shell/run_state.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RunState state;
    PlainMessageBox box;
    BellSound sound;
    Torvan window(state, box, sound, QCoreApplication::applicationDirPath());
    window.Form_Load();
    return app.exec();
}

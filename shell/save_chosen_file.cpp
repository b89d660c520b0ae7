#include "shell/save_chosen_file.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/oem_path.h"
#include "shell/file_write_message.h"
#include "shell/main_window.h"
#include "shell/message_box.h"

namespace {

int Ask(MessageBox& box, const MainWindow& main, const std::string& title, const std::string& text, int icon,
        std::vector<std::string> buttons)
{
    MsgCall call;
    call.Caller = &main;
    call.Title = title;
    call.Msg = text;
    call.IconNumber = icon;
    call.CmdCap = std::move(buttons);
    // Closing the box answers with its last button, "&Continua": the
    // command ends and no file is replaced.
    call.CloseAnswer = static_cast<int>(call.CmdCap.size());
    return box.GetMsg(call);
}

}  // namespace

SaveNext SaveChosenFile(MessageBox& box, const MainWindow& main, const std::string& title, const std::string& file,
                        const std::function<FileWrite(FileWriteReport&)>& write)
{
    // Only a file can be overwritten: a folder, a FIFO or a device under the
    // name is refused by the write, with its reason, without a question
    // whose "&Si" could do nothing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(OemPath(file), ec)) {
        const int answer = Ask(box, main, title, "FILE " + file + " gia` Esistente: Sovrascrivo?", kIconQuestion,
                               {"&Si", "&No", "&Continua"});
        if (answer == 2)
            return SaveNext::ChooseAgain;
        if (answer != 1)
            return SaveNext::Done;
    }
    FileWriteReport report;
    const FileWrite result = write(report);
    if (result == FileWrite::Ok)
        return SaveNext::Done;
    // Only a name that can be no file is called a wrong name; what is under
    // the name, a name too long, a file or a folder that refuses to be
    // written, a full disk or a failed rename is said as what it is. The
    // faults of the name itself keep the question icon of a name to be
    // chosen again.
    const std::string text = result == FileWrite::BadName ? "Specificazione File: " + file + " ERRATA!"
                                                          : FileWriteMessage(file, result, report);
    const bool nameFault =
        result == FileWrite::BadName || result == FileWrite::NotRegular || result == FileWrite::NameTooLong;
    const int icon = nameFault ? kIconQuestion : kIconExclamation;
    return Ask(box, main, title, text, icon, {"&Riprova", "&Continua"}) == 1 ? SaveNext::ChooseAgain
                                                                             : SaveNext::Done;
}

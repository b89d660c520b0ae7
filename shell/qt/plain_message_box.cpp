/*
 * Shows the program's message calls on the toolkit's QMessageBox. GetMsg adds one accept-role
 * button per caption and returns the 1-based number of the one clicked. PlainMsg shows plain text
 * with the box's default button.
 */
#include "shell/qt/plain_message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "platform/qt/oem_text.h"

namespace {

QMessageBox::Icon IconOf(int iconNumber)
{
    switch (iconNumber) {
    case kIconQuestion:
        return QMessageBox::Question;
    case kIconExclamation:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    case kIconStop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

QWidget* WidgetOf(const ProgramWindow* window)
{
    return const_cast<QWidget*>(dynamic_cast<const QWidget*>(window));
}

}  // namespace

int PlainMessageBox::GetMsg(const MsgCall& call)
{
    QMessageBox box(WidgetOf(call.Caller));
    box.setWindowTitle(OemToQString(call.Title));
    box.setTextFormat(Qt::PlainText);
    // Carriage returns become line feeds, so line breaks show in the plain-text box.
    box.setText(OemToQString(call.Msg).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.setIcon(IconOf(call.IconNumber));
    std::vector<QPushButton*> buttons;
    for (const std::string& caption : call.CmdCap)
        buttons.push_back(box.addButton(OemToQString(caption), QMessageBox::AcceptRole));
    const int count = static_cast<int>(buttons.size());
    // A CloseAnswer out of range falls back to the last button: with three captions, 0 or 5
    // becomes 3, while 2 stays 2.
    const int closeAnswer = call.CloseAnswer >= 1 && call.CloseAnswer <= count ? call.CloseAnswer : count;
    // With no captions there is no escape button.
    if (count > 0)
        box.setEscapeButton(buttons[static_cast<std::size_t>(closeAnswer - 1)]);
    box.exec();
    for (int i = 0; i < count; ++i)
        if (box.clickedButton() == buttons[static_cast<std::size_t>(i)])
            return i + 1;
    // Closing the box without clicking one of the added buttons answers closeAnswer.
    return closeAnswer;
}

void PlainMessageBox::PlainMsg(const std::string& text, const std::string& title)
{
    QMessageBox box;
    // An empty title is shown as "TORVAN".
    box.setWindowTitle(title.empty() ? QStringLiteral("TORVAN") : OemToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(OemToQString(text));
    box.exec();
}

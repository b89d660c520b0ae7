/*
 * Drives the message box through its modal loop and checks what the caller gets back. Each test
 * schedules a check with WhileShown before calling GetMsg or PlainMsg, which block until the box
 * closes. The check then inspects the active modal widget and ends the loop with a click, a key, a
 * close or an accept. One FrmMsg is reused for several calls within a test, so the tests also show
 * that one call's buttons and answer do not carry over into the next.
 */
#include "shell/qt/frm_msg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const FontSpec kSans{"Arial", 9, false, false};

// Builds a request with a fixed title and the question icon; tests change CloseAnswer or
// IconNumber on the result where they need to.
MsgCall Call(std::vector<std::string> caps, std::string msg = "Sovrascrivere il file?")
{
    MsgCall call;
    call.Title = "TORVAN";
    call.Msg = std::move(msg);
    call.IconNumber = kIconQuestion;
    call.CmdCap = std::move(caps);
    return call;
}

std::vector<QPushButton*> VisibleButtons(const QWidget& box)
{
    std::vector<QPushButton*> out;
    for (auto* b : box.findChildren<QPushButton*>())
        if (b->isVisible())
            out.push_back(b);
    // Sorted left to right so that index 0 is button 1, and the answer GetMsg returns is the index
    // plus one.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return out;
}

// Runs the check while the box's modal loop is running.
void WhileShown(std::function<void(QWidget&)> act)
{
    // A zero-delay timer fires only once an event loop runs, so it must be set before the blocking
    // call and then runs inside it. An ASSERT failing here returns from the lambda only, and the
    // box is then left waiting.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(*modal);
    });
}

TEST(FrmMsg, AClickAnswersItsButtonNumberAndClosingTheCallersChoice)
{
    FrmMsg box(kSans);
    std::vector<std::string> seen;
    WhileShown([&](QWidget& w) {
        const auto buttons = VisibleButtons(w);
        ASSERT_EQ(buttons.size(), 3u);
        for (auto* b : buttons)
            seen.push_back(b->text().toStdString());
        EXPECT_EQ(w.focusWidget(), buttons[0]);  // button 1 has the focus
        EXPECT_EQ(w.windowTitle(), QStringLiteral("TORVAN"));
        buttons[1]->click();
    });
    EXPECT_EQ(box.GetMsg(Call({"&Si", "&No", "&Annulla"})), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"&Si", "&No", "&Annulla"}));

    // Escape gives the last button by default, never the 2 of the box before.
    WhileShown([](QWidget& w) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &escape);
    });
    EXPECT_EQ(box.GetMsg(Call({"&Si", "&No", "&Annulla"})), 3);

    // Closed through the frame: the answer the call names.
    MsgCall overwrite = Call({"&Si", "&No"});
    overwrite.CloseAnswer = 2;
    WhileShown([](QWidget& w) { w.close(); });
    EXPECT_EQ(box.GetMsg(overwrite), 2);
}

TEST(FrmMsg, FourButtonsThenOneShowExactlyTheirButtons)
{
    FrmMsg box(kSans);
    WhileShown([](QWidget& w) {
        const auto buttons = VisibleButtons(w);
        ASSERT_EQ(buttons.size(), 4u);
        EXPECT_EQ(buttons[3]->text(), QStringLiteral("&Quattro"));
        // One row, centred, gaps equal.
        EXPECT_EQ(buttons[0]->y(), buttons[3]->y());
        // Checks that the left and right margins are equal. geometry().right() is x plus width
        // minus one, so in a 400-pixel box whose last button ends at 349 the right margin is 50,
        // and button 1 must start at 50 give or take a pixel.
        EXPECT_NEAR(buttons[0]->x(), w.width() - buttons[3]->geometry().right() - 1, 1);
        buttons[3]->click();
    });
    EXPECT_EQ(box.GetMsg(Call({"&Uno", "&Due", "&Tre", "&Quattro"})), 4);

    int visible = 0;
    WhileShown([&](QWidget& w) {
        visible = static_cast<int>(VisibleButtons(w).size());
        VisibleButtons(w)[0]->click();
    });
    EXPECT_EQ(box.GetMsg(Call({"&Continua"})), 1);
    EXPECT_EQ(visible, 1);
    // findChildren counts hidden buttons too, so two here means the extra buttons of the
    // four-button call were deleted, not just hidden.
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 2);  // the extra buttons are gone
}

TEST(FrmMsg, TextIsPrintedOnTheBoxAndStaysPlain)
{
    FrmMsg box(kSans);
    QImage shot;
    bool iconShown = false;
    WhileShown([&](QWidget& w) {
        shot = w.grab().toImage();
        for (auto* label : w.findChildren<QLabel*>())
            iconShown = iconShown || label->isVisible();
        VisibleButtons(w)[0]->click();
    });
    MsgCall call = Call({"&OK"}, "Il file <b>x</b>.dat e` gia` presente.");
    call.IconNumber = kIconInformation;
    box.GetMsg(call);
    EXPECT_TRUE(iconShown);
    // Dark text pixels right of the icon, above the buttons.
    int dark = 0;
    // Only the top half, from x 50 onward, is scanned, which leaves out the icon and the button
    // row; a gray value under 100 counts as dark.
    for (int y = 0; y < shot.height() / 2; ++y)
        for (int x = 50; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);

    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    WhileShown([&](QWidget& w) {
        auto* plain = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(plain, nullptr);
        text = plain->text();
        title = plain->windowTitle();
        format = plain->textFormat();
        plain->accept();
    });
    // The markup must arrive unchanged and in plain format, so it is shown as characters rather
    // than rendered.
    box.PlainMsg("<b>x</b>.dat", "");
    EXPECT_EQ(text, QStringLiteral("<b>x</b>.dat"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("TORVAN"));
}

}  // namespace

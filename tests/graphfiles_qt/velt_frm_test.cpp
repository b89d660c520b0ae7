/*
 * Tests the click menu of VeltFrm through FakeMessageBox. Each left click opens a four-button menu
 * titled with the device caption and owned by the window. Continua keeps the window, Esci closes
 * and frees it, Copia puts its picture on the clipboard, and Stampa prints it in the orientation
 * of its shape.
 */
#include "graphfiles/qt/velt_frm.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "fakes/fake_message_box.h"
#include "graphics/velt_cls.h"
#include "platform/qt/printer_access.h"
#include "support/pdf_output.h"

namespace {

// The answers are the 1-based positions of the buttons in CmdCap.
constexpr int kContinua = 1, kEsci = 2, kCopia = 3, kStampa = 4;

void Click(QWidget* window, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press synchronously, so the menu has been answered by the time Click
    // returns.
    QApplication::sendEvent(window, &press);
}

// A window holding a small graph, wider than high.
QPointer<VeltFrm> DrawnWindow(FakeMessageBox& box, VeltCls& dev)
{
    auto* window = new VeltFrm(box, nullptr);
    // The caption is set before VeltGrStr, and it becomes the menu's title.
    dev.VeltCaption = "TORVAN: Grafico Dati";
    EXPECT_TRUE(dev.VeltGrStr(*window, "LANDSCAPE", 1));
    dev.VeltLineScr(0, 0, 3000, 2000);
    return window;
}

TEST(VeltFrm, ClickOpensTheMenuUnderTheWindowAndContinuaLeavesIt)
{
    FakeMessageBox box;
    VeltCls dev;
    QPointer<VeltFrm> window = DrawnWindow(box, dev);
    // One answer per click: the menu opens again on every click.
    box.Answers = {kContinua, kContinua};
    Click(window, QPoint(10, 10));
    Click(window, QPoint(20, 10));
    ASSERT_EQ(box.Calls.size(), 2u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Title, "TORVAN: Grafico Dati");
    EXPECT_EQ(call.Msg, "");
    EXPECT_EQ(call.Caller, window.data());
    EXPECT_EQ(call.CmdCap, (std::vector<std::string>{"&Continua", "&Esci", "Co&pia", "&Stampa"}));
    EXPECT_EQ(call.kOriCen, 0);
    EXPECT_EQ(call.kVerCen, -1);
    // Closing the menu box without a button counts as Continua.
    EXPECT_EQ(AnswerOnClose(call), kContinua);
    EXPECT_TRUE(window->isVisible());
    delete window.data();
}

TEST(VeltFrm, EsciClosesTheWindowAndFreesIt)
{
    FakeMessageBox box;
    VeltCls dev;
    QPointer<VeltFrm> window = DrawnWindow(box, dev);
    box.Answers = {kEsci};
    Click(window, QPoint(10, 10));
    // The window is freed through a deferred delete, so those events are flushed before QPointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(VeltFrm, CopiaPutsThePictureOnTheClipboard)
{
    FakeMessageBox box;
    VeltCls dev;
    QPointer<VeltFrm> window = DrawnWindow(box, dev);
    box.Answers = {kCopia};
    Click(window, QPoint(10, 10));
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window->Picture().size());
    delete window.data();
}

TEST(VeltFrm, StampaPrintsAWideWindowOnLandscapePaper)
{
    if (HasSystemPrinter())
        GTEST_SKIP() << "printing would reach the system printer";
    PdfOutput pdf;
    FakeMessageBox box;
    VeltCls dev;
    QPointer<VeltFrm> window = DrawnWindow(box, dev);
    // The window must be wider than high for the landscape check below to mean anything.
    ASSERT_GT(window->frameGeometry().width(), window->frameGeometry().height());
    box.Answers = {kStampa};
    Click(window, QPoint(10, 10));
    const QStringList files = pdf.Files();
    ASSERT_EQ(files.size(), 1);
    const PdfInfo info = ReadPdfInfo(files[0]);
    EXPECT_GT(info.Width, info.Height);
    delete window.data();
}

}  // namespace

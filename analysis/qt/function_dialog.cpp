/*
 * Sizes and places the function dialogs in twips and ties them to the main window's lock.
 * ShowOverMain takes the lock with the dialog as owner before showing it, and Finish hides the
 * dialog and releases the lock with the same owner. A close through the frame and Escape both go
 * to the subclass's Cancel; both subclasses end that in Finish.
 */
#include "analysis/qt/function_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/qt/screen_metrics.h"
#include "shell/qt/torvan_window.h"

void SetTwips(QWidget* control, const TwipsPlace& p)
{
    const ScreenMetrics s = ScreenMetricsOf(control->screen());
    // Each axis is converted with its own twips-per-pixel of the control's screen.
    control->setGeometry(TwipsToPixels(p.Left, s.TwipsPerPixelX), TwipsToPixels(p.Top, s.TwipsPerPixelY),
                         TwipsToPixels(p.Width, s.TwipsPerPixelX), TwipsToPixels(p.Height, s.TwipsPerPixelY));
}

FunctionDialog::FunctionDialog(Torvan& main, const char* caption, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr, Qt::Window), main_(main)
{
    setWindowTitle(QString::fromLatin1(caption));
    const ScreenMetrics s = ScreenMetricsOf();
    setFixedSize(TwipsToPixels(clientWidthTwips, s.TwipsPerPixelX),
                 TwipsToPixels(clientHeightTwips, s.TwipsPerPixelY));
}

void FunctionDialog::ShowOverMain(int topTwips)
{
    const ScreenMetrics screen = ScreenMetricsOf(main_.screen());
    // The frame is known once the platform window exists.
    winId();
    const QRect outer = main_.frameGeometry();
    const int outerWidth = frameGeometry().width();
    move(outer.left() + (outer.width() - outerWidth) / 2, outer.top() + TwipsToPixels(topTwips, screen.TwipsPerPixelY));
    main_.Lock().Take(this);
    show();
    raise();
    activateWindow();
}

void FunctionDialog::Finish()
{
    hide();
    main_.Lock().Release(this);
    main_.activateWindow();
}

void FunctionDialog::closeEvent(QCloseEvent* event)
{
    // Finish hides the dialog, so a close arriving after it is hidden does not cancel a second
    // time.
    if (isVisible())
        Cancel();
    event->accept();
}

void FunctionDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is consumed here; all other keys go on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

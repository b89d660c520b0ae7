/*
 * Sets a window's font and then walks its child widgets depth-first, giving each one a font chosen
 * by its widget class. The walk does not go into a composite control or a separate window, so the
 * parts inside a composite control inherit its font and owned windows keep their own.
 */
#include "shell/qt/set_form_fonts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>

#include "platform/qt/font_map.h"

namespace {

const FontSpec kTextFont{"Courier New", 10, false, false};
const FontSpec kControlFont{"Arial", 9, false, false};
const FontSpec kFrameFont{"Arial", 9, true, false};

const FontSpec& FontClassOf(const QWidget* w)
{
    // The property is tested first, so a marked list gets the control font even though it is an
    // item view and would otherwise take the text font.
    if (w->property(kFileSystemListProperty).toBool())
        return kControlFont;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return kTextFont;
    if (qobject_cast<const QGroupBox*>(w))
        return kFrameFont;
    return kControlFont;
}

// A composite control's inner widgets are part of it, not controls.
bool IsComposite(const QWidget* w)
{
    // A scroll area holds other controls, so it is excluded before the QAbstractScrollArea test
    // below would treat it as composite and leave its contents unset.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

void SetControlFonts(QWidget* parent)
{
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own is skipped, leaving its fonts to its own setup.
        if (control->isWindow())
            continue;
        if (qobject_cast<const QMenuBar*>(control)) {
            // Menus are not controls: they keep the system's menu font
            // instead of inheriting the window's.
            control->setFont(QApplication::font(control));
            continue;
        }
        control->setFont(ToQFont(FontClassOf(control)));
        // For a composite control, only the control itself receives the class font; its inner
        // widgets inherit it.
        if (!IsComposite(control))
            SetControlFonts(control);
    }
}

}  // namespace

void SetFormFonts(QWidget* frm, const FontSpec& windowFont)
{
    frm->setFont(ToQFont(windowFont));
    SetControlFonts(frm);
}

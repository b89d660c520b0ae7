/*
 * Checks that SetFormFonts, given one font for a form, sets each widget's font by the widget's
 * kind. The form, line edits and list widgets take the given family at 10 points. Buttons, labels,
 * combo boxes, status bars and radio buttons take Arial at 9 points, and a group box takes Arial 9
 * bold. Expected families come through ToQFont, so they match whatever family the font map
 * resolves a name to.
 */
#include "shell/qt/set_form_fonts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/qt/font_map.h"

TEST(SetFormFonts, EveryControlGetsTheFontOfItsClass)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* text = new QLineEdit;
    auto* list = new QListWidget;
    auto* button = new QPushButton("&Esegui");
    auto* frame = new QGroupBox("Orientazione Carta");
    // The radio button is a child of the group box and not of the layout, so its case shows that
    // widgets nested below other widgets are reached too.
    auto* option = new QRadioButton("Verticale", frame);
    auto* label = new QLabel("Dati");
    auto* combo = new QComboBox;
    auto* status = new QStatusBar;
    for (QWidget* w : std::initializer_list<QWidget*>{text, list, button, frame, label, combo, status})
        layout->addWidget(w);

    SetFormFonts(&form, {"Courier New", 10, false, true});

    const QFont textFont = ToQFont({"Courier New", 10, false, false});
    const QFont controlFont = ToQFont({"Arial", 9, false, false});
    const struct {
        QWidget* widget;
        const char* what;
        QString family;
        int size;
        bool bold;
    } cases[] = {
        {&form, "window", textFont.family(), 10, false},
        {text, "text box", textFont.family(), 10, false},
        {list, "list box", textFont.family(), 10, false},
        {button, "button", controlFont.family(), 9, false},
        {frame, "frame", controlFont.family(), 9, true},
        {option, "option in a frame", controlFont.family(), 9, false},
        {label, "label", controlFont.family(), 9, false},
        {combo, "combo box", controlFont.family(), 9, false},
        {status, "status bar", controlFont.family(), 9, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.widget->font().family(), c.family) << c.what;
        EXPECT_EQ(c.widget->font().pointSize(), c.size) << c.what;
        EXPECT_EQ(c.widget->font().bold(), c.bold) << c.what;
    }
}

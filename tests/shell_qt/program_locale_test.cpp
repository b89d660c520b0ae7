#include "shell/qt/program_locale.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "formula/data_number.h"
#include "graphics/tick_labels.h"
#include "shell/file_size_text.h"
#include "shell/graph_settings.h"
#include "shell/inp_number.h"
#include "shell/number_picture.h"

namespace {

// The widgets speak Italian, whose decimal separator is the comma; every
// number the program writes or reads keeps the point all the same.
TEST(ProgramLocale, ItalianForTheWidgetsThePointForEveryNumber)
{
    SetProgramLocale(*QCoreApplication::instance());
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));

    double tick = -0.25;
    const struct {
        std::string Shown;
        const char* Expected;
    } written[] = {
        {FmtNumShort(2.5), "2.5"},
        {FmtNumField(2.5, "#.##"), "2.50"},
        {RoundedNumberText(tick), "-.25"},
        {ZoomLabel(15), "1.5"},
        {FileSizeText(1587), "1.5 KB"},
    };
    for (const auto& w : written)
        EXPECT_EQ(w.Shown, w.Expected) << w.Expected;

    EXPECT_EQ(InpNumber("2.5"), 2.5);
    EXPECT_EQ(InpNumber("2,5"), std::nullopt);
    EXPECT_EQ(ParseDatNumber("-1.25e-3"), -1.25e-3);
    QLocale::setDefault(QLocale::c());
}

}  // namespace

/*
 * Checks the single message ReportPrint shows after printing: none when the system printer
 * succeeded, otherwise one box titled for printing with a lone continue button, whose text and
 * icon tell whether a PDF was written or the print failed.
 */
#include "shell/print_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_message_box.h"

namespace {

TEST(ReportPrint, NamesThePdfWrittenAndNeverPassesAFailureOver)
{
    const struct {
        const char* Name;
        bool Ok;
        std::string Pdf;
        std::string Msg;  // empty: nothing is shown
        int Icon;
    } cases[] = {
        {"system printer, printed", true, "", "", 0},
        {"system printer, failed", false, "", "Stampa NON Riuscita!", kIconExclamation},
        {"PDF written", true, "/home/u/Torvan-20240307-090502.pdf",
         "Stampa Salvata nel File: /home/u/Torvan-20240307-090502.pdf", kIconInformation},
        {"PDF failed", false, "/home/u/Torvan-20240307-090502.pdf",
         "Stampa nel File: /home/u/Torvan-20240307-090502.pdf NON Riuscita!", kIconExclamation},
    };
    for (const auto& c : cases) {
        FakeMessageBox box;
        // An empty Pdf means the system printer was used; a path names the file the print went to.
        ReportPrint(box, nullptr, c.Ok, c.Pdf);
        if (c.Msg.empty()) {
            EXPECT_TRUE(box.Calls.empty()) << c.Name;
            continue;
        }
        ASSERT_EQ(box.Calls.size(), 1u) << c.Name;
        EXPECT_EQ(box.Calls[0].Msg, c.Msg) << c.Name;
        EXPECT_EQ(box.Calls[0].Title, "TORVAN: Stampa") << c.Name;
        EXPECT_EQ(box.Calls[0].IconNumber, c.Icon) << c.Name;
        EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua"}) << c.Name;
    }
}

}  // namespace

#pragma once
// The five text panels of the main window's status bar, left to right, each
// as wide as its text. Texts are shown as written, never as markup.
#include <QLabel>
#include <QStatusBar>
#include <array>
#include <string>

class StatusPanels {
public:
    explicit StatusPanels(QStatusBar* bar);

    void SetTexts(const std::array<std::string, 5>& texts) const;
    QLabel* Panel(int i) const { return panels_.at(static_cast<std::size_t>(i)); }

private:
    std::array<QLabel*, 5> panels_{};
};

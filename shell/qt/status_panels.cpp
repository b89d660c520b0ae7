/*
 * Creates the five status-bar labels once, and later fills them by index, converting each text
 * with OemToQString.
 */
#include "shell/qt/status_panels.h"

#include "platform/qt/oem_text.h"

StatusPanels::StatusPanels(QStatusBar* bar)
{
    for (QLabel*& panel : panels_) {
        // The bar is the label's parent, so the bar owns it; panels_ only keeps the pointers.
        panel = new QLabel(bar);
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMargin(1);
        bar->addWidget(panel);
    }
}

void StatusPanels::SetTexts(const std::array<std::string, 5>& texts) const
{
    // texts[i] fills panel i, left to right.
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i]->setText(OemToQString(texts[i]));
}

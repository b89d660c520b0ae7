#pragma once
// A label that answers a click, as the kind labels and the background
// pictures of the option panels do.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && OnClick) {
            OnClick();
            event->accept();
            return;
        }
        QLabel::mousePressEvent(event);
    }
};

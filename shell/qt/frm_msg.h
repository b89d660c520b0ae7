#pragma once
// The program's modal message box: one window serves every call; it lays
// itself out from the text and the captions, prints the text on its own
// persistent surface and answers the number of the button pressed.
#include <QDialog>
#include <array>
#include <vector>

#include "platform/fonts.h"
#include "platform/qt/screen_metrics.h"
#include "shell/message_box.h"

class ImageView;
class QLabel;
class QPushButton;

class FrmMsg : public QDialog, public MessageBox {
public:
    // The box is a top-level window, so it stays usable while the main
    // window is disabled.
    explicit FrmMsg(const FontSpec& font);

    int GetMsg(const MsgCall& call) override;
    void PlainMsg(const std::string& text, const std::string& title) override;

private:
    QPushButton* CmdMsgElement(int index);
    void ShowTextAndControls(const MsgCall& call);
    void SetOwner(const MsgCall& call);

    ScreenMetrics screen_;
    ImageView* text_;
    // Elements 0 and 1 always exist; a call that needs more creates them
    // and removes them again before it returns.
    std::vector<QPushButton*> CmdMsg_;
    // ImgDom, ImgEsc, ImgInf, ImgStp: question, exclamation, information, stop.
    std::array<QLabel*, 4> icons_{};
};

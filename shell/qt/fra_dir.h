#pragma once
// The working-directory panel inside the main window: four kind labels, the
// drive list, the directory list and the buttons "&Rinuncia" and "&Esegui".
// The rules live in shell/work_dir_panel.h; this frame shows their results
// and hands the user's clicks to them. Lists filled by the program never run
// the handlers of the user's choices.
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/qt/click_label.h"
#include "shell/work_dir_panel.h"

struct RunState;

class FraDir : public QFrame {
public:
    FraDir(RunState& state, std::string programDir, QWidget* parent);

    // Called with the button's index (0 "&Rinuncia", 1 "&Esegui") once the
    // panel has applied it; the host then hides the panel.
    std::function<void(int)> OnClose;

    // The panel's size in twips, as defined.
    static constexpr double kWidthTwips = 6972;
    static constexpr double kHeightTwips = 4812;

    // Shows the directories of the moment, "Tutti i File:" selected.
    void Open();

    // A kind label: "Tutti i File:", "File Dati:", "File Funzioni:", "File Grafici:".
    void LblWrkDir_Click(int index);
    // A volume chosen in the drive list.
    void Drive1_Change(int row);
    // A directory entered in the directory list.
    void Dir1_Click(int row);
    // "&Rinuncia" (0) or "&Esegui" (1).
    void CmdWrkDir_Click(int index);

    ClickLabel* LblWrkDir(int index) const { return LblWrkDir_[index]; }
    QComboBox* Drive1() const { return Drive1_; }
    QListWidget* Dir1() const { return Dir1_; }
    QPushButton* CmdWrkDir(int index) const { return CmdWrkDir_[index]; }

private:
    void ShowLabels();
    void StyleLabels();
    void ShowDirList();
    void ShowDrive();

    RunState& state_;
    WorkDirPanel panel_;
    std::vector<std::string> volumes_;
    std::array<ClickLabel*, 4> LblWrkDir_{};
    QComboBox* Drive1_;
    QListWidget* Dir1_ = nullptr;
    std::array<QPushButton*, 2> CmdWrkDir_{};
};

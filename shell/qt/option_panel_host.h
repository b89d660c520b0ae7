#pragma once
// The two option panels of the main window and what opening and closing them
// does to the window: the caption, the five menus, the background picture.
#include <string>

struct FontSpec;
struct RunState;
class FraDir;
class FraGra;
class QFrame;
class QWidget;
class Torvan;
enum class OptionPanel;

class OptionPanelHost {
public:
    // The panels are made hidden inside clientArea; the menu items
    // "&Directory di Lavoro" and "Impostazioni &Grafiche" open them.
    OptionPanelHost(Torvan& main, RunState& state, QWidget* clientArea, const std::string& programDir);

    // Start-up: the sans-serif font of the graphics-settings panel, then the
    // panels laid out and hidden with their defaults.
    void SetSansFonts(const FontSpec& sans);
    void LayoutAtStart();

    // "&Directory di Lavoro" of "&Opzioni" in the "&Servizi" menu.
    void MenSerImpDir_Click();
    // "Impostazioni &Grafiche" of "&Opzioni" in the "&Servizi" menu.
    void MenSerImpGra_Click();

    FraDir* WorkDir() const { return FraDir_; }
    FraGra* GraphSettings() const { return FraGra_; }

private:
    void Show(QFrame* panel, OptionPanel which);
    void Close(QFrame* panel);

    Torvan& main_;
    RunState& state_;
    FraDir* FraDir_;
    FraGra* FraGra_;
};

#include "analysis/qt/fit_menu.h"

#include <QAction>

#include "analysis/fit_command.h"
#include "shell/menu_tree.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"

namespace {

// The fit's hold on the main window.
const char kFitOwner = 0;

// The main window stays disabled for the whole fit, which runs to its end
// without returning to the event loop; its panel and boxes stay usable.
class MainWindowHold {
public:
    explicit MainWindowHold(Torvan& main) : main_(main) { main_.Lock().Take(&kFitOwner); }
    ~MainWindowHold() { main_.Lock().Release(&kFitOwner); }
    MainWindowHold(const MainWindowHold&) = delete;
    MainWindowHold& operator=(const MainWindowHold&) = delete;

private:
    Torvan& main_;
};

}  // namespace

void ConnectFitMenu(Torvan& main, RunState& state, ShellServices& s)
{
    QObject::connect(main.Action(MenuItem::MenAdaAda), &QAction::triggered, &main, [&] {
        const MainWindowHold hold(main);
        MenAdaAda_Click(state, s.Box, s.Out, main);
    });
}

#include "shell/qt/fra_dir.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include "platform/qt/font_map.h"
#include "platform/qt/oem_text.h"
#include "shell/qt/set_form_fonts.h"
#include "shell/qt/twips_geometry.h"
#include "state/run_state.h"

namespace {

// The directory list enters a directory on a single click, or on Enter for
// the row the keyboard selected. Only these two are taken: a style that also
// activates on a single click must not enter a second directory.
class DirListBox : public QListWidget {
public:
    explicit DirListBox(QWidget* parent) : QListWidget(parent) {}

    std::function<void(int row)> OnEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0 && OnEnter) {
            OnEnter(currentRow());
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

constexpr double kLabelTops[4] = {480, 1440, 2400, 3360};
const FontSpec kKindLabelFont{"Arial", 8, false, false};

// The volumes the system has mounted that hold directories.
std::vector<std::string> MountedVolumes()
{
    std::vector<std::string> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            volumes.push_back(QStringToOem(volume.rootPath()));
    volumes.push_back("/");
    return DriveListEntries(std::move(volumes));
}

}  // namespace

FraDir::FraDir(RunState& state, std::string programDir, QWidget* parent)
    : QFrame(parent), state_(state), Drive1_(new QComboBox(this))
{
    auto* dirList = new DirListBox(this);
    dirList->OnEnter = [this](int row) { Dir1_Click(row); };
    Dir1_ = dirList;
    panel_.ProgramDir = std::move(programDir);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    const ScreenMetrics m = ScreenMetricsOf();
    resize(TwipsToPixels(kWidthTwips, m.TwipsPerPixelX), TwipsToPixels(kHeightTwips, m.TwipsPerPixelY));

    for (int i = 0; i < 4; ++i) {
        auto* label = new ClickLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        label->OnClick = [this, i] { LblWrkDir_Click(i); };
        SetTwipsGeometry(label, m, 360, kLabelTops[i], 3012, 612);
        LblWrkDir_[i] = label;
    }
    LblWrkDir_[0]->setText(QStringLiteral("Tutti i File:"));
    LblWrkDir_[1]->setText(QStringLiteral("File Dati:"));
    LblWrkDir_[2]->setText(QStringLiteral("File Funzioni:"));
    LblWrkDir_[3]->setText(QStringLiteral("File Grafici:"));

    Drive1_->setProperty(kFileSystemListProperty, true);
    Dir1_->setProperty(kFileSystemListProperty, true);
    SetTwipsGeometry(Drive1_, m, 3600, 480, 3012, 288);
    SetTwipsGeometry(Dir1_, m, 3600, 960, 3012, 3096);
    // activated and clicked come from the user only: the program's own
    // settings of the lists never reach the handlers.
    connect(Drive1_, &QComboBox::activated, this, [this](int row) { Drive1_Change(row); });
    connect(Dir1_, &QListWidget::clicked, this, [this](const QModelIndex& i) { Dir1_Click(i.row()); });

    const char* captions[2] = {"&Rinuncia", "&Esegui"};
    const double lefts[2] = {1080, 4320};
    for (int i = 0; i < 2; ++i) {
        CmdWrkDir_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        SetTwipsGeometry(CmdWrkDir_[i], m, lefts[i], 4320, 1572, 372);
        connect(CmdWrkDir_[i], &QPushButton::clicked, this, [this, i] { CmdWrkDir_Click(i); });
    }
}

void FraDir::Open()
{
    for (ClickLabel* label : LblWrkDir_)
        label->setFont(ToQFont(kKindLabelFont));
    volumes_ = MountedVolumes();
    {
        const QSignalBlocker blocker(Drive1_);
        Drive1_->clear();
        for (const std::string& volume : volumes_)
            Drive1_->addItem(OemToQString(volume));
    }
    OpenWorkDirPanel(state_, panel_);
    StyleLabels();
    ShowLabels();
    ShowDrive();
    ShowDirList();
}

void FraDir::LblWrkDir_Click(int index)
{
    if (::LblWrkDir_Click(state_, panel_, index))
        StyleLabels();
    ShowLabels();
    ShowDrive();
    ShowDirList();
}

// The system keeps no current directory per volume: choosing a volume enters
// its root. A volume that cannot be read returns the drive list to the
// volume of the directory shown.
void FraDir::Drive1_Change(int row)
{
    if (row >= 0 && row < static_cast<int>(volumes_.size()) && ::Dir1_Click(state_, panel_, volumes_[row])) {
        ShowLabels();
        ShowDirList();
    }
    ShowDrive();
}

void FraDir::Dir1_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(panel_.ListRows.size()))
        return;
    const std::string dir = panel_.ListRows[row].Path;
    if (!::Dir1_Click(state_, panel_, dir))
        return;
    ShowLabels();
    ShowDrive();
    ShowDirList();
}

void FraDir::CmdWrkDir_Click(int index)
{
    ::CmdWrkDir_Click(state_, index);
    if (OnClose)
        OnClose(index);
}

void FraDir::ShowLabels()
{
    const auto texts = WorkDirLabelTexts(state_);
    for (int i = 0; i < 4; ++i)
        LblWrkDir_[i]->setText(OemToQString(texts[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FraDir::StyleLabels()
{
    for (int i = 0; i < 4; ++i) {
        QPalette colours = palette();
        if (i == panel_.LastLabel) {
            colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
            colours.setColor(QPalette::WindowText, Qt::white);
        }
        LblWrkDir_[i]->setPalette(colours);
    }
}

// Paths here have no drive letter (the kinds' drives are empty): the drive
// list shows the volume that holds the directory shown.
void FraDir::ShowDrive()
{
    const QSignalBlocker blocker(Drive1_);
    Drive1_->setCurrentIndex(Drive1_->findText(OemToQString(VolumeOf(panel_.ListDir, volumes_))));
}

void FraDir::ShowDirList()
{
    const QSignalBlocker blocker(Dir1_);
    Dir1_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = -1;
    // Indentation by depth shows the way down to the directory.
    for (const DirListRow& row : panel_.ListRows) {
        const QString indent(row.Depth * 2, QLatin1Char(' '));
        new QListWidgetItem(row.Open ? open : closed, indent + OemToQString(row.Name), Dir1_);
        if (row.Open)
            current = Dir1_->count() - 1;
    }
    Dir1_->setCurrentRow(current);
}

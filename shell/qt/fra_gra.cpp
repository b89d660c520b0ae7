/*
 * The graph-settings frame. The constructor builds its controls and LayoutGraphSettings places
 * them, draws the pictures, fills panel_ and hides the frame. From then on the frame mirrors
 * panel_ and state_ through ShowControls and hands each user action to the free function of the
 * same name.
 */
#include "shell/qt/fra_gra.h"

#include <QSignalBlocker>

#include "platform/qt/font_map.h"
#include "shell/qt/background_pictures.h"
#include "shell/qt/twips_geometry.h"
#include "state/run_state.h"

namespace {

// The arrangement, in twips. The magnification rows hold the name label
// (1812 x 252), the value label (492 x 252) and the scroll bar (252 x 492)
// side by side; the pictures' frame is as tall as the two frames on its left.
constexpr double kMargin = 240;
constexpr double kGap = 120;
constexpr double kCaption = 300;
constexpr double kRowHeight = 600;
// With these values, kLeftWidth is 3036, kIngHeight 2820, kOriHeight 1140, kScrLeft 3516,
// kScrHeight 4200, kButtonTop 4680, kWidth 6996 and kHeight 5292.
constexpr double kLeftWidth = kGap + 1812 + kGap + 492 + kGap + 252 + kGap;
constexpr double kIngHeight = kCaption + 4 * kRowHeight + kGap;
constexpr double kOriHeight = kCaption + 2 * 360 + kGap;
constexpr double kScrLeft = kMargin + kLeftWidth + kMargin;
constexpr double kScrWidth = 3240;
constexpr double kScrHeight = kIngHeight + kMargin + kOriHeight;
constexpr double kButtonTop = kMargin + kScrHeight + kMargin;
constexpr double kButtonWidth = 1572;
constexpr double kButtonHeight = 372;
constexpr double kWidth = kScrLeft + kScrWidth + kMargin;
constexpr double kHeight = kButtonTop + kButtonHeight + kMargin;

}  // namespace

FraGra::FraGra(RunState& state, QWidget* parent)
    : QFrame(parent),
      state_(state),
      FraGraIng_(new QGroupBox(QStringLiteral("Ingrandimento Figure"), this)),
      FraGraOri_(new QGroupBox(QStringLiteral("Orientazione Carta"), this)),
      FraGraScr_(new QGroupBox(QStringLiteral("Sfondo Schermo"), this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    for (QGroupBox* frame : {FraGraIng_, FraGraOri_, FraGraScr_})
        frame->setFlat(false);

    for (int i = 0; i < 4; ++i) {
        LblFctLeg_[i] = new QLabel(QString::fromLatin1(kZoomRowNames[i]), FraGraIng_);
        LblFctVal_[i] = new QLabel(FraGraIng_);
        VScFct_[i] = new QScrollBar(Qt::Vertical, FraGraIng_);
        for (QLabel* label : {LblFctLeg_[i], LblFctVal_[i]})
            label->setTextFormat(Qt::PlainText);
        LblFctVal_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        VScFct_[i]->setRange(kZoomTop, kZoomBottom);
        VScFct_[i]->setSingleStep(1);
        // A page step of 1 makes a click in the trough move by one position, like the arrows.
        VScFct_[i]->setPageStep(1);
        connect(VScFct_[i], &QScrollBar::valueChanged, this, [this, i] { VScFct_Change(i); });
    }

    OptOri_[1] = new QRadioButton(QStringLiteral("Verticale"), FraGraOri_);
    OptOri_[0] = new QRadioButton(QStringLiteral("Orizzontale"), FraGraOri_);
    // Only OptOri_[0]'s toggled is connected; the two auto-exclusive buttons share one group box,
    // so this signal fires whichever one the user checks.
    connect(OptOri_[0], &QRadioButton::toggled, this, [this](bool on) { panel_.OptOriLandscape = on; });

    for (int i = 0; i < 3; ++i) {
        Image1_[i] = new ClickLabel(FraGraScr_);
        Image1_[i]->setFrameShape(QFrame::Box);
        Image1_[i]->OnClick = [this, i] { Image1_Click(i); };
    }

    const char* captions[2] = {"&Rinuncia", "&Accetta"};
    for (int i = 0; i < 2; ++i) {
        CmdImpGra_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        connect(CmdImpGra_[i], &QPushButton::clicked, this, [this, i] { CmdImpGra_Click(i); });
    }
}

void FraGra::SetSansFonts(const FontSpec& sans)
{
    // Only the first name label and the two radio buttons get the sans font; the other labels keep
    // their own font.
    for (QWidget* control : {static_cast<QWidget*>(LblFctLeg_[0]), static_cast<QWidget*>(OptOri_[0]),
                             static_cast<QWidget*>(OptOri_[1])})
        control->setFont(ToQFont(sans));
}

void FraGra::LayoutGraphSettings()
{
    const ScreenMetrics m = ScreenMetricsOf();
    SetTwipsGeometry(this, m, 0, 0, kWidth, kHeight);
    SetTwipsGeometry(FraGraIng_, m, kMargin, kMargin, kLeftWidth, kIngHeight);
    for (int i = 0; i < 4; ++i) {
        // The labels sit 120 twips below the row top so they are centred beside the 492-tall bar:
        // (492 - 252) / 2 = 120.
        const double top = kCaption + i * kRowHeight;
        SetTwipsGeometry(LblFctLeg_[i], m, kGap, top + 120, 1812, 252);
        SetTwipsGeometry(LblFctVal_[i], m, kGap + 1812 + kGap, top + 120, 492, 252);
        SetTwipsGeometry(VScFct_[i], m, kGap + 1812 + kGap + 492 + kGap, top, 252, 492);
    }
    SetTwipsGeometry(FraGraOri_, m, kMargin, kMargin + kIngHeight + kMargin, kLeftWidth, kOriHeight);
    SetTwipsGeometry(OptOri_[1], m, kGap + 120, kCaption, 2400, 300);
    SetTwipsGeometry(OptOri_[0], m, kGap + 120, kCaption + 360, 2400, 300);
    SetTwipsGeometry(FraGraScr_, m, kScrLeft, kMargin, kScrWidth, kScrHeight);
    for (int i = 0; i < 3; ++i) {
        // All three pictures share one rectangle; ShowControls leaves only one of them visible.
        SetTwipsGeometry(Image1_[i], m, 0.1 * kScrWidth, 0.15 * kScrHeight, 0.8 * kScrWidth, 0.8 * kScrHeight);
        // The pixmap is drawn only after the geometry is set, so it matches the area inside the
        // box frame.
        Image1_[i]->setPixmap(BackgroundPicture(i, Image1_[i]->contentsRect().size()));
    }
    SetTwipsGeometry(CmdImpGra_[0], m, kMargin + 840, kButtonTop, kButtonWidth, kButtonHeight);
    // The right button mirrors the left one: the left sits at 1080, the right at 6996 - 240 - 840
    // - 1572 = 4344.
    SetTwipsGeometry(CmdImpGra_[1], m, kWidth - kMargin - 840 - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);

    ::LayoutGraphSettings(state_, panel_);
    ShowControls();
    hide();
}

void FraGra::Open()
{
    OpenGraphSettings(state_);
    ShowControls();
}

void FraGra::VScFct_Change(int index)
{
    ::VScFct_Change(state_, panel_, index, VScFct_[index]->value());
    // The label shows the text the free function left in panel_, not the raw bar value.
    LblFctVal_[index]->setText(QString::fromLatin1(panel_.LblFctVal[index]));
}

void FraGra::Image1_Click(int index)
{
    // Only the visible picture counts; a click on any other index is ignored.
    if (index != state_.BackIdx)
        return;
    ::Image1_Click(state_);
    // Afterwards, the picture that BackIdx now names is the one shown.
    ShowControls();
}

void FraGra::CmdImpGra_Click(int index)
{
    // The returned background index goes to the host along with the button index.
    const int background = ::CmdImpGra_Click(state_, panel_, index);
    ShowControls();
    if (OnClose)
        OnClose(index, background);
}

void FraGra::ShowControls()
{
    for (int i = 0; i < 4; ++i) {
        // The blocker keeps setValue from calling VScFct_Change, which would write back into the
        // state.
        const QSignalBlocker blocker(VScFct_[i]);
        VScFct_[i]->setValue(panel_.VScFct[i]);
        LblFctVal_[i]->setText(QString::fromLatin1(panel_.LblFctVal[i]));
    }
    {
        // Blocking only OptOri_[0] is enough, because it is the only button with a connection;
        // checking OptOri_[1] unchecks it silently.
        const QSignalBlocker blocker(OptOri_[0]);
        OptOri_[panel_.OptOriLandscape ? 0 : 1]->setChecked(true);
    }
    // Exactly one picture is visible when BackIdx is 0, 1 or 2.
    for (int i = 0; i < 3; ++i)
        Image1_[i]->setVisible(i == state_.BackIdx);
}

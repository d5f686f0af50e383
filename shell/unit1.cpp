/*
 * Builds the main window, its menu and each child window once, then routes menu commands to them.
 * The binomial tools share TForm2 and the Erkl globals, which are set before each tool's dialog
 * runs. The three data-test windows share one set of links and are shown one at a time, hiding
 * TForm2. Printing goes first to whichever data-test window is visible, and otherwise to TForm2's
 * model text. On the first show the window is maximised, gets the about box's version in its
 * caption, and shows the title picture for three seconds.
 */
#include "unit1.h"

#include "about.h"
#include "overskr.h"
#include "printing.h"
#include "programfont.h"
#include "t1_antgr.h"
#include "titlepicture.h"
#include "toolicons.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"
#include "unitft_e.h"
#include "unitft_g.h"
#include "unitmt.h"
#include "vejl.h"

#include "erkl.h"

#include <QGuiApplication>
#include <QLabel>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// The main window as designed, in pixels and milliseconds.
constexpr QSize DesignedSize(602, 300);   // before it is maximised; no effect after
constexpr QSize TitleFrame(273, 225);     // the frame of the 270 by 220 title picture
// Subtracted from half the window's size. 140 and 120 are a little more than half of 273 by 225,
// so the frame sits slightly up and left of centre: in a 1200 by 800 window its top left is at
// 460, 280.
constexpr QPoint TitleOffset(140, 120);   // the picture's top left, back from the centre
constexpr int TitleMilliseconds = 3000;   // how long the title picture stays

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("   KORVIN;   "));
    setWindowIcon(Shell::ProgramIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(Platform::ProgramFont(16));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Only the size before the first show; FormShow maximises the window.
    resize(DesignedSize);

    auto *client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->setPalette(white);
    setCentralWidget(client);

    // A child of the client with no layout, so only centreTitlePicture places it.
    Image1 = new QLabel(client);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(Shell::TitlePicture());
    Image1->resize(TitleFrame);

    // Single shot, started by FormShow; it hides the picture once.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The menu comes first, so the actions that the window links call into already exist when the
    // windows are created.
    createMenu();
    createWindows();
}

TForm1::~TForm1() = default;

void TForm1::createMenu()
{
    // The menu bar belongs to the desktop like its drop-down menus and the
    // message boxes: it takes the desktop's menu font, not the program's
    // fixed-pitch one that the main window hands its children. Every
    // property is set, so nothing of the parent's font shows through.
    QFont desktopMenuFont = QApplication::font(menuBar());
    desktopMenuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(desktopMenuFont);

    Filer1 = menuBar()->addMenu(QStringLiteral("&Filer"));
    Udskriv1 = Filer1->addAction(QStringLiteral("Udskriv"));
    Udskriv1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Ctrl+P works while any window of the program is active, not only the main window.
    Udskriv1->setShortcutContext(Qt::ApplicationShortcut);
    Afslut1 = Filer1->addAction(QStringLiteral("&Afslut"));

    Rediger1 = menuBar()->addMenu(QStringLiteral("Rediger"));
    KopiertilKlippebordet1 = Rediger1->addAction(QStringLiteral("Kopier graf til Klippebordet"));
    KopiertilKlippebordet2 = Rediger1->addAction(QStringLiteral("Kopier tabel til Klippebordet"));

    BINmodel1 = menuBar()->addMenu(QStringLiteral("BIN-Model"));
    Stikprvestrrelsekendt1 = BINmodel1->addAction(QStringLiteral("Stikprøvestørrelse kendt"));
    Stikprvestrrelseukendt1 = BINmodel1->addAction(QStringLiteral("Stikprøvestørrelse ukendt"));

    // Commands without sub-items run at once from the menu bar.
    Konfidens1 = menuBar()->addAction(QStringLiteral("Konfidens"));
    Testgraf1 = menuBar()->addAction(QStringLiteral("Testgraf"));
    Bintest1 = menuBar()->addAction(QStringLiteral("BIN-Test"));
    Modeltest1 = menuBar()->addAction(QStringLiteral("Modeltest"));

    Forskelstest1 = menuBar()->addMenu(QStringLiteral("Forskelstest"));
    Enkeltdata1 = Forskelstest1->addAction(QStringLiteral("Enkeltdata"));
    Gruppedata1 = Forskelstest1->addAction(QStringLiteral("Gruppedata"));

    Oplysninger1 = menuBar()->addMenu(QStringLiteral("&Hjælp"));
    Vejledning1 = Oplysninger1->addAction(QStringLiteral("&Vejledning"));
    Oplysninger1->addSeparator();
    Omprogrammet1 = Oplysninger1->addAction(QStringLiteral("&Om programmet"));

    connect(Udskriv1, &QAction::triggered, this, &TForm1::Udskriv1Click);
    connect(Afslut1, &QAction::triggered, this, &QWidget::close);
    // The copy commands always go to TForm2. runDataTest leaves the Rediger menu disabled once a
    // data-test window has opened.
    connect(KopiertilKlippebordet1, &QAction::triggered, this, [this] { Form2->CopyChart(); });
    connect(KopiertilKlippebordet2, &QAction::triggered, this, [this] { Form2->CopyTable(); });
    connect(Stikprvestrrelsekendt1, &QAction::triggered, this, &TForm1::Stikprvestrrelsekendt1Click);
    connect(Stikprvestrrelseukendt1, &QAction::triggered, this, &TForm1::Stikprvestrrelseukendt1Click);
    connect(Konfidens1, &QAction::triggered, this, &TForm1::Konfidens1Click);
    connect(Testgraf1, &QAction::triggered, this, &TForm1::Testgraf1Click);
    connect(Bintest1, &QAction::triggered, this, &TForm1::Bintest1Click);
    connect(Modeltest1, &QAction::triggered, this, &TForm1::Modeltest1Click);
    connect(Enkeltdata1, &QAction::triggered, this, &TForm1::Enkeltdata1Click);
    connect(Gruppedata1, &QAction::triggered, this, &TForm1::Gruppedata1Click);
    connect(Vejledning1, &QAction::triggered, this, [this] { BtnBottomDlg2->exec(); });
    connect(Omprogrammet1, &QAction::triggered, this, [this] { AboutBox->exec(); });
}

void TForm1::createWindows()
{
    TForm2Links links;
    links.setPrintEnabled = [this](bool on) { Udskriv1->setEnabled(on); };
    links.setEditEnabled = [this](bool on) { Rediger1->menuAction()->setEnabled(on); };
    links.openHeadingDialog = [this] { Overskrif->exec(); };
    links.openModelView = [this] { Form4->exec(); };
    // Read through a function, so each print or copy sees the heading as last confirmed with OK.
    links.headingText = [this] { return Overskrif->HeadingText; };
    links.printReport = [this] { Udskriv1Click(); };
    links.printChart = [this] { Shell::PrintChart(this, *Form2, Overskrif->HeadingText); };
    // TForm2 is a child of the central widget, not a separate window; resizeEvent fits it to the
    // main window.
    Form2 = new TForm2(centralWidget(), links);

    AboutBox = new TAboutBox(this);
    Overskrif = new TOverskrif(this);
    Form3 = new TForm3(this);
    Form3->runToolDispatch = [this] { Form2->ShowTool(); };
    // Each request regenerates the model text before returning Unit2::ModelLines, so Form4 never
    // shows stale lines.
    Form4 = new TForm4(this, [this] {
        Form2->ModelText(false);
        return Unit2::ModelLines;
    });
    Form5 = new TForm5(this);
    Form6 = new TForm6(this);
    Form7 = new TForm7(this);
    Form8 = new TForm8(this);
    BtnBottomDlg2 = new TBtnBottomDlg2(this);
    createDataTestWindows();
}

void TForm1::createDataTestWindows()
{
    DataTestLinks links;
    links.setPrintEnabled = [this](bool on) { Udskriv1->setEnabled(on); };
    links.openHeadingDialog = [this] { Overskrif->exec(); };
    links.headingText = [this] { return Overskrif->HeadingText; };
    // The icons are made once here; the three windows each get a copy of the same links.
    links.printIcon = Unit2::MakeToolIcon(Unit2::ToolIcon::PrintTable);
    links.headingIcon = Unit2::MakeToolIcon(Unit2::ToolIcon::Heading);
    links.copyIcon = Unit2::MakeToolIcon(Unit2::ToolIcon::CopyTable);
    FormMt = new TFormMt(centralWidget(), links);
    BtnBottomDlg = new TBtnBottomDlg(this);
    FormFt_e = new TFormFt_e(centralWidget(), links);
    FormFt_g = new TFormFt_g(centralWidget(), links);
}

void TForm1::hideDataTestWindows()
{
    // With no window given, all three are hidden and TForm2 is left as it is.
    showOnlyDataTestWindow(nullptr);
}

QList<Datatests::DataTestWindow *> TForm1::dataTestWindows() const
{
    return {FormMt, FormFt_e, FormFt_g};
}

void TForm1::showOnlyDataTestWindow(QWidget *window)
{
    // The chosen window's own visibility is not touched here.
    for (Datatests::DataTestWindow *other : dataTestWindows())
        if (other != window)
            other->hide();
    if (window)
        Form2->hide();
}

bool TForm1::printDataTestReport()
{
    // The first visible window wins. True is returned even when it has no report, so a data-test
    // window in front never falls through to printing the binomial report.
    for (Datatests::DataTestWindow *window : dataTestWindows())
        if (window->isVisible()) {
            if (window->HasReport())
                window->PrintReport();
            return true;
        }
    return false;
}

void TForm1::runDataTest(QWidget *window, const std::function<bool()> &open)
{
    // A cancelled count dialog leaves the window in front and the menu as
    // they were.
    const bool printOn = Udskriv1->isEnabled();
    const bool editOn = Rediger1->menuAction()->isEnabled();
    Udskriv1->setEnabled(false);
    Rediger1->menuAction()->setEnabled(false);
    if (!open()) {
        Udskriv1->setEnabled(printOn);
        Rediger1->menuAction()->setEnabled(editOn);
        return;
    }
    // Only after a successful open are the other windows and TForm2 hidden.
    showOnlyDataTestWindow(window);
}

void TForm1::Modeltest1Click()
{
    runDataTest(FormMt, [this] { return FormMt->OpenModelTest(*BtnBottomDlg); });
}

void TForm1::Enkeltdata1Click()
{
    runDataTest(FormFt_e, [this] {
        FormFt_e->OpenIndividualTest();
        return true;
    });
}

void TForm1::Gruppedata1Click()
{
    runDataTest(FormFt_g, [this] { return FormFt_g->OpenGroupedTest(*BtnBottomDlg); });
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent can come again, for example after the window is minimised and restored; the flag
    // makes FormShow run once.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    // The caption gets the about box's Version label text after its fixed prefix.
    setWindowTitle(QStringLiteral("   KORVIN;   ") + AboutBox->Version->text());
    showMaximized();
    // Besides the maximise request, the window is set to the screen's available area; when
    // screen() is null only the request stands.
    if (const QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    centreTitlePicture();
    // Printing stays off until a tool or data-test window enables it through the links.
    Udskriv1->setEnabled(false);
    Timer1->start(TitleMilliseconds);
}

void TForm1::centreTitlePicture()
{
    // Uses the window's current size, so it is called again from resizeEvent while the picture
    // shows.
    Image1->move(width() / 2 - TitleOffset.x(), height() / 2 - TitleOffset.y());
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    Image1->hide();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Keeps the title picture centred through resizes during its three seconds.
    if (Image1->isVisible())
        centreTitlePicture();
    if (Form2) // resizes can arrive while the windows are still being created
        Form2->FitToMainWindow();
}

void TForm1::Udskriv1Click()
{
    // A visible data-test window takes the print command, even when it has no report.
    if (printDataTestReport())
        return;
    // Regenerates Unit2::ModelLines just before they are passed on to be printed.
    Form2->ModelText(true);
    Shell::PrintReport(this, Overskrif->HeadingText, Unit2::ModelLines);
}

// Shared by the five binomial commands: data-test windows are hidden, and the Erkl flags are reset
// before every run so none carries over from the previous tool. Field3Ok is set only for tools
// that ask for it and left as it was otherwise.
void TForm1::runBinomialTool(int toolMode, QDialog *dialog, bool setsField3)
{
    hideDataTestWindows();
    Erkl::ToolMode = toolMode;
    Erkl::RegionChosen = false;
    if (setsField3)
        Erkl::Field3Ok = true;
    Erkl::InputCancelled = true;
    // ShowTool runs before the modal dialog opens and again after it closes, so TForm2 reflects
    // the tool both times.
    Form2->ShowTool();
    dialog->exec();
    Form2->ShowTool();
}

void TForm1::Testgraf1Click() { runBinomialTool(Erkl::Tool::Testgraf, Form3, false); }
void TForm1::Bintest1Click() { runBinomialTool(Erkl::Tool::BinTest, Form5, false); }
// Of the five commands, only "Stikprøvestørrelse kendt" and "Konfidens" set Field3Ok; each command
// has its own dialog.
void TForm1::Stikprvestrrelsekendt1Click() { runBinomialTool(Erkl::Tool::ModelKnown, Form6, true); }
void TForm1::Konfidens1Click() { runBinomialTool(Erkl::Tool::Konfidens, Form7, true); }
void TForm1::Stikprvestrrelseukendt1Click() { runBinomialTool(Erkl::Tool::ModelUnknown, Form8, false); }

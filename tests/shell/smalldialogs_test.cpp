// The heading dialog, the model view, the guidance note and the about box.
#include "about.h"
#include "translations.h"
#include "overskr.h"
#include "unit4.h"
#include "vejl.h"
#include "modaldialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs action on the dialog once exec() has shown it and it is the active
// window (key focus needs both).
template <typename Dialog, typename Action>
int execWith(Dialog &dialog, Action action)
{
    // Returns the dialog's exec() result. If the action leaves the dialog open, it is rejected so
    // that exec() returns.
    return ModalDialog::Exec(dialog, action);
}

TEST(HeadingDialog, OkConfirmsTheTypedHeading)
{
    // BitBtn1 is the OK button: clicking it copies the field's text into HeadingText.
    TOverskrif dialog;
    execWith(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "Klasse 2.b");
        dialog.BitBtn1->click();
    });
    EXPECT_EQ(dialog.HeadingText, QStringLiteral("Klasse 2.b"));
}

TEST(HeadingDialog, FortrydPutsTheConfirmedHeadingBackIntoTheField)
{
    TOverskrif dialog;
    execWith(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "Første");
        dialog.BitBtn1->click();
    });
    // The same dialog object is shown again, so HeadingText and the field carry over from the
    // previous exec() call.
    execWith(dialog, [&] {
        dialog.Edit1->setText(QStringLiteral("Anden"));
        // BitBtn2 cancels. It puts the last confirmed heading back into Edit1 and leaves
        // HeadingText unchanged.
        dialog.BitBtn2->click();
    });
    EXPECT_EQ(dialog.HeadingText, QStringLiteral("Første"));
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("Første"));

    // Escape cancels the same way, and OK afterwards confirms the heading
    // that was in force, not the cancelled text.
    execWith(dialog, [&] {
        dialog.Edit1->setText(QStringLiteral("Tredje"));
        QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("Første"));
    // Escape has already restored the field to "Første", so clicking OK confirms that text rather
    // than "Tredje".
    const int result = execWith(dialog, [&] { dialog.BitBtn1->click(); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.HeadingText, QStringLiteral("Første"));
}

TEST(HeadingDialog, EnterInTheFieldMovesToOkAndASecondEnterPressesIt)
{
    TOverskrif dialog;
    bool stillOpenAfterFirstEnter = false;
    bool okFocused = false;
    const int result = execWith(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "Rapport");
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        // These are read inside exec(), between the two Enter presses. The first Enter must only
        // move focus to OK, not accept the dialog.
        stillOpenAfterFirstEnter = dialog.isVisible();
        okFocused = dialog.BitBtn1->hasFocus();
        QTest::keyClick(dialog.BitBtn1, Qt::Key_Return);
    });
    EXPECT_TRUE(stillOpenAfterFirstEnter);
    EXPECT_TRUE(okFocused);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.HeadingText, QStringLiteral("Rapport"));
}

TEST(HeadingDialog, EscapeCancels)
{
    TOverskrif dialog;
    const int result = execWith(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "Ikke gemt");
        QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // A dialog that has never been confirmed keeps an empty HeadingText when it is cancelled.
    EXPECT_TRUE(dialog.HeadingText.isEmpty());
}

TEST(ModelView, ShowsABlankLineThenEachModelLineIndentedByOneBlank)
{
    const QStringList model{QStringLiteral(" En æske indeholder et ukendt antal kugler."), QStringLiteral(" ")};
    // The model is supplied through a callback rather than copied in, so the view reads it each
    // time it is shown.
    TForm4 view(nullptr, [&] { return model; });
    execWith(view, [&] { view.BitBtn1->click(); });
    // The text starts with a " " line, and each model line gets one more leading blank, so " "
    // becomes "  ". Lines are joined by newlines with no trailing newline.
    EXPECT_EQ(view.Memo1->toPlainText(),
              QStringLiteral(" \n  En æske indeholder et ukendt antal kugler.\n  "));
    EXPECT_TRUE(view.Memo1->isReadOnly());
}

TEST(ModelView, RebuildsItsTextEachTimeItIsShown)
{
    QStringList model{QStringLiteral("a")};
    TForm4 view(nullptr, [&] { return model; });
    execWith(view, [&] { view.BitBtn1->click(); });
    // The lambda captures model by reference, so the second show sees b and c, and none of the
    // earlier "a" text remains.
    model = {QStringLiteral("b"), QStringLiteral("c")};
    execWith(view, [&] { view.BitBtn1->click(); });
    EXPECT_EQ(view.Memo1->toPlainText(), QStringLiteral(" \n b\n c"));
}

TEST(GuidanceNote, HoldsSevenLinesWithTheFixedOnes)
{
    TBtnBottomDlg2 dialog;
    execWith(dialog, [&] { dialog.OKBtn->click(); });
    const QStringList lines = dialog.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral(" "));
    EXPECT_EQ(lines[1], QStringLiteral(" Programmet og dets anvendelse er nærmere beskrevet i publikationen:"));
    EXPECT_EQ(lines[2], QStringLiteral(" "));
    EXPECT_TRUE(lines[3].startsWith(QLatin1Char(' ')) && lines[3].size() > 1);
    EXPECT_TRUE(lines[4].startsWith(QLatin1Char(' ')) && lines[4].endsWith(QLatin1Char(' ')));
    EXPECT_EQ(lines[5], QStringLiteral(" ORVA 2007"));
    EXPECT_EQ(lines[6], QStringLiteral(" "));
    // The OK caption carries an & accelerator and two trailing blanks.
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("&OK  "));
}

TEST(AboutBox, ShowsNameAndVersion)
{
    TAboutBox box;
    // The window title starts with three blanks.
    EXPECT_EQ(box.windowTitle(), QStringLiteral("   Om programmet"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("KORVIN"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("Version 280108"));
    EXPECT_EQ(execWith(box, [&] { box.BitBtn1->click(); }), QDialog::Accepted);
}

} // namespace

namespace {

TEST(Translations, QtsOwnTextsAreDanish)
{
    // This works on the running application instance. The second check only requires that Qt's
    // "&Undo" is no longer left in English.
    ASSERT_TRUE(Shell::InstallDanishTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuller"));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

} // namespace

// What the data-test window tests share: a main window to fill, the count
// dialog, message boxes logged (every one with the caption "Fejl"), copies
// caught, the links a window gets from the main window, and a report checked
// on the clipboard, at the printer and on paper.
#pragma once

#include "datatestwindow.h"
#include "t1_antgr.h"
#include "tst_erkl.h"

#include "clipboard.h"
#include "messagebox.h"
#include "printer.h"

#include "pdfoutput.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class DataTestWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetMessageSink([this](const QString &text, const QString &caption) {
            EXPECT_EQ(caption, QStringLiteral("Fejl"));
            messages.append(text);
        });
        Platform::SetClipboardSink({[this](const QString &text, const QString &) { clipboard = text; }, {}});
        main.resize(1000, 700);
        main.show();
        dialog = std::make_unique<TBtnBottomDlg>(&main);
    }
    void TearDown() override
    {
        dialog.reset();
        Platform::SetMessageSink(nullptr);
        Platform::SetClipboardSink({});
        Platform::SetPrintDialogSink(nullptr);
    }

    // The main window's side: its print menu and the heading in force.
    DataTestLinks links()
    {
        DataTestLinks links;
        links.setPrintEnabled = [this](bool on) { menuPrint = on; };
        links.headingText = [this] { return heading; };
        return links;
    }

    // Sends what is printed from here on into a PDF in a temporary folder.
    void printIntoPdf()
    {
        ASSERT_TRUE(pdfDir.isValid());
        pdf = pdfDir.filePath(QStringLiteral("report.pdf"));
        PrintIntoPdf(pdf);
    }

    // The window's report is the expected lines alike on the clipboard (with
    // a closing blank line) by the copy button, and at the printer and, word
    // for word, on paper by the print button (after printIntoPdf).
    void expectReport(Datatests::DataTestWindow &window, const QStringList &expected)
    {
        QTest::mouseClick(window.SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(clipboard, (expected + QStringList{QStringLiteral(" ")}).join(u'\n'));
        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(Tst_erkl::TestPrintLines, expected);
        EXPECT_EQ(PdfWords(PdfText(pdf).split(u'\n')), PdfWords(expected));
    }

    QWidget main;
    std::unique_ptr<TBtnBottomDlg> dialog;
    QStringList messages;
    QString clipboard;
    QString heading;
    bool menuPrint = true;
    QTemporaryDir pdfDir;
    QString pdf;
};

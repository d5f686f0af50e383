// What the data-test window tests share: a main window to fill, the count
// dialog, message boxes logged (every one with the caption "Fejl"), copies
// caught, and the links a window gets from the main window.
#pragma once

#include "datatestwindow.h"
#include "t1_antgr.h"

#include "clipboard.h"
#include "messagebox.h"
#include "printer.h"

#include <QStringList>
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

    QWidget main;
    std::unique_ptr<TBtnBottomDlg> dialog;
    QStringList messages;
    QString clipboard;
    QString heading;
    bool menuPrint = true;
};

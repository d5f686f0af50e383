// The main window shown for a test of the data-test menu items, with message
// boxes logged and reports printed into a PDF in a temporary folder.
#pragma once

#include "unit1.h"

#include "messagebox.h"
#include "printer.h"

#include "pdfoutput.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::SetMessageSink([this](const QString &text, const QString &) { messages.append(text); });
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        PrintIntoPdf(pdf);
        Platform::SetPrintDialogSink([](Platform::PrintRange &) { return true; });
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        Platform::SetMessageSink(nullptr);
        Platform::SetPrintDialogSink(nullptr);
    }

    QTemporaryDir dir;
    QString pdf;
    std::unique_ptr<TForm1> form;
    QStringList messages;
};

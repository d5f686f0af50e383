// Shared set-up of the parameter dialog tests: a fresh shared tool state,
// a message log in place of the modal box, the dialog shown modally as the
// program shows it, and a user's hands (click into a field, type, press
// Enter or Tab).
#pragma once

#include "erkl.h"
#include "filterededit.h"
#include "messagebox.h"
#include "modaldialog.h"
#include "qstringprint.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

struct Message {
    QString text;
    QString caption;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A menu command's state: no tool input accepted yet.
        Erkl::ResetToolState();
        messages.clear();
        Platform::SetMessageSink(
            [this](const QString &text, const QString &caption) { messages.push_back({text, caption}); });
    }

    void TearDown() override
    {
        Platform::SetMessageSink(nullptr);
        // Every window a test opened is closed again by its end.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(window->isVisible()) << "left open: " << window->windowTitle().toStdString();
        }
    }

    // Shows the dialog modally and runs the user's part once it has the
    // focus; a dialog still open afterwards is closed by its close box.
    static int Run(QDialog &dialog, const std::function<void()> &user)
    {
        return ModalDialog::Exec(dialog, user);
    }

    // Clicks into the field, as a user moving there with the mouse does.
    static void ClickInto(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
    }

    // Clicks into the field, selects what it holds and types text over it.
    static void TypeInto(QLineEdit *edit, const QString &text)
    {
        ClickInto(edit);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    // Enter and Tab go to the widget that has the focus, as real keys do.
    static void PressEnter()
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Return);
    }

    static void PressTab()
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Tab);
    }

    static QWidget *Focused() { return QApplication::focusWidget(); }

    // The one message expected since the log was last cleared.
    ::testing::AssertionResult OneMessage(const QString &text) const
    {
        if (messages.size() != 1) {
            auto failure = ::testing::AssertionFailure() << messages.size() << " messages:";
            for (const Message &m : messages)
                failure << " [" << m.text.toStdString() << "]";
            return failure;
        }
        if (messages[0].text != text)
            return ::testing::AssertionFailure() << "message [" << messages[0].text.toStdString() << "], expected ["
                                                 << text.toStdString() << "]";
        if (messages[0].caption != QStringLiteral("Ups "))
            return ::testing::AssertionFailure() << "caption [" << messages[0].caption.toStdString() << "]";
        return ::testing::AssertionSuccess();
    }

    std::vector<Message> messages;
};

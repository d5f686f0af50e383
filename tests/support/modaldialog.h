// Drives modal windows in widget tests. A watch is armed before the call
// that blocks (QDialog::exec, a menu command, a message box): a timer polls
// QApplication::activeModalWidget() and acts on the window once it is up. A
// window that never appears fails the test instead of hanging it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ModalDialog {

// How long a watched window may take to appear before the test fails.
inline constexpr int AppearWithinMs = 5000;

// Polls for modal windows that `wanted` accepts and runs `act` on each of
// them once it is visible. With once set, only the first is acted on, and a
// window that has not appeared within AppearWithinMs is reported as a
// failure and whatever modal window is up is closed, so the blocking call
// returns.
class Watch {
public:
    Watch(std::function<bool(QWidget *)> wanted, std::function<void(QWidget *)> act, bool once)
        : wanted_(std::move(wanted))
        , act_(std::move(act))
        , once_(once)
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        poll_.start();
        if (once_) {
            guard_.setSingleShot(true);
            QObject::connect(&guard_, &QTimer::timeout, [this] { giveUp(); });
            guard_.start(AppearWithinMs);
        }
    }

    int acted() const { return acted_; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last_ || !wanted_(modal) || (once_ && acted_ > 0))
            return;
        last_ = modal;
        ++acted_;
        act_(modal);
        if (!once_)
            last_ = nullptr; // a box shown again later is answered again
    }

    void giveUp()
    {
        if (acted_ > 0)
            return;
        ADD_FAILURE() << "the modal window never appeared";
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    }

    std::function<bool(QWidget *)> wanted_;
    std::function<void(QWidget *)> act_;
    bool once_;
    int acted_ = 0;
    QWidget *last_ = nullptr;
    QTimer poll_;
    QTimer guard_;
};

// Runs dialog.exec() and, once the dialog is up and active, action. A dialog
// that action leaves open is rejected afterwards so that exec() returns.
// Returns the dialog's result.
inline int Exec(QDialog &dialog, const std::function<void()> &action)
{
    Watch watch([&](QWidget *w) { return w == &dialog; },
                [&](QWidget *) {
                    QApplication::setActiveWindow(&dialog);
                    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the dialog never became active";
                    action();
                    if (dialog.isVisible())
                        dialog.done(QDialog::Rejected);
                },
                true);
    return dialog.exec();
}

// Arms a watch for dialog, then runs trigger (a command that shows the
// dialog modally and returns when it closes); action runs on the dialog once
// it is up. A dialog that action leaves open is rejected afterwards so that
// trigger returns. Returns whether the dialog appeared.
inline bool Drive(QDialog *dialog, const std::function<void()> &trigger, const std::function<void()> &action)
{
    Watch watch([dialog](QWidget *w) { return w == dialog; },
                [&](QWidget *) {
                    QApplication::setActiveWindow(dialog);
                    action();
                    if (dialog->isVisible())
                        dialog->done(QDialog::Rejected);
                },
                true);
    trigger();
    return watch.acted() > 0;
}

// A message box as the user saw it.
struct SeenBox {
    QString text;
    QString caption;
};

// Answers every message box that appears while it lives with its OK
// button, noting text and caption.
class BoxAnswerer {
public:
    BoxAnswerer()
        : watch_([](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                 [this](QWidget *w) {
                     auto *box = static_cast<QMessageBox *>(w);
                     seen.push_back({box->text(), box->windowTitle()});
                     box->button(QMessageBox::Ok)->click();
                 },
                 false)
    {
    }

    std::vector<SeenBox> seen;

private:
    Watch watch_;
};

} // namespace ModalDialog

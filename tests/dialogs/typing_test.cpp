// Any typing, however wild, leaves every dialog in a consistent state: no
// crash, no hang, only the dialogs' own messages, and an OK button that is
// enabled only while every field passes its check.
#include "dialogtest.h"

#include "unit3.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"

#include <QPushButton>

#include <random>

namespace {

class RandomTyping : public DialogTest {
protected:
    static constexpr unsigned Seeds = 3;
    static constexpr int KeysPerSeed = 400;

    // For each seed in turn, types keys drawn from digits, the number signs,
    // letters, blanks, Enter, Backspace and Tab into the dialog's fields,
    // opening the dialog again whenever a key closed it; then afterSeed runs
    // with the dialog as the keys left it.
    void typeAtRandom(QDialog &dialog, const std::vector<Platform::FilteredLineEdit *> &fields,
                      const std::function<void()> &afterSeed)
    {
        unsigned seed = 1;
        int step = 0;
        std::mt19937 random(seed);
        while (seed <= Seeds) {
            Run(dialog, [&] {
                while (seed <= Seeds && (step == KeysPerSeed || dialog.isVisible())) {
                    if (step < KeysPerSeed) {
                        typeOneKey(fields, random);
                        ++step;
                        continue;
                    }
                    afterSeed();
                    ++seed;
                    step = 0;
                    random.seed(seed);
                }
            });
        }
    }

    static void typeOneKey(const std::vector<Platform::FilteredLineEdit *> &fields, std::mt19937 &random)
    {
        static const QString keys = QStringLiteral("0123456789.,-/%% +eEaæ9999");
        Platform::FilteredLineEdit *field = fields[random() % fields.size()];
        field->setFocus();
        switch (random() % 12) {
        case 0:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case 2:
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        default:
            QTest::keyClicks(field, QString(keys[static_cast<qsizetype>(random() % keys.size())]));
            break;
        }
    }

    void expectOnlyTheDialogsOwnMessages() const
    {
        for (const Message &m : messages) {
            EXPECT_EQ(m.caption, QStringLiteral("Ups "));
            EXPECT_FALSE(m.text.isEmpty());
        }
    }
};

TEST_F(RandomTyping, Testgraf)
{
    TForm3 dialog;
    int dispatches = 0;
    dialog.runToolDispatch = [&] { ++dispatches; };
    typeAtRandom(dialog, {dialog.Edit1, dialog.Edit2, dialog.Edit3}, [&] {
        if (dialog.isVisible() && dialog.BitBtn1->isEnabled()) {
            EXPECT_TRUE(dialog.CheckField(0));
        }
        for (auto *field : {dialog.Edit1, dialog.Edit2, dialog.Edit3})
            EXPECT_LE(field->text().size(), 5);
    });
    expectOnlyTheDialogsOwnMessages();
    EXPECT_GT(messages.size(), 0u); // the typing did reach the checks
}

TEST_F(RandomTyping, ModelKnown)
{
    TForm6 dialog;
    typeAtRandom(dialog, {dialog.Edit1, dialog.Edit2}, [&] {
        if (dialog.isVisible() && dialog.BitBtn1->isEnabled()) {
            EXPECT_TRUE(dialog.CheckField(1) && dialog.CheckField(2));
        }
    });
    expectOnlyTheDialogsOwnMessages();
}

TEST_F(RandomTyping, Konfidens)
{
    TForm7 dialog;
    typeAtRandom(dialog, {dialog.Edit1, dialog.Edit2}, [&] {
        // Whatever was typed, an accepted count lies within the sample.
        if (dialog.CheckField(1) && dialog.CheckField(2)) {
            EXPECT_GE(Erkl::ObservedCount, 0);
            EXPECT_LE(Erkl::ObservedCount, Erkl::SampleSize);
            EXPECT_GE(Erkl::SampleSize, 5);
            EXPECT_LE(Erkl::SampleSize, 20000);
        }
        for (auto *field : {dialog.Edit1, dialog.Edit2}) {
            EXPECT_FALSE(field->text().contains(u'-'));
            EXPECT_FALSE(field->text().contains(u'e'));
        }
    });
    expectOnlyTheDialogsOwnMessages();
}

TEST_F(RandomTyping, ModelUnknown)
{
    TForm8 dialog;
    typeAtRandom(dialog, {dialog.Edit1, dialog.Edit2, dialog.Edit3}, [&] {
        if (dialog.isVisible() && dialog.BitBtn1->isEnabled()) {
            EXPECT_TRUE(dialog.CheckField(1) && dialog.CheckField(2) && dialog.CheckField(3));
        }
        EXPECT_LE(dialog.Edit2->text().size(), 6);
    });
    expectOnlyTheDialogsOwnMessages();
}

} // namespace

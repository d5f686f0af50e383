#include "unit3.h"

#include "erkl.h"
#include "textnum.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <cstdlib>

using namespace Unit3;

namespace {

// Hypothesis share and chance: comma becomes point; the number of balls
// keeps a typed comma, which then cannot be read.
constexpr Dialogs::FieldKeys ShareKeys{true, false, true};
constexpr Dialogs::FieldKeys NumberKeys{true, false, false};

bool &fieldFlag(int index)
{
    switch (index) {
    case 1:
        return Erkl::Field1Ok;
    case 2:
        return Erkl::Field2Ok;
    case 3:
        return Erkl::Field3Ok;
    default:
        qFatal("Testgraf dialog: no field %d", index);
    }
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("   Inddata til Testgraf"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Dialogs::DialogFont());

    Label1 = new QLabel(QStringLiteral("En æske indeholder et ukendt antal kugler."), this);
    Label2 = new QLabel(QStringLiteral("Andelen af røde kugler i æsken er ukendt."), this);
    Label3 = new QLabel(QStringLiteral("Der opstilles en hypotese for andelen af røde kugler."), this);
    Label4 = new QLabel(QStringLiteral("Hypotese: Andel af røde kugler (0.001..0.999):"), this);
    Label5 = new QLabel(QStringLiteral("Antal kugler der udtages (4..5000):"), this);
    Label6 = new QLabel(QStringLiteral("Chance for at sand hypotese godtages (0.500..0.999):"), this);

    Edit1 = new Platform::FilteredLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Edit2 = new Platform::FilteredLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new Platform::FilteredLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));

    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 8;
    for (Platform::FilteredLineEdit *edit : {Edit1, Edit2, Edit3}) {
        edit->setMaxLength(5);
        edit->setFixedWidth(fieldWidth);
    }
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);
    BitBtn1->setEnabled(false);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0, 1, 2);
    grid->addWidget(Label3, 2, 0, 1, 2);
    grid->setRowMinimumHeight(3, 12);
    grid->addWidget(Label4, 4, 0);
    grid->addWidget(Edit1, 4, 1);
    grid->addWidget(Label5, 5, 0);
    grid->addWidget(Edit2, 5, 1);
    grid->addWidget(Label6, 6, 0);
    grid->addWidget(Edit3, 6, 1);
    grid->setRowMinimumHeight(7, 12);
    grid->addWidget(BitBtn1, 8, 1);

    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, Edit2);
    setTabOrder(Edit2, Edit3);

    Edit1->keyPressHandler = [this](QChar &key) { Edit1KeyPress(key); };
    Edit2->keyPressHandler = [this](QChar &key) { Edit2KeyPress(key); };
    Edit3->keyPressHandler = [this](QChar &key) { Edit3KeyPress(key); };
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    Edit1->exitHandler = [this] { Edit1Exit(); };
    Edit2->exitHandler = [this] { Edit2Exit(); };
    Edit3->exitHandler = [this] { Edit3Exit(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

Platform::FilteredLineEdit *TForm3::field(int index) const
{
    switch (index) {
    case 1:
        return Edit1;
    case 2:
        return Edit2;
    case 3:
        return Edit3;
    default:
        qFatal("Testgraf dialog: no field %d", index);
    }
}

bool TForm3::allFlags() const
{
    return Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok;
}

bool TForm3::CheckField(int index)
{
    if (index < 0 || index > 3)
        qFatal("Testgraf dialog: no field %d", index);
    const int first = index == 0 ? 1 : index;
    const int last = index == 0 ? 3 : index;
    bool allOk = true;
    bool reported = false;
    for (int i = first; i <= last; ++i) {
        const QString text = field(i)->text();
        if (Dialogs::FieldIsEmpty(text)) {
            fieldFlag(i) = false;
            allOk = false;
            continue;
        }
        QString message = Dialogs::ReadError;
        bool ok = false;
        switch (i) {
        case 1:
            HypothesisValue = Erkl::ParseShareText(text, ok);
            Erkl::ProportionText = Erkl::formatFixed(HypothesisValue, 5, 3);
            ok = ok && Dialogs::WithinRange(HypothesisValue, 0.001, 0.999, QStringLiteral("Andel mindst 0.001"),
                                            QStringLiteral("Andel højst 0.999"), message);
            break;
        case 2:
            DrawnValue = Dialogs::ReadCountValue(text, ok);
            ok = ok && Dialogs::WithinRange(DrawnValue, 4, 5000,
                                            QStringLiteral("Antal kugler der udtages: mindst 4"),
                                            QStringLiteral("Antal kugler der udtages: højst 5000"), message);
            break;
        case 3:
            ChanceValue = Erkl::ParseShareText(text, ok);
            Erkl::AcceptChanceText =
                Erkl::formatFixed(static_cast<double>(static_cast<long double>(ChanceValue) * 100), 5, 3);
            ok = ok && Dialogs::WithinRange(ChanceValue, 0.500, 0.999, QStringLiteral("Chance mindst 0.500"),
                                            QStringLiteral("Chance højst 0.999"), message);
            break;
        }
        fieldFlag(i) = ok;
        if (!ok) {
            allOk = false;
            if (ShowErrors && !reported) {
                reported = true;
                Dialogs::ShowError(this, message);
            }
            focusMoves_.moveTo(field(i));
        }
    }
    if (allFlags())
        commit();
    ShowErrors = false;
    return allOk;
}

void TForm3::commit()
{
    Erkl::Proportion = HypothesisValue;
    Erkl::SampleSizeReal = Erkl::roundHalfEven(DrawnValue);
    Erkl::SampleSizeText = Erkl::formatInt(static_cast<long long>(Erkl::SampleSizeReal));
    Erkl::AcceptChance = ChanceValue;
}

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TForm3::FormActivate()
{
    Erkl::Field1Ok = false;
    Erkl::Field2Ok = false;
    Erkl::Field3Ok = false;
    ShowErrors = false;
    HypothesisValue = 0.0;
    DrawnValue = 0.0;
    ChanceValue = 0.0;
    Erkl::InputCancelled = true;
    CheckField(0);
    BitBtn1->setEnabled(allFlags());
}

void TForm3::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm3::FormClose()
{
    Erkl::InputCancelled = !(!Erkl::InputCancelled && allFlags());
}

void TForm3::BitBtn1Click()
{
    Erkl::InputCancelled = false;
    if (runToolDispatch)
        runToolDispatch();
    accept();
}

void TForm3::fieldKeyPress(int index, QChar &key)
{
    if (key == Platform::FilteredLineEdit::Enter) {
        key = QChar();
        if (BitBtn1->isEnabled()) {
            BitBtn1->click(); // the default button takes Enter while it is enabled
            return;
        }
        if (Dialogs::FieldIsEmpty(field(index)->text()))
            return;
        ShowErrors = true;
        if (!CheckField(index)) {
            focusMoves_.moveTo(field(index));
            return;
        }
        if (index < 3) {
            focusMoves_.moveTo(field(index + 1));
            return;
        }
        // The last field stays; the whole input is checked (and committed) again.
        BitBtn1->setEnabled(CheckField(0));
        return;
    }
    Dialogs::FilterKey(key, index == 2 ? NumberKeys : ShareKeys);
}

void TForm3::Edit1KeyPress(QChar &key)
{
    fieldKeyPress(1, key);
}

void TForm3::Edit2KeyPress(QChar &key)
{
    fieldKeyPress(2, key);
}

void TForm3::Edit3KeyPress(QChar &key)
{
    fieldKeyPress(3, key);
}

void TForm3::fieldChange()
{
    BitBtn1->setEnabled(CheckField(1) && CheckField(2) && CheckField(3));
}

void TForm3::Edit1Change()
{
    fieldChange();
}

void TForm3::Edit2Change()
{
    fieldChange();
}

void TForm3::Edit3Change()
{
    fieldChange();
}

void TForm3::fieldExit(int index)
{
    if (focusMoves_.underway())
        return;
    ShowErrors = true;
    CheckField(index);
    BitBtn1->setEnabled(allFlags());
}

void TForm3::Edit1Exit()
{
    fieldExit(1);
}

void TForm3::Edit2Exit()
{
    fieldExit(2);
}

void TForm3::Edit3Exit()
{
    fieldExit(3);
}

/*
 * Checks what PadronizarFormulario does to a dialog: letter case, focus colour, bold font, combo
 * menus, number ranges, date fields, window title and position, and the style sheet. Most tests
 * create controls with Adicionar, pass the form to PadronizarFormulario, then act as a user would
 * with keys and mouse and read the result. The object name and the Tag choose the rule, so both
 * are set before that call. Tests that need a known today fix the clock with DefinirAgora and
 * release it again, since the clock is shared by the tests in this program.
 */
#include "core/uCalendarioData.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uPMOpcaoComb.h"
#include "core/uRelogio.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

class TestPadronizarFormulario : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void caixaDasEdits_data();
    void caixaDasEdits();
    void corDeFocoENegrito_data();
    void corDeFocoENegrito();
    void popupDasCombos_data();
    void popupDasCombos();
    void combosNaoAceitamTextoLivre();
    void tituloSpinDataEMoldura();
    void abreNoCentroDaJanelaPrincipal();
    void formularioPadronizado();
    void calendarioSoAoAbrir();
    void estiloUnicoDoFormulario();
    void destaqueDaListaDaComboLegivel_data();
    void destaqueDaListaDaComboLegivel();
    void dataDigitadaNoCampoVazio_data();
    void dataDigitadaNoCampoVazio();
    void calendarioDoCampoVazioAbreEmHoje();
};

namespace {

// The form is the parent and deletes the control, so callers keep a plain pointer that is valid as
// long as the form lives.
template<typename T> T *Adicionar(QDialog &form, const QString &nome, int tag = 0)
{
    auto *w = new T(&form);
    w->setObjectName(nome);
    DefinirTag(w, tag);
    return w;
}

} // namespace

void TestPadronizarFormulario::caixaDasEdits_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("obtido");
    // The Tag decides first: 1 gives small letters, -1 leaves the text alone, and 0 or an unlisted
    // value such as 7 gives capitals.
    QTest::newRow("Tag 0 maiúsculas") << "EdtNome" << 0 << "ÁGUA CLARA";
    QTest::newRow("Tag 1 minúsculas") << "EdtNome" << 1 << "água clara";
    QTest::newRow("outra Tag maiúsculas") << "EdtNome" << 7 << "ÁGUA CLARA";
    QTest::newRow("Tag -1 como digitado") << "EdtNome" << -1 << "Água Clara";
    QTest::newRow("e-mail minúsculas") << "EdtEmail" << 0 << "água clara";
    // Some names outrank the Tag: an e-mail field turns to small letters even with -1, and a
    // password field stays as typed even with 1, where small letters would change the password.
    QTest::newRow("e-mail mesmo com Tag -1") << "EdtEmailCorp" << -1 << "água clara";
    QTest::newRow("senha como digitada") << "EdtSenhaAtual" << 0 << "Água Clara";
    QTest::newRow("nova senha como digitada") << "EdtNovaSenha" << 1 << "Água Clara";
    QTest::newRow("busca maiúsculas") << "EdtBusca" << 0 << "ÁGUA CLARA";
}

void TestPadronizarFormulario::caixaDasEdits()
{
    QFETCH(QString, nome);
    QFETCH(int, tag);
    QDialog form;
    auto *edit = Adicionar<QLineEdit>(form, nome, tag);
    PadronizarFormulario(&form);
    QTest::keyClicks(edit, QStringLiteral("Água Clara"));
    QTEST(edit->text(), "obtido");
    // Pasted text follows the same rule.
    edit->clear();
    // insert() sends no key events, so a rule that hooks into typing alone would fail here.
    edit->insert(QStringLiteral("Água Clara"));
    QTEST(edit->text(), "obtido");
}

void TestPadronizarFormulario::corDeFocoENegrito_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("mascara");
    QTest::addColumn<bool>("foco");
    QTest::addColumn<bool>("negrito");
    // Focus colour and bold are separate rules. Search and code fields lose the colour but stay
    // bold, while a search field with a mask loses both.
    QTest::newRow("edit") << "EdtNome" << false << true << true;
    QTest::newRow("edit de busca") << "EdtBusca" << false << false << true;
    QTest::newRow("sigla") << "EdtSigla" << false << false << true;
    QTest::newRow("e-mail") << "EdtEmail" << false << true << true;
    QTest::newRow("máscara") << "EdtCEP" << true << true << true;
    QTest::newRow("máscara de busca") << "EdtBusca" << true << false << false;
}

void TestPadronizarFormulario::corDeFocoENegrito()
{
    QFETCH(QString, nome);
    QFETCH(bool, mascara);
    QDialog form;
    auto *edit = Adicionar<QLineEdit>(form, nome);
    // The mask has to be there before the form is standardised, because the call treats masked
    // edits differently.
    if (mascara)
        edit->setInputMask(QStringLiteral("99999-999"));
    PadronizarFormulario(&form);
    // The comparison gives a bool that is matched with the column, so a row with false also proves
    // that the colour was not set.
    QTEST(edit->property("FocusColor").value<QColor>() == QColor(0xFF, 0xEA, 0xD5), "foco");
    QTEST(edit->font().bold(), "negrito");
    QCOMPARE(edit->property("FrameSides").toInt(), 1); // bottom only
    if (mascara) // a mask edit keeps its case
        QCOMPARE(CaixaTexto(edit), ecNormal);
}

void TestPadronizarFormulario::popupDasCombos_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("popup");
    // Tags 0 and 3 get the menu. The other rows show that neither a neighbouring nor a negative
    // value does.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("-2") << -2 << false;
    QTest::newRow("5") << 5 << false;
}

void TestPadronizarFormulario::popupDasCombos()
{
    QFETCH(int, tag);
    QFETCH(bool, popup);
    QDialog form;
    auto *combo = Adicionar<QComboBox>(form, QStringLiteral("CmbPais"), tag);
    combo->addItems({"", "Brasil", "Chile"});
    PadronizarFormulario(&form);
    // PMOpcaoComb() returns one shared menu, so comparing addresses tells whether this combo uses
    // it.
    QCOMPARE(MenuPopup(combo) == &PMOpcaoComb(), popup);
    QVERIFY(combo->font().bold());

    // A right click opens the menu for this combo.
    form.show();
    // The event is sent directly and handled before sendEvent returns, so visibility can be
    // checked on the next line. This also means that the menu has to open without blocking.
    QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(5, 5), combo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(combo, &clique);
    QCOMPARE(PMOpcaoComb().isVisible(), popup);
    if (popup)
        QCOMPARE(PMOpcaoComb().PopupComponent(), combo);
    // The menu outlives the form. If it stayed open, the next row with false would find it
    // visible.
    PMOpcaoComb().hide();
}

void TestPadronizarFormulario::combosNaoAceitamTextoLivre()
{
    QDialog form;
    auto *combo = Adicionar<QComboBox>(form, QStringLiteral("CmbUF"));
    // Made editable on purpose, so the check below proves that the call turned it off.
    combo->setEditable(true);
    combo->addItems({"", "GO", "SC", "SP"});
    // Nothing is selected at first, so the item found below comes from the typing.
    combo->setCurrentIndex(-1);
    PadronizarFormulario(&form);
    QVERIFY(!combo->isEditable());
    form.show();
    combo->setFocus();
    // Typing looks the item up instead of writing free text.
    QTest::keyClicks(combo, QStringLiteral("SC"));
    QCOMPARE(TextoSelecionado(combo), QStringLiteral("SC"));
    QTest::keyClicks(combo, QStringLiteral("X"));
    // No item starts with X. Which one stays selected is left open, as long as the text is one of
    // the items.
    QVERIFY(ItensCombo(combo).contains(TextoSelecionado(combo)));
}

void TestPadronizarFormulario::tituloSpinDataEMoldura()
{
    QDialog form;
    auto *titulo = Adicionar<QLabel>(form, QStringLiteral("LblTitulo"));
    titulo->setText(QStringLiteral("Cadastro de País"));
    auto *spin = Adicionar<QSpinBox>(form, QStringLiteral("EdtQtde"));
    // This one has Tag 1 and its own range, and its maximum of 30 must survive. The plain spin box
    // with Tag 0 gets 0 to 99999 in place of Qt's default of 0 to 99.
    auto *spinLimitado = Adicionar<QSpinBox>(form, QStringLiteral("EdtDias"), 1);
    spinLimitado->setRange(1, 30);
    auto *data = Adicionar<QDateEdit>(form, QStringLiteral("EdtData"));
    auto *memo = Adicionar<QPlainTextEdit>(form, QStringLiteral("MemoObs"));
    auto *numerico = Adicionar<QDoubleSpinBox>(form, QStringLiteral("EdtValor"));
    auto *linha = Adicionar<QFrame>(form, QStringLiteral("LinhaSeparadora"));
    linha->setFrameShape(QFrame::HLine);
    PadronizarFormulario(&form);

    // The window title is taken from the text of LblTitulo, so the label must be filled before the
    // call.
    QCOMPARE(form.windowTitle(), QStringLiteral("Cadastro de País"));
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 99999);
    QCOMPARE(spinLimitado->maximum(), 30);
    QCOMPARE(data->property("CaptionTodayBtn").toString(), QStringLiteral("Hoje"));
    QCOMPARE(data->property("CaptionClearBtn").toString(), QStringLiteral("Limpar"));
    // DataZero() stands for an empty date: the field holds a valid value but shows blanks, which
    // trimmed() removes.
    data->setDate(DataZero());
    QCOMPARE(data->text().trimmed(), QString());
    // The calendar's own buttons.
    DefinirAgora(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    // CalendarioData gives a calendar although the popup was never opened, so its buttons can be
    // clicked directly. Today is fixed at 4 May 2026, which makes the expected date independent of
    // the day of the run.
    QTest::mouseClick(CalendarioData(data)->findChild<QPushButton *>(QStringLiteral("BtnHoje")), Qt::LeftButton);
    QCOMPARE(data->date(), QDate(2026, 5, 4));
    QTest::mouseClick(CalendarioData(data)->findChild<QPushButton *>(QStringLiteral("BtnLimpar")), Qt::LeftButton);
    QCOMPARE(data->date(), DataZero());
    QCOMPARE(data->text().trimmed(), QString());
    // A null time replaces the fixed one, so the following tests do not start on 4 May 2026.
    DefinirAgora(QDateTime());
    // Bottom alone is 1 for an edit, so the top side adds 2.
    QCOMPARE(memo->property("FrameSides").toInt(), 3); // top and bottom
    QVERIFY(numerico->font().bold());
    QCOMPARE(numerico->property("FocusColor").value<QColor>(), CorFoco());
    QCOMPARE(linha->height(), 2);
    QCOMPARE(linha->property("HighlightColor").value<QColor>(), QColor(0xC9, 0xC9, 0xC9));
}

void TestPadronizarFormulario::abreNoCentroDaJanelaPrincipal()
{
    QMainWindow principal;
    principal.setGeometry(40, 60, 900, 700);
    principal.show();
    QDialog form;
    PadronizarFormulario(&form);
    // Resized after the call, so the position must be worked out when the form is shown. Centring
    // earlier would use the old size.
    form.resize(300, 200);
    form.show();
    // Distance is the horizontal plus the vertical offset. Two pixels are allowed for rounding and
    // for window frames of uneven width. Without frames, the main window's centre is at (489,
    // 409).
    QVERIFY((form.frameGeometry().center() - principal.frameGeometry().center()).manhattanLength() <= 2);
}

// Fills a form with one control of each common kind and saves pictures of it for a person to look
// at. The checks only prove that the images were written.
void TestPadronizarFormulario::formularioPadronizado()
{
    QDialog form;
    auto *layout = new QFormLayout(&form);
    auto *titulo = Adicionar<QLabel>(form, QStringLiteral("LblTitulo"));
    titulo->setText(QStringLiteral("Formulário"));
    layout->addRow(titulo);
    layout->addRow(QStringLiteral("Nome"), Adicionar<QLineEdit>(form, QStringLiteral("EdtNome")));
    layout->addRow(QStringLiteral("E-mail"), Adicionar<QLineEdit>(form, QStringLiteral("EdtEmail")));
    auto *combo = Adicionar<QComboBox>(form, QStringLiteral("CmbPais"));
    combo->addItems({"", "BRASIL", "CHILE"});
    layout->addRow(QStringLiteral("País"), combo);
    layout->addRow(QStringLiteral("Data"), Adicionar<QDateEdit>(form, QStringLiteral("EdtData")));
    layout->addRow(QStringLiteral("Quantidade"), Adicionar<QSpinBox>(form, QStringLiteral("EdtQtde")));
    auto *grupo = Adicionar<QGroupBox>(form, QStringLiteral("GrpObs"));
    grupo->setTitle(QStringLiteral("Observação"));
    // The memo is a child of the group box and not of the form, so it lies one level deeper than
    // the other controls.
    auto *memo = new QPlainTextEdit(grupo);
    (new QVBoxLayout(grupo))->addWidget(memo);
    layout->addRow(grupo);
    PadronizarFormulario(&form);
    form.resize(380, 300);
    form.show();
    // The form must be active for the edit to take the focus and be drawn with its focus colour.
    QApplication::setActiveWindow(&form);
    form.findChild<QLineEdit *>(QStringLiteral("EdtNome"))->setFocus();
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("EdtNome")), QStringLiteral("jose silva"));
    QVERIFY(form.grab().save(PastaSaidaTestes() + QStringLiteral("/formulario_padronizado.png")));
    QCalendarWidget *calendario = CalendarioData(form.findChild<QDateEdit *>(QStringLiteral("EdtData")));
    // Outside its popup nothing sizes the calendar. expandedTo takes the larger value for each
    // side, so a hint of 280 x 250 would give 300 x 250.
    calendario->resize(calendario->sizeHint().expandedTo(QSize(300, 230)));
    QVERIFY(calendario->grab().save(PastaSaidaTestes() + QStringLiteral("/calendario_data.png")));
}

void TestPadronizarFormulario::calendarioSoAoAbrir()
{
    QDialog form;
    auto *layout = new QFormLayout(&form);
    auto *data = Adicionar<QDateEdit>(form, QStringLiteral("EdtData"));
    layout->addRow(QStringLiteral("Data"), data);
    data->setDate(QDate(2026, 5, 4));
    PadronizarFormulario(&form);
    form.resize(300, 80);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Building a calendar for each date field would slow down the opening of a form, so none may
    // exist yet.
    QVERIFY(!form.findChild<QCalendarWidget *>());
    // Typing in the field builds nothing either.
    QTest::mouseClick(data->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!form.findChild<QCalendarWidget *>());

    // The arrow opens the popup with our calendar, the only one built.
    QTest::mousePress(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
    // A press is enough because Qt's date edit opens its popup on the press. Six pixels from the
    // right edge lies on the arrow, and half the height keeps clear of the borders.
    const QList<QCalendarWidget *> calendarios = form.findChildren<QCalendarWidget *>();
    // Exactly one also means that Qt's default calendar was not left beside ours.
    QCOMPARE(calendarios.size(), 1);
    QCalendarWidget *calendario = calendarios.first();
    QCOMPARE(calendario->objectName(), QStringLiteral("CalendarioData"));
    QTRY_VERIFY(calendario->isVisible());
    QCOMPARE(calendario->selectedDate(), QDate(2026, 5, 4));
    QVERIFY(calendario->findChild<QPushButton *>(QStringLiteral("BtnHoje")));
    QCOMPARE(CalendarioData(data), calendario);
    // Today is moved to 1 July, away from the date in the field, so the effect of the button can
    // be seen.
    DefinirAgora(QDateTime(QDate(2026, 7, 1), QTime(9, 0)));
    QTest::mouseClick(calendario->findChild<QPushButton *>(QStringLiteral("BtnHoje")), Qt::LeftButton);
    // Released before the checks, because a failed QCOMPARE leaves the function at once.
    DefinirAgora(QDateTime());
    QCOMPARE(data->date(), QDate(2026, 7, 1));
    QTRY_VERIFY(!calendario->isVisible());

    // Opened again: the same calendar.
    QTest::mousePress(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
    QCOMPARE(form.findChildren<QCalendarWidget *>().size(), 1);
}

void TestPadronizarFormulario::estiloUnicoDoFormulario()
{
    QDialog form;
    // The form brings a sheet of its own, which must stay in front of the added rules.
    form.setStyleSheet(QStringLiteral("#LblProprio { color: red; }"));
    const QList<QWidget *> controles {
        Adicionar<QLineEdit>(form, QStringLiteral("EdtNome")), Adicionar<QComboBox>(form, QStringLiteral("CmbPais")),
        Adicionar<QDateEdit>(form, QStringLiteral("EdtData")), Adicionar<QSpinBox>(form, QStringLiteral("EdtQtde")),
        Adicionar<QPlainTextEdit>(form, QStringLiteral("MemoObs"))};
    PadronizarFormulario(&form);
    PadronizarFormulario(&form); // twice changes nothing
    // The look has to come from the form's sheet alone, so the controls carry none themselves.
    for (QWidget *w : controles)
        QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
    QVERIFY(form.styleSheet().startsWith(QStringLiteral("#LblProprio { color: red; }")));
    // This property serves as a marker for the added block: a count of 2 would mean that the
    // second call appended it again.
    QCOMPARE(form.styleSheet().count(QStringLiteral("lineedit-password-character")), 1);

    // The sheet draws the frame and the focus colour of the standardised controls only.
    auto *layout = new QVBoxLayout(&form);
    for (QWidget *w : controles)
        layout->addWidget(w);
    auto *solto = new QLineEdit(&form); // made after: not standardised
    layout->addWidget(solto);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *edit = static_cast<QLineEdit *>(controles.first());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    const QImage focado = edit->grab().toImage();
    // The field is empty and its cursor stands at the left, so the middle of row 3 shows plain
    // background. The last row of pixels is the bottom border.
    QCOMPARE(focado.pixelColor(focado.width() / 2, 3), CorFoco());
    QCOMPARE(focado.pixelColor(focado.width() / 2, focado.height() - 1), QColor(0xA8, 0xA8, 0xA8));
    const QImage outro = solto->grab().toImage();
    QVERIFY(outro.pixelColor(outro.width() / 2, 3) != CorFoco());
}

namespace {

// The colour most of the rectangle is painted with, and how many of its pixels are far from it.
QPair<QColor, int> FundoETinta(const QImage &imagem, const QRect &area)
{
    // Clipped to the image, since pixel() must not be asked for points outside it. An empty area
    // leaves both loops idle and yields black with no ink, which fails the ink checks of the
    // caller.
    const QRect r = area.intersected(imagem.rect());
    QHash<QRgb, int> contagem;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++contagem[imagem.pixel(x, y)];
    // Starting from 0 is harmless: if that colour is not in the picture, its count is 0 and the
    // first colour found takes over.
    QRgb fundo = 0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > contagem.value(fundo))
            fundo = it.key();
    int tinta = 0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        const int distancia = qAbs(qGray(it.key()) - qGray(fundo));
        // Only a strong contrast in grey counts as ink. White (255) on grey 150 differs by 105 and
        // counts, but on grey 200 it differs by 55 and does not, so pale text on a pale highlight
        // gives almost none.
        if (distancia > 96)
            tinta += it.value();
    }
    return {QColor(fundo), tinta};
}

} // namespace

void TestPadronizarFormulario::destaqueDaListaDaComboLegivel_data()
{
    QTest::addColumn<int>("tag");
    QTest::newRow("com busca") << 0;
    QTest::newRow("sem busca") << 1;
}

void TestPadronizarFormulario::destaqueDaListaDaComboLegivel()
{
    QFETCH(int, tag);
    QDialog form;
    auto *layout = new QVBoxLayout(&form);
    auto *combo = Adicionar<QComboBox>(form, QStringLiteral("CombEstado"), tag);
    combo->addItems({"", "GOIÁS", "SANTA CATARINA", "SÃO PAULO"});
    layout->addWidget(combo);
    PadronizarFormulario(&form);
    form.resize(300, 80);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    combo->showPopup();
    QAbstractItemView *lista = combo->view();
    QTRY_VERIFY(lista->isVisible());
    // The item under the mouse, as the user is about to pick it.
    const QModelIndex item = lista->model()->index(2, 0);
    // Making the item current and selected stands in for the mouse, whose real position a test
    // cannot rely on.
    lista->setCurrentIndex(item);
    lista->selectionModel()->select(item, QItemSelectionModel::ClearAndSelect);
    // The viewport is grabbed and not the whole view, because visualRect gives viewport
    // coordinates.
    const QImage imagem = lista->viewport()->grab().toImage();
    QVERIFY(imagem.save(PastaSaidaTestes() + QStringLiteral("/combo_destaque_%1.png").arg(tag)));
    const auto [fundo, tinta] = FundoETinta(imagem, lista->visualRect(item));
    // SÃO PAULO, the item below, is measured the same way and serves as the unmarked one to
    // compare with.
    const auto [fundoOutro, tintaOutro] = FundoETinta(imagem, lista->visualRect(lista->model()->index(3, 0)));
    // Marked apart from the other items, and its text drawn in a colour that stands out on it.
    QVERIFY2(fundo != fundoOutro, qPrintable(fundo.name()));
    QVERIFY2(tinta > 20, qPrintable(QStringLiteral("%1 pixels de texto sobre %2").arg(tinta).arg(fundo.name())));
    QVERIFY(tintaOutro > 20);
    combo->hidePopup();
}

void TestPadronizarFormulario::dataDigitadaNoCampoVazio_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("mostrado");
    // Digits alone must fill day, month and year in turn, so 15031978 becomes 15, 03 and 1978.
    QTest::newRow("só números") << "15031978" << QDate(1978, 3, 15) << "15/03/1978";
    QTest::newRow("com barras") << "15/03/1978" << QDate(1978, 3, 15) << "15/03/1978";
    // The slash ends a part early, so 5 is taken as the day without waiting for a second digit.
    QTest::newRow("dia e mês de um dígito com barras") << "5/3/2024" << QDate(2024, 3, 5) << "05/03/2024";
    QTest::newRow("fim de ano") << "31122025" << QDate(2025, 12, 31) << "31/12/2025";
}

void TestPadronizarFormulario::dataDigitadaNoCampoVazio()
{
    QFETCH(QString, digitado);
    QDialog form;
    auto *layout = new QVBoxLayout(&form);
    auto *data = Adicionar<QDateEdit>(form, QStringLiteral("DtDataNascimento"));
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *depois = Adicionar<QLineEdit>(form, QStringLiteral("EdtNome"));
    layout->addWidget(data);
    layout->addWidget(depois);
    PadronizarFormulario(&form);
    // Emptied after the call, as that is the state in which the user starts typing.
    data->setDate(DataZero());
    // A fixed today keeps the result the same on every run, should the empty field start from the
    // current date.
    DefinirAgora(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    data->setFocus();
    QTRY_VERIFY(data->hasFocus());
    QCOMPARE(data->text().trimmed(), QString());
    QTest::keyClicks(data, digitado);
    // The date must be right as soon as the last key is typed, before the field loses the focus.
    QTEST(data->date(), "data");
    // Tab leaves the field with the date it shows.
    QTest::keyClick(data, Qt::Key_Tab);
    QTRY_VERIFY(depois->hasFocus());
    QTEST(data->date(), "data");
    // The text is compared apart from the date, because it must be padded to the format: 5/3/2024
    // turns into 05/03/2024.
    QTEST(data->text(), "mostrado");
    DefinirAgora(QDateTime());
}

void TestPadronizarFormulario::calendarioDoCampoVazioAbreEmHoje()
{
    QDialog form;
    auto *layout = new QFormLayout(&form);
    auto *data = Adicionar<QDateEdit>(form, QStringLiteral("EdtData"));
    layout->addRow(QStringLiteral("Data"), data);
    PadronizarFormulario(&form);
    data->setDate(DataZero());
    form.resize(300, 80);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DefinirAgora(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    // The press on the arrow goes through the real opening path, where the month to show is
    // chosen.
    QTest::mousePress(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2));
    QCalendarWidget *calendario = CalendarioData(data);
    QTRY_VERIFY(calendario->isVisible());
    // The page must follow the fixed today and not the month of DataZero(), from which the user
    // would have to page all the way forward.
    QCOMPARE(calendario->yearShown(), 2026);
    QCOMPARE(calendario->monthShown(), 5);
    // Nothing is chosen until the user picks a day.
    QCOMPARE(data->date(), DataZero());
    DefinirAgora(QDateTime());
}

// As the test class lives in this .cpp, its moc output has to be compiled along with it, after the
// class definition.
TAVOLITE_TEST_MAIN(TestPadronizarFormulario)
#include "tst_padronizarformulario.moc"

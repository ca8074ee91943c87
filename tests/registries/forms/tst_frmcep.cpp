/*
 * Drives the address picker TFormCEP as a user would, with typed digits, clicks and combo choices,
 * and checks what it shows, locks, asks of the CEP service and stores. init() prepares a folder, a
 * CEP service that records its requests, and a few countries, states and cities before each test
 * row. Message boxes and modal dialogs go through the shared Respostas() and Modais(), so a test
 * sets up its answer first, acts, and then reads what was recorded. Expected texts may hold marks
 * such as {SP}, which L() turns into the names the database holds.
 */
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uKVRestAPI.h"
#include "platform/Database.h"
#include "registries/forms/frmCEP.h"
#include "registries/forms/frmCadCidade.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/uSeletorEndereco.h"
#include "registries/uEndereco.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uTipoLogradouro.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LocaisTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServicoCEPTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// These texts are compared whole with the message shown, so a wording change in the form has to be
// repeated here.
const QString NaoLocalizado = QStringLiteral("O CEP informado não foi localizado.");
const QString Unico = QStringLiteral("O CEP informado é unico. Por favor complete logradouro e bairro.");
const QString SemResposta = QStringLiteral("O serviço de CEP não respondeu. Verifique a conexão com a internet ou "
                                           "preencha o endereço manualmente.");

// A user's choice in a combo.
void Escolher(QComboBox *combo, const QString &texto)
{
    // findText() with its default flags wants the whole text in the same case and gives -1 when
    // there is none, so a database name must pass through L() first.
    const int i = combo->findText(texto);
    // On failure the macro returns from this helper, not from the test that called it; the test is
    // marked failed and runs on.
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    // Qt emits activated() for user choices but not for setCurrentIndex(), so it is sent by hand
    // to reach whatever listens for a user's choice.
    emit combo->activated(i);
}

// Types into the masked CEP field from its first position, whatever text or cursor it had before.
// The mask supplies the hyphen, so callers pass bare digits: 01001000 ends up as 01001-000.
void DigitarCEP(TFormCEP &f, const QString &digitos)
{
    f.EdtCEP->setFocus();
    // Placed after the focus change, so the digits start at position 0 even if taking the focus
    // moved the cursor.
    f.EdtCEP->setCursorPosition(0);
    QTest::keyClicks(f.EdtCEP, digitos);
}

void DuploClique(QTableWidget *grid, int linha)
{
    // Column 1 is used because column 0 of the address list is hidden, and a hidden cell has no
    // rectangle to click in.
    const QPoint p = grid->visualRect(grid->model()->index(linha, 1)).center();
    // The view accepts a double click on the cell that was pressed just before, so a plain click
    // goes first. The events go to the viewport, which is the widget that receives mouse input for
    // the cells.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
}

// Gathers the texts of the recorded message boxes in the order they appeared. Comparing the whole
// list checks the number of messages too; an empty list means that no box was shown.
QStringList Mensagens()
{
    QStringList r;
    for (const MsgRegistrada &m : Respostas().chamadas)
        r << m.mensagem;
    return r;
}

// Enabled state of street editor, neighbourhood, street type, state and city.
QString Habilitados(const TFormCEP &f)
{
    // isEnabled() also needs the parents enabled, so a form left disabled as a whole would read
    // 00000. As an example, 11100 means street, neighbourhood and street type open, with state and
    // city locked.
    QString r;
    for (const QWidget *w : {static_cast<const QWidget *>(f.EdtEndereco), static_cast<const QWidget *>(f.CombBairro),
                             static_cast<const QWidget *>(f.CombTipoLogradouro), static_cast<const QWidget *>(f.CombUF),
                             static_cast<const QWidget *>(f.CombCidade)})
        r += w->isEnabled() ? u'1' : u'0';
    return r;
}

// Joins the five address fields into one string, in the order type, street, neighbourhood, state,
// city. The four separators are present even for blank fields, so an empty form reads "||||".
QString Campos(const TFormCEP &f)
{
    return QStringList({f.CombTipoLogradouro->currentText(), f.EdtEndereco->text(), TextoSelecionado(f.CombBairro),
                        f.CombUF->currentText(), f.CombCidade->currentText()})
        .join(QLatin1Char('|'));
}

// Builds a service reply in UTF-8, matching the encoding its header declares. The values are
// inserted without XML escaping, so they must not hold characters such as & or <. The CEP inside
// is fixed at 01001-000, which is why the rows that use this reply type 01001000.
QByteArray Resposta(const QString &logradouro, const QString &bairro, const QString &cidade, const QString &uf)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>" + logradouro.toUtf8()
        + "</logradouro><complemento></complemento><bairro>" + bairro.toUtf8() + "</bairro><localidade>"
        + cidade.toUtf8() + "</localidade><uf>" + uf.toUtf8() + "</uf></xmlcep>";
}

} // namespace

// QtTest pairs each slot with the _data slot of the same name and runs it once per row, with
// init() before and cleanup() after each row. No row can therefore count on what an earlier one
// wrote to the members.
class TestFrmCEP : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests; registradoPorNome() depends on it to find TFormCEP by its name.
    void initTestCase() { RegistrarFormulariosCadastros(); }
    void init()
    {
        // The folder is created before the service, and cleanup() releases them the other way
        // round.
        m_pasta = std::make_unique<PastaTeste>();
        m_servico = std::make_unique<ServicoCEPTeste>();
        // This limit is a class-wide default, not a property of one form. It is set again for each
        // row because tempoEsgotadoContinuaUsavel() lowers it.
        TKVRestAPI::DefinirTempoLimitePadrao(5000);
        // The form is expected to open with country 1 selected, so Brasil is stored with that id.
        const int brasil = GravarPaisTeste(QStringLiteral("Brasil"), 1);
        // Argentina deliberately gets no state here: outroPaisLiberaTudo() expects its state combo
        // to hold just the blank entry, and botoesAdicionar() adds the first one.
        m_argentina = GravarPaisTeste(QStringLiteral("Argentina"));
        m_sp = GravarEstadoTeste(brasil, QStringLiteral("SP"), QStringLiteral("São Paulo"));
        m_ac = GravarEstadoTeste(brasil, QStringLiteral("AC"), QStringLiteral("Acre"));
        m_saoPaulo = GravarCidadeTeste(m_sp, QStringLiteral("São Paulo"));
        const int engenheiroCoelho = GravarCidadeTeste(m_sp, QStringLiteral("Engenheiro Coelho"));
        m_rioBranco = GravarCidadeTeste(m_ac, QStringLiteral("Rio Branco"));
        // The places as the database names them (the shipped ones are in upper case).
        m_nomes = {{QStringLiteral("{BRASIL}"), NomePaisTeste(brasil)},
                   {QStringLiteral("{SP}"), NomeEstadoTeste(m_sp)},
                   {QStringLiteral("{AC}"), NomeEstadoTeste(m_ac)},
                   {QStringLiteral("{SAOPAULO}"), NomeCidadeTeste(m_saoPaulo)},
                   {QStringLiteral("{ENGCOELHO}"), NomeCidadeTeste(engenheiroCoelho)},
                   {QStringLiteral("{RIOBRANCO}"), NomeCidadeTeste(m_rioBranco)}};
        // Cleared as the last step of the setup, so that a test counts just its own messages and
        // dialogs, with nothing left from an earlier row.
        Respostas().Limpar();
        Modais().Limpar();
    }
    void cleanup()
    {
        m_servico.reset();
        m_pasta.reset();
        // Puts the shared limit back to 0, so the value used by a test does not outlive it.
        TKVRestAPI::DefinirTempoLimitePadrao(0);
    }

    void controlesETextos();
    void registradoPorNome();
    void consultaCEP_data();
    void consultaCEP();
    void umaConsultaNoOitavoDigito();
    void nenhumaConsulta_data();
    void nenhumaConsulta();
    void tempoEsgotadoContinuaUsavel();
    void outroPaisLiberaTudo();
    void buscaLogradouroEscolhe();
    void buscaLogradouroSemResultado_data();
    void buscaLogradouroSemResultado();
    void painelFechaEscClique();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void okLocalizaOuCria();
    void okComFalhaDizMotivo();
    void listaEnderecos_data();
    void listaEnderecos();
    void listaEscolhe();
    void botoesAdicionar();

private:
    // The text with each place mark ("{SP}") replaced by the stored name.
    QString L(QString texto) const
    {
        // Each mark is replaced wherever it occurs; text without marks comes back unchanged, so
        // callers can pass a row's text without checking it first.
        for (const auto &n : m_nomes)
            texto.replace(n.first, n.second);
        return texto;
    }
    // List form for the expected result lines, where marks stand inside an entry, as in
    // "ENDERECO_ESTADO={SP}".
    QStringList L(QStringList textos) const
    {
        for (QString &t : textos)
            t = L(t);
        return textos;
    }

    // Declared before the service, so plain member destruction also releases the service first,
    // the same order as in cleanup().
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<ServicoCEPTeste> m_servico;
    // Pairs of mark and stored name, refilled by init() after the places are written, since the
    // names are read back from the database.
    QList<QPair<QString, QString>> m_nomes;
    // Database ids from the current init(); the numbers are valid for the running row.
    int m_argentina = 0, m_sp = 0, m_ac = 0, m_saoPaulo = 0, m_rioBranco = 0;
};

// Checks the form as it opens, before any input: texts, default selections, locked buttons and
// grid layout. Other tests build on these defaults, such as the hidden column 0 and the country
// selected at the start.
void TestFrmCEP::controlesETextos()
{
    TFormCEP f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Catalogação de Endereços"));
    QCOMPARE(f.LblDescricao->text(),
             QStringLiteral("Realiza a busca de CEP através da internet. Uma conexão de "
                            "internet é requirida para esse processo"));
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Selecionar CEP"));
    QCOMPARE(f.BtnCancelar->text(), QStringLiteral("Fechar"));
    QCOMPARE(f.ChkConectaInternet->text(), QStringLiteral("Não conectar na internet (inserir manualmente)"));
    QVERIFY(!f.ChkConectaInternet->isChecked());
    QCOMPARE(f.PageGrupoCEP->tabText(0), QStringLiteral("Busca CEP"));
    QCOMPARE(f.PageGrupoCEP->tabText(1), QStringLiteral("Endereços Utilizados"));
    QCOMPARE(f.PageGrupoCEP->tabPosition(), QTabWidget::South);
    QCOMPARE(f.PageGrupoCEP->currentIndex(), 0);
    QCOMPARE(f.HelpContext, 116);
    QVERIFY(f.BuscaCEPAtivado);
    QVERIFY(!f.PnLog->isVisible());
    QCOMPARE(IDSelecionado(f.CombPais), 1);
    QCOMPARE(f.CombPais->itemText(0), QString()); // the blank entry
    // Greater than 0 rather than at least 0: index 0 is the blank entry and -1 means not found, so
    // this proves a real entry.
    QVERIFY(f.CombUF->findText(L(QStringLiteral("{SP}"))) > 0);
    // Index -1 is no choice at all, which differs from having the blank entry chosen; the city
    // list stays empty until a state is picked.
    QCOMPARE(f.CombUF->currentIndex(), -1);
    QCOMPARE(f.CombCidade->count(), 0);
    QVERIFY(f.CombTipoLogradouro->findText(QStringLiteral("RUA")) > 0);
    // In a Qt mask, 9 requires a digit, the hyphen is a fixed character, and the part after the
    // semicolon is the sign shown for blanks.
    QCOMPARE(f.EdtCEP->inputMask(), QStringLiteral("99999-999;_"));
    QCOMPARE(f.BtnAddPais->toolTip(), QStringLiteral("Adicionar País"));
    QCOMPARE(f.BtnAddEstado->toolTip(), QStringLiteral("Adicionar Estado"));
    QCOMPARE(f.BtnAddCidade->toolTip(), QStringLiteral("Adicionar Cidade"));
    QVERIFY(!f.BtnAddEstado->isEnabled()); // states of country 1 come with the database
    QVERIFY(!f.BtnAddCidade->isEnabled());
    QVERIFY(f.CombBairro->lineEdit()->isReadOnly());
    // The ends of the search type list. listaEnderecos_data() passes these positions as numbers
    // from 0 to 5, so reordering the entries would change what its rows search for.
    QCOMPARE(QStringList({f.CombTipoBusca->itemText(0), f.CombTipoBusca->itemText(5)}), QStringList({"CEP", "País"}));
    QCOMPARE(f.NxGridGridCEP->columnCount(), 8);
    QVERIFY(f.NxGridGridCEP->isColumnHidden(0));
    QVERIFY(f.NxGridGridCEP->isColumnHidden(6));
    QCOMPARE(f.NxGridGridCEP->horizontalHeaderItem(7)->text(), QStringLiteral(" País"));
    // The help number follows the active page; going back to page 0 shows that it is set on each
    // change and not just the first time.
    f.PageGrupoCEP->setCurrentIndex(1);
    QCOMPARE(f.HelpContext, 173);
    f.PageGrupoCEP->setCurrentIndex(0);
    QCOMPARE(f.HelpContext, 116);
    // The picture is written for people to look at; no check compares it.
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCEP.png"));
}

// Opens the form through the registry and checks that the chosen address travels back in the
// TEnderecoEscolhido passed in.
void TestFrmCEP::registradoPorNome()
{
    // The person form reaches the picker by name and gets the chosen address back, typed.
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormCEP")));
    // The answer has to be in place before AbrirFormulario() is called, because that call does not
    // return until the dialog has closed.
    Modais().Responder([](QDialog &d) {
        auto *cep = qobject_cast<TFormCEP *>(&d);
        QVERIFY(cep);
        // The address is filled in directly, so this test covers the hand-over and needs neither
        // the service nor stored addresses.
        cep->Endereco.ID = 7;
        cep->Endereco.CEP = QStringLiteral("01001-000");
        cep->Endereco.Cidade = QStringLiteral("SÃO PAULO");
        d.accept();
    });
    TEnderecoEscolhido e;
    QCOMPARE(AbrirFormulario(QStringLiteral("TFormCEP"), nullptr, e), int(QDialog::Accepted));
    QCOMPARE(e.ID, 7);
    QCOMPARE(e.CEP, QStringLiteral("01001-000"));
    QCOMPARE(e.Cidade, QStringLiteral("SÃO PAULO"));
}

// Each row gives a CEP, an optional reply and the state the form must end in. The pattern is that
// a field filled from the reply is locked and a field left blank is open for typing, so 00000 is a
// complete answer.
void TestFrmCEP::consultaCEP_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<QByteArray>("corpo"); // empty: the recorded reply of the CEP
    QTest::addColumn<QString>("campos"); // type|street|neighbourhood|state|city
    QTest::addColumn<QString>("habilitados"); // street, neighbourhood, type, state, city
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("completo") << "01001000" << QByteArray() << "PRAÇA|DA SÉ|SÉ|{SP}|{SAOPAULO}"
                              << "00000"
                              << "";
    // The reply names a state and a city but no street, so those two are locked while street,
    // neighbourhood and type (11100) are left to the user, who is told so.
    QTest::newRow("cidade inteira") << "13165000" << QByteArray() << "|||{SP}|{ENGCOELHO}"
                                    << "11100" << Unico;
    // With nothing found, the form opens every field for manual input, in contrast to a partial
    // reply, which locks what it filled.
    QTest::newRow("nao existe") << "99999999" << QByteArray() << "||||"
                                << "11111" << NaoLocalizado;
    // A service that does not answer says nothing about the CEP: the user is told to type it.
    QTest::newRow("xml cortado") << "11111111" << QByteArray() << "||||"
                                 << "11111" << SemResposta;
    QTest::newRow("erro do servico") << "22222222" << QByteArray() << "||||"
                                     << "11111" << SemResposta;
    // The street type just matched stays when only the neighbourhood is missing.
    QTest::newRow("rua sem bairro") << "01001000"
                                    << Resposta(QStringLiteral("Rua Nova"), QString(), QStringLiteral("São Paulo"),
                                                QStringLiteral("SP"))
                                    << "RUA|NOVA||{SP}|{SAOPAULO}"
                                    << "11100" << Unico;
    // Type, state and city are matched without regard to case or accents: "Praca" finds PRAÇA and
    // "sp" finds the state. Street and neighbourhood are taken from the reply in upper case, so
    // they stay DA SE and SE, without the accent.
    QTest::newRow("sem caixa nem acento") << "01001000"
                                          << Resposta(QStringLiteral("Praca da Se"), QStringLiteral("Se"),
                                                      QStringLiteral("SAO PAULO"), QStringLiteral("sp"))
                                          << "PRAÇA|DA SE|SE|{SP}|{SAOPAULO}"
                                          << "00000"
                                          << "";
    // An unmatched city leaves just the city open (00001) and shows no message, because the rest
    // of the reply is still usable.
    QTest::newRow("cidade desconhecida fica livre") << "01001000"
                                                    << Resposta(QStringLiteral("Rua Nova"), QStringLiteral("Centro"),
                                                                QStringLiteral("Vila Sem Nome"), QStringLiteral("SP"))
                                                    << "RUA|NOVA|CENTRO|{SP}|"
                                                    << "00001"
                                                    << "";
    // Without a known state the city stays blank as well, even though São Paulo is stored, since
    // the city list is filled from the chosen state. Both are open: 00011.
    QTest::newRow("sigla desconhecida fica livre") << "01001000"
                                                   << Resposta(QStringLiteral("Rua Nova"), QStringLiteral("Centro"),
                                                               QStringLiteral("São Paulo"), QStringLiteral("ZZ"))
                                                   << "RUA|NOVA|CENTRO||"
                                                   << "00011"
                                                   << "";
    // The first word is treated as the type even when it matches none: "Xpto Nova" leaves NOVA as
    // the street and a blank, open type, which is the third digit of 00100.
    QTest::newRow("tipo desconhecido fica livre") << "01001000"
                                                  << Resposta(QStringLiteral("Xpto Nova"), QStringLiteral("Centro"),
                                                              QStringLiteral("São Paulo"), QStringLiteral("SP"))
                                                  << "|NOVA|CENTRO|{SP}|{SAOPAULO}"
                                                  << "00100"
                                                  << "";
}

// Types the CEP of the row into a new form and compares fields, locks and messages with the
// expected ones.
void TestFrmCEP::consultaCEP()
{
    QFETCH(QString, cep);
    QFETCH(QByteArray, corpo);
    QFETCH(QString, campos);
    QFETCH(QString, habilitados);
    QFETCH(QString, mensagem);
    // Status and body are fixed together for a custom reply; with an empty body neither is touched
    // and the service answers with its recording for that CEP.
    if (!corpo.isEmpty()) {
        m_servico->statusFixo = 200;
        m_servico->corpoFixo = corpo;
    }
    TFormCEP f;
    f.show();
    DigitarCEP(f, cep);
    // There is no wait between typing and checking: the test relies on the query being over when
    // the last key event returns. Exactly one request also shows that filling the fields does not
    // start another.
    QCOMPARE(m_servico->srv.pedidos.size(), 1);
    QCOMPARE(Campos(f), L(campos));
    QCOMPARE(Habilitados(f), habilitados);
    QCOMPARE(Mensagens(), mensagem.isEmpty() ? QStringList() : QStringList {mensagem});
    // Reading at(0) is possible because the comparison above has already left the test if no
    // message was recorded.
    if (!mensagem.isEmpty())
        QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("CEP"));
    // Typing is on wherever the neighbourhood is open.
    QCOMPARE(f.CombBairro->lineEdit()->isReadOnly(), !f.CombBairro->isEnabled());
    if (QTest::currentDataTag() == QLatin1String("completo"))
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCEP_completo.png"));
}

void TestFrmCEP::umaConsultaNoOitavoDigito()
{
    TFormCEP f;
    f.show();
    // Seven digits must not send anything; the request belongs to the key that completes the CEP.
    DigitarCEP(f, QStringLiteral("0100100"));
    QCOMPARE(m_servico->srv.pedidos.size(), 0);
    QTest::keyClick(f.EdtCEP, Qt::Key_0);
    // The request carries the bare digits, while the field shows them with the hyphen of the mask.
    QCOMPARE(m_servico->Caminhos(), QStringList {QStringLiteral("/ws/01001000/xml/")});
    QCOMPARE(f.EdtCEP->text(), QStringLiteral("01001-000"));
}

// The three ways of working by hand; the word in each row selects the branch in nenhumaConsulta().
void TestFrmCEP::nenhumaConsulta_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("ignorar CEP") << "ignorar";
    QTest::newRow("sem internet") << "offline";
    QTest::newRow("outro pais") << "pais";
}

void TestFrmCEP::nenhumaConsulta()
{
    QFETCH(QString, caso);
    TFormCEP f;
    f.show();
    if (caso == QLatin1String("ignorar")) {
        QTest::mouseClick(f.BtnIgnorarCEP, Qt::LeftButton);
        // The button leaves a complete eight-digit CEP in the field, so this also checks that
        // setting it does not start a query the way typing one does.
        QCOMPARE(f.EdtCEP->text(), QStringLiteral("00000-000"));
    } else if (caso == QLatin1String("offline")) {
        // Both routes to the service are tried, a full CEP and Return in the street field. The
        // street search has no state chosen here, yet it must stay silent; when online the same
        // gap brings up a message, as the "sem estado" row shows.
        QTest::mouseClick(f.ChkConectaInternet, Qt::LeftButton);
        DigitarCEP(f, QStringLiteral("01001000"));
        QTest::keyClicks(f.EdtEndereco, QStringLiteral("paulista"));
        QTest::keyClick(f.EdtEndereco, Qt::Key_Return);
    } else {
        Escolher(f.CombPais, QStringLiteral("Argentina"));
        // Typed without DigitarCEP(), since the field has lost its mask and is empty after the
        // change of country.
        QTest::keyClicks(f.EdtCEP, QStringLiteral("01001000"));
    }
    QCOMPARE(m_servico->srv.pedidos.size(), 0);
    QCOMPARE(Mensagens(), QStringList());
    // By hand: every field open, the neighbourhood typed.
    QCOMPARE(Habilitados(f), QStringLiteral("11111"));
    QVERIFY(!f.CombBairro->lineEdit()->isReadOnly());
}

// Lets a query run out of time, then uses the same form again to show that it recovers.
void TestFrmCEP::tempoEsgotadoContinuaUsavel()
{
    // A much lower limit than in init() keeps the wait short; it is set before the form sends its
    // request.
    TKVRestAPI::DefinirTempoLimitePadrao(300);
    m_servico->srv.responder = false;
    TFormCEP f;
    f.show();
    DigitarCEP(f, QStringLiteral("01001000"));
    // The message must already be there when the typing returns, so the form has given up waiting
    // by itself.
    QCOMPARE(Mensagens(), QStringList {SemResposta});
    QCOMPARE(Habilitados(f), QStringLiteral("11111"));
    QVERIFY(f.isEnabled());

    // The service answers again, and a second CEP in the same window must fill the fields
    // normally, with nothing left over from the failed query.
    m_servico->srv.responder = true;
    f.EdtCEP->clear();
    DigitarCEP(f, QStringLiteral("01310100"));
    QCOMPARE(Campos(f), L(QStringLiteral("AVENIDA|PAULISTA|BELA VISTA|{SP}|{SAOPAULO}")));
}

void TestFrmCEP::outroPaisLiberaTudo()
{
    TFormCEP f;
    f.show();
    // A complete reply comes first so that the fields are filled and locked; otherwise the
    // clearing and unlocking that follow would prove nothing.
    DigitarCEP(f, QStringLiteral("01001000"));
    QCOMPARE(Habilitados(f), QStringLiteral("00000"));
    Escolher(f.CombPais, QStringLiteral("Argentina"));
    QCOMPARE(f.EdtCEP->inputMask(), QString());
    QCOMPARE(f.EdtCEP->text(), QString());
    QCOMPARE(Campos(f), QStringLiteral("||||"));
    QCOMPARE(Habilitados(f), QStringLiteral("11111"));
    QCOMPARE(f.CombUF->count(), 1); // no states of that country yet: the blank entry
    // Returning to the first country must bring the mask back, since the eight-digit entry is
    // built on it.
    Escolher(f.CombPais, L(QStringLiteral("{BRASIL}")));
    QCOMPARE(f.EdtCEP->inputMask(), QStringLiteral("99999-999;_"));
}

// Searches by street name, picks a result, and follows the pick into the normal CEP query.
void TestFrmCEP::buscaLogradouroEscolhe()
{
    TFormCEP f;
    f.show();
    // The state comes before the city because its choice fills the city list.
    Escolher(f.CombUF, L(QStringLiteral("{SP}")));
    Escolher(f.CombCidade, L(QStringLiteral("{SAOPAULO}")));
    QTest::keyClicks(f.EdtEndereco, QStringLiteral("paulista"));
    QCOMPARE(f.EdtEndereco->text(), QStringLiteral("PAULISTA"));
    QTest::keyClick(f.EdtEndereco, Qt::Key_Return);
    // The search path takes the state's code, then city and term in lower case, with the accents
    // of the city removed.
    QCOMPARE(m_servico->Caminhos(), QStringList {QStringLiteral("/ws/SP/sao paulo/paulista/xml/")});
    QVERIFY(f.PnLog->isVisible());
    QCOMPARE(f.PnLog->x(), 266);
    QCOMPARE(f.NxGridLogradouro->rowCount(), 3);
    // CelulaTexto() takes the column before the row, so these three read across the second result.
    QCOMPARE(CelulaTexto(f.NxGridLogradouro, 0, 1), QStringLiteral("01310-200"));
    QCOMPARE(CelulaTexto(f.NxGridLogradouro, 1, 1), QStringLiteral("Avenida Paulista"));
    QCOMPARE(CelulaTexto(f.NxGridLogradouro, 2, 1), QStringLiteral("Bela Vista"));
    // A search that finds streets empties the typed term; when nothing is found it stays, as
    // buscaLogradouroSemResultado() checks.
    QCOMPARE(f.EdtEndereco->text(), QString());
    QCOMPARE(Mensagens(), QStringList());
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCEP_logradouros.png"));

    // Row 1 is the second result, the one read above as 01310-200; its CEP goes into the field and
    // is queried as if it had been typed.
    DuploClique(f.NxGridLogradouro, 1);
    QVERIFY(!f.PnLog->isVisible());
    QCOMPARE(f.EdtCEP->text(), QStringLiteral("01310-200"));
    // The last request is the CEP query, so the final fields come from that reply and not from the
    // text in the results grid.
    QCOMPARE(m_servico->Caminhos().last(), QStringLiteral("/ws/01310200/xml/"));
    QCOMPARE(Campos(f), L(QStringLiteral("AVENIDA|PAULISTA|BELA VISTA|{SP}|{SAOPAULO}")));
}

// Separates searches that reach the service from those stopped earlier: pedidos is 1 for the first
// kind and 0 when state, city or term is missing. A search that simply finds no street is not an
// error and shows no message.
void TestFrmCEP::buscaLogradouroSemResultado_data()
{
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<int>("status"); // 0: the recordings
    QTest::addColumn<int>("pedidos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("nenhuma rua") << "{SP}"
                                 << "{SAOPAULO}"
                                 << "xyzzyx" << 0 << 1 << "";
    QTest::newRow("servico falha") << "{SP}"
                                   << "{SAOPAULO}"
                                   << "paulista" << 503 << 1
                                   << "Não foi possível consultar os logradouros no serviço de CEP. Verifique a "
                                      "conexão com a internet ou preencha o endereço manualmente.";
    QTest::newRow("sem estado") << ""
                                << ""
                                << "paulista" << 0 << 0 << "Selecione um estado e cidade para a busca.";
    QTest::newRow("sem cidade") << "{SP}"
                                << ""
                                << "paulista" << 0 << 0 << "Selecione um estado e cidade para a busca.";
    QTest::newRow("sem termo") << "{SP}"
                               << "{SAOPAULO}"
                               << "" << 0 << 0 << "Selecione um estado e cidade para a busca.";
}

void TestFrmCEP::buscaLogradouroSemResultado()
{
    QFETCH(QString, uf);
    QFETCH(QString, cidade);
    QFETCH(QString, termo);
    QFETCH(int, status);
    QFETCH(int, pedidos);
    QFETCH(QString, mensagem);
    // Set before the form exists; 0 leaves the recordings in use, while 503 makes the service
    // fail.
    m_servico->statusFixo = status;
    TFormCEP f;
    f.show();
    // For an empty value the combo is left untouched, so the search meets the state of a new form
    // and not a chosen blank entry.
    if (!uf.isEmpty())
        Escolher(f.CombUF, L(uf));
    if (!cidade.isEmpty())
        Escolher(f.CombCidade, L(cidade));
    QTest::keyClicks(f.EdtEndereco, termo);
    QTest::keyClick(f.EdtEndereco, Qt::Key_Return);
    QCOMPARE(m_servico->srv.pedidos.size(), pedidos);
    QVERIFY(!f.PnLog->isVisible());
    QCOMPARE(Mensagens(), mensagem.isEmpty() ? QStringList() : QStringList {mensagem});
    // The typed street stays.
    QCOMPARE(f.EdtEndereco->text(), termo.toUpper());
    QVERIFY(f.isVisible());
}

// Goes through the ways to close the results panel and the clicks that must leave it open. The
// same form is used throughout, so each closing also has to leave the search ready for another
// run.
void TestFrmCEP::painelFechaEscClique()
{
    TFormCEP f;
    f.show();
    Escolher(f.CombUF, L(QStringLiteral("{SP}")));
    Escolher(f.CombCidade, L(QStringLiteral("{SAOPAULO}")));
    // Can be repeated because a successful search empties the street field; otherwise the second
    // run would type its term after the first.
    const auto buscar = [&f] {
        QTest::keyClicks(f.EdtEndereco, QStringLiteral("paulista"));
        QTest::keyClick(f.EdtEndereco, Qt::Key_Return);
        QVERIFY(f.PnLog->isVisible());
    };
    buscar();
    // Esc only closes the panel.
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.PnLog->isVisible());
    QVERIFY(f.isVisible());
    // QDialog::Rejected is also 0, so the result alone cannot tell an open window from a cancelled
    // one; the visibility check above makes that difference.
    QCOMPARE(f.result(), 0);

    buscar();
    // Clicks on the grid, on LblInfo and in the street field keep the panel open, while the click
    // on LblDescricao that follows closes it.
    QTest::mouseClick(f.NxGridLogradouro->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(f.LblInfo, Qt::LeftButton);
    QTest::mouseClick(f.EdtEndereco, Qt::LeftButton);
    QVERIFY(f.PnLog->isVisible());
    QTest::mouseClick(f.LblDescricao, Qt::LeftButton);
    QVERIFY(!f.PnLog->isVisible());

    buscar();
    QTest::mouseClick(f.BtnFecharLog, Qt::LeftButton);
    QVERIFY(!f.PnLog->isVisible());

    buscar();
    // One more typed letter closes the panel, so results of an earlier term do not stay beside a
    // changed one.
    QTest::keyClicks(f.EdtEndereco, QStringLiteral("x"));
    QVERIFY(!f.PnLog->isVisible());

    // Without the panel Esc closes the window.
    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(f.result(), int(QDialog::Rejected));
    QVERIFY(!f.isVisible());
}

// passos is the number of fields filled before OK is pressed. With 3, CEP, type and street are
// present, so the first complaint is about the neighbourhood.
void TestFrmCEP::validacaoEmOrdem_data()
{
    QTest::addColumn<int>("passos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem CEP") << 0 << "Digite o CEP.";
    QTest::newRow("sem tipo") << 1 << "Selecione o tipo de logradouro.";
    QTest::newRow("sem endereco") << 2 << "Digite o endereço.";
    QTest::newRow("sem bairro") << 3 << "Digite/Selecione um bairro.";
    QTest::newRow("sem estado") << 4 << "Selecione um estado.";
    QTest::newRow("sem cidade") << 5 << "Selecione uma cidade.";
}

void TestFrmCEP::validacaoEmOrdem()
{
    QFETCH(int, passos);
    QFETCH(QString, mensagem);
    TFormCEP f;
    f.show();
    // Going offline comes first; online, the CEP typed in the first step would be looked up and
    // fill the remaining fields, and no later message could appear.
    QTest::mouseClick(f.ChkConectaInternet, Qt::LeftButton);
    // The steps stand in the same order as the form's checks: step i supplies what message i asks
    // for. A new required field needs a step here and a row in the data, both at the same
    // position.
    const QList<std::function<void()>> etapas {
        [&] { DigitarCEP(f, QStringLiteral("01001000")); },
        [&] { Escolher(f.CombTipoLogradouro, QStringLiteral("RUA")); },
        [&] { QTest::keyClicks(f.EdtEndereco, QStringLiteral("augusta")); },
        [&] { QTest::keyClicks(f.CombBairro->lineEdit(), QStringLiteral("consolacao")); },
        [&] { Escolher(f.CombUF, L(QStringLiteral("{SP}"))); },
    };
    for (int i = 0; i < passos; ++i)
        etapas[i]();
    QTest::mouseClick(f.BtnOK, Qt::LeftButton);
    // Exactly one message, even with passos at 0 when everything is blank: the checks stop at the
    // first gap.
    QCOMPARE(Mensagens(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(f.result(), 0);
    QVERIFY(!f.ResultadoEndereco);
    // A refused OK must not leave a partly filled address behind in the table.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 0);
}

// Confirms the same CEP in two separate forms and expects a single stored address, then shows that
// a different CEP on a shared street does create a new one.
void TestFrmCEP::okLocalizaOuCria()
{
    int primeiro = 0;
    // The first pass creates the rows and remembers the id; the second must find them again, with
    // the same id and still one address and one neighbourhood.
    for (int vez = 0; vez < 2; ++vez) {
        TFormCEP f;
        f.show();
        DigitarCEP(f, QStringLiteral("01001000"));
        QTest::mouseClick(f.BtnOK, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(f.ResultadoEndereco);
        const TKVListItemKey &r = *f.ResultadoEndereco;
        // Compared as a whole list, so the order of the lines counts as well as the values.
        QCOMPARE(r.Linhas(),
                 L(QStringList {QStringLiteral("ENDERECO_ID=%1").arg(f.Endereco.ID), "ENDERECO_CEP=01001-000",
                                "ENDERECO_BAIRRO=SÉ", "ENDERECO_PAIS={BRASIL}", "ENDERECO_COMPLETO=PRAÇA DA SÉ",
                                "ENDERECO_ESTADO={SP}", "ENDERECO_CIDADE={SAOPAULO}"}));
        // The same result is also offered as properties, readable by name without knowing the form
        // class, and must agree with the members.
        QCOMPARE(f.property("EnderecoID").toInt(), f.Endereco.ID);
        QCOMPARE(f.property("ResultadoEndereco").toStringList(), r.Linhas());
        QCOMPARE(f.property("EnderecoCompleto").toString(), QStringLiteral("PRAÇA DA SÉ"));
        if (vez == 0)
            primeiro = f.Endereco.ID;
        QCOMPARE(f.Endereco.ID, primeiro);
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 1);
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Bairro")), 1);
    }
    // Reads the stored address back by id, since the result lines alone would not show which city
    // and type ids were saved.
    TEndereco e;
    e.ObterDados(primeiro);
    QCOMPARE(e.CidadeID, m_saoPaulo);
    QCOMPARE(e.TipoLogradouroID, TTipoLogradouro::LocalizarID(QStringLiteral("PRAÇA")));
    QCOMPARE(e.Logradouro, QStringLiteral("DA SÉ"));
    QCOMPARE(e.CEP, QStringLiteral("01001-000"));

    // Another CEP of the same street is another address.
    TFormCEP f;
    f.show();
    DigitarCEP(f, QStringLiteral("01310100"));
    QTest::mouseClick(f.BtnOK, Qt::LeftButton);
    // OK has closed the window, so the same form is shown again; this also covers choosing twice
    // with one instance.
    f.show();
    DigitarCEP(f, QStringLiteral("01310200"));
    const int outro = f.Endereco.ID;
    QTest::mouseClick(f.BtnOK, Qt::LeftButton);
    QVERIFY(f.Endereco.ID != outro);
    // Three addresses: 01001-000, 01310-100 and 01310-200. There are two neighbourhoods, because
    // both addresses on Avenida Paulista share BELA VISTA.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 3);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Bairro")), 2);
}

// A new address the database refuses is told with the database's reason; the window stays.
void TestFrmCEP::okComFalhaDizMotivo()
{
    // The trigger blocks the neighbourhood, which is new here and has to be inserted along with
    // the address, so the save fails partway with a text that can be recognised.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_bairro BEFORE INSERT ON tb_Bairro "
                                  "BEGIN SELECT RAISE(ABORT, 'bairro recusado pelo teste'); END"));
    TFormCEP f;
    f.show();
    DigitarCEP(f, QStringLiteral("01001000"));
    QTest::mouseClick(f.BtnOK, Qt::LeftButton);
    QVERIFY(f.result() != int(QDialog::Accepted));
    QCOMPARE(Respostas().chamadas.size(), 1);
    // Looks for the reason inside the message, because the form may put words of its own around
    // it.
    QVERIFY2(Mensagens().first().contains(QStringLiteral("bairro recusado pelo teste")),
             qPrintable(Mensagens().first()));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 0);
}

// Each row gives a search type, a text and the CEPs to be listed. The lists are compared in order,
// so a row fails on a changed sort order too.
void TestFrmCEP::listaEnderecos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("ceps");
    // An empty text sets no filter and lists the four addresses.
    QTest::newRow("tudo") << 0 << "" << QStringList {"01310-100", "01310-200", "01001-000", "69900-000"};
    QTest::newRow("cep") << 0 << "01310-200" << QStringList {"01310-200"};
    // Digits alone must find a CEP stored with its hyphen.
    QTest::newRow("cep so digitos") << 0 << "69900000" << QStringList {"69900-000"};
    // The address search ignores case and accents and runs across type and street: PRAÇA and DA SÉ
    // are stored apart but found as one text.
    QTest::newRow("endereco sem acento") << 1 << "praca da se" << QStringList {"01001-000"};
    QTest::newRow("endereco parte") << 1 << "paulis" << QStringList {"01310-100", "01310-200"};
    QTest::newRow("cidade") << 2 << "são" << QStringList {"01310-100", "01310-200", "01001-000"};
    QTest::newRow("bairro") << 3 << "bela" << QStringList {"01310-100", "01310-200"};
    QTest::newRow("uf") << 4 << "ac" << QStringList {"69900-000"};
    QTest::newRow("pais") << 5 << "bras" << QStringList {"01310-100", "01310-200", "01001-000", "69900-000"};
    QTest::newRow("porcento") << 1 << "100%" << QStringList {};
    // The underscore has to be taken literally; as an SQL wildcard it would match any address with
    // at least one character.
    QTest::newRow("sublinhado") << 1 << "_" << QStringList {};
    // Quotes in the text are part of the search term, so the list stays empty and no database
    // message appears.
    QTest::newRow("aspas") << 4 << "' OR '1'='1" << QStringList {};
}

void TestFrmCEP::listaEnderecos()
{
    QFETCH(int, tipo);
    QFETCH(QString, texto);
    QFETCH(QStringList, ceps);
    // Type ids are looked up by name, since the numbers depend on the database's own list.
    const int avenida = TTipoLogradouro::LocalizarID(QStringLiteral("AVENIDA"));
    const int praca = TTipoLogradouro::LocalizarID(QStringLiteral("PRAÇA"));
    const int rua = TTipoLogradouro::LocalizarID(QStringLiteral("RUA"));
    LocalizarOuCriarEndereco(
        {avenida, QStringLiteral("PAULISTA"), m_saoPaulo, QStringLiteral("BELA VISTA"), QStringLiteral("01310-100")});
    // Same type, street, city and neighbourhood as the one before; the CEP alone makes it a second
    // address, so "paulis" must find both.
    LocalizarOuCriarEndereco(
        {avenida, QStringLiteral("PAULISTA"), m_saoPaulo, QStringLiteral("BELA VISTA"), QStringLiteral("01310-200")});
    LocalizarOuCriarEndereco(
        {praca, QStringLiteral("DA SÉ"), m_saoPaulo, QStringLiteral("SÉ"), QStringLiteral("01001-000")});
    LocalizarOuCriarEndereco(
        {rua, QStringLiteral("ACRE"), m_rioBranco, QStringLiteral("CENTRO"), QStringLiteral("69900-000")});
    TFormCEP f;
    f.show();
    f.PageGrupoCEP->setCurrentIndex(1);
    f.CombTipoBusca->setCurrentIndex(tipo);
    f.EdtBusca->setText(texto);
    // The search starts with Return, after type and text are set.
    QTest::keyClick(f.EdtBusca, Qt::Key_Return);
    QStringList achados;
    for (int i = 0; i < f.NxGridGridCEP->rowCount(); ++i)
        achados << CelulaTexto(f.NxGridGridCEP, 1, i);
    QCOMPARE(achados, ceps);
    QCOMPARE(Mensagens(), QStringList());
    // Return in a dialog can also press its default button, so the window must still be open after
    // the search.
    QVERIFY(f.isVisible());
    if (QTest::currentDataTag() == QLatin1String("tudo"))
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCEP_lista.png"));
}

void TestFrmCEP::listaEscolhe()
{
    const int rua = TTipoLogradouro::LocalizarID(QStringLiteral("RUA"));
    const int id = LocalizarOuCriarEndereco(
        {rua, QStringLiteral("ACRE"), m_rioBranco, QStringLiteral("CENTRO"), QStringLiteral("69900-000")});
    TFormCEP f;
    f.show();
    f.PageGrupoCEP->setCurrentIndex(1);
    // On the second page OK takes the selected row and not the fields of the first page, so
    // without a selection it asks for one and stays open.
    QTest::mouseClick(f.BtnOK, Qt::LeftButton);
    QCOMPARE(Mensagens(), QStringList {QStringLiteral("Selecione um endereço na lista.")});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("CEP"));
    QCOMPARE(f.result(), 0);

    // Double-clicking a row both selects and confirms it.
    DuploClique(f.NxGridGridCEP, 0);
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(f.ResultadoEndereco->Linhas(),
             L(QStringList {QStringLiteral("ENDERECO_ID=%1").arg(id), "ENDERECO_CEP=69900-000",
                            "ENDERECO_BAIRRO=CENTRO", "ENDERECO_PAIS={BRASIL}", "ENDERECO_COMPLETO=RUA ACRE",
                            "ENDERECO_ESTADO={AC}", "ENDERECO_CIDADE={RIOBRANCO}"}));
    // Picking from the list reuses the stored address, so the id is unchanged and the count stays
    // at 1.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 1);
}

// Checks that each add button opens its form with the current choice handed over, and that the
// combo shows the new entry afterwards.
void TestFrmCEP::botoesAdicionar()
{
    TFormCEP f;
    f.show();
    QVERIFY(!f.BtnAddEstado->isEnabled());
    Escolher(f.CombPais, QStringLiteral("Argentina"));
    QVERIFY(f.BtnAddEstado->isEnabled());
    // A city belongs to a state, so its button stays locked until one is chosen, even in a country
    // where adding is allowed.
    QVERIFY(!f.BtnAddCidade->isEnabled());

    QVariantList recebidos;
    // Prepared before the click, because the click does not return until the modal form is closed.
    // The values are collected inside and compared afterwards.
    Modais().Responder([&](QDialog &d) {
        auto *estados = qobject_cast<TFormCadEstado *>(&d);
        QVERIFY(estados);
        recebidos << estados->PaisSelecionadoID << estados->PaisSelecionado;
        GravarEstadoTeste(m_argentina, QStringLiteral("BA"), QStringLiteral("Buenos Aires"));
        // Closed with reject() on purpose: the state was already written, so the list has to be
        // reloaded whichever way the form was closed. The city part below closes with accept().
        d.reject();
    });
    QTest::mouseClick(f.BtnAddEstado, Qt::LeftButton);
    QCOMPARE(recebidos, QVariantList({m_argentina, QStringLiteral("Argentina")}));
    QVERIFY(f.CombUF->findText(QStringLiteral("Buenos Aires - BA")) > 0);
    QCOMPARE(IDSelecionado(f.CombUF), -1); // nothing was chosen before

    Escolher(f.CombUF, QStringLiteral("Buenos Aires - BA"));
    QVERIFY(f.BtnAddCidade->isEnabled());
    recebidos.clear();
    Modais().Responder([&](QDialog &d) {
        auto *cidades = qobject_cast<TFormCadCidade *>(&d);
        QVERIFY(cidades);
        recebidos << cidades->EstadoID << cidades->EstadoNome << cidades->PaisNome;
        // The city goes under the state still selected in the calling form, which is the one just
        // created.
        GravarCidadeTeste(IDSelecionado(f.CombUF), QStringLiteral("La Plata"));
        d.accept();
    });
    QTest::mouseClick(f.BtnAddCidade, Qt::LeftButton);
    QCOMPARE(recebidos,
             QVariantList({IDSelecionado(f.CombUF), QStringLiteral("Buenos Aires - BA"), QStringLiteral("Argentina")}));
    QVERIFY(f.CombCidade->findText(QStringLiteral("La Plata")) > 0);
    // Reloading the cities must not lose the state that was chosen before the dialog opened.
    QCOMPARE(f.CombUF->currentText(), QStringLiteral("Buenos Aires - BA"));
    QCOMPARE(Modais().abertos.size(), 2);
}

// The test class with Q_OBJECT is defined in this source, so the code moc generates for it has to
// be included after it; without that the class would not link.
TAVOLITE_TEST_MAIN(TestFrmCEP)
#include "tst_frmcep.moc"

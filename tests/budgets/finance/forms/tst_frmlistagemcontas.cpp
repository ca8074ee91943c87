/*
 * Drives the payables and receivables lists through their widgets and compares both the grid and
 * the rows left in the test database. Each test gets two people and a fixed clock from init, saves
 * accounts through Conta and then opens the list with AbrirLista, so the form has rows to load.
 * Forms and confirmations that a click will raise are scripted before that click; the texts, forms
 * opened and row counts are compared after it. Tests that hold for both kinds of account take the
 * kind as a data row.
 */
#include "budgets/finance/forms/frmCadCP.h"
#include "budgets/finance/forms/frmCadCR.h"
#include "budgets/finance/forms/frmListagemCP.h"
#include "budgets/finance/forms/frmListagemCR.h"
#include "budgets/finance/uContaDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/ImageList.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDoubleSpinBox>

namespace {

// Positions of the five columns the tests read. textosEColunas ties them to the forms by comparing
// the headers in this same order.
enum { ColID, ColDescricao, ColPessoa, ColValor, ColStatus };

// init sets the clock to 10:00 on this day, so due dates counted from it keep their situation
// whenever the tests run: one day back is 13 March, thirty days on is 13 April.
const QDate Hoje0(2026, 3, 14);

// Hands back the common base type, so one test body can check either form. The caller owns the
// form, and as a local of the test it is destroyed before cleanup releases the folder.
std::unique_ptr<TFormListagemContas> AbrirLista(TContaTipo tipo)
{
    std::unique_ptr<TFormListagemContas> f;
    if (tipo == cPagar)
        f = std::make_unique<TFormListagemCP>();
    else
        f = std::make_unique<TFormListagemCR>();
    f->show();
    return f;
}

// Reads from the top row down, so comparing the result checks the order of the rows as well as
// their texts. An empty grid gives an empty list, which is what a search without matches is
// compared with.
QStringList Coluna(const QTableWidget *grid, int col)
{
    QStringList r;
    for (int row = 0; row < grid->rowCount(); ++row)
        r << CelulaTexto(grid, col, row);
    return r;
}

// The status cells hold a picture's index in ImgLista24 as text. Looking the index up by name
// keeps the expectations right when pictures are added or moved.
QString Imagem(const char *nome)
{
    return QString::number(dtmPrincipal().ImgLista24.indexOf(QString::fromLatin1(nome)));
}

} // namespace

// The payables and receivables lists: their texts and columns, the situation pictures (all paid,
// overdue by today's date), the search by person, and Novo / Editar / Deletar with the record form.
class TestFrmListagemContas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void textosEColunas_data();
    void textosEColunas();
    void situacaoEBusca_data();
    void situacaoEBusca();
    void novoEditarAbremCadastro();
    void deletarApagaParcelasEComprovantes();
    void falhaAoDeletarNaoApagaNada();
    void direitos();

private:
    int Conta(TContaTipo tipo, int pessoa, double valor, const QVector<TLinhaParcela> &parcelas,
              int comprovantes = 0);
    std::unique_ptr<PastaTeste> m_pasta;
    int m_joao = 0, m_maria = 0;
};

void TestFrmListagemContas::init()
{
    // Created before anything is written and released last in cleanup, so the rest of the fixture
    // lives within its lifetime.
    m_pasta = std::make_unique<PastaTeste>();
    LogarUsuarioTeste();
    DefinirAgora(QDateTime(Hoje0, QTime(10, 0)));
    // The name has accents and a percent sign on purpose: the search must ignore the former and
    // take the latter literally, although % is a wildcard in SQL LIKE.
    m_joao = GravarClienteTeste(QStringLiteral("João Ação 100%"), true);
    m_maria = GravarClienteTeste(QStringLiteral("Maria Antônia"));
    // The accent-free names as the person form keeps them.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET nome_NAOACENTO = 'Joao Acao 100%' WHERE ID = %1").arg(m_joao));
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET nome_NAOACENTO = 'Maria Antonia' WHERE ID = %1").arg(m_maria));
}

void TestFrmListagemContas::cleanup()
{
    // A scripted form that was never opened fails the test here, so a click that does nothing
    // cannot pass unnoticed.
    QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
    Modais().Limpar();
    Respostas().Limpar();
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// Saves through TContaDocumento instead of plain SQL, so the installments and receipts are written
// together with the account, and returns the key the save assigned.
int TestFrmListagemContas::Conta(TContaTipo tipo, int pessoa, double valor, const QVector<TLinhaParcela> &parcelas,
                                 int comprovantes)
{
    TContaDocumento c(tipo);
    // textosEColunas expects these two texts in the description column, so a different ID here
    // changes what it must compare.
    c.DescricaoID = tipo == cPagar ? 6 : 1; // "ALUGUEL", "VENDA DE QUADROS E PAINÉIS"
    c.PessoaID = pessoa;
    c.Valor = valor;
    c.Parcelas = parcelas;
    // Names are numbered from zero: a count of 2 gives recibo0.pdf and recibo1.pdf, with access
    // names Comprovante_0.pdf and Comprovante_1.pdf.
    for (int i = 0; i < comprovantes; ++i) {
        TDocComprovante d;
        d.NomeOrigem = QStringLiteral("recibo%1.pdf").arg(i);
        d.NomeAcesso = QStringLiteral("Comprovante_%1.pdf").arg(i);
        c.Comprovantes << d;
    }
    // QVERIFY leaves with a plain return, which does not fit a function returning int. Ending the
    // run also keeps later checks from working on an account that was not stored.
    if (!c.Salvar())
        qFatal("conta de teste: %s", qPrintable(c.Erro()));
    return c.ID;
}

void TestFrmListagemContas::textosEColunas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<QString>("colunaPessoa");
    // The person column differs between the forms in its header and in its grid name, so each row
    // carries both.
    QTest::newRow("pagar") << int(cPagar) << "FormListagemCP"
                           << "Listagem de Contas Pagar"
                           << "Lista as contas à pagar no sistema"
                           << "Beneficiário"
                           << "NxColBeneficiario";
    QTest::newRow("receber") << int(cReceber) << "FormListagemCR"
                             << "Listagem de Contas Receber"
                             << "Lista as contas à receber no sistema"
                             << "Pagador"
                             << "NxColPagador";
}

void TestFrmListagemContas::textosEColunas()
{
    QFETCH(int, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(QString, descricao);
    QFETCH(QString, pessoa);
    QFETCH(QString, colunaPessoa);
    Conta(TContaTipo(tipo), m_maria, 1234.5, {{QDate(2026, 4, 1), 1234.5, QString()}});
    auto f = AbrirLista(TContaTipo(tipo));
    QCOMPARE(f->objectName(), nome);
    QCOMPARE(f->windowTitle(), titulo);
    QCOMPARE(f->LblDescricao->text(), descricao);
    QCOMPARE(f->HelpContext, 149);
    QCOMPARE(ItensCombo(f->CombTipoBusca), QStringList {pessoa});
    QStringList cabecalhos;
    for (int c = 0; c < 5; ++c)
        cabecalhos << f->NxGridListagem->horizontalHeaderItem(c)->text();
    // The spaces before and after the words are part of the header texts, and the status column
    // has an empty header.
    QCOMPARE(cabecalhos, QStringList({"ID", " Descrição", QLatin1Char(' ') + pessoa, "Valor ", ""}));
    QCOMPARE(ColunaPorNome(f->NxGridListagem, colunaPessoa), int(ColPessoa));
    // This column has no place in the enum, so it is looked up by its grid name.
    QVERIFY(f->NxGridListagem->isColumnHidden(ColunaPorNome(f->NxGridListagem, QStringLiteral("NxColAtivo"))));
    // 1234.5 must be shown with a point for thousands, a comma for decimals and two places.
    QCOMPARE(Coluna(f->NxGridListagem, ColValor), QStringList {"1.234,50"});
    QCOMPARE(Coluna(f->NxGridListagem, ColPessoa), QStringList {"Maria Antônia"});
    QCOMPARE(Coluna(f->NxGridListagem, ColDescricao),
             QStringList {tipo == cPagar ? QStringLiteral("ALUGUEL") : QStringLiteral("VENDA DE QUADROS E PAINÉIS")});
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 1 registro"));
}

void TestFrmListagemContas::situacaoEBusca_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("pagar") << int(cPagar);
    QTest::newRow("receber") << int(cReceber);
}

void TestFrmListagemContas::situacaoEBusca()
{
    QFETCH(int, tipo);
    const TContaTipo t = TContaTipo(tipo);
    const QDate ontem = Hoje0.addDays(-1);
    // An account without installments has nothing left to pay, so it is expected with the same
    // green picture as a paid one.
    const int semParcelas = Conta(t, m_maria, 0, {});
    // Both installments carry a payment date, so the one due yesterday must not make the account
    // overdue.
    const int pagas = Conta(t, m_joao, 200, {{ontem, 100, QStringLiteral("10/03/2026")},
                                             {Hoje0.addDays(30), 100, QStringLiteral("12/03/2026")}});
    // One unpaid installment past its date is enough for the red picture, even though the other is
    // due only in thirty days.
    const int atrasada = Conta(t, m_maria, 300, {{ontem, 100, QString()}, {Hoje0.addDays(30), 200, QString()}});
    // The boundary case: due today is not yet overdue, so the status is -1, no picture.
    const int venceHoje = Conta(t, m_joao, 50, {{Hoje0, 50, QString()}});
    // The other kind's accounts are never listed.
    Conta(t == cPagar ? cReceber : cPagar, m_joao, 10, {{ontem, 10, QString()}});
    auto f = AbrirLista(t);
    // The last account saved comes first. Neither the people nor the values are in order here, so
    // only the descending key explains this sequence.
    QCOMPARE(Coluna(f->NxGridListagem, ColID),
             QStringList({QString::number(venceHoje), QString::number(atrasada), QString::number(pagas),
                          QString::number(semParcelas)}));
    QCOMPARE(Coluna(f->NxGridListagem, ColStatus),
             QStringList({"-1", Imagem("img24_ballvermelho"), Imagem("img24_ballverde"), Imagem("img24_ballverde")}));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmListagem%1.png").arg(t == cPagar ? "CP" : "CR"));

    // The person's name without accents or case, its own % matching itself.
    for (const auto &[texto, ids] : QList<QPair<QString, QStringList>> {
             {QStringLiteral("joão"), {QString::number(venceHoje), QString::number(pagas)}},
             {QStringLiteral("ACAO"), {QString::number(venceHoje), QString::number(pagas)}},
             {QStringLiteral("antonia"), {QString::number(atrasada), QString::number(semParcelas)}},
             {QStringLiteral("100%"), {QString::number(venceHoje), QString::number(pagas)}},
             {QStringLiteral("0%'"), {}},
             {QStringLiteral("_"), {}},
             {QString(), {QString::number(venceHoje), QString::number(atrasada), QString::number(pagas),
                          QString::number(semParcelas)}}}) {
        // Setting the text alone does not send the Return that starts the search. The text 0%'
        // finds nothing because "100%" has no quote after it, and _ finds nothing because no name
        // contains one, though as a LIKE wildcard it would match every name. Empty text brings all
        // four accounts back.
        f->EdtBusca->setText(texto);
        QTest::keyClick(f->EdtBusca, Qt::Key_Return);
        QCOMPARE(Coluna(f->NxGridListagem, ColID), ids);
        QCOMPARE(f->TotalRegistros(), int(ids.size()));
    }
}

void TestFrmListagemContas::novoEditarAbremCadastro()
{
    const int id = Conta(cReceber, m_maria, 80, {{Hoje0, 80, QString()}});
    auto f = AbrirLista(cReceber);
    // Novo: a new receivable, saved, and the list read again.
    Modais().Responder([&](QDialog &d) {
        // A cast to a reference throws when another form was opened, so the lines below cannot run
        // on the wrong type.
        auto &cad = dynamic_cast<TFormCadCR &>(d);
        QCOMPARE(cad.Status, mNovo);
        cad.CombDescricao->setCurrentIndex(2);
        SelecionarID(cad.CombBeneficiario, m_joao);
        cad.EdtNValor->setValue(45);
        cad.BtnIncluirParc->click();
        // The new installment takes the full 45, so the installments add up to the value typed for
        // the account.
        cad.NxGridParcelas->item(0, 2)->setData(Qt::DisplayRole, 45.0);
        cad.BtnSalvarCadastro->click();
        // The form ends with a reject after the save, yet two rows are expected below: the saved
        // account must reach the list even so.
        d.reject();
    });
    f->BtnNovo->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormCadCR"});
    QCOMPARE(f->NxGridListagem->rowCount(), 2);
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColPessoa, 0), QStringLiteral("João Ação 100%"));
    QCOMPARE(CelulaTexto(f->NxGridListagem, ColValor, 0), QStringLiteral("45,00"));

    // A double click edits the row's account, and the row stays selected after the reload.
    Respostas().Limpar();
    // Forgets the form opened by Novo, so the next comparison sees only the one opened by the
    // double click.
    Modais().Limpar();
    Modais().Responder([&](QDialog &d) {
        auto &cad = dynamic_cast<TFormCadCR &>(d);
        QCOMPARE(cad.Status, mEditar);
        QCOMPARE(cad.IDAtivo, id);
        QCOMPARE(cad.NxGridParcelas->rowCount(), 1);
        cad.EdtReferencia->setText(QStringLiteral("editada"));
        cad.BtnSalvarCadastro->click();
        d.reject();
    });
    // The new account took row 0 and pushed the older one to row 1. The row is selected by hand
    // because emitting the signal, unlike a real click, does not move the selection.
    f->NxGridListagem->selectRow(1);
    emit f->NxGridListagem->cellDoubleClicked(1, 0);
    QCOMPARE(Modais().abertos, QStringList {"TFormCadCR"});
    // The reference is typed in lower case and must be stored in capitals.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT referencia FROM tb_Contas_Receber WHERE ID = %1").arg(id)).toString(),
             QStringLiteral("EDITADA"));
    // Row -1 reads the selected row, so this fails if the reload loses the selection or moves it
    // to another account.
    QCOMPARE(CelulaInteiro(f->NxGridListagem, ColID, -1), id);
}

void TestFrmListagemContas::deletarApagaParcelasEComprovantes()
{
    const int fica = Conta(cPagar, m_joao, 30, {{Hoje0, 30, QString()}}, 1);
    // Saved last, so it is listed in row 0. It has two installments and two receipts against one
    // of each for the account that stays, which keeps the counts below apart.
    const int vai = Conta(cPagar, m_maria, 300, {{Hoje0, 100, QString()}, {Hoje0, 200, QString()}}, 2);
    // A receivable of the same key keeps its rows.
    Conta(cReceber, m_maria, 5, {{Hoje0, 5, QString()}}, 1);
    // Two receivables are needed because the account to delete is the second payable: the second
    // receivable then has the same key in its own table.
    Conta(cReceber, m_maria, 5, {{Hoje0, 5, QString()}}, 1);
    auto f = AbrirLista(cPagar);
    f->NxGridListagem->selectRow(0);
    QCOMPARE(CelulaInteiro(f->NxGridListagem, ColID, -1), vai);
    Respostas().Responder(msgRSim);
    f->BtnDeletar->click();
    QCOMPARE(Respostas().Textos(), QStringList({QStringLiteral("Tem certeza que deseja deletar o registro %1?").arg(vai),
                                                QStringLiteral("O registro foi deletado com sucesso.")}));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    // Both kinds share the installment and receipt tables and are told apart by tipoConta.
    // Deleting by contaID alone would also remove the receivable with the same key and leave one
    // CR row instead of two.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas"), QStringLiteral("tipoConta = 'CP'")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante"), QStringLiteral("tipoConta = 'CP'")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas"), QStringLiteral("tipoConta = 'CR'")), 2);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante"), QStringLiteral("tipoConta = 'CR'")), 2);
    QCOMPARE(Coluna(f->NxGridListagem, ColID), QStringList {QString::number(fica)});
}

void TestFrmListagemContas::falhaAoDeletarNaoApagaNada()
{
    Conta(cReceber, m_maria, 300, {{Hoje0, 100, QString()}, {Hoje0, 200, QString()}}, 1);
    auto f = AbrirLista(cReceber);
    // Set only after the account is saved and listed, so the failure strikes the deletion of the
    // account itself. The two installments and the receipt must then still be there.
    FalharEscrita(QStringLiteral("tb_Contas_Receber"), QStringLiteral("DELETE"));
    f->NxGridListagem->selectRow(0);
    Respostas().Responder(msgRSim);
    f->BtnDeletar->click();
    // One call is the confirmation and the other the error, so no success message may appear.
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Erro"));
    QVERIFY(Respostas().chamadas.last().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao deletar o registro.")));
    QVERIFY(Respostas().chamadas.last().mensagem.contains(QStringLiteral("falha simulada")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Receber")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas")), 2);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante")), 1);
    QCOMPARE(f->NxGridListagem->rowCount(), 1);
}

void TestFrmListagemContas::direitos()
{
    Conta(cPagar, m_maria, 10, {{Hoje0, 10, QString()}});
    // Each right is one character, and '0' denies it. All are denied before the form opens.
    UsuarioLogado().Permissao.fill(QLatin1Char('0'));
    auto f = AbrirLista(cPagar);
    const QString negado = QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. "
                                          "Consulte o AdminMaster para mais detalhes.");
    f->BtnNovo->click();
    QCOMPARE(Respostas().Ultima(), negado);
    // With a row selected, a refusal can only come from the missing right and not from having
    // nothing to edit or delete.
    f->NxGridListagem->selectRow(0);
    // Without this, the refusal left by the previous button would satisfy the next comparison.
    Respostas().Limpar();
    f->BtnEditar->click();
    QCOMPARE(Respostas().Ultima(), negado);
    Respostas().Limpar();
    f->BtnDeletar->click();
    QCOMPARE(Respostas().Ultima(), negado);
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    // Each action under its own right.
    UsuarioLogado().Permissao[paFinanceiroEditar] = QLatin1Char('1');
    Modais().Responder(QDialog::Rejected);
    f->BtnEditar->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormCadCP"});
}

// Supplies the program's main function. The moc include after it is required because a class with
// Q_OBJECT is defined in this source instead of a header.
TAVOLITE_TEST_MAIN(TestFrmListagemContas)
#include "tst_frmlistagemcontas.moc"

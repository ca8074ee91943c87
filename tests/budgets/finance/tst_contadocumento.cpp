/*
 * Drives accounts payable and receivable through save, load, edit, delete and validation, and
 * checks the outcome against the database as well as the object. A test usually takes a filled,
 * unsaved account from ContaExemplo, saves it, then reads it back into a second object or counts
 * rows with plain SQL. Failures come from a database trigger set up by Injetar, after which the
 * tests compare both the tables and the account in memory with copies taken earlier. init and
 * cleanup frame each test and each data row with a new folder and a fixed clock. Many counts take
 * in a whole table, so a test relies on starting with no accounts stored.
 */
#include "budgets/finance/uContaDocumento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QFileInfo>

// An account with its installments and receipts: loaded and saved in one go, saved and deleted
// in one transaction (a failure injected half-way changes nothing), the checks of a save in
// their order, and the receipt files.
class TestContaDocumento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void salvarECarregarDevolveOMesmo_data();
    void salvarECarregarDevolveOMesmo();
    void valoresGravadosNoCentavo();
    void edicaoSubstituiParcelasEComprovantes();
    void falhaNaInclusaoNaoGravaNadaEGuardaEdicoes();
    void falhaNaEdicaoMantemOGravado();
    void contaExcluidaEmOutraEstacaoNaoDeixaParcelasSoltas();
    void carregarContaInexistente();
    void excluirApagaParcelasComprovantesEConta();
    void falhaNaExclusaoNaoApagaNada();
    void lerParcelas_data();
    void lerParcelas();
    void dataPagamentoLidaPeloMesmoLeitor();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void pessoaDesativadaDepoisDeSalvarNaoImpedeEdicao();
    void ajustarValorAsParcelas_data();
    void ajustarValorAsParcelas();
    void gerarParcelasDoValor();
    void receberDoOrcamentoAprovado();
    void comprovanteCopiadoComNomeGerado();
    void nomeDeComprovanteNaoSaiDaPasta_data();
    void nomeDeComprovanteNaoSaiDaPasta();

private:
    static int NovaPessoa(const QString &nome, bool ativa = true);
    static TContaDocumento ContaExemplo(TContaTipo tipo);
    static void Injetar(const QString &gatilho);
    // Held only between init and cleanup, so no two tests share a folder.
    std::unique_ptr<PastaTeste> m_pasta;
};

using Linhas = QVector<TLinhaParcela>;
// addColumn<Linhas> and QFETCH move a cell through Qt's meta-type system, which has to know the
// type before the first test that uses it.
Q_DECLARE_METATYPE(Linhas)

void TestContaDocumento::init()
{
    // Qt Test calls init before each data row too, not just once per test function, so rows can't
    // see what an earlier row stored.
    m_pasta = std::make_unique<PastaTeste>();
    // With this date the sample account's first due date, 28/02/2026, is past and the other two
    // are still to come, whatever day the tests run.
    DefinirAgora(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
}

void TestContaDocumento::cleanup()
{
    // A default QDateTime is invalid; passing it replaces the moment set in init. Qt Test runs
    // cleanup after a failed test as well, so the fixed date doesn't carry over.
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

int TestContaDocumento::NovaPessoa(const QString &nome, bool ativa)
{
    return GravarClienteTeste(nome, true, ativa);
}

// Builds an account that is complete but not saved. It does touch the database, since NovaPessoa
// makes a new person on each call; two sample accounts therefore have different people under the
// same name.
TContaDocumento TestContaDocumento::ContaExemplo(TContaTipo tipo)
{
    TContaDocumento c(tipo);
    c.DescricaoID = tipo == cPagar ? 4 : 1;
    c.Referencia = QStringLiteral("Ref. março");
    c.Valor = 300.00;
    c.PessoaID = NovaPessoa(QStringLiteral("Elétrica São João"));
    c.Observacao = QStringLiteral("primeira linha\nsegunda linha");
    c.OrcamentoNumero = QStringLiteral("2603-12 (RV-1)");
    c.NotaFiscalNumero = QStringLiteral("NF 123");
    // Three installments of 100.00 add up to the 300.00 above. Only the first has a payment date,
    // kept as day/month/year text; an empty text means the installment is open.
    c.Parcelas = {{QDate(2026, 2, 28), 100.00, QStringLiteral("01/03/2026")},
                  {QDate(2026, 3, 28), 100.00, QString()},
                  {QDate(2026, 4, 28), 100.00, QString()}};
    // Just the record of a receipt: no file is created under this name. The keys and the account
    // kind are left unset, as they are for a receipt not yet stored.
    TDocComprovante recibo;
    recibo.NomeOrigem = QStringLiteral("boleto.pdf");
    recibo.NomeAcesso = QStringLiteral("Comprovante_0f0e.pdf");
    recibo.DescricaoDocumento = QStringLiteral("Comprovante_boleto.pdf");
    c.Comprovantes = {recibo};
    return c;
}

// A failure the engine meets half-way through a write.
void TestContaDocumento::Injetar(const QString &gatilho)
{
    // The argument supplies the timing, the table and, if wanted, a WHEN condition. In SQLite,
    // RAISE(ABORT) undoes the failing statement alone and keeps the transaction open, so earlier
    // writes vanish only if the code under test rolls back. The trigger name is fixed: drop it
    // before injecting a second one.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_falha_injetada ") + gatilho
                   + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
}

namespace {

// Compares keys as well as contents. A failed QCOMPARE returns from this helper, not from the test
// that called it, so the caller carries on with the test already marked as failed.
void CompararContas(const TContaDocumento &a, const TContaDocumento &b)
{
    QCOMPARE(a.Tipo, b.Tipo);
    QCOMPARE(a.ID, b.ID);
    QCOMPARE(a.DescricaoID, b.DescricaoID);
    QCOMPARE(a.Referencia, b.Referencia);
    QCOMPARE(a.Valor, b.Valor);
    QCOMPARE(a.PessoaID, b.PessoaID);
    QCOMPARE(a.Observacao, b.Observacao);
    QCOMPARE(a.OrcamentoNumero, b.OrcamentoNumero);
    QCOMPARE(a.NotaFiscalNumero, b.NotaFiscalNumero);
    QCOMPARE(a.Parcelas, b.Parcelas);
    // Checked before the loop so that an index valid for one list is valid for the other.
    QCOMPARE(a.Comprovantes.size(), b.Comprovantes.size());
    for (int i = 0; i < a.Comprovantes.size(); ++i) {
        QCOMPARE(a.Comprovantes[i].ID, b.Comprovantes[i].ID);
        QCOMPARE(a.Comprovantes[i].ContaID, b.Comprovantes[i].ContaID);
        QCOMPARE(a.Comprovantes[i].TipoConta, b.Comprovantes[i].TipoConta);
        QCOMPARE(a.Comprovantes[i].NomeOrigem, b.Comprovantes[i].NomeOrigem);
        QCOMPARE(a.Comprovantes[i].NomeAcesso, b.Comprovantes[i].NomeAcesso);
        QCOMPARE(a.Comprovantes[i].DescricaoDocumento, b.Comprovantes[i].DescricaoDocumento);
    }
}

// The default condition is true for any row, so a call with no argument counts the installments of
// both kinds of account together.
int Parcelas(const QString &onde = QStringLiteral("1"))
{
    return ContarLinhas(QStringLiteral("tb_Parcelas_Contas"), onde);
}

} // namespace

// The two kinds live in separate tables and keep the person under different column names, so each
// row names the table and column to look at.
void TestContaDocumento::salvarECarregarDevolveOMesmo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("colunaPessoa");
    QTest::newRow("a pagar") << int(cPagar) << "tb_Contas_Pagar"
                             << "beneficiarioID";
    QTest::newRow("a receber") << int(cReceber) << "tb_Contas_Receber"
                               << "pagadorID";
}

void TestContaDocumento::salvarECarregarDevolveOMesmo()
{
    QFETCH(int, tipo);
    QFETCH(QString, tabela);
    QFETCH(QString, colunaPessoa);
    TContaDocumento conta = ContaExemplo(TContaTipo(tipo));
    QVERIFY(conta.Novo());
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    QVERIFY(conta.ID > 0);
    // Read with plain SQL rather than Carregar: a save and a load that both used the wrong column
    // would still agree with each other.
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(colunaPessoa, tabela).arg(conta.ID)).toInt(),
        conta.PessoaID);
    // Installments and receipts of both kinds share one table each, where this code together with
    // contaID tells whose they are.
    const QString codigo = tipo == cPagar ? QStringLiteral("CP") : QStringLiteral("CR");
    QCOMPARE(Parcelas(QStringLiteral("tipoConta = '%1' AND contaID = %2").arg(codigo).arg(conta.ID)), 3);
    // The text "01/03/2026" is stored as an ISO date, with the paid flag set from it, and
    // numbering starts at 1.
    QCOMPARE(Parcelas(QStringLiteral("pago = 1 AND dataPagamento = '2026-03-01' AND parcela = 1")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante"),
                          QStringLiteral("tipoConta = '%1' AND contaID = %2").arg(codigo).arg(conta.ID)),
             1);

    // A fresh object, so nothing left over from the save can make the comparison pass. The
    // comparison covers receipt keys too, which means Salvar has to bring the saved object's
    // receipts up to date.
    TContaDocumento lida {TContaTipo(tipo)};
    QVERIFY2(lida.Carregar(conta.ID), qPrintable(lida.Erro()));
    CompararContas(lida, conta);
    // The other kind with the same key is another account.
    TContaDocumento outra(tipo == cPagar ? cReceber : cPagar);
    QVERIFY(!outra.Carregar(conta.ID));
}

// Amounts are rounded to the cent on saving: 100.004 becomes 100.00, 33.333 becomes 33.33 and
// 66.671 becomes 66.67, so the stored installments still add up to 100.00.
void TestContaDocumento::valoresGravadosNoCentavo()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    conta.Valor = 100.004;
    conta.Parcelas = {{QDate(2026, 3, 1), 33.333, QString()}, {QDate(2026, 4, 1), 66.671, QString()}};
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    // The rounded amounts are written back to the object too, so that it matches its stored rows
    // without being loaded again.
    QCOMPARE(conta.Valor, 100.00);
    QCOMPARE(conta.Parcelas[0].Valor, 33.33);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM tb_Contas_Pagar")).toDouble(), 100.00);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT SUM(valor) FROM tb_Parcelas_Contas")).toDouble(), 100.00);
}

void TestContaDocumento::edicaoSubstituiParcelasEComprovantes()
{
    TContaDocumento conta = ContaExemplo(cReceber);
    QVERIFY(conta.Salvar());
    const int id = conta.ID;
    TContaDocumento outra = ContaExemplo(cReceber); // its installments must stay as they are
    QVERIFY(outra.Salvar());

    conta.Parcelas.removeAt(1); // the rest numbered 1 and 2
    // After the removal, index 1 is the installment due on 28/04/2026. It had been number 3 and
    // must now be stored as number 2, paid.
    conta.Parcelas[1].DataPagamento = QStringLiteral("14/03/2026");
    conta.Comprovantes.clear();
    conta.Valor = 200.00;
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    QCOMPARE(conta.ID, id);
    // Filtering by contaID alone is enough here because both accounts are receivables and so have
    // different keys.
    QCOMPARE(Parcelas(QStringLiteral("contaID = %1").arg(id)), 2);
    QCOMPARE(
        Parcelas(QStringLiteral("contaID = %1 AND parcela = 2 AND pago = 1 AND dataVencimento = '2026-04-28'").arg(id)),
        1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante"), QStringLiteral("contaID = %1").arg(id)), 0);
    QCOMPARE(Parcelas(QStringLiteral("contaID = %1").arg(outra.ID)), 3);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Receber")), 2);
}

void TestContaDocumento::falhaNaInclusaoNaoGravaNadaEGuardaEdicoes()
{
    // Rows numbered 1 and 2 pass and the third fails, so the save breaks off with part of the
    // account already written.
    Injetar(QStringLiteral("BEFORE INSERT ON tb_Parcelas_Contas WHEN NEW.parcela = 3"));
    TContaDocumento conta = ContaExemplo(cPagar);
    const TContaDocumento antes = conta;
    QVERIFY(!conta.Salvar());
    QVERIFY2(conta.Erro().contains(QStringLiteral("falha injetada")), qPrintable(conta.Erro()));
    QVERIFY(conta.Novo()); // still new: the next save inserts again
    // The copy was taken before the save, so a key assigned or an amount changed during the failed
    // attempt would show up here.
    CompararContas(conta, antes);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 0);
    QCOMPARE(Parcelas(), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante")), 0);

    // The same object is saved again without being rebuilt. One account and three installments
    // afterwards show that the first attempt left no rows behind.
    BDTeste().exec(QStringLiteral("DROP TRIGGER tr_falha_injetada"));
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    QCOMPARE(Parcelas(), 3);
}

void TestContaDocumento::falhaNaEdicaoMantemOGravado()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    QVERIFY(conta.Salvar());
    TContaDocumento gravada(cPagar);
    QVERIFY(gravada.Carregar(conta.ID));

    // Set only after the first save, which stores a receipt itself and would have hit the trigger.
    Injetar(QStringLiteral("BEFORE INSERT ON tb_DocComprovante"));
    conta.Valor = 450.00;
    conta.Parcelas.append({QDate(2026, 5, 28), 150.00, QString()});
    conta.Referencia = QStringLiteral("alterada");
    // Taken after the edits, unlike gravada, which was loaded before them. A failed save must
    // leave the object equal to this copy, so the user's changes survive, while the database still
    // equals gravada.
    const TContaDocumento editada = conta;
    QVERIFY(!conta.Salvar());
    QVERIFY2(conta.Erro().contains(QStringLiteral("falha injetada")), qPrintable(conta.Erro()));
    CompararContas(conta, editada);
    // The old installments, deleted before the failure, are back with the rest of the account.
    TContaDocumento relida(cPagar);
    QVERIFY(relida.Carregar(conta.ID));
    CompararContas(relida, gravada);
}

void TestContaDocumento::contaExcluidaEmOutraEstacaoNaoDeixaParcelasSoltas()
{
    TContaDocumento conta = ContaExemplo(cReceber);
    QVERIFY(conta.Salvar());
    // Deletes by key and leaves the object untouched, as another workstation would. The object
    // still holds its key, so the next Salvar is an edit of a row that is gone, and it must fail
    // before new installments or receipts are left without an account.
    QVERIFY(TContaDocumento::Excluir(cReceber, conta.ID));
    QVERIFY(!conta.Salvar());
    QVERIFY2(conta.Erro().contains(QStringLiteral("não existe mais")), qPrintable(conta.Erro()));
    QCOMPARE(Parcelas(), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante")), 0);
}

void TestContaDocumento::carregarContaInexistente()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    const TContaDocumento antes = conta;
    // No account was saved in this test, so the key can't exist. A failed load must leave the
    // fields already filled in as they were.
    QVERIFY(!conta.Carregar(77));
    QVERIFY(!conta.Erro().isEmpty());
    CompararContas(conta, antes);
}

void TestContaDocumento::excluirApagaParcelasComprovantesEConta()
{
    // The same name that ContaExemplo puts in its receipt, so the accounts below refer to a file
    // that really exists.
    const QString arquivo = DiretorioSistema(dsComprovante) + QStringLiteral("Comprovante_0f0e.pdf");
    // QFile::open creates a file but not the folders above it.
    QDir().mkpath(DiretorioSistema(dsComprovante));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TContaDocumento apagada = ContaExemplo(cPagar);
    QVERIFY(apagada.Salvar());
    TContaDocumento fica = ContaExemplo(cPagar);
    QVERIFY(fica.Salvar());
    TContaDocumento receber = ContaExemplo(cReceber); // same key as a payable, other kind
    QVERIFY(receber.Salvar());

    // Starts with text in it, to show that a successful delete clears the message instead of
    // leaving an old one.
    QString erro = QStringLiteral("antes");
    QVERIFY(TContaDocumento::Excluir(cPagar, apagada.ID, &erro));
    QVERIFY(erro.isEmpty());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    QCOMPARE(Parcelas(QStringLiteral("tipoConta = 'CP' AND contaID = %1").arg(apagada.ID)), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante"),
                          QStringLiteral("tipoConta = 'CP' AND contaID = %1").arg(apagada.ID)),
             0);
    // These three belong to the payable that stays.
    QCOMPARE(Parcelas(QStringLiteral("tipoConta = 'CP'")), 3);
    // A delete that matched contaID without tipoConta would have taken these as well, because the
    // receivable has the same key as the deleted payable.
    QCOMPARE(Parcelas(QStringLiteral("tipoConta = 'CR'")), 3);
    QVERIFY(QFileInfo::exists(arquivo)); // attached files are never deleted
}

void TestContaDocumento::falhaNaExclusaoNaoApagaNada()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    QVERIFY(conta.Salvar());
    // Blocks the removal of the account row itself. Whatever Excluir removed before reaching it,
    // installments and receipts included, has to be back afterwards.
    Injetar(QStringLiteral("BEFORE DELETE ON tb_Contas_Pagar"));
    QString erro;
    QVERIFY(!TContaDocumento::Excluir(cPagar, conta.ID, &erro));
    QVERIFY2(erro.contains(QStringLiteral("falha injetada")), qPrintable(erro));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    QCOMPARE(Parcelas(), 3);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante")), 1);
}

void TestContaDocumento::lerParcelas_data()
{
    QTest::addColumn<Linhas>("linhas");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    const QDate v(2026, 3, 14);
    QTest::newRow("sem parcelas") << Linhas {} << QString();
    QTest::newRow("abertas e pagas") << Linhas {{v, 10.0, QString()}, {v, 5.0, QStringLiteral("01/03/2026")}}
                                     << QString();
    // The text is trimmed before it is judged, so spaces alone mean unpaid, not an invalid date.
    QTest::newRow("data em branco é aberta") << Linhas {{v, 10.0, QStringLiteral("   ")}} << QString();
    QTest::newRow("valor zero") << Linhas {{v, 0.0, QString()}} << "O valor não pode ficar em branco.";
    // 0.004 rounds to 0.00 and is refused like a missing value; a negative amount has a message of
    // its own.
    QTest::newRow("menos de meio centavo") << Linhas {{v, 0.004, QString()}} << "O valor não pode ficar em branco.";
    QTest::newRow("valor negativo") << Linhas {{v, -10.0, QString()}} << "O valor da parcela não pode ser negativo.";
    QTest::newRow("31 de fevereiro") << Linhas {{v, 10.0, QStringLiteral("31/02/2024")}}
                                     << "Data Inválida no parcelamento.";
    QTest::newRow("texto") << Linhas {{v, 10.0, QStringLiteral("ontem")}} << "Data Inválida no parcelamento.";
    QTest::newRow("sem vencimento") << Linhas {{QDate(), 10.0, QString()}} << "Data Inválida no parcelamento.";
    // Rows in order: the first fault found is the one told.
    QTest::newRow("em ordem") << Linhas {{v, 10.0, QStringLiteral("32/01/2026")}, {v, 0.0, QString()}}
                              << "Data Inválida no parcelamento.";
    // Within a single row the value is checked before the payment date: both are wrong here, and
    // the message is the one about the value.
    QTest::newRow("em ordem, valor antes")
        << Linhas {{v, 0.0, QStringLiteral("32/01/2026")}} << "O valor não pode ficar em branco.";
}

void TestContaDocumento::lerParcelas()
{
    QFETCH(Linhas, linhas);
    QFETCH(QString, mensagem);
    TContaDocumento conta(cPagar);
    conta.Parcelas = linhas;
    QVector<TParcelasContas> lidas;
    const TAvisoConta aviso = LerParcelas(conta, &lidas);
    QCOMPARE(aviso.Texto, mensagem);
    if (!mensagem.isEmpty()) {
        QCOMPARE(aviso.Titulo, QStringLiteral("Informação Válida"));
        // A refusal hands back no rows at all, not even those that came before the faulty one.
        QVERIFY(lidas.isEmpty());
        // A refused installment refuses the save too, before anything is written.
        conta.DescricaoID = 4;
        // No person or account value was set either, yet the error expected is the installment's
        // own text.
        QVERIFY(!conta.Salvar());
        QCOMPARE(conta.Erro(), mensagem);
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 0);
        return;
    }
    QCOMPARE(lidas.size(), linhas.size());
    for (int i = 0; i < lidas.size(); ++i) {
        // The number comes from the position in the list, which is why removing a row renumbers
        // the ones after it.
        QCOMPARE(lidas[i].Parcela, i + 1);
        QCOMPARE(lidas[i].TipoConta, QStringLiteral("CP"));
        QCOMPARE(lidas[i].Pago, !linhas[i].DataPagamento.trimmed().isEmpty());
    }
}

// What passed the check is what is stored: a two-digit year, or a time after the date.
void TestContaDocumento::dataPagamentoLidaPeloMesmoLeitor()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    // Read day first: "05/03/26" is 5 March 2026, and "6/4/2026 10:30" is 6 April 2026 with the
    // time dropped.
    conta.Parcelas = {{QDate(2026, 3, 1), 150.00, QStringLiteral("05/03/26")},
                      {QDate(2026, 4, 1), 150.00, QStringLiteral("6/4/2026 10:30")}};
    QVERIFY(LerParcelas(conta).Vazio());
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    QCOMPARE(Parcelas(QStringLiteral("dataPagamento = '2026-03-05' AND pago = 1")), 1);
    QCOMPARE(Parcelas(QStringLiteral("dataPagamento = '2026-04-06' AND pago = 1")), 1);
    TContaDocumento lida(cPagar);
    QVERIFY(lida.Carregar(conta.ID));
    // Loading gives the date back in its full form, so the two-digit year typed before doesn't
    // return.
    QCOMPARE(lida.Parcelas[0].DataPagamento, QStringLiteral("05/03/2026"));
}

// The checks run in this order: deactivated person, missing description, missing person, missing
// value. Several rows break more than one rule on purpose, and only the first message may come
// out. The kind of account changes the wording between beneficiary and payer.
void TestContaDocumento::validacaoEmOrdem_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("ativa");
    QTest::addColumn<int>("descricao");
    QTest::addColumn<bool>("comPessoa");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");
    const QString branco = QStringLiteral("Informação em branco");
    QTest::newRow("tudo certo") << int(cPagar) << true << 4 << true << 10.0 << QString() << QString();
    // Description and value are missing as well, yet the deactivated person is reported.
    QTest::newRow("beneficiário desativado antes de tudo")
        << int(cPagar) << false << 0 << true << 0.0 << "Orçamento"
        << "Por favor, defina outro beneficiário, pois este está desativado.";
    QTest::newRow("pagador desativado") << int(cReceber) << false << 1 << true << 10.0 << "Orçamento"
                                        << "Por favor, defina outro pagador, pois este está desativado.";
    QTest::newRow("sem descrição antes da pessoa")
        << int(cPagar) << true << 0 << false << 0.0 << branco << "Por favor, defina uma descrição.";
    // The value is zero too, which places the person check before the value check.
    QTest::newRow("sem beneficiário") << int(cPagar) << true << 4 << false << 0.0 << branco
                                      << "Por favor, defina um beneficiário.";
    QTest::newRow("sem pagador") << int(cReceber) << true << 1 << false << 10.0 << branco
                                 << "Por favor, defina um pagador.";
    QTest::newRow("sem valor") << int(cReceber) << true << 1 << true << 0.0 << branco << "Por favor, defina o valor.";
}

void TestContaDocumento::validacaoEmOrdem()
{
    QFETCH(int, tipo);
    QFETCH(bool, ativa);
    QFETCH(int, descricao);
    QFETCH(bool, comPessoa);
    QFETCH(double, valor);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    TContaDocumento conta {TContaTipo(tipo)};
    conta.DescricaoID = descricao;
    conta.PessoaID = comPessoa ? NovaPessoa(QStringLiteral("Maria"), ativa) : 0;
    conta.Valor = valor;
    // The second argument is the person the account was loaded with, who is exempt from the
    // deactivated check. No person has the key -1, so here the check applies in full.
    const TAvisoConta aviso = ValidarConta(conta, -1);
    QCOMPARE(aviso.Titulo, titulo);
    QCOMPARE(aviso.Texto, mensagem);
}

void TestContaDocumento::pessoaDesativadaDepoisDeSalvarNaoImpedeEdicao()
{
    TContaDocumento conta = ContaExemplo(cPagar);
    QVERIFY(conta.Salvar());
    // Deactivates everyone stored so far, including the person of the saved account.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET ativo = 0"));
    const int carregada = conta.PessoaID;
    // An old account can still be edited after its person is deactivated, as long as that person
    // isn't changed.
    QVERIFY(ValidarConta(conta, carregada).Vazio());
    // Another person chosen instead is checked.
    conta.PessoaID = NovaPessoa(QStringLiteral("Inativa"), false);
    QCOMPARE(ValidarConta(conta, carregada).Texto,
             QStringLiteral("Por favor, defina outro beneficiário, pois este está desativado."));
}

// The account value is compared with the sum of its installments in whole cents. For example,
// three times 33.33 is 99.99, one cent short of 100.00, so the value becomes 99.99 and the change
// is reported.
void TestContaDocumento::ajustarValorAsParcelas_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QList<double>>("parcelas");
    QTest::addColumn<bool>("alterado");
    QTest::addColumn<double>("resultado");
    QTest::newRow("igual") << 100.00 << QList<double> {33.33, 33.33, 33.34} << false << 100.00;
    QTest::newRow("um centavo a menos") << 100.00 << QList<double> {33.33, 33.33, 33.33} << true << 99.99;
    // An empty list adds up to zero, and the value follows it down to 0.0.
    QTest::newRow("sem parcelas") << 100.00 << QList<double> {} << true << 0.0;
    // In binary, 0.1 + 0.2 comes out slightly above 0.3; a direct comparison of doubles would
    // report a change that isn't there.
    QTest::newRow("ruído binário") << 0.3 << QList<double> {0.1, 0.2} << false << 0.3;
    // 100.004 equals 100.00 to the cent, so nothing is altered and the value keeps its extra
    // digits.
    QTest::newRow("abaixo do centavo") << 100.004 << QList<double> {50.00, 50.00} << false << 100.004;
    QTest::newRow("a mais") << 10.00 << QList<double> {150.00, 150.00, 150.00, 150.00} << true << 600.00;
}

void TestContaDocumento::ajustarValorAsParcelas()
{
    QFETCH(double, valor);
    QFETCH(QList<double>, parcelas);
    QFETCH(bool, alterado);
    QFETCH(double, resultado);
    TContaDocumento conta(cPagar);
    conta.Valor = valor;
    for (const double p : parcelas)
        conta.Parcelas.append({QDate(2026, 3, 1), p, QString()});
    // Calls the free function, whose name differs from this slot's only in the first letter. It
    // changes conta in place and returns whether it did.
    QCOMPARE(::AjustarValorAsParcelas(conta), alterado);
    QCOMPARE(conta.Valor, resultado);
    QCOMPARE(AvisoValorAlterado().Titulo, QStringLiteral("Valores"));
}

void TestContaDocumento::gerarParcelasDoValor()
{
    TContaDocumento conta(cReceber);
    conta.Valor = 100.00;
    // 100.00 in three parts gives 33.33 twice, and the last part takes the remainder, 33.34. Each
    // due date is one month after the previous one: 31 January becomes 28 February, and from there
    // 28 March, not the 31st.
    conta.GerarParcelas(3, 1, QDate(2025, 1, 31));
    // The outer parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // commas inside would split the list into extra macro arguments.
    QCOMPARE(conta.Parcelas,
             (Linhas {{QDate(2025, 1, 31), 33.33, QString()},
                      {QDate(2025, 2, 28), 33.33, QString()},
                      {QDate(2025, 3, 28), 33.34, QString()}}));
    QVERIFY(!::AjustarValorAsParcelas(conta));
    // With no value to divide, the three installments made above are cleared, not kept.
    conta.Valor = 0;
    conta.GerarParcelas(3, 1, QDate(2025, 1, 31));
    QVERIFY(conta.Parcelas.isEmpty());
}

void TestContaDocumento::receberDoOrcamentoAprovado()
{
    TParamCadCR orcamento;
    orcamento.EdtOrcamento = QStringLiteral("2603-7 (RV-2)");
    orcamento.CombBeneficiario = NovaPessoa(QStringLiteral("Cliente"));
    orcamento.EdtNValor = 12345.67;
    TContaDocumento conta = TContaDocumento::ReceberDoOrcamento(orcamento);
    QCOMPARE(conta.Tipo, cReceber);
    QVERIFY(conta.Novo());
    QCOMPARE(conta.OrcamentoNumero, orcamento.EdtOrcamento);
    QCOMPARE(conta.PessoaID, orcamento.CombBeneficiario);
    QCOMPARE(conta.Valor, 12345.67);
    // Validation refuses an account without a description, so one is chosen before the check.
    conta.DescricaoID = 1;
    QVERIFY(ValidarConta(conta, -1).Vazio());
    conta.GerarParcelas(1, 1, QDate(2026, 3, 14));
    QVERIFY(conta.Salvar());
    QCOMPARE(ValorSQL(QStringLiteral("SELECT orcamentoN FROM tb_Contas_Receber")).toString(), orcamento.EdtOrcamento);
}

// The copy is stored under a generated name, so two files with the same original name don't clash,
// while the original name is kept for display.
void TestContaDocumento::comprovanteCopiadoComNomeGerado()
{
    QTemporaryDir origem;
    const QString arquivo = origem.filePath(QStringLiteral("Nota de março.PDF"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    // Closing writes out the buffered bytes before the file is copied.
    f.close();
    TDocComprovante recibo;
    QVERIFY(TDocComprovante::Copiar(arquivo, recibo));
    QCOMPARE(recibo.NomeOrigem, QStringLiteral("Nota de março.PDF"));
    QCOMPARE(recibo.DescricaoDocumento, QStringLiteral("Comprovante_Nota de março.PDF"));
    // The generated part has the length of a UUID without braces, 32 hexadecimal digits and 4
    // hyphens. The extension keeps its original case.
    QVERIFY(
        QRegularExpression(QStringLiteral("^Comprovante_[0-9a-f-]{36}\\.PDF$")).match(recibo.NomeAcesso).hasMatch());
    QCOMPARE(recibo.CaminhoArquivo(), DiretorioSistema(dsComprovante) + recibo.NomeAcesso);
    QVERIFY(QFileInfo::exists(recibo.CaminhoArquivo()));

    TDocComprovante nenhum;
    // A failed copy must not leave a name in the record that points to no file.
    QVERIFY(!TDocComprovante::Copiar(origem.filePath(QStringLiteral("não existe.pdf")), nenhum));
    QVERIFY(nenhum.NomeAcesso.isEmpty());
}

// Only a plain file name is accepted. Separators of either style, ".." alone and an empty name are
// refused, whatever the platform the test runs on.
void TestContaDocumento::nomeDeComprovanteNaoSaiDaPasta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("gerado") << "Comprovante_0f0e.pdf" << true;
    QTest::newRow("pasta acima") << "../config.ini" << false;
    QTest::newRow("caminho absoluto") << "/etc/passwd" << false;
    QTest::newRow("barra invertida") << "..\\..\\x.pdf" << false;
    QTest::newRow("dois pontos") << ".." << false;
    QTest::newRow("vazio") << "" << false;
}

void TestContaDocumento::nomeDeComprovanteNaoSaiDaPasta()
{
    QFETCH(QString, nome);
    QFETCH(bool, aceito);
    TDocComprovante recibo;
    recibo.NomeAcesso = nome;
    // A refused name gives an empty path. An accepted one gives a path even though this test
    // creates no such file, so the name alone decides.
    QCOMPARE(!recibo.CaminhoArquivo().isEmpty(), aceito);
    if (aceito)
        QCOMPARE(recibo.CaminhoArquivo(), DiretorioSistema(dsComprovante) + nome);
}

// The include below has to stay: the class with Q_OBJECT is declared in a .cpp, so the code moc
// generates for it must be compiled in here, after the class.
TAVOLITE_TEST_MAIN(TestContaDocumento)
#include "tst_contadocumento.moc"

/*
 * Checks what the payable and receivable account lists read from the database, with each case run
 * for both kinds wherever the query serves both. Accounts are saved through the document class and
 * read back as a page, whose rows are then turned into list lines, so saving and listing are
 * tested together. The clock is fixed at 14/03/2026 because the icon of a line depends on today.
 * Each test and each data row begins with a new folder and writes its own people and accounts. The
 * last test covers the budgets offered when a receivable is made, which are inserted by SQL.
 */
#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uListagemContas.h"
#include "budgets/finance/uSelecaoOrcamentos.h"
#include "core/uFuncoes.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

// The account lists' queries: pages by key, the person search with its value bound, the status
// of each row by today's date, and the approved budgets a receivable can be made for.
class TestListagemContas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void paginasPorChave_data();
    void paginasPorChave();
    void situacao_data();
    void situacao();
    void buscaPorPessoa_data();
    void buscaPorPessoa();
    void orcamentosAprovados();

private:
    static int NovaPessoa(const QString &nome);
    static int NovaConta(TContaTipo tipo, int pessoa, const QVector<TLinhaParcela> &parcelas = {});
    std::unique_ptr<PastaTeste> m_pasta;
};

using Linhas = QVector<TLinhaParcela>;
// QTest needs a registered type to carry a list of installments in a data column. The registration
// has to stand before the first use of that column type.
Q_DECLARE_METATYPE(Linhas)

void TestListagemContas::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    DefinirAgora(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
}

void TestListagemContas::cleanup()
{
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// A person whose accent-free name is kept as the person form keeps it.
int TestListagemContas::NovaPessoa(const QString &nome)
{
    // The person search must find "João Conceição" from "CONCEICAO", so the accent-free column is
    // filled with the same function the program uses for it.
    const int id = GravarClienteTeste(nome);
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Pessoa SET nome_NAOACENTO = :SEM WHERE ID = :ID"));
    st.bind(QStringLiteral("SEM"), RemoverAcentos(nome)).bind(QStringLiteral("ID"), id).exec();
    return id;
}

int TestListagemContas::NovaConta(TContaTipo tipo, int pessoa, const QVector<TLinhaParcela> &parcelas)
{
    TContaDocumento c(tipo);
    // Description 6 reads "ALUGUEL" and 2 reads "PRESTAÇÃO DE SERVIÇOS" in the list, as the paging
    // test expects; neither is written by these tests.
    c.DescricaoID = tipo == cPagar ? 6 : 2;
    c.PessoaID = pessoa;
    c.Parcelas = parcelas;
    // Comes before saving, so that the stored value of the account matches its installments.
    AjustarValorAsParcelas(c);
    // A failed save only prints a warning here, and the test fails later, when the counts or ids
    // do not match.
    if (!c.Salvar())
        qWarning() << c.Erro();
    return c.ID;
}

void TestListagemContas::paginasPorChave_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("a pagar") << int(cPagar);
    QTest::newRow("a receber") << int(cReceber);
}

void TestListagemContas::paginasPorChave()
{
    QFETCH(int, tipo);
    const TContaTipo t = TContaTipo(tipo);
    const int pessoa = NovaPessoa(QStringLiteral("Fornecedora Ltda"));
    // Each account gets its own value, 10 for the first up to 129 for the last, so a line joined
    // to the wrong account shows.
    for (int i = 0; i < 120; ++i)
        NovaConta(t, pessoa, {{QDate(2026, 4, 1), 10.0 + i, QString()}});
    QCOMPARE(QtdeContas(t, TClausulaSQL()), 120);

    QList<int> vistos;
    // 0 asks for the first page; after that it holds the last id seen, and the next page continues
    // below it.
    qint64 antes = 0;
    // The ids run 120 to 71, 70 to 21 and 20 to 1. Asking once more below 1 must give an empty
    // page and not start over.
    for (const int esperadas : {50, 50, 20, 0}) {
        const TKVListItem pagina = PaginaContas(t, TClausulaSQL(), antes);
        QCOMPARE(pagina.CountItem(), esperadas);
        // Items of a page are counted from 1, not from 0.
        for (int i = 1; i <= pagina.CountItem(); ++i) {
            const TLinhaListagemConta l = LinhaListagemConta(t, pagina, i);
            vistos << l.ID;
            QCOMPARE(l.Pessoa, QStringLiteral("Fornecedora Ltda"));
            QCOMPARE(l.Descricao, t == cPagar ? QStringLiteral("ALUGUEL") : QStringLiteral("PRESTAÇÃO DE SERVIÇOS"));
            // Ids start at 1 in the new database, so id 71 must show 10 + 71 - 1 = 80.
            QCOMPARE(l.Valor, 10.0 + l.ID - 1);
        }
        if (esperadas > 0)
            antes = vistos.last();
    }
    // Newest first, each once.
    QCOMPARE(vistos.size(), 120);
    // The full sequence is compared, so a row repeated or skipped where two pages meet would show.
    for (int i = 0; i < vistos.size(); ++i)
        QCOMPARE(vistos[i], 120 - i);
}

void TestListagemContas::situacao_data()
{
    QTest::addColumn<Linhas>("parcelas");
    QTest::addColumn<int>("icone");
    const QString pagoEm = QStringLiteral("01/03/2026");
    // An account without installments has nothing open, and so it counts as paid.
    QTest::newRow("sem parcelas") << Linhas {} << int(icContaPaga);
    QTest::newRow("todas pagas") << Linhas {{QDate(2026, 3, 1), 10, pagoEm}, {QDate(2026, 4, 1), 10, pagoEm}}
                                 << int(icContaPaga);
    QTest::newRow("vencida ontem") << Linhas {{QDate(2026, 3, 13), 10, QString()}} << int(icContaAtrasada);
    // An installment is overdue from the day after its due date in this list, whereas the
    // financial statement already marks it on the day itself.
    QTest::newRow("vence hoje") << Linhas {{QDate(2026, 3, 14), 10, QString()}} << int(icSemSituacao);
    QTest::newRow("a vencer") << Linhas {{QDate(2026, 3, 15), 10, QString()}} << int(icSemSituacao);
    // One open overdue installment decides the icon, even with others paid.
    QTest::newRow("paga e vencida") << Linhas {{QDate(2026, 1, 1), 10, pagoEm}, {QDate(2026, 2, 1), 10, QString()}}
                                    << int(icContaAtrasada);
}

void TestListagemContas::situacao()
{
    QFETCH(Linhas, parcelas);
    QFETCH(int, icone);
    // On the second pass the payable is still stored, so a count of 1 also shows that the
    // receivable list leaves it out.
    for (const TContaTipo t : {cPagar, cReceber}) {
        const int id = NovaConta(t, NovaPessoa(QStringLiteral("Pessoa")), parcelas);
        const TKVListItem pagina = PaginaContas(t, TClausulaSQL());
        QCOMPARE(pagina.CountItem(), 1);
        const TLinhaListagemConta l = LinhaListagemConta(t, pagina, 1);
        QCOMPARE(l.ID, id);
        QCOMPARE(int(l.Icone), icone);
    }
}

void TestListagemContas::buscaPorPessoa_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("achados");
    // Case and accents are ignored on both sides, so the accented text finds its names in the
    // accent-free column.
    QTest::newRow("sem acento acha com acento") << "joão" << QStringList {"João Conceição", "Joãozinho"};
    QTest::newRow("maiúsculas") << "CONCEICAO" << QStringList {"João Conceição"};
    QTest::newRow("meio do nome") << "zin" << QStringList {"Joãozinho"};
    QTest::newRow("aspas ligadas como valor") << "d'ávila" << QStringList {"Ana D'Ávila"};
    QTest::newRow("% é só um caractere") << "100%" << QStringList {"Elétrica 100% Ltda"};
    // If the underscore stood for any character, as in a plain LIKE, this would find the person
    // "aXb", who is saved for that purpose.
    QTest::newRow("_ é só um caractere") << "a_b" << QStringList {};
    QTest::newRow("injeção não passa") << "' OR 1=1 --" << QStringList {};
}

void TestListagemContas::buscaPorPessoa()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, achados);
    // Every name is saved as two people, one with a payable and one with a receivable, so each
    // list has six accounts to search.
    for (const char *nome : {"João Conceição", "Joãozinho", "Maria", "Ana D'Ávila", "Elétrica 100% Ltda", "aXb"})
        for (const TContaTipo t : {cPagar, cReceber})
            NovaConta(t, NovaPessoa(QString::fromUtf8(nome)));
    for (const TContaTipo t : {cPagar, cReceber}) {
        const TClausulaSQL busca = BuscaPessoaContas(texto);
        QVERIFY(!busca.Parametros.isEmpty()); // the text is bound, never joined into the SQL
        // The count and the page take the same clause and must agree, or the list would announce
        // more rows than it can show.
        QCOMPARE(QtdeContas(t, busca), achados.size());
        const TKVListItem pagina = PaginaContas(t, busca);
        QStringList nomes;
        for (int i = 1; i <= pagina.CountItem(); ++i)
            nomes.prepend(LinhaListagemConta(t, pagina, i).Pessoa); // newest first: back to insertion order
        QCOMPARE(nomes, achados);
    }
}

void TestListagemContas::orcamentosAprovados()
{
    const int cliente = NovaPessoa(QStringLiteral("Construtora Horizonte"));
    // Writes the row directly, so number, revision and status can be set freely. All budgets share
    // one date, so the date cannot decide the order expected below.
    const auto orcamento = [&](const QString &numero, int revisao, int status, double valor) {
        Statement st(BDTeste(),
                     QStringLiteral("INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID, clienteID, "
                                    "valorOrcamento, dataOrcamento) VALUES (:N, :REV, :ST, :CLI, :V, "
                                    "'2026-03-10')"));
        st.bind(QStringLiteral("N"), numero)
            .bind(QStringLiteral("REV"), revisao)
            .bind(QStringLiteral("ST"), status)
            .bind(QStringLiteral("CLI"), cliente)
            .bind(QStringLiteral("V"), valor)
            .exec();
    };
    orcamento(QStringLiteral("2603-1"), 0, 3, 1500.50);
    orcamento(QStringLiteral("2603-2"), 0, 1, 99.0); // open
    // A revision above 0 is added to the number shown, as in "2603-3 (RV-2)"; revision 0 leaves
    // the number as it is.
    orcamento(QStringLiteral("2603-3"), 2, 3, 2500.00);
    orcamento(QStringLiteral("2603-4"), 0, 2, 10.0); // cancelled
    const QVector<TOrcamentoAprovado> aprovados = OrcamentosAprovados();
    // Of the four budgets, the two with status 3 remain, the one written later first.
    QCOMPARE(aprovados.size(), 2);
    QCOMPARE(aprovados[0].NOrcamento, QStringLiteral("2603-3 (RV-2)"));
    QCOMPARE(aprovados[0].Valor, 2500.00);
    QCOMPARE(aprovados[1].NOrcamento, QStringLiteral("2603-1"));
    QCOMPARE(aprovados[1].Cliente, QStringLiteral("Construtora Horizonte"));
    QCOMPARE(aprovados[1].ClienteID, cliente);
    QCOMPARE(aprovados[1].Data, QDate(2026, 3, 10));
    QCOMPARE(aprovados[1].Valor, 1500.50);
}

TAVOLITE_TEST_MAIN(TestListagemContas)
#include "tst_listagemcontas.moc"

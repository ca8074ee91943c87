/*
 * Checks DuplicarOrcamento, which copies a stored budget either as a new one (coNovo) or as a
 * further revision (coRevisao). Before each test init stores one example budget, gives it values
 * that a copy must either keep or replace, and sets a fixed clock and number counter. The tests
 * then take text snapshots of budgets with Conteudo, run the copy and compare: copy with source,
 * source with its earlier self, and the counter with what the mode allows. The failure rows repeat
 * this with writes to one table made to fail.
 */
#include "budgets/uCopiaOrcamento.h"
#include "budgets/uOrcamento.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

namespace {

// Every row a query answers, each as its columns' texts joined by "|".
QStringList Linhas(const QString &sql, int id)
{
    Statement st(BDTeste(), sql);
    st.bind(QStringLiteral("ID"), id);
    QStringList r;
    while (st.next()) {
        QStringList c;
        for (int i = 0; i < st.columnCount(); ++i)
            c << st.value(i).toString();
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// The budget as stored, key columns left out: its row, its lines with their product rows
// (by line), and its drawings.
QStringList Conteudo(int orcamentoID, bool comCabecalho)
{
    QStringList r;
    // The header row holds the ID, number and dates, which differ in a copy. It is therefore left
    // out when a copy is compared with its source, and taken in when the source is compared with
    // its earlier state.
    if (comCabecalho)
        r << Linhas(QStringLiteral("SELECT * FROM tb_Orcamento WHERE ID = :ID"), orcamentoID);
    // The LEFT JOIN keeps lines that have no products. The last column tells whether a product row
    // carries the same budget ID as its line: one still pointing at the source budget would read 0
    // instead of 1. The IDs set the order but aren't shown, so a copy made in the same order gives
    // the same text.
    r << Linhas(QStringLiteral("SELECT L.ordemItem, L.descricaoItem, L.valorCusto, L.qtdeItem, L.valorVenda, L.fator,"
                               " L.folhaQD, L.descricaoCircuitos, L.observacao, L.tipo, D.itemID, D.qtde, D.qtdeTotal,"
                               " D.ordemItem, D.precoUnitario, D.valorTotal, D.orcamentoID = L.orcamentoID"
                               " FROM tb_Orcamento_Itens_Descricao L"
                               " LEFT JOIN tb_Orcamento_Itens_Detalhe D ON D.orcamentoDetalheID = L.ID"
                               " WHERE L.orcamentoID = :ID ORDER BY L.ID, D.ID"),
                orcamentoID);
    r << Linhas(QStringLiteral("SELECT nomeOrigem, nomeAcesso, descricaoDocumento FROM tb_ProjetoDesenho"
                               " WHERE orcamentoID = :ID ORDER BY ID"),
                orcamentoID);
    return r;
}

void Executar(const QString &sql, int id)
{
    Statement st(BDTeste(), sql);
    // Binds the ID only where the statement names it, so the same helper also runs updates over a
    // whole table.
    if (st.hasParameter(QStringLiteral("ID")))
        st.bind(QStringLiteral("ID"), id);
    st.exec();
}

int Contador()
{
    // The counter holds the last number given out, not the next one.
    return ValorSQL(QStringLiteral("SELECT tb_Orcamento FROM tb_GeneratorID")).toInt();
}

} // namespace

class TestCopiaOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Comes first, since the login, the example budget and the updates below are all stored in
        // it.
        m_pasta = std::make_unique<PastaTeste>();
        m_login = EntrarTeste(QStringLiteral("ana"), QStringLiteral("senha1"));
        // A fixed moment makes the results predictable: it gives the "2301" of new numbers, the
        // budget date and the time of the last change.
        DefinirAgora(QDateTime(QDate(2023, 1, 5), QTime(14, 45)));
        m_exemplo = MontarOrcamentoExemplo();
        m_cliente = GravarPessoaTeste(QStringLiteral("Construtora Ação"));
        const int o = m_exemplo.Orcamento;
        // The values are picked to tell copying from resetting: an old date, employees 77 and 78,
        // and status 2 must be replaced in a copy, while the project, the topics, the images and
        // the factor must come through as they are.
        Statement st(BDTeste(),
                     QStringLiteral("UPDATE tb_Orcamento SET clienteID = :C, contatoAdicional = :C, dataOrcamento ="
                                    " '2022-11-30', funcRespOrcID = 77, funcRespOrcEdicaoID = 78, vendedorRespID = 9,"
                                    " projeto = 'Subestação Norte', projeto_NAOACENTO = 'Subestacao Norte',"
                                    " topicoCustom = 'Frete|CIF', imgFotos = 'Painel|Foto_a.jpg', complemento = 'C',"
                                    " observacao = 'Obs', fatorGeral = 40, incluirCapa = 1, statusID = 2,"
                                    " statusMontID = 2, dataHoraAlteracao = '30/11/2022 - 10:00' WHERE ID = :ID"));
        st.bind(QStringLiteral("C"), m_cliente).bind(QStringLiteral("ID"), o).exec();
        Executar(
            QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, descricaoDocumento)"
                           " VALUES (:ID, 'planta.dwg', 'Projeto_1.dwg', 'Planta'),"
                           " (:ID, 'lista.xlsx', 'Projeto_2.xlsx', 'Lista')"),
            o);
        // The next new number is therefore 15; a revision, or a copy that fails, must leave 14
        // here.
        Statement contador(BDTeste(), QStringLiteral("UPDATE tb_GeneratorID SET tb_Orcamento = 14"));
        contador.exec();
    }
    void cleanup()
    {
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    // A copy: new number from the counter, revision 0, open, no assembly status, dated now, by
    // the logged employee; everything else, lines, products and drawings as in the source.
    void copiaTemNovoNumeroEOMesmoConteudo()
    {
        const int o = m_exemplo.Orcamento;
        // Taken before the copy and with the header row, so that the last check covers everything
        // stored about the source.
        const QStringList antes = Conteudo(o, true);
        TOrcamento novo;
        QString erro;
        QVERIFY2(DuplicarOrcamento(o, coNovo, novo, erro), qPrintable(erro));
        QVERIFY(novo.ID > o);
        // Year and month of the fixed clock, a hyphen, and the counter plus one: January 2023 and
        // 14 + 1 give "2301-15".
        QCOMPARE(novo.OrcamentoN, QStringLiteral("2301-15"));
        QCOMPARE(Contador(), 15);

        // Read back into a fresh object, so the checks below see what was stored and not what the
        // call left in memory.
        TOrcamento lido;
        lido.ObterDados(novo.ID);
        QCOMPARE(lido.OrcamentoN, QStringLiteral("2301-15"));
        QCOMPARE(lido.Revisao, 0);
        QCOMPARE(lido.StatusID, 1);
        QCOMPARE(lido.StatusMontID, -1);
        QCOMPARE(lido.DataOrcamento, QDate(2023, 1, 5));
        // The person behind the login, not the login's own ID; it takes the place of both 77 and
        // 78.
        QCOMPARE(lido.FuncionarioRespOrcID, m_login.PessoaID);
        QCOMPARE(lido.FuncionarioRespOrcEdicaoID, m_login.PessoaID);
        QCOMPARE(lido.DataHoraAlteracao, QStringLiteral("05/01/2023 - 14:45"));
        QCOMPARE(lido.ClienteID, m_cliente);
        QCOMPARE(lido.ContatoAdicional, QString::number(m_cliente));
        QCOMPARE(lido.VendedorRespID, 9);
        QCOMPARE(lido.Projeto, QStringLiteral("Subestação Norte"));
        // The 2 % freight follows the copy's sale total (1.295,62 less 10 %), as every stored figure does.
        QCOMPARE(lido.CustoAdicional, QStringLiteral("1|Frete|2|23,32116;2|Seguro|0|150"));
        QCOMPARE(lido.TopicoCustom, QStringLiteral("Frete|CIF"));
        QCOMPARE(lido.ImgFotos, QStringLiteral("Painel|Foto_a.jpg"));
        QCOMPARE(lido.Desconto, 10.0);
        QCOMPARE(lido.FatorGeral, 40.0);
        QVERIFY(lido.IncluirCapa);
        // The unaccented shadow of the project name is checked on the row itself, since a search
        // column left unfilled wouldn't show in the fields above.
        QCOMPARE(ValorSQL(QStringLiteral("SELECT projeto_NAOACENTO FROM tb_Orcamento WHERE ID = %1").arg(novo.ID))
                     .toString(),
                 QStringLiteral("Subestacao Norte"));

        // Only the contents are compared, as the two header rows differ on purpose.
        QCOMPARE(Conteudo(novo.ID, false), Conteudo(o, false));
        // Counts the product rows by their own budget ID, whatever line they hang on.
        QCOMPARE(
            ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe"), QStringLiteral("orcamentoID = %1").arg(novo.ID)),
            6);
        // The source is never changed.
        QCOMPARE(Conteudo(o, true), antes);
    }

    // A revision takes one more than the highest revision of the number, whichever was chosen.
    void revisaoSegueAMaiorDoNumero_data()
    {
        QTest::addColumn<QList<int>>("existentes"); // further revisions of the number
        QTest::addColumn<int>("escolhida"); // index into source + existentes
        QTest::addColumn<int>("esperada");
        QTest::newRow("só a original") << QList<int> {} << 0 << 1;
        QTest::newRow("0, 1 e 2, escolhida a 0") << QList<int> {1, 2} << 0 << 3;
        QTest::newRow("0, 1 e 2, escolhida a 1") << QList<int> {1, 2} << 1 << 3;
        QTest::newRow("0, 1 e 2, escolhida a 2") << QList<int> {1, 2} << 2 << 3;
        // The highest is what counts, not the first free one: after 0 and 5 comes 6, although 1 is
        // unused.
        QTest::newRow("com lacuna: 0 e 5") << QList<int> {5} << 0 << 6;
    }
    void revisaoSegueAMaiorDoNumero()
    {
        QFETCH(QList<int>, existentes);
        QFETCH(int, escolhida);
        QFETCH(int, esperada);
        // The example budget is revision 0 of "2601-7" and takes index 0, so escolhida counts from
        // it.
        QList<int> ids {m_exemplo.Orcamento};
        for (int r : existentes)
            ids << GravarOrcamentoTeste(QStringLiteral("2601-7"), r);
        // Its number begins with "2601-7", so a match on the beginning of the text would take its
        // 9 and give revision 10.
        GravarOrcamentoTeste(QStringLiteral("2601-70"), 9); // another number
        const QStringList antes = Conteudo(ids.at(escolhida), true);

        TOrcamento novo;
        QString erro;
        QVERIFY2(DuplicarOrcamento(ids.at(escolhida), coRevisao, novo, erro), qPrintable(erro));
        QCOMPARE(novo.OrcamentoN, QStringLiteral("2601-7"));
        QCOMPARE(novo.Revisao, esperada);
        QCOMPARE(Contador(), 14); // a revision takes no new number
        TOrcamento lido;
        lido.ObterDados(novo.ID);
        QCOMPARE(lido.Revisao, esperada);
        QCOMPARE(lido.StatusID, 1);
        QCOMPARE(lido.StatusMontID, -1);
        // The contents come from the chosen budget, even when the revision number follows from
        // another one.
        QCOMPARE(Conteudo(novo.ID, false), Conteudo(ids.at(escolhida), false));
        QCOMPARE(Conteudo(ids.at(escolhida), true), antes);
    }

    // Any failing write leaves nothing behind: no budget, line, product row or drawing, and the
    // counter where it was.
    void falhaNaoDeixaNada_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("tipo");
        // One row for each table and mode, so the failure strikes at each stage of the copy, from
        // the header row to the drawings.
        for (const char *t :
             {"tb_Orcamento", "tb_Orcamento_Itens_Descricao", "tb_Orcamento_Itens_Detalhe", "tb_ProjetoDesenho"}) {
            QTest::newRow(qPrintable(QStringLiteral("cópia, %1").arg(QLatin1String(t))))
                << QString::fromLatin1(t) << int(coNovo);
            QTest::newRow(qPrintable(QStringLiteral("revisão, %1").arg(QLatin1String(t))))
                << QString::fromLatin1(t) << int(coRevisao);
        }
    }
    void falhaNaoDeixaNada()
    {
        QFETCH(QString, tabela);
        QFETCH(int, tipo);
        const QStringList tabelas {QStringLiteral("tb_Orcamento"), QStringLiteral("tb_Orcamento_Itens_Descricao"),
                                   QStringLiteral("tb_Orcamento_Itens_Detalhe"), QStringLiteral("tb_ProjetoDesenho")};
        QList<int> antes;
        for (const QString &t : tabelas)
            antes << ContarLinhas(t);
        const QStringList origem = Conteudo(m_exemplo.Orcamento, true);
        // Set up after the counts and the snapshot, just before the copy, so the failure can only
        // strike the call under test.
        FalharEscrita(tabela);

        TOrcamento novo;
        QString erro;
        QVERIFY(!DuplicarOrcamento(m_exemplo.Orcamento, TTipoCopiaOrcamento(tipo), novo, erro));
        QVERIFY(erro.contains(QStringLiteral("falha simulada")));
        // Back to 0, so the caller isn't left holding the ID of a row that no longer exists.
        QCOMPARE(novo.ID, 0);
        // The number worked out before the failure stays in the object, though the counter is back
        // at 14: "2301-15" for a copy, the source's own "2601-7" for a revision.
        QCOMPARE(novo.OrcamentoN, tipo == coNovo ? QStringLiteral("2301-15") : QStringLiteral("2601-7"));
        // Every table is counted, not just the failing one: if the drawings fail, the header,
        // lines and products written before them must be gone too.
        for (int i = 0; i < tabelas.size(); ++i)
            QCOMPARE(ContarLinhas(tabelas.at(i)), antes.at(i));
        QCOMPARE(Contador(), 14);
        QCOMPARE(Conteudo(m_exemplo.Orcamento, true), origem);
    }

    void origemInexistente()
    {
        TOrcamento novo;
        QString erro;
        // There is no budget 9999: the call gives an error text, stores nothing and uses up no
        // number.
        QVERIFY(!DuplicarOrcamento(9999, coNovo, novo, erro));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento")), 1);
        QCOMPARE(Contador(), 14);
    }

    // A source whose stored value lags behind its lines (a line operation cut off before the
    // save) and whose positions have gaps: the copy's value and positions come from its lines.
    void copiaRecalculaValorEPosicoes()
    {
        const int o = m_exemplo.Orcamento;
        Executar(QStringLiteral("UPDATE tb_Orcamento SET valorOrcamento = 999 WHERE ID = :ID;"), o);
        // Has no :ID, so it reaches every line; multiplying by 3 keeps the order and opens gaps
        // between the positions.
        Executar(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = ordemItem * 3"), o);
        // Taken after both updates, so the last check expects the source to keep its 999 and its
        // gaps: only the copy is put right.
        const QStringList antes = Conteudo(o, true);
        TOrcamento novo;
        QString erro;
        QVERIFY2(DuplicarOrcamento(o, coRevisao, novo, erro), qPrintable(erro));
        // 635,62 + 60 + 300 + 300 less the 10 % discount.
        QCOMPARE(novo.Valor, 1166.058);
        // The stored value is checked as well as the object's, as one could be recalculated
        // without the other.
        QCOMPARE(
            ValorSQL(QStringLiteral("SELECT valorOrcamento FROM tb_Orcamento WHERE ID = %1").arg(novo.ID)).toDouble(),
            1166.058);
        // The inner query sorts by ID, so the text lists the positions in the order the lines were
        // created; they must run from 1 without gaps.
        QCOMPARE(ValorSQL(QStringLiteral("SELECT GROUP_CONCAT(ordemItem, ',') FROM (SELECT ordemItem FROM"
                                         " tb_Orcamento_Itens_Descricao WHERE orcamentoID = %1 ORDER BY ID)")
                              .arg(novo.ID))
                     .toString(),
                 QStringLiteral("1,2,3,4"));
        QCOMPARE(Conteudo(o, true), antes);
    }

    void colunasCopiaComSombra()
    {
        const QString c = ColunasCopia(TOrcamento::Definicao(), {QStringLiteral("ID")});
        QVERIFY(c.startsWith(QStringLiteral("orcamentoN, revisao, ")));
        // A column with an unaccented shadow is followed directly by it, so the two are copied
        // together.
        QVERIFY(c.contains(QStringLiteral("projeto, projeto_NAOACENTO, projetistaResp")));
        // Split into whole names, because a plain search for "ID" would also hit columns such as
        // clienteID and statusID.
        QVERIFY(!c.split(QStringLiteral(", ")).contains(QStringLiteral("ID")));
    }

private:
    std::unique_ptr<PastaTeste> m_pasta;
    // Kept for its PessoaID, which the copy must carry as the responsible employee.
    LoginTeste m_login;
    OrcamentoExemplo m_exemplo;
    int m_cliente = 0;
};

TAVOLITE_TEST_MAIN(TestCopiaOrcamento)
#include "tst_copiaorcamento.moc"

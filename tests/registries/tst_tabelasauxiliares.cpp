// The lookup-table entities against the created database, and the rows a new database holds.
#include "core/uFuncoes.h"
#include "platform/Database.h"
#include "registries/uBanco.h"
#include "registries/uCategoria.h"
#include "registries/uCidade.h"
#include "registries/uContaDescricao.h"
#include "registries/uEstado.h"
#include "registries/uFormaPagamento.h"
#include "registries/uNacionalidade.h"
#include "registries/uOperadora.h"
#include "registries/uPais.h"
#include "registries/uProfissao.h"
#include "registries/uTipoTelefone.h"
#include "registries/uUnidadeMedidas.h"
#include "registries/uValidadeDias.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <functional>

using FabricaEntidade = std::function<std::unique_ptr<TKVORM>()>;
// Qt Test stores column values through the meta-type system, so addColumn and QFETCH need this for
// a type of our own.
Q_DECLARE_METATYPE(FabricaEntidade)

namespace {

// Gives a function that creates the entity later rather than the entity itself. Test data must be
// copyable, which a unique_ptr is not, and Qt Test runs the _data function before init(), when the
// test folder does not exist yet. The pointer to T turns into one to TKVORM on return.
template<class T> FabricaEntidade Fabrica()
{
    return [] { return std::make_unique<T>(); };
}

} // namespace

class TestTabelasAuxiliares : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new folder for each data row means that the seeded tables are checked as created, without
    // rows added by an earlier test.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void relacionamentosExistem_data();
    void relacionamentosExistem();
    void cidadeGravaSemAcento();
    void estadosDoBrasil();
    void municipios_data();
    void municipios();
    void nomesSemAcento_data();
    void nomesSemAcento();
    void linhasDoSistema_data();
    void linhasDoSistema();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

// The number is how many table and column pairs the entity must declare as possible references to
// it. Adding or dropping a reference in an entity means changing its number here, so that a lost
// deletion check does not pass silently.
void TestTabelasAuxiliares::relacionamentosExistem_data()
{
    QTest::addColumn<FabricaEntidade>("fabrica");
    QTest::addColumn<int>("relacionamentos");
    QTest::newRow("TProfissao") << Fabrica<TProfissao>() << 4;
    QTest::newRow("TTipoTelefone") << Fabrica<TTipoTelefone>() << 4;
    QTest::newRow("TBanco") << Fabrica<TBanco>() << 2;
    QTest::newRow("TCategoria") << Fabrica<TCategoria>() << 1;
    QTest::newRow("TContaDescricao") << Fabrica<TContaDescricao>() << 2;
    QTest::newRow("TPais") << Fabrica<TPais>() << 1;
    QTest::newRow("TUnidadeMedida") << Fabrica<TUnidadeMedida>() << 1;
    QTest::newRow("TEstado") << Fabrica<TEstado>() << 1;
    QTest::newRow("TCidade") << Fabrica<TCidade>() << 2;
    QTest::newRow("TOperadoraTelefonia") << Fabrica<TOperadoraTelefonia>() << 3;
    QTest::newRow("TNacionalidade") << Fabrica<TNacionalidade>() << 1;
    QTest::newRow("TValidadeDias") << Fabrica<TValidadeDias>() << 1;
    QTest::newRow("TFormaPagamento") << Fabrica<TFormaPagamento>() << 1;
}

// A failed check answers "referenced": every table and column the entities name must exist.
void TestTabelasAuxiliares::relacionamentosExistem()
{
    QFETCH(FabricaEntidade, fabrica);
    QFETCH(int, relacionamentos);
    std::unique_ptr<TKVORM> e = fabrica();
    QCOMPARE(e->Entidade().Relacionamentos().size(), relacionamentos);
    // The ID must be one that no row refers to. As a failing query would also answer true, a false
    // here means that all the declared checks ran.
    QVERIFY(!e->ExisteRelacionamentos(987654));
    for (const TRelacionamento &r : e->Entidade().Relacionamentos()) {
        // Rows of person satellites need their person.
        const bool comPessoa
            = ValorSQL(
                  QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') WHERE name = 'pessoaID'").arg(r.Tabela))
                  .toInt()
            > 0;
        BDTeste().exec(comPessoa
                           ? QStringLiteral("INSERT INTO %1 (%2, pessoaID) VALUES (987654, 1)").arg(r.Tabela, r.Campo)
                           : QStringLiteral("INSERT INTO %1 (%2) VALUES (987654)").arg(r.Tabela, r.Campo));
        // The table name is the failure message, since the loop would otherwise not tell which
        // relation was missed.
        QVERIFY2(e->ExisteRelacionamentos(987654), qPrintable(r.Tabela));
        // The row must go before the next turn, or it would make the following relation answer
        // true without being tested.
        BDTeste().exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 987654").arg(r.Tabela, r.Campo));
    }
}

void TestTabelasAuxiliares::cidadeGravaSemAcento()
{
    TCidade c;
    // The name brings accents, a cedilla and an apostrophe together, so it tests both the quoting
    // on save and the accent removal.
    c.NomeCidade = QStringLiteral("SÃO JOÃO D'ALIANÇA");
    c.EstadoID = 26;
    QVERIFY(c.Salvar(false));
    // The database starts with 5570 cities, so a new one must be numbered after them and not take
    // the ID of an existing city.
    QVERIFY(c.ID > 5570);
    TCidade lida;
    lida.ObterDados(c.ID);
    QCOMPARE(lida.NomeCidade, c.NomeCidade);
    QCOMPARE(lida.EstadoID, 26);
    // The accents and the cedilla go, but the apostrophe stays: the shadow name differs from the
    // original in its letters' marks alone.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nomeCidade_NAOACENTO FROM tb_Cidade WHERE ID = %1").arg(c.ID)).toString(),
             QStringLiteral("SAO JOAO D'ALIANCA"));
}

void TestTabelasAuxiliares::estadosDoBrasil()
{
    QCOMPARE(ValorSQL("SELECT nomePais || '|' || tipoSistema FROM tb_Pais WHERE ID = 1").toString(),
             QStringLiteral("BRASIL|S"));
    QCOMPARE(ContarLinhas("tb_Estado", "paisID = 1"), 27);
    // Together with the 27 rows counted above, 27 distinct codes mean that no state is repeated.
    QCOMPARE(ValorSQL("SELECT COUNT(DISTINCT siglaUF) FROM tb_Estado").toInt(), 27);
    // The inner query sorts the codes before group_concat joins them, so the text can be compared
    // whole and a wrong code is visible in the failure.
    QCOMPARE(
        ValorSQL("SELECT group_concat(siglaUF, ',') FROM (SELECT siglaUF FROM tb_Estado ORDER BY siglaUF)").toString(),
        QStringLiteral("AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MG,MS,MT,PA,PB,PE,PI,PR,RJ,RN,RO,RR,RS,SC,SE,SP,TO"));
    // A name with an accent shows that the seed text kept its encoding on the way into the
    // database.
    QCOMPARE(ValorSQL("SELECT nomeEstado FROM tb_Estado WHERE siglaUF = 'PI'").toString(), QStringLiteral("PIAUÍ"));
    QCOMPARE(ContarLinhas("tb_Cidade"), 5570);
    // Every state has cities, and a name is used once within a state.
    QCOMPARE(ValorSQL("SELECT COUNT(*) FROM tb_Estado E WHERE NOT EXISTS (SELECT 1 FROM tb_Cidade C WHERE C.estadoID "
                      "= E.ID)")
                 .toInt(),
             0);
    // Grouping by state and name lets two states share a city name; a group of two or more within
    // one state is what gets counted.
    QCOMPARE(ValorSQL("SELECT COUNT(*) FROM (SELECT estadoID, nomeCidade FROM tb_Cidade GROUP BY estadoID, "
                      "nomeCidade HAVING COUNT(*) > 1)")
                 .toInt(),
             0);
}

// Each row pairs a state's exact number of cities with one name to find in it. The names favour
// accents and an apostrophe, and DF covers a state with a single city.
void TestTabelasAuxiliares::municipios_data()
{
    QTest::addColumn<QString>("uf");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("cidade");
    QTest::newRow("MG") << "MG" << 853 << "SÃO JOÃO DEL REI";
    QTest::newRow("SP") << "SP" << 645 << "SÃO PAULO";
    QTest::newRow("DF") << "DF" << 1 << "BRASÍLIA";
    QTest::newRow("PA") << "PA" << 144 << "MOJUÍ DOS CAMPOS";
    QTest::newRow("SC") << "SC" << 295 << "BALNEÁRIO RINCÃO";
    QTest::newRow("RO") << "RO" << 52 << "ALTA FLORESTA D'OESTE";
    QTest::newRow("GO") << "GO" << 246 << "GOIÂNIA";
}

void TestTabelasAuxiliares::municipios()
{
    QFETCH(QString, uf);
    QFETCH(int, quantidade);
    QFETCH(QString, cidade);
    // A comparison gives 1 or 0 in SQLite, so SUM counts the cities with that name while COUNT
    // counts the whole state, both in one pass.
    Statement st(BDTeste(),
                 "SELECT COUNT(*), SUM(C.nomeCidade = :CIDADE) FROM tb_Cidade C INNER JOIN tb_Estado E ON "
                 "E.ID = C.estadoID WHERE E.siglaUF = :UF");
    st.bind(QStringLiteral("CIDADE"), cidade).bind(QStringLiteral("UF"), uf);
    // An aggregate without GROUP BY gives a row even when nothing matches. An unknown state would
    // therefore fail on the quantity below, not here.
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toInt(), quantidade);
    QCOMPARE(st.value(1).toInt(), 1);
}

// The queries must give the name first and its shadow second, because the test reads them by
// position.
void TestTabelasAuxiliares::nomesSemAcento_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("cidades") << "SELECT nomeCidade, nomeCidade_NAOACENTO FROM tb_Cidade";
    QTest::newRow("estados") << "SELECT nomeEstado, nomeEstado_NAOACENTO FROM tb_Estado";
    QTest::newRow("países") << "SELECT nomePais, nomePais_NAOACENTO FROM tb_Pais";
    QTest::newRow("profissões") << "SELECT nomeProfissao, nomeProfissao_NAOACENTO FROM tb_Profissao";
}

// The shadow columns hold what the program's own accent removal gives, and names are upper case
// as the forms' editors write them.
void TestTabelasAuxiliares::nomesSemAcento()
{
    QFETCH(QString, sql);
    Statement st(BDTeste(), sql);
    int linhas = 0;
    int comAcento = 0;
    while (st.next()) {
        const QString nome = st.value(0).toString();
        // The expected value comes from RemoverAcentos itself, so a change to that function also
        // calls for new seed data.
        QCOMPARE(st.value(1).toString(), RemoverAcentos(nome));
        QCOMPARE(nome, nome.toUpper());
        QVERIFY(!nome.trimmed().isEmpty());
        // The comparison adds 1 for a name that changes when its accents are removed.
        comAcento += nome != RemoverAcentos(nome);
        ++linhas;
    }
    // On an empty table the loop would check nothing and still pass.
    QVERIFY(linhas > 0);
    // Names seeded without accents would satisfy the comparisons above. A table with more than 100
    // rows, such as the 5570 cities, must therefore hold over 1000 accented names; a smaller one
    // is let off because it could not reach that.
    if (linhas > 100)
        QVERIFY(comAcento > 1000);
}

void TestTabelasAuxiliares::linhasDoSistema_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<int>("quantidade");
    // The IDs themselves are part of the check: renumbering these categories, or losing their
    // system mark, lowers the count below 3.
    QTest::newRow("categorias 1, 2 e 4 dos cálculos do quadro") << "tb_Categoria"
                                                                << "ID IN (1, 2, 4) AND tipoSistema = 'S'" << 3;
    // Putting the ID and the text in one condition ties them together: the count is 1 just when
    // that row carries exactly this description.
    QTest::newRow("categoria 1: quadros") << "tb_Categoria"
                                          << "ID = 1 AND descricaoCategoria = 'QUADROS E PAINÉIS'" << 1;
    QTest::newRow("categoria 4: barramentos") << "tb_Categoria"
                                              << "ID = 4 AND descricaoCategoria = 'BARRAMENTOS DE COBRE'" << 1;
    // These are exact totals, so adding a system unit to the seed means changing this number as
    // well.
    QTest::newRow("unidades do sistema") << "tb_Unidade_Medida"
                                         << "tipoSistema = 'S'" << 16;
    QTest::newRow("unidade e metro") << "tb_Unidade_Medida"
                                     << "siglaUnidade IN ('UN', 'M', 'KG', 'PÇ')" << 4;
    QTest::newRow("bancos") << "tb_Banco"
                            << "codigoBanco = '001' AND nomeBanco = 'BANCO DO BRASIL'" << 1;
    QTest::newRow("descrições a receber") << "tb_Descricao_Contas"
                                          << "tipo = 'C'" << 3;
    QTest::newRow("descrições a pagar") << "tb_Descricao_Contas"
                                        << "tipo = 'D'" << 7;
    QTest::newRow("prazos acima de 1 dia") << "tb_ValidadeDias"
                                           << "qtdeDias > 1" << 7;
}

void TestTabelasAuxiliares::linhasDoSistema()
{
    QFETCH(QString, tabela);
    QFETCH(QString, condicao);
    QFETCH(int, quantidade);
    // The condition is SQL text used as a filter, which lets one function check several tables and
    // keeps the expectations in the data rows.
    QCOMPARE(ContarLinhas(tabela, condicao), quantidade);
}

TAVOLITE_TEST_MAIN(TestTabelasAuxiliares)
#include "tst_tabelasauxiliares.moc"

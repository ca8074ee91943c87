#include "core/uConexaoBD.h"
#include "core/uMontadoraQD.h"
#include "db/AtualizarBanco.h"
#include "platform/Database.h"
#include "platform/VersionInfo.h"
#include "registries/uProduto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QFile>

namespace {

// What the company data added is taken away again, and the first cut of its phones table that
// the earlier versions made is put back, with a row of it.
const char *SemDadosEmpresa = "DROP TABLE tb_Montadora_Quadro; DROP TABLE tb_Conta_Bancaria_Montadora;"
                              " DROP TABLE tb_DocDigitalizado_Montadora; DROP TABLE tb_Telefone_Montadora;"
                              " CREATE TABLE tb_Telefone_Montadora (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " tipoTelefoneID INTEGER, tipoOperadoraID INTEGER);"
                              " INSERT INTO tb_Telefone_Montadora (tipoTelefoneID, tipoOperadoraID) VALUES (1, 2);";

} // namespace

// A file of the structure before the product search index, with the products it already held,
// opened by the program as main() sets it up.
class TestAtualizarBanco : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void arquivoAntigoGanhaIndiceEAchaSeusProdutos();
    void versaoDesconhecidaOuMaisNovaFicaComoEsta_data();
    void versaoDesconhecidaOuMaisNovaFicaComoEsta();
    void falhaNaoMudaNadaENaoConecta();
    void arquivoDaVersao2GanhaDadosEmpresa();

private:
    // Reopens the file through the connection, with the structure update installed.
    static bool Reconectar();
    static int ObjetosIndice();
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestAtualizarBanco::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    BDTeste().exec(QString::fromLatin1(SemDadosEmpresa));
    // What the index added is taken away again: the file is as the version before made it.
    BDTeste().exec(
        QStringLiteral("DROP TRIGGER tr_Prod_Servico_Busca_Inclusao; DROP TRIGGER tr_Prod_Servico_Busca_Exclusao;"
                       " DROP TRIGGER tr_Prod_Servico_Busca_Alteracao; DROP TABLE tb_Prod_Servico_Busca;"
                       " DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (1);"
                       " INSERT INTO tb_Prod_Servico (codigo, nomeItem, nomeItem_NAOACENTO, tipoItem, tags) VALUES"
                       " ('A1', 'Disjuntor Antigo', 'Disjuntor Antigo', 'P', 'DISJUNTOR'),"
                       " ('A2', 'Cabo Elétrico', 'Cabo Eletrico', 'P', 'CABO,ANTIGO'),"
                       " ('S1', 'Montagem Antiga', 'Montagem Antiga', 'S', NULL)"));
    QCOMPARE(ObjetosIndice(), 0);
}

void TestAtualizarBanco::cleanup()
{
    ConexaoBD().AtualizarEstrutura = nullptr;
    m_pasta.reset();
}

bool TestAtualizarBanco::Reconectar()
{
    ConexaoBD().DesconectarBD();
    ConexaoBD().AtualizarEstrutura = AtualizarBancoDados;
    return ConexaoBD().ConectarBD();
}

int TestAtualizarBanco::ObjetosIndice()
{
    return ContarLinhas(QStringLiteral("sqlite_master"),
                        QStringLiteral("name LIKE 'tb\\_Prod\\_Servico\\_Busca%' ESCAPE '\\'"
                                       " OR name LIKE 'tr\\_Prod\\_Servico\\_Busca%' ESCAPE '\\'"));
}

void TestAtualizarBanco::arquivoAntigoGanhaIndiceEAchaSeusProdutos()
{
    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt());
    // The old version stays on record, with one row per step taken.
    const int versao = VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), versao);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 3);
    BDTeste().exec(
        QStringLiteral("INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca) VALUES ('integrity-check')"));
    QVERIFY(TProduto::CondicaoBusca(QStringLiteral("ANTIGO"), bpNome).Texto.contains(QStringLiteral(" MATCH ")));
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("ANTIGO"), bpNome), 2); // by name and by tag
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("elétrico"), bpNome), 1);

    // Kept in step from now on, and not made again by the next connection.
    TProduto novo;
    novo.Descricao = QStringLiteral("Disjuntor Novo");
    QVERIFY(novo.Salvar());
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("DISJUNTOR"), bpNome), 2);
    QVERIFY(Reconectar());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), versao);
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("DISJUNTOR"), bpNome), 2);
}

void TestAtualizarBanco::versaoDesconhecidaOuMaisNovaFicaComoEsta_data()
{
    QTest::addColumn<QString>("versao");
    QTest::newRow("sem versão") << QStringLiteral("DELETE FROM tb_BDVersion");
    QTest::newRow("mais nova") << QStringLiteral("INSERT INTO tb_BDVersion (VersionID) VALUES (99)");
}

void TestAtualizarBanco::versaoDesconhecidaOuMaisNovaFicaComoEsta()
{
    QFETCH(QString, versao);
    BDTeste().exec(versao);
    QVERIFY(Reconectar());
    QCOMPARE(ObjetosIndice(), 0);
}

// A step that cannot be taken is undone whole: the file keeps its version and rows, and the
// program is not let in to search an index that is not there.
void TestAtualizarBanco::falhaNaoMudaNadaENaoConecta()
{
    BDTeste().exec(QStringLiteral("CREATE TABLE tb_Prod_Servico_Busca (v TEXT)"));
    QVERIFY(!Reconectar());
    QVERIFY2(ConexaoBD().UltimoErro().contains(QStringLiteral("A estrutura do banco de dados não pôde ser atualizada")),
             qPrintable(ConexaoBD().UltimoErro()));
    ConexaoBD().AtualizarEstrutura = nullptr;
    QVERIFY(ConexaoBD().ConectarBD());
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 3);
    QCOMPARE(ContarLinhas(QStringLiteral("sqlite_master"), QStringLiteral("type = 'trigger' AND name LIKE 'tr_Prod%'")),
             0);
}

// A file the version before made (index in place, company tables not yet): it gains the company
// tables, keeps the phone row of the first cut and takes a company with its satellites.
void TestAtualizarBanco::arquivoDaVersao2GanhaDadosEmpresa()
{
    // The index of version 2 back in place, as that version left it.
    QFile indice(QStringLiteral(":/db/schema/31_busca_produtos.sql"));
    QVERIFY(indice.open(QIODevice::ReadOnly));
    BDTeste().exec(QString::fromUtf8(indice.readAll())
                   + QStringLiteral("; DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (2);"));
    QVERIFY(ObjetosIndice() > 0);
    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), 3);
    QCOMPARE(ValorSQL("SELECT tipoTelefoneID || '/' || tipoOperadoraID || '/' || COALESCE(telefone, '-')"
                      " FROM tb_Telefone_Montadora")
                 .toString(),
             QStringLiteral("1/2/-"));

    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Antigos Ltda");
    TSatelitesMontadora satelites;
    TTelefoneMontadora telefone;
    telefone.DD = QStringLiteral("19");
    telefone.Telefone = QStringLiteral("3232-1000");
    satelites.Telefones << telefone;
    TContaBancariaMontadora conta;
    conta.Agencia = QStringLiteral("0001");
    satelites.Contas << conta;
    TDocDigitalizadoMontadora documento;
    documento.ArquivoOrigem = QStringLiteral("contrato.pdf");
    satelites.Documentos << documento;
    QVERIFY(GravarMontadora(empresa, satelites));
    QCOMPARE(ValorSQL("SELECT razaoSocial FROM tb_Montadora_Quadro").toString(),
             QStringLiteral("Quadros Antigos Ltda"));
    QCOMPARE(ValorSQL("SELECT ddNumero || ' ' || telefone FROM tb_Telefone_Montadora").toString(),
             QStringLiteral("19 3232-1000"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Conta_Bancaria_Montadora")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocDigitalizado_Montadora")), 1);
    // Taken once: the next connection finds the version and changes nothing.
    QVERIFY(Reconectar());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), 2);
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("ANTIGO"), bpNome), 2);
}

TAVOLITE_TEST_MAIN(TestAtualizarBanco)
#include "tst_atualizarbanco.moc"

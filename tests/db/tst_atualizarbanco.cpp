#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uExtratoFinanceiro.h"
#include "core/uConexaoBD.h"
#include "core/uLoginAcesso.h"
#include "core/uMontadoraQD.h"
#include "core/uRecuperarSenha.h"
#include "db/AtualizarBanco.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "platform/PasswordHash.h"
#include "platform/VersionInfo.h"
#include "registries/uAgenda.h"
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

int VersaoAtual()
{
    return VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt();
}

// Runs scripts of the structure folders on the test's file.
void ExecutarScripts(const QStringList &nomes)
{
    for (const QString &nome : nomes) {
        QFile f(QStringLiteral(":/db/") + nome);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(nome));
        BDTeste().exec(QString::fromUtf8(f.readAll()));
    }
}

// A file the creation tool makes now, to compare the updated structure with.
struct TArquivoNovo
{
    QTemporaryDir Pasta;
    Database Banco;
    QString Erro;

    bool Abrir()
    {
        const QString arquivo = Pasta.filePath(QStringLiteral("novo.ABS"));
        return CriarBancoDados(arquivo, &Erro) && Banco.open(arquivo, &Erro);
    }
};

// What the steps up to version 4 made: the search index, the accounts and the company.
void ExecutarScriptsAteVersao4()
{
    ExecutarScripts({QStringLiteral("schema/31_busca_produtos.sql"), QStringLiteral("atualizacao/03_contas.sql"),
                     QStringLiteral("schema/51_contas_indices.sql"), QStringLiteral("schema/52_parcelas_contas.sql"),
                     QStringLiteral("atualizacao/04_telefone_montadora.sql"),
                     QStringLiteral("schema/23_montadora.sql")});
}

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
    void nomesSemAcentoRefeitos();
    void arquivoDaVersaoAnteriorGanhaContasCompletas();
    void arquivoDaVersao3GanhaDadosEmpresa();
    void arquivoDaVersao5GanhaModelosEtiqueta();
    void arquivoDaVersao6GanhaIndiceDaListagem();
    void arquivoDaVersao7GanhaSenhaProvisoria();
    void arquivoDaVersao8GanhaIndiceDosNomes();

private:
    // Reopens the file through the connection, with the structure update installed.
    static bool Reconectar();
    static int ObjetosIndice();
    // Columns (in name order) and indexes of a table, as "name" lines.
    static QStringList Estrutura(Database &db, const QString &tabela);
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestAtualizarBanco::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    BDTeste().exec(QString::fromLatin1(SemDadosEmpresa));
    // What the later versions added is taken away again: the file is as version 1 made it, with
    // the accounts tables as the columns the person and description checks read.
    BDTeste().exec(
        QStringLiteral("DROP TABLE tb_Parcelas_Contas; DROP TABLE tb_DocComprovante; DROP TABLE tb_Contas_Pagar;"
                       " DROP TABLE tb_Contas_Receber;"
                       " CREATE TABLE tb_Contas_Pagar (ID INTEGER PRIMARY KEY AUTOINCREMENT, beneficiarioID INTEGER,"
                       " descricaoID INTEGER);"
                       " CREATE INDEX ix_Contas_Pagar_beneficiarioID ON tb_Contas_Pagar (beneficiarioID);"
                       " CREATE TABLE tb_Contas_Receber (ID INTEGER PRIMARY KEY AUTOINCREMENT, pagadorID INTEGER,"
                       " descricaoID INTEGER);"
                       " CREATE INDEX ix_Contas_Receber_pagadorID ON tb_Contas_Receber (pagadorID);"
                       " ALTER TABLE tb_LoginAcesso DROP COLUMN senhaTemporaria;"
                       " ALTER TABLE tb_LoginAcesso DROP COLUMN validadeSenhaTemporaria;"));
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
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual());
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
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual());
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

QStringList TestAtualizarBanco::Estrutura(Database &db, const QString &tabela)
{
    QStringList r;
    Statement colunas(db,
                      QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                                     "COALESCE(dflt_value, '') FROM pragma_table_info(:T) ORDER BY name"));
    colunas.bind(QStringLiteral("T"), tabela);
    while (colunas.next())
        r << colunas.value(0).toString();
    Statement indices(db,
                      QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = :T "
                                     "AND sql IS NOT NULL ORDER BY name"));
    indices.bind(QStringLiteral("T"), tabela);
    while (indices.next())
        r << indices.value(0).toString().remove(QStringLiteral("IF NOT EXISTS "));
    return r;
}

// A file of the version before the accounts, with a row in the old accounts table: the tables
// come out as a new file has them, the row kept, and an account is saved and summed on them.
void TestAtualizarBanco::arquivoDaVersaoAnteriorGanhaContasCompletas()
{
    QFile indice(QStringLiteral(":/db/schema/31_busca_produtos.sql"));
    QVERIFY(indice.open(QIODevice::ReadOnly));
    BDTeste().exec(QString::fromUtf8(indice.readAll()));
    BDTeste().exec(QStringLiteral("DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (2);"
                                  " INSERT INTO tb_Contas_Pagar (beneficiarioID, descricaoID) VALUES (7, 4)"));
    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual() - 1);

    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    Database &db = novo.Banco;
    for (const char *tabela : {"tb_Contas_Pagar", "tb_Contas_Receber", "tb_Parcelas_Contas", "tb_DocComprovante"}) {
        const QString t = QString::fromLatin1(tabela);
        QVERIFY(!Estrutura(db, t).isEmpty());
        QCOMPARE(Estrutura(BDTeste(), t), Estrutura(db, t));
    }

    QCOMPARE(ValorSQL(QStringLiteral("SELECT beneficiarioID FROM tb_Contas_Pagar WHERE descricaoID = 4")).toInt(), 7);
    TContaDocumento conta(cPagar);
    conta.DescricaoID = 4;
    conta.Valor = 10;
    conta.Parcelas = {{QDate(2000, 1, 1), 10.0, QString()}};
    QVERIFY2(conta.Salvar(), qPrintable(conta.Erro()));
    QCOMPARE(conta.ID, 2);
    QCOMPARE(TParcelasContas::ValorPagarTotal(), 10.0);
}

// A file of version 3 (index and accounts in place, the company not yet): it gains the company
// tables as a new file has them, keeps the phone row of the first cut and takes a company with
// its satellites.
void TestAtualizarBanco::arquivoDaVersao3GanhaDadosEmpresa()
{
    ExecutarScripts({QStringLiteral("schema/31_busca_produtos.sql"), QStringLiteral("atualizacao/03_contas.sql"),
                     QStringLiteral("schema/51_contas_indices.sql"), QStringLiteral("schema/52_parcelas_contas.sql")});
    BDTeste().exec(QStringLiteral("DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (3);"));
    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual() - 2);
    QCOMPARE(ValorSQL("SELECT tipoTelefoneID || '/' || tipoOperadoraID || '/' || COALESCE(telefone, '-')"
                      " FROM tb_Telefone_Montadora")
                 .toString(),
             QStringLiteral("1/2/-"));

    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    Database &db = novo.Banco;
    for (const char *tabela : {"tb_Montadora_Quadro", "tb_Telefone_Montadora", "tb_Conta_Bancaria_Montadora",
                               "tb_DocDigitalizado_Montadora"}) {
        const QString t = QString::fromLatin1(tabela);
        QVERIFY(!Estrutura(db, t).isEmpty());
        QCOMPARE(Estrutura(BDTeste(), t), Estrutura(db, t));
    }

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
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual() - 2);
}

// A file of version 4: its index, accounts and company in place, and the twins of names in
// other scripts made of "?" (so that "мир" found "лес"). They are made again from the names, and
// the index follows.
void TestAtualizarBanco::nomesSemAcentoRefeitos()
{
    ExecutarScriptsAteVersao4();
    BDTeste().exec(QStringLiteral(
        "DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (4);"
        " INSERT INTO tb_Prod_Servico (codigo, nomeItem, nomeItem_NAOACENTO, tipoItem) VALUES"
        " ('R1', 'Painel мир', 'Painel ???', 'P'), ('R2', 'Painel лес', 'Painel ???', 'P'),"
        " ('R3', 'Lâmpada 😀', 'Lampada ?', 'P'), ('R4', 'Relé', 'Rele', 'P');"
        " INSERT INTO tb_Pessoa (nome, nome_NAOACENTO) VALUES ('Иван Ação', '???? Acao'), ('Sem Gêmeo', NULL);"
        " INSERT INTO tb_Pais (nomePais, nomePais_NAOACENTO) VALUES ('Ελλάδα', '??????');"));
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("мир"), bpNome), 0);

    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT GROUP_CONCAT(nomeItem_NAOACENTO, '/') FROM"
                                " (SELECT nomeItem_NAOACENTO FROM tb_Prod_Servico WHERE codigo LIKE 'R_' ORDER BY ID)"))
            .toString(),
        QStringLiteral("Painel мир/Painel лес/Lampada 😀/Rele"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nome_NAOACENTO FROM tb_Pessoa WHERE nome = 'Иван Ação'")).toString(),
             QStringLiteral("Иван Acao"));
    QVERIFY(ValorSQL(QStringLiteral("SELECT nome_NAOACENTO IS NULL FROM tb_Pessoa WHERE nome = 'Sem Gêmeo'")).toBool());
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nomePais_NAOACENTO FROM tb_Pais WHERE nomePais = 'Ελλάδα'")).toString(),
             QStringLiteral("Ελλάδα")); // kept whole: its letter has no ASCII form
    BDTeste().exec(
        QStringLiteral("INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca) VALUES ('integrity-check')"));
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("мир"), bpNome), 1);
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("Painel лес"), bpNome), 1);
    QCOMPARE(TProduto::QtdeProdutosBusca(QStringLiteral("😀"), bpNome), 1);
}

// A file of version 5 with a label model of its own, of the size of one of the common stocks:
// it gains the other stocks, keeps its own and its key, and has no stock twice.
void TestAtualizarBanco::arquivoDaVersao5GanhaModelosEtiqueta()
{
    ExecutarScriptsAteVersao4();
    BDTeste().exec(QStringLiteral("DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (5);"
                                  " DELETE FROM tb_Etiqueta;"
                                  " INSERT INTO tb_Etiqueta (ID, descricaoEtiqueta, modoImpressao, qtdeColunas, largura,"
                                  " altura) VALUES (7, 'Pimaco A4251', 'R', 5, 38, 21)"));
    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoEtiqueta FROM tb_Etiqueta WHERE ID = 7")).toString(),
             QStringLiteral("Pimaco A4251"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta"), QStringLiteral("largura = 38 AND altura = 21 AND"
                                                                        " qtdeColunas = 5")),
             1);

    // The same models as a new file, the size the user had counted once.
    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    Database &db = novo.Banco;
    const QString modelos = QStringLiteral("SELECT GROUP_CONCAT(m, ';') FROM (SELECT modoImpressao || qtdeColunas"
                                           " || 'x' || largura || 'x' || altura AS m FROM tb_Etiqueta ORDER BY m)");
    Statement st(db, modelos);
    QVERIFY(st.next());
    QVERIFY(st.value(0).toString().split(QLatin1Char(';')).size() >= 3);
    QCOMPARE(ValorSQL(modelos).toString(), st.value(0).toString());
    QVERIFY(Reconectar());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta")), int(st.value(0).toString().split(QLatin1Char(';')).size()));
}

// A file of version 6 with installments of both kinds: it gains the index the statement lists
// them by, as a new file has it, keeps its rows, and the statement reads them from it in order.
void TestAtualizarBanco::arquivoDaVersao6GanhaIndiceDaListagem()
{
    ExecutarScriptsAteVersao4();
    BDTeste().exec(QStringLiteral(
        "DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (6);"
        " INSERT INTO tb_Contas_Pagar (ID, valor) VALUES (1, 30); INSERT INTO tb_Contas_Receber (ID, valor) VALUES (1, "
        "50);"
        " INSERT INTO tb_Parcelas_Contas (tipoConta, contaID, parcela, dataVencimento, dataPagamento, pago, valor)"
        " VALUES ('CP', 1, 1, '2026-03-10', NULL, 0, 10), ('CP', 1, 2, '2026-03-01', '2026-03-04', 1, 20),"
        " ('CR', 1, 1, '2026-03-02', '2026-03-02', 1, 50)"));
    QCOMPARE(ContarLinhas(QStringLiteral("sqlite_master"), QStringLiteral("name = 'ix_Parcelas_Contas_listagem'")), 0);

    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual() - 5);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas")), 3);

    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    Database &db = novo.Banco;
    QVERIFY(Estrutura(db, QStringLiteral("tb_Parcelas_Contas"))
                .join(QLatin1Char('\n'))
                .contains(QLatin1String("ix_Parcelas_Contas_listagem")));
    QCOMPARE(Estrutura(BDTeste(), QStringLiteral("tb_Parcelas_Contas")),
             Estrutura(db, QStringLiteral("tb_Parcelas_Contas")));

    // Received on 02/03, paid on 04/03, open and due on 10/03.
    QString ordem;
    const QStringList planos = PlanosConsultas([&] {
        for (const TLinhaExtrato &l : ParcelasExtrato(veMovimentacao, {false, QDate(2026, 3, 1), QDate(2026, 3, 31)}))
            ordem += QStringLiteral("%1%2 ").arg(l.Codigo).arg(l.Parcela);
    });
    QCOMPARE(ordem, QStringLiteral("CR1 CP2 CP1 "));
    QVERIFY2(planos.join(QLatin1Char('\n')).contains(QLatin1String("ix_Parcelas_Contas_listagem")),
             qPrintable(planos.join(QLatin1Char('\n'))));
    QVERIFY(Reconectar());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_BDVersion")), VersaoAtual() - 5);
}

// A file of version 7 whose logins have their own password and the old default one: the logins
// table comes out as a new file has it, the rows kept; the default password lets its login in
// only to choose a password, and a one-time password can be given beside the own one.
void TestAtualizarBanco::arquivoDaVersao7GanhaSenhaProvisoria()
{
    ExecutarScriptsAteVersao4();
    BDTeste().exec(QStringLiteral("DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (7)"));
    const auto login = [](int pessoa, const QString &usuario, const QString &senha) {
        Statement st(BDTeste(),
                     QStringLiteral("INSERT INTO tb_LoginAcesso (funcionarioID, usuarioAcesso, senhaAcesso,"
                                    " permissoesAcesso) VALUES (:F, :U, :S, '1')"));
        st.bind(QStringLiteral("F"), pessoa).bind(QStringLiteral("U"), usuario);
        st.bind(QStringLiteral("S"), PasswordHash::hash(senha, 1000)).exec();
    };
    login(3, QStringLiteral("ANA"), QStringLiteral("Ana#1"));
    login(4, QStringLiteral("BRUNO"), QString::fromLatin1(SenhaPadraoLogin));

    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    QCOMPARE(Estrutura(BDTeste(), QStringLiteral("tb_LoginAcesso")),
             Estrutura(novo.Banco, QStringLiteral("tb_LoginAcesso")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso")), 2);

    const int ana = ValorSQL(QStringLiteral("SELECT ID FROM tb_LoginAcesso WHERE usuarioAcesso = 'ANA'")).toInt();
    const int bruno = ValorSQL(QStringLiteral("SELECT ID FROM tb_LoginAcesso WHERE usuarioAcesso = 'BRUNO'")).toInt();
    TLoginAcesso l;
    QCOMPARE(l.ConferirEntrada(ana, QStringLiteral("Ana#1")), TLoginAcesso::TEntrada::Propria);
    QCOMPARE(l.ConferirEntrada(bruno, QString::fromLatin1(SenhaPadraoLogin)), TLoginAcesso::TEntrada::Provisoria);
    QVERIFY(GravarSenhaProvisoria(ana, PasswordHash::hash(QStringLiteral("Dada#2"), 1000), QDateTime()));
    QCOMPARE(l.ConferirEntrada(ana, QStringLiteral("Dada#2")), TLoginAcesso::TEntrada::Provisoria);
    QCOMPARE(l.ConferirEntrada(ana, QStringLiteral("Ana#1")), TLoginAcesso::TEntrada::Propria);
}

// A file of version 8 with its persons: it gains the index of the name order, as a new file has
// it, keeps its rows, and the phone book reads them in that order from it, without a sort.
void TestAtualizarBanco::arquivoDaVersao8GanhaIndiceDosNomes()
{
    ExecutarScriptsAteVersao4();
    ExecutarScripts({QStringLiteral("schema/53_parcelas_listagem.sql")});
    BDTeste().exec(QStringLiteral(
        "DROP INDEX ix_Pessoa_ordem_nome; DELETE FROM tb_BDVersion; INSERT INTO tb_BDVersion (VersionID) VALUES (8);"
        " INSERT INTO tb_Pessoa (nome, nome_NAOACENTO, mostrarAgenda) VALUES ('Zélia Reis', 'Zelia Reis', 1),"
        " ('Ângela Prado', 'Angela Prado', 1), ('ana Lúcia', 'ana Lucia', 1), ('Bruno Dias', 'Bruno Dias', 1)"));
    QCOMPARE(ContarLinhas(QStringLiteral("sqlite_master"), QStringLiteral("name = 'ix_Pessoa_ordem_nome'")), 0);

    QVERIFY2(Reconectar(), qPrintable(ConexaoBD().UltimoErro()));
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersaoAtual());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("mostrarAgenda = 1")), 4);

    TArquivoNovo novo;
    QVERIFY2(novo.Abrir(), qPrintable(novo.Erro));
    QCOMPARE(Estrutura(BDTeste(), QStringLiteral("tb_Pessoa")), Estrutura(novo.Banco, QStringLiteral("tb_Pessoa")));

    QStringList nomes;
    const QStringList planos = PlanosConsultas([&] {
        for (const TContatoAgenda &c : ListarAgenda())
            nomes << c.Nome;
    });
    QCOMPARE(nomes, QStringList({"ana Lúcia", "Ângela Prado", "Bruno Dias", "Zélia Reis"}));
    const QString plano = planos.join(QLatin1Char('\n'));
    QVERIFY2(plano.contains(QLatin1String("ix_Pessoa_ordem_nome")) && !plano.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(plano));
}

TAVOLITE_TEST_MAIN(TestAtualizarBanco)
#include "tst_atualizarbanco.moc"

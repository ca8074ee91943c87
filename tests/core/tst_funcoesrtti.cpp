/*
 * Checks how entity classes describe themselves to the mapping layer: which table each declares,
 * which fields, keys and relations are listed from it, and how values turn into text. One group of
 * checks goes from a fixed class-to-table list to the registry, and another goes from the registry
 * through each entity's base classes back to that list. The other slots fill small test entities
 * and compare the listed lines literally, so a change in separator, order or number format shows
 * up here. Two small text and list helpers are covered at the end.
 */
#include "core/uCaractereDelimitador.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesRTTI.h"
#include "tests/core/EntidadesTeste.h"
#include "tests/support/MainTeste.h"

// The test entities take part in the check of every registered entity.
namespace entidades_teste {
// These four class names also have rows in the table below, so their declared tables are held to
// the same pairing as the program's own classes.
KVORM_REGISTRAR_ENTIDADE(TPais)
KVORM_REGISTRAR_ENTIDADE(TCategoria)
KVORM_REGISTRAR_ENTIDADE(TClientePF)
KVORM_REGISTRAR_ENTIDADE(TFornecedorPF)
} // namespace entidades_teste

namespace {

// The system's class-to-table table: each class declares its table itself, and every class
// of the program that the table names must declare that one.
const QList<QPair<QString, QString>> &TabelaDoSistema()
{
    // Built once, on first use, and returned by reference. A class name may occur only once, but a
    // table may serve several classes: TProduto and TServico both use tb_Prod_Servico.
    static const QList<QPair<QString, QString>> linhas {
        {"TPessoa", "tb_Pessoa"},
        {"TOrcamentoItem", "tb_Orcamento_Itens_Descricao"},
        {"TPessoaFisica", "tb_Pessoa_Fisica"},
        {"TOrcamentoDetalheItem", "tb_Orcamento_Itens_Detalhe"},
        {"TPessoaJuridica", "tb_Pessoa_Juridica"},
        {"TContaReceber", "tb_Contas_Receber"},
        {"TFuncionario", "tb_Funcionario"},
        {"TContaPagar", "tb_Contas_Pagar"},
        {"TClientePF", "tb_Cliente"},
        {"TContaDescricao", "tb_Descricao_Contas"},
        {"TClientePJ", "tb_Cliente"},
        {"TLoginAcesso", "tb_LoginAcesso"},
        {"TCategoria", "tb_Categoria"},
        {"TMontadoraQD", "tb_Montadora_Quadro"},
        {"TEndereco", "tb_Endereco"},
        {"TTelefonePessoa", "tb_Telefone_Pessoa"},
        {"TFornecedorPF", "tb_Fornecedor"},
        {"TContaBancaria", "tb_Conta_Bancaria"},
        {"TFornecedorPJ", "tb_Fornecedor"},
        {"TTipoTelefone", "tb_Tipo_Telefone"},
        {"TFabricantePF", "tb_Fabricante"},
        {"TBanco", "tb_Banco"},
        {"TFabricantePJ", "tb_Fabricante"},
        {"TPais", "tb_Pais"},
        {"TBairro", "tb_Bairro"},
        {"TStatusOrcamento", "tb_Status"},
        {"TCidade", "tb_Cidade"},
        {"TEstado", "tb_Estado"},
        {"TValidadeDias", "tb_ValidadeDias"},
        {"TNacionalidade", "tb_Nacionalidade"},
        {"TUnidadeMedida", "tb_Unidade_Medida"},
        {"TDocDigitalizado", "tb_DocDigitalizado"},
        {"TFormaPagamento", "tb_Condicao_Pagamento"},
        {"TAdminMaster", "tb_AdminMaster"},
        {"TProduto", "tb_Prod_Servico"},
        {"TContaBancariaMontadora", "tb_Conta_Bancaria_Montadora"},
        {"TServico", "tb_Prod_Servico"},
        {"TTelefoneMontadora", "tb_Telefone_Montadora"},
        {"TProfissao", "tb_Profissao"},
        {"TDocDigitalizadoMontadora", "tb_DocDigitalizado_Montadora"},
        {"TOperadoraTelefonia", "tb_Operadora"},
        {"TDocComprovante", "tb_DocComprovante"},
        {"TOrcamento", "tb_Orcamento"},
        {"TParcelasContas", "tb_Parcelas_Contas"},
        {"TContatoAdicional", "tb_ContatoAdicional"},
        {"TProjetoDesenho", "tb_ProjetoDesenho"},
        {"TEtiqueta", "tb_Etiqueta"},
        {"TConfiguracao", "tb_Configuracao"},
    };
    return linhas;
}

} // namespace

// Forgets to declare its own definition.
class TPaisSemDefinicao : public TPais
{
};

class TestFuncoesRTTI : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabelaDeClasses_data();
    void tabelaDeClasses();
    void classeForaDaTabela();
    void entidadesRegistradas_data();
    void entidadesRegistradas();
    void listarCampos();
    void ignoraNulosNuncaTiraBoolean();
    void ordemDeVisitaETabelas();
    void valorChaveEAtribuir();
    void atributosDaClasse();
    void valorVazio_data();
    void valorVazio();
    void textoDouble_data();
    void textoDouble();
    void classeSemDefinicaoPropria();
    void caracterDelimitado();
    void addArray();
};

void TestFuncoesRTTI::tabelaDeClasses_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("tabela");
    const auto &t = TabelaDoSistema();
    // Adding a class means raising this number and the one below. The set drops repeated names, so
    // a class entered twice passes here but fails there.
    QCOMPARE(t.size(), 48);
    QSet<QString> classes;
    for (const auto &linha : t) {
        classes.insert(linha.first);
        QTest::newRow(qPrintable(linha.first)) << linha.first << linha.second;
    }
    QCOMPARE(classes.size(), 48);
}

// The table each class declares is the system's.
void TestFuncoesRTTI::tabelaDeClasses()
{
    QFETCH(QString, classe);
    QFETCH(QString, tabela);
    // A class unknown to the registry has no declared table to compare, so its row is skipped and
    // not failed. Registering the class is what puts its row to work.
    if (!TRegistroEntidades::Procurar(classe))
        QSKIP("class not part of this version yet");
    QCOMPARE(TabelaDaClasse(classe), tabela);
}

void TestFuncoesRTTI::classeForaDaTabela()
{
    QVERIFY_THROWS_EXCEPTION(EClasseSemTabela, TabelaDaClasse("TNaoMapeada"));
    QVERIFY_THROWS_EXCEPTION(EClasseSemTabela, TabelaDaClasse("tpais")); // exact name only
    // The block below would also pass if nothing were thrown; the first check in this slot is what
    // proves that the exception occurs. Here only the name it carries is examined.
    try {
        TabelaDaClasse("TNaoMapeada");
    } catch (const EClasseSemTabela &e) {
        QCOMPARE(e.Classe(), QStringLiteral("TNaoMapeada"));
    }
}

void TestFuncoesRTTI::entidadesRegistradas_data()
{
    // Rows carry an index into the registry, and the index is repeated in the row's tag so that
    // tags stay distinct even if two class names were equal.
    QTest::addColumn<int>("indice");
    const auto todas = TRegistroEntidades::Todas();
    for (int i = 0; i < todas.size(); ++i)
        QTest::addRow("%d %s", i, qPrintable(todas[i]->NomeClasse())) << i;
}

// Every entity of the program, as the layers add them: each class that declares members
// declares its table, the one the system's table gives it.
void TestFuncoesRTTI::entidadesRegistradas()
{
    QFETCH(int, indice);
    const TEntidade *e = TRegistroEntidades::Todas().value(indice);
    QVERIFY(e);
    const QString classe = e->NomeClasse();
    // Climbs from the entity to its root. A class without properties of its own needs no table and
    // is passed over; for the others the declared table must equal both the lookup by name and the
    // fixed list, where the class occurs in it.
    for (const TEntidade *c = e; c; c = c->Base()) {
        if (c->Propriedades().isEmpty())
            continue;
        QVERIFY2(c->TemTabela(), qPrintable(c->NomeClasse()));
        QCOMPARE(TabelaDaClasse(c->NomeClasse()), c->Tabela().NomeTabela);
        for (const auto &linha : TabelaDoSistema())
            if (linha.first == c->NomeClasse())
                QCOMPARE(c->Tabela().NomeTabela, linha.second);
    }
    QVERIFY2(e->TemTabela(), "entities declare their table");
    const TTabela &t = e->Tabela();
    QCOMPARE(t.NomeTabela, TabelaDaClasse(classe));
    QVERIFY(!t.CampoAIncID.isEmpty());
    const kvorm_detalhe::Plano &p = e->Plano();
    QVERIFY2(p.ItemAtribuirChave >= 0, "an Integer property named as the key column receives the new key");
    QVERIFY(p.ItemChave >= 0);
    // An entity with a parent table needs a foreign key column, and its first association must be
    // that parent. The emptiness check has to come before first(), which is not valid on an empty
    // list.
    if (!t.TabelaPai.isEmpty()) {
        QVERIFY(!t.CampoFK.isEmpty());
        QVERIFY(!e->Associacoes().isEmpty());
        QCOMPARE(e->Associacoes().first().CJTabelas, t.TabelaPai);
    }
}

// A line holds table, column, value, type, property and accent flag, separated by ¦. That
// character is therefore removed from the value: "Ação¦ elétrica" is listed as "Ação elétrica".
// Lists are compared in order.
void TestFuncoesRTTI::listarCampos()
{
    TCategoria c;
    c.ID = 3;
    c.Descricao = QStringLiteral("Ação¦ elétrica");
    c.Valor = 1234.5;
    c.Data = QDate(2026, 1, 2);
    c.Ativo = true;
    const QStringList esperado {
        QStringLiteral("tb_Categoria¦ID¦3¦Integer¦ID¦SEM_ACENTO"),
        QStringLiteral("tb_Categoria¦ativo¦True¦Boolean¦Ativo¦SEM_ACENTO"),
        QStringLiteral("tb_Categoria¦data¦02/01/2026¦TDate¦Data¦SEM_ACENTO"),
        QStringLiteral("tb_Categoria¦descricao¦Ação elétrica¦string¦Descricao¦COM_ACENTO"),
        QStringLiteral("tb_Categoria¦ordem¦0¦Integer¦Ordem¦SEM_ACENTO"),
        QStringLiteral("tb_Categoria¦valor¦1234,5¦Double¦Valor¦SEM_ACENTO"),
    };
    QCOMPARE(ListarCampos(c), esperado);
    // With both flags set two lines drop out: ID, although its value is 3, and ordem, whose 0
    // counts as empty.
    QCOMPARE(ListarCamposTabela(c, "tb_Categoria", true, true),
             QStringList({esperado[1], esperado[2], esperado[3], esperado[5]}));
    QVERIFY(ListarCamposTabela(c, "tb_Pais", false, false).isEmpty());
    c.Valor = 0.1;
    QVERIFY(ListarCampos(c).contains(QStringLiteral("tb_Categoria¦valor¦0,1¦Double¦Valor¦SEM_ACENTO")));
}

// In a fresh object the number, text and date fields are empty and can be left out, but False is a
// real value and stays. Without the filter an unset date is written as the zero date, 30/12/1899.
void TestFuncoesRTTI::ignoraNulosNuncaTiraBoolean()
{
    TCategoria c;
    QCOMPARE(ListarCampos(c, true), QStringList({"tb_Categoria¦ativo¦False¦Boolean¦Ativo¦SEM_ACENTO"}));
    QCOMPARE(ListarCampos(c, false).size(), 6);
    QVERIFY(ListarCampos(c, false).contains("tb_Categoria¦data¦30/12/1899¦TDate¦Data¦SEM_ACENTO"));
}

void TestFuncoesRTTI::ordemDeVisitaETabelas()
{
    // The order is root class first, then the most derived class, and the class between them last.
    QCOMPARE(ListarTabelas(TClientePF()), QStringList({"tb_Pessoa", "tb_Cliente", "tb_Pessoa_Fisica"}));
    QCOMPARE(ListarTabelas(TPessoaFisica()), QStringList({"tb_Pessoa", "tb_Pessoa_Fisica"}));
    QCOMPARE(ListarTabelas(TPais()), QStringList({"tb_Pais"}));
    // Each class lists its own ID under its own table.
    TClientePF c;
    // The three classes each have a field called ID, and the derived one hides the others.
    // Qualified names reach the base fields, and different numbers show which one was listed.
    c.ID = 1;
    c.TPessoaFisica::ID = 2;
    c.TPessoa::ID = 3;
    const QStringList campos = ListarCampos(c);
    QVERIFY(campos.contains("tb_Cliente¦ID¦1¦Integer¦ID¦SEM_ACENTO"));
    QVERIFY(campos.contains("tb_Pessoa_Fisica¦ID¦2¦Integer¦ID¦SEM_ACENTO"));
    QVERIFY(campos.contains("tb_Pessoa¦ID¦3¦Integer¦ID¦SEM_ACENTO"));
    QCOMPARE(campos.size(), 8);
}

void TestFuncoesRTTI::valorChaveEAtribuir()
{
    TClientePF c;
    c.TPessoa::ID = 30;
    c.ID = 10;
    QCOMPARE(ValorChave(c, "ID"), 10); // the most derived class's own ID
    // The exact comparison is for reading by column: "id" finds nothing and gives 0, as an unknown
    // column does. AtribuirInteiro goes by property and accepts "id" for ID. Both act on the most
    // derived class, so the ID of TPessoa keeps its 30.
    QCOMPARE(ValorChave(c, "id"), 0); // column names compare exactly
    c.CPF = QStringLiteral("123");
    QCOMPARE(ValorChave(c, "cpf"), 123);
    QCOMPARE(ValorChave(c, "naoExiste"), 0);

    QVERIFY(AtribuirInteiro(c, "id", 5));
    QCOMPARE(c.ID, 5);
    QCOMPARE(c.TPessoa::ID, 30);
    QVERIFY(AtribuirTexto(c, "Nome", "Ana"));
    QCOMPARE(c.Nome, QStringLiteral("Ana"));
    QVERIFY(AtribuirData(c, "DataNascimento", QDate(2000, 1, 1)));
    QCOMPARE(c.DataNascimento, QDate(2000, 1, 1));
    // A type mismatch or an unknown property is reported by false, not by an exception, so callers
    // have to look at the result.
    QVERIFY(!AtribuirInteiro(c, "Nome", 1)); // wrong type
    QVERIFY(!AtribuirTexto(c, "Inexistente", "x"));

    TCategoria k;
    QVERIFY(AtribuirDouble(k, "Valor", 2.5));
    QVERIFY(AtribuirBoolean(k, "Ativo", true));
    QCOMPARE(k.Valor, 2.5);
    QCOMPARE(k.Ativo, true);
}

void TestFuncoesRTTI::atributosDaClasse()
{
    const TFornecedorPF f;
    QCOMPARE(ObterNomeTabela(f), QStringLiteral("tb_Fornecedor"));
    QCOMPARE(ObterCampoAIncID(f), QStringLiteral("ID"));
    QCOMPARE(ObterTabelaPai(f), QStringLiteral("tb_Pessoa"));
    QCOMPARE(ObterCampoFK(f), QStringLiteral("pessoaID"));
    QVERIFY(!SemCampoFK(f));
    QVERIFY(SemCampoFK(TPais()));
    // The parent table comes first, in line with the rule that entidadesRegistradas checks for the
    // first association.
    QCOMPARE(ObterTabelasAssociadas(f), QStringLiteral("tb_Pessoa,tb_Pessoa_Fisica"));
    QCOMPARE(ObterTabelasDeletarFK(f), QStringLiteral("tb_Telefone_Pessoa,tb_Conta_Bancaria"));
    const QStringList rel = ListarRelacionamentos(f);
    QCOMPARE(rel.size(), 8);
    QCOMPARE(rel.first(), QStringLiteral("tb_Prod_Servico¦fabricanteID"));
    QCOMPARE(rel.last(), QStringLiteral("tb_Orcamento¦clienteID"));
    QCOMPARE(SubSelectUltimoID("tb_Pais", "ID"),
             QStringLiteral("(SELECT DISTINCT LastAutoinc(tb_Pais,ID) FROM tb_Pais)"));
}

// Numbers are written with 15 significant digits, a comma and no thousands mark, so
// 0.30000000000000004 becomes "0,3". 123456789012345 has exactly 15 digits and still needs no
// exponent. Negative zero loses its sign.
void TestFuncoesRTTI::textoDouble_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("zero negativo") << -0.0 << "0";
    QTest::newRow("inteiro") << 3.0 << "3";
    QTest::newRow("decimal") << 1234.5 << "1234,5";
    QTest::newRow("negativo") << -7.25 << "-7,25";
    QTest::newRow("dízima") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("arredonda em 15 dígitos") << 0.30000000000000004 << "0,3";
    QTest::newRow("pequeno") << 0.0001234 << "0,0001234";
    QTest::newRow("grande sem expoente") << 123456789012345.0 << "123456789012345";
}

// The locale's own text, which the fast path must give for every value it writes.
void TestFuncoesRTTI::textoDouble()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(TextoDouble(valor), texto);
    QLocale br = LocaleBR();
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    // Scaling each row by 1e20 and 1e-9 reaches magnitudes where the 'g' format switches to an
    // exponent: 3 becomes 3e+20. Zero is handled apart because -0.0 == 0 holds and "0" is expected
    // for both signs.
    for (double v : {valor, valor * 1e20, valor / 1e9})
        QCOMPARE(TextoDouble(v), v == 0 ? QStringLiteral("0") : br.toString(v, 'g', 15));
}

// Emptiness depends on the type name as well as the text: "0" is empty for numbers and 30/12/1899
// for dates, while a single blank is content for a string. "False" is not empty, which is why the
// filtered field list keeps it.
void TestFuncoesRTTI::valorVazio_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("vazio");
    QTest::newRow("texto vazio") << "string"
                                 << "" << true;
    QTest::newRow("texto") << "string"
                           << " " << false;
    QTest::newRow("inteiro 0") << "Integer"
                               << "0" << true;
    QTest::newRow("inteiro") << "Integer"
                             << "-1" << false;
    QTest::newRow("double 0") << "Double"
                              << "0" << true;
    QTest::newRow("double") << "Double"
                            << "0,5" << false;
    QTest::newRow("data zero") << "TDate"
                               << "30/12/1899" << true;
    QTest::newRow("data") << "TDate"
                          << "31/12/1899" << false;
    QTest::newRow("falso") << "Boolean"
                           << "False" << false;
}

void TestFuncoesRTTI::valorVazio()
{
    QFETCH(QString, tipo);
    QFETCH(QString, valor);
    QFETCH(bool, vazio);
    QCOMPARE(ValorVazio(tipo, valor), vazio);
}

void TestFuncoesRTTI::classeSemDefinicaoPropria()
{
    // The definition inherited from TPais is not enough: listing and saving must both throw, so
    // that the object is not handled as a plain TPais.
    TPaisSemDefinicao p;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, ListarCampos(p));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, p.Salvar(false));
}

void TestFuncoesRTTI::caracterDelimitado()
{
    // Positions count from 1, and one past the end gives empty text instead of throwing. Quotes
    // have no meaning here, unlike in ObterParteTexto, so the second text splits into three
    // pieces. Content and delimiter are set in either order, as the pieces follow from their
    // current values.
    TCaracterDelimitado d;
    d.Delimitador = QLatin1Char(',');
    d.Conteudo = QStringLiteral("a,b");
    QCOMPARE(d.Qtde(), 2);
    QCOMPARE(d.Posicao(1), QStringLiteral("a"));
    QCOMPARE(d.Posicao(2), QStringLiteral("b"));
    QCOMPARE(d.Posicao(3), QString());
    d.Conteudo = QStringLiteral(" x ;\"y;z\"");
    d.Delimitador = QLatin1Char(';');
    QCOMPARE(d.Qtde(), 3);
    QCOMPARE(d.Posicao(1), QStringLiteral(" x ")); // blanks stay, no quoting
    QCOMPARE(d.Posicao(2), QStringLiteral("\"y"));
    d.Conteudo.clear();
    QCOMPARE(d.Qtde(), 0);
    QCOMPARE(d.Posicao(1), QString());
}

void TestFuncoesRTTI::addArray()
{
    QList<QString> itens;
    TAddArray<QString>::Add(itens, "3");
    TAddArray<QString>::Add(itens, "7");
    QCOMPARE(itens, QList<QString>({"3", "7"}));
}

TAVOLITE_TEST_MAIN(TestFuncoesRTTI)
#include "tst_funcoesrtti.moc"

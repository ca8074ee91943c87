/*
 * Runs a family of person classes through saving, loading, updating and deleting, and checks the
 * resulting rows with direct SQL. Classes() pairs a class name with a factory, a role table and a
 * kind, so the data-driven tests carry plain names and work through TKVORM pointers. Preencher
 * fills such an object by its real type, while Chave and DefinirChave reach its ID by property
 * name. The later tests cover the static functions of TPessoa for roles, references, phones and
 * classification. The tests share m_pasta, which init() creates anew and cleanup() drops, and the
 * absolute row counts rely on that fresh start.
 */
#include "core/uFuncoesRTTI.h"
#include "platform/Database.h"
#include "registries/uCliente.h"
#include "registries/uFabricante.h"
#include "registries/uFornecedor.h"
#include "registries/uFuncionario.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <functional>

namespace {

// Every property of every level, with values told apart by the seed.
void Preencher(TKVORM &e, int s)
{
    // Joins a label and the seed: t("num") with seed 7 gives "num 7", so a value landing in the
    // wrong column or left over from another seed shows up in a comparison.
    const auto t = [s](const char *nome) { return QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(s); };
    // The casts are separate ifs, not an else chain, because one object may match several levels
    // and needs the fields of each.
    if (auto *p = dynamic_cast<TPessoa *>(&e)) {
        p->Ativo = s % 2 == 0;
        // The remainder keeps the day between 1 and 28, valid in March for a non-negative seed: 7
        // gives 8 March and 8 gives 9 March. Ativo flips too, from false for 7 to true for 8.
        p->DataCadastro = QDate(2026, 3, s % 28 + 1);
        p->Nome = QStringLiteral("José Conceição ") + QString::number(s);
        p->EnderecoID = s + 1;
        p->NumeroEndereco = t("num");
        p->ComplementoEndereco = t("compl");
        p->Facebook = t("fb");
        p->Site = t("site");
        p->Email = t("email");
        p->Skype = t("skype");
        p->Observacao = t("obs");
        p->FuncRespID = s + 2;
        p->MostrarAgenda = true;
    }
    if (auto *f = dynamic_cast<TPessoaFisica *>(&e)) {
        // Apart from RG, the values in this block do not depend on the seed, so they stay equal
        // between two calls of Preencher.
        f->DataNascimento = QDate(1980, 5, 6);
        f->CPF = QStringLiteral("12345678901");
        f->Sexo = QStringLiteral("F");
        f->RG = t("rg");
        f->SSPID = 3;
        f->DataExpedicao = QDate(2000, 1, 2);
        f->NaturalidadeID = 4;
        f->NacionalidadeID = 5;
        f->EstadoCivilID = 6;
    }
    if (auto *j = dynamic_cast<TPessoaJuridica *>(&e)) {
        j->NomeFantasia = QStringLiteral("Elétrica Ação ") + QString::number(s);
        j->CNPJ = QStringLiteral("12345678000199");
        j->InscricaoMunicipal = t("im");
        j->InscricaoEstadual = t("ie");
        j->RespNome = t("resp");
        j->RespEmail = t("respmail");
        j->RespCargoID = 7;
        j->RespDD = QStringLiteral("11");
        j->RespOperadoraID = 8;
        j->RespTipoTelefoneID = 9;
        j->RespTelefone = QStringLiteral("99998888");
        j->RespObs = t("respobs");
    }
    if (auto *f = dynamic_cast<TFuncionario *>(&e)) {
        f->ProfissaoID = 10;
        f->Salario = 4321.5;
        f->DataAdmissao = QDate(2020, 2, 3);
        f->DataDemissao = QDate(2025, 4, 5);
        f->NomePai = t("pai");
        f->NomeMae = t("mãe");
        f->NomeConjuge = t("cônjuge");
        f->DDConjuge = QStringLiteral("21");
        f->TelefoneConjuge = QStringLiteral("33334444");
        f->TipoTelefoneConjugeID = 11;
        f->OperadoraConjugeID = 12;
        f->EmailConjuge = t("emailconj");
        f->ObsFuncionario = t("cargo");
        f->EmailCorporativo = t("corp");
    }
}

// What a data-driven test needs to know about one class, looked up by class name.
struct Classe
{
    // Returns a new object on each call, owned by the caller through the base type. A default-made
    // Classe has this empty, and calling it then would throw.
    std::function<std::unique_ptr<TKVORM>()> criar;
    QString papel; // role table, empty for a bare PF or PJ
    QString tipo; // "PF" or "PJ"
};

// Built afresh on each call. QMap sorts by key, so test rows come out in name order, not in the
// order written here. A name missing from the map yields an empty Classe from value().
QMap<QString, Classe> Classes()
{
    return {
        {"TPessoaFisica", {[] { return std::make_unique<TPessoaFisica>(); }, "", "PF"}},
        {"TPessoaJuridica", {[] { return std::make_unique<TPessoaJuridica>(); }, "", "PJ"}},
        {"TClientePF", {[] { return std::make_unique<TClientePF>(); }, "tb_Cliente", "PF"}},
        {"TClientePJ", {[] { return std::make_unique<TClientePJ>(); }, "tb_Cliente", "PJ"}},
        {"TFornecedorPF", {[] { return std::make_unique<TFornecedorPF>(); }, "tb_Fornecedor", "PF"}},
        {"TFornecedorPJ", {[] { return std::make_unique<TFornecedorPJ>(); }, "tb_Fornecedor", "PJ"}},
        {"TFabricantePF", {[] { return std::make_unique<TFabricantePF>(); }, "tb_Fabricante", "PF"}},
        {"TFabricantePJ", {[] { return std::make_unique<TFabricantePJ>(); }, "tb_Fabricante", "PJ"}},
        {"TFuncionario", {[] { return std::make_unique<TFuncionario>(); }, "tb_Funcionario", "PF"}},
    };
}

// Reads the key by property name because the tests hold a TKVORM reference, not the concrete
// class.
int Chave(const TKVORM &e)
{
    return ValorChave(e, QStringLiteral("ID"));
}

// A failed QVERIFY leaves just this helper; the calling test goes on, though it is already marked
// as failed.
void DefinirChave(TKVORM &e, int id)
{
    // The leaf ID (the most derived property of that name).
    QVERIFY(AtribuirInteiro(e, QStringLiteral("ID"), id));
}

// Saves a client with nothing but a name set and returns its ID, or 0 when Salvar fails. Pass true
// for a legal entity; the default makes a natural person.
int SalvarCliente(const QString &nome, bool pj = false)
{
    if (pj) {
        TClientePJ c;
        c.Nome = nome;
        return c.Salvar() ? c.ID : 0;
    }
    TClientePF c;
    c.Nome = nome;
    return c.Salvar() ? c.ID : 0;
}

} // namespace

class TestPessoa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and, for data-driven ones, before each data
    // row, so rows do not see each other's records.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void padroesDoConstrutor();
    void salvarCarregarAtualizarDeletar_data();
    void salvarCarregarAtualizarDeletar();
    void fornecedorLevaTelefonesEContas();
    void adicionarRemoverPapel();
    void papelSemTabela();
    void referenciasImpedemExclusao_data();
    void referenciasImpedemExclusao();
    void pessoaAtivaEPFOuPJ();
    void listarTelefones();
    void tipoClassificacao();
    void pessoaIDIndexado_data();
    void pessoaIDIndexado();

private:
    // Held by pointer so that it can end in cleanup() instead of living as long as the test
    // object.
    std::unique_ptr<PastaTeste> m_pasta;
};

// A bare TPessoa starts active and as "PF"; a derived class may set its own kind, as TClientePJ
// does. An unset admission date must count as empty for DataEhVazia.
void TestPessoa::padroesDoConstrutor()
{
    TPessoa p;
    QCOMPARE(p.TipoPessoa, QStringLiteral("PF"));
    QVERIFY(p.Ativo);
    QCOMPARE(TClientePJ().TipoPessoa, QStringLiteral("PJ"));
    QCOMPARE(TFuncionario().TipoPessoa, QStringLiteral("PF"));
    QVERIFY(DataEhVazia(TFuncionario().DataAdmissao));
}

void TestPessoa::salvarCarregarAtualizarDeletar_data()
{
    QTest::addColumn<QString>("classe");
    // keys() returns a list of its own, so the loop stays valid after the temporary map is gone.
    for (const QString &c : Classes().keys())
        QTest::newRow(qPrintable(c)) << c;
}

// Full life cycle of one class: save with seed 7, load into a second object, update with seed 8,
// load into a third, then delete. Comparing ListarCampos of two separate objects shows that the
// values went through the database.
void TestPessoa::salvarCarregarAtualizarDeletar()
{
    QFETCH(QString, classe);
    const Classe c = Classes().value(classe);
    const QString tabelaPFPJ = c.tipo == "PF" ? "tb_Pessoa_Fisica" : "tb_Pessoa_Juridica";
    // Someone else first, so that keys of the tables differ.
    const int outro = SalvarCliente(QStringLiteral("Outra"), c.tipo == "PF");
    // The test for "PF" is passed as the pj argument, so the other person takes the opposite kind.
    // The table in tabelaPFPJ is therefore still empty here, which the zero count after the
    // deletion relies on.
    QVERIFY(outro > 0);

    auto e = c.criar();
    Preencher(*e, 7);
    QVERIFY(e->Salvar());
    const int id = Chave(*e);
    // The leaf ID must be the key of tb_Pessoa, not that of the role or PF/PJ row; the pessoaID
    // lookups below depend on it.
    QCOMPARE(id, ValorSQL("SELECT MAX(ID) FROM tb_Pessoa").toInt());
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tipoPessoa FROM tb_Pessoa WHERE ID = %1").arg(id)).toString(), c.tipo);
    QCOMPARE(ContarLinhas(tabelaPFPJ, QStringLiteral("pessoaID = %1").arg(id)), 1);
    if (!c.papel.isEmpty())
        QCOMPARE(ContarLinhas(c.papel, QStringLiteral("pessoaID = %1").arg(id)), 1);
    // The save also fills an accent-free copy of the name: "José Conceição 7" is stored there as
    // "Jose Conceicao 7".
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nome_NAOACENTO FROM tb_Pessoa WHERE ID = %1").arg(id)).toString(),
             QStringLiteral("Jose Conceicao 7"));

    auto lido = c.criar();
    DefinirChave(*lido, id);
    lido->ObterDados(id);
    QCOMPARE(ListarCampos(*lido), ListarCampos(*e));

    Preencher(*lido, 8);
    DefinirChave(*lido, id);
    QVERIFY(lido->Atualizar());
    auto relido = c.criar();
    relido->ObterDados(id);
    QCOMPARE(ListarCampos(*relido), ListarCampos(*lido));
    // Still the two people from before, so Atualizar changed the existing row instead of adding
    // one.
    QCOMPARE(ContarLinhas("tb_Pessoa"), 2);

    QVERIFY(!relido->ExisteRelacionamentos(id));
    // relido never had its key set by hand, so ObterDados must have loaded enough for the deletion
    // to find its rows.
    QVERIFY(relido->Deletar());
    QCOMPARE(ContarLinhas("tb_Pessoa"), 1);
    QCOMPARE(ContarLinhas(tabelaPFPJ), 0); // the other person is of the other kind
    if (!c.papel.isEmpty())
        QCOMPARE(ContarLinhas(c.papel, QStringLiteral("pessoaID = %1").arg(id)), 0);
    // Filtered by person because for the client classes the role table is this same tb_Cliente,
    // and the other person's row in it has to survive.
    QCOMPARE(ContarLinhas("tb_Cliente", QStringLiteral("pessoaID = %1").arg(outro)), 1);
}

void TestPessoa::fornecedorLevaTelefonesEContas()
{
    TFornecedorPJ f;
    f.Nome = QStringLiteral("Fornecedor");
    QVERIFY(f.Salvar());
    QVERIFY(TPessoa::AdicionarComo(f.ID, caCliente));
    // One phone belongs to the supplier and one to an unrelated ID, so exactly one row must remain
    // after the deletion.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, telefone) VALUES (%1, '1');"
                                  "INSERT INTO tb_Telefone_Pessoa (pessoaID, telefone) VALUES (%1 + 100, '2');")
                       .arg(f.ID));
    QVERIFY(f.Deletar());
    QCOMPARE(ContarLinhas("tb_Telefone_Pessoa"), 1);
    QCOMPARE(ContarLinhas("tb_Pessoa"), 0);
    // Rows of other roles stay: deletion takes only the tables the class maps.
    QCOMPARE(ContarLinhas("tb_Cliente"), 1);

    // A client takes no phones with it.
    const int cliente = SalvarCliente(QStringLiteral("Cliente"));
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, telefone) VALUES (%1, '3')").arg(cliente));
    TClientePF c;
    // Setting the ID is enough for Deletar; the object is not loaded first.
    c.ID = cliente;
    QVERIFY(c.Deletar());
    // Counted by person, since the unrelated phone from the first half is still in the table.
    QCOMPARE(ContarLinhas("tb_Telefone_Pessoa", QStringLiteral("pessoaID = %1").arg(cliente)), 1);
}

void TestPessoa::adicionarRemoverPapel()
{
    const int id = SalvarCliente(QStringLiteral("Cliente e fornecedor"), true);
    QVERIFY(TPessoa::VinculadoComo(id, caCliente));
    QVERIFY(!TPessoa::VinculadoComo(id, caFornecedor));
    QVERIFY(TPessoa::AdicionarComo(id, caFornecedor));
    // Adding a role already held succeeds and leaves a single row, as the count below confirms.
    QVERIFY(TPessoa::AdicionarComo(id, caFornecedor));
    QCOMPARE(ContarLinhas("tb_Fornecedor", QStringLiteral("pessoaID = %1").arg(id)), 1);
    QVERIFY(TPessoa::VinculadoComo(id, caFornecedor));
    // A role is just one more row pointing at the person; neither the person nor its PJ row is
    // duplicated.
    QCOMPARE(ContarLinhas("tb_Pessoa"), 1);
    QCOMPARE(ContarLinhas("tb_Pessoa_Juridica"), 1);

    QVERIFY(TPessoa::RemoverComo(id, caCliente));
    QVERIFY(!TPessoa::VinculadoComo(id, caCliente));
    QVERIFY(TPessoa::RemoverComo(id, caCliente)); // not held: succeeds, changes nothing
    QCOMPARE(ContarLinhas("tb_Fornecedor"), 1);
    QVERIFY(!TPessoa::VinculadoComo(id + 50, caFornecedor));

    // A failing statement answers false.
    BDTeste().exec("CREATE TRIGGER recusa BEFORE INSERT ON tb_Fabricante BEGIN SELECT RAISE(ABORT, 'x'); END");
    // The person is not a manufacturer yet, so an insert is attempted and the trigger aborts it.
    QVERIFY(!TPessoa::AdicionarComo(id, caFabricante));
    BDTeste().exec("CREATE TRIGGER recusa2 BEFORE DELETE ON tb_Fornecedor BEGIN SELECT RAISE(ABORT, 'x'); END");
    // SQLite fires triggers once per affected row, so this works because the supplier role is
    // still held; with no row to delete, the trigger would not fire.
    QVERIFY(!TPessoa::RemoverComo(id, caFornecedor));
}

// caEmpresa maps to an empty table name, and adding, removing and querying it must each answer
// false, even for a person who exists.
void TestPessoa::papelSemTabela()
{
    const int id = SalvarCliente(QStringLiteral("Empresa"), true);
    QVERIFY(TPessoa::TabelaPapel(caEmpresa).isEmpty());
    QVERIFY(!TPessoa::AdicionarComo(id, caEmpresa));
    QVERIFY(!TPessoa::RemoverComo(id, caEmpresa));
    QVERIFY(!TPessoa::VinculadoComo(id, caEmpresa));
}

// Nine classes times eight references plus one for tb_Pessoa gives 81 rows. The column impede
// holds the expected answer.
void TestPessoa::referenciasImpedemExclusao_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("impede");
    const QList<QPair<QString, QString>> lista {
        {"tb_Prod_Servico", "fabricanteID"},   {"tb_Prod_Servico", "fornecedorID"}, {"tb_Conta_Bancaria", "pessoaID"},
        {"tb_Contas_Pagar", "beneficiarioID"}, {"tb_Contas_Receber", "pagadorID"},  {"tb_AdminMaster", "pessoaID"},
        {"tb_Orcamento", "funcRespOrcID"},     {"tb_Orcamento", "clienteID"}};
    for (const QString &classe : Classes().keys()) {
        // A class with a role is blocked by the whole list, not just by the columns matching its
        // role: TFabricantePJ is held by tb_Orcamento.clienteID as well, while the bare
        // TPessoaFisica is not.
        const bool papel = !Classes().value(classe).papel.isEmpty();
        for (const auto &r : lista)
            QTest::addRow("%s %s.%s", qPrintable(classe), qPrintable(r.first), qPrintable(r.second))
                << classe << r.first << r.second << papel;
        // Only an employee is held by the records it saved.
        QTest::addRow("%s tb_Pessoa.funcRespPesID", qPrintable(classe))
            << classe << "tb_Pessoa"
            << "funcRespPesID" << (classe == "TFuncionario");
    }
}

// Asks the same question three times: with no reference, with one to a different ID, and with one
// to this person. Only the last answer may depend on the class.
void TestPessoa::referenciasImpedemExclusao()
{
    QFETCH(QString, classe);
    QFETCH(QString, tabela);
    QFETCH(QString, campo);
    QFETCH(bool, impede);
    auto e = Classes().value(classe).criar();
    QVERIFY(e->Salvar());
    const int id = Chave(*e);
    QVERIFY(!e->ExisteRelacionamentos(id));
    // A reference to another person does not count.
    BDTeste().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, campo).arg(id + 1000));
    QVERIFY(!e->ExisteRelacionamentos(id));
    // The two-argument arg() fills %1 and %2 together, leaving %3 for the ID.
    BDTeste().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, campo).arg(id));
    QCOMPARE(e->ExisteRelacionamentos(id), impede);
}

void TestPessoa::pessoaAtivaEPFOuPJ()
{
    const int pf = SalvarCliente(QStringLiteral("PF"));
    const int pj = SalvarCliente(QStringLiteral("PJ"), true);
    QVERIFY(TPessoa::PessoaAtiva(pf));
    QCOMPARE(TPessoa::PFOuPJ(pf), tpPF);
    QCOMPARE(TPessoa::PFOuPJ(pj), tpPJ);
    // The kind is compared with case: lowercase 'pf' no longer counts as PF and falls to tpPJ, as
    // does the unknown ID 999 below.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET ativo = 0, tipoPessoa = 'pf' WHERE ID = %1").arg(pf));
    QVERIFY(!TPessoa::PessoaAtiva(pf));
    QCOMPARE(TPessoa::PFOuPJ(pf), tpPJ);
    QVERIFY(!TPessoa::PessoaAtiva(999));
    QCOMPARE(TPessoa::PFOuPJ(999), tpPJ);

    // This person holds the client role, yet the answer is false: the Vinculo functions look for
    // records that refer to the person, not for role rows.
    QVERIFY(!TPessoa::VinculoCliente(pj));
    QVERIFY(!TPessoa::VinculoFabricante(pj));
    QVERIFY(!TPessoa::VinculoFornecedor(pj));
    // The supplier is left NULL so that one product row proves the manufacturer link without also
    // creating a supplier link.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Orcamento (clienteID) VALUES (%1);"
                                  "INSERT INTO tb_Prod_Servico (fabricanteID, fornecedorID) VALUES (%1, NULL);")
                       .arg(pj));
    QVERIFY(TPessoa::VinculoCliente(pj));
    QVERIFY(TPessoa::VinculoFabricante(pj));
    QVERIFY(!TPessoa::VinculoFornecedor(pj));
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Prod_Servico (fornecedorID) VALUES (%1)").arg(pj));
    QVERIFY(TPessoa::VinculoFornecedor(pj));
}

void TestPessoa::listarTelefones()
{
    const int id = SalvarCliente(QStringLiteral("Com telefones"));
    QCOMPARE(TPessoa::ListarTelefones(id), QString());
    // The lookup tables are emptied first so that IDs 1 and 2 are free and 9 matches nothing. Of
    // the five phones, the third has an unknown type, the fourth an unknown operator and the fifth
    // another owner, so just the first two may be listed.
    BDTeste().exec(
        QStringLiteral(
            "DELETE FROM tb_Tipo_Telefone; DELETE FROM tb_Operadora;"
            "INSERT INTO tb_Tipo_Telefone (ID, descricaoTipo) VALUES (1, 'Celular'), (2, 'Comercial');"
            "INSERT INTO tb_Operadora (ID, nomeOperadora) VALUES (1, 'Vivo'), (2, 'Claro');"
            "INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID, tipoOperadoraID)"
            " VALUES (%1, '11', '98765-4321', 1, 1), (%1, '21', '3333-4444', 2, 2),"
            " (%1, '31', 'sem tipo', 9, 1), (%1, '41', 'sem operadora', 1, 9), (%1 + 1, '51', 'outro', 1, 1)")
            .arg(id));
    // Each phone ends with a line break, the last one included.
    QCOMPARE(TPessoa::ListarTelefones(id),
             QStringLiteral("(11) 98765-4321 - Vivo (Celular)\n(21) 3333-4444 - Claro (Comercial)\n"));
    QCOMPARE(TPessoa::ListarTelefones(999), QString());
}

void TestPessoa::tipoClassificacao()
{
    const int id = SalvarCliente(QStringLiteral("Cliente"));
    QCOMPARE(TPessoa::TipoClassificacao(id), QStringLiteral("CLIENTE\n"));
    QVERIFY(TPessoa::AdicionarComo(id, caFornecedor));
    QCOMPARE(TPessoa::TipoClassificacao(id), QStringLiteral("FORNECEDOR\nCLIENTE\n"));
    QVERIFY(TPessoa::AdicionarComo(id, caFuncionario));
    QVERIFY(TPessoa::AdicionarComo(id, caFabricante));
    // The order is fixed and does not follow the order of adding: the manufacturer role came last
    // but is listed first. Each name ends with a line break.
    QCOMPARE(TPessoa::TipoClassificacao(id), QStringLiteral("FABRICANTE\nFORNECEDOR\nCLIENTE\nFUNCIONÁRIO\n"));
    QCOMPARE(TPessoa::TipoClassificacao(999), QString());
}

void TestPessoa::pessoaIDIndexado_data()
{
    QTest::addColumn<QString>("tabela");
    for (const char *t : {"tb_Pessoa_Fisica", "tb_Pessoa_Juridica", "tb_Funcionario", "tb_Cliente", "tb_Fornecedor",
                          "tb_Fabricante", "tb_AdminMaster", "tb_Telefone_Pessoa", "tb_Conta_Bancaria"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// Every load, role test and deletion looks rows up by pessoaID.
void TestPessoa::pessoaIDIndexado()
{
    QFETCH(QString, tabela);
    // EXPLAIN QUERY PLAN returns the chosen strategy without running the query, so the tables may
    // be empty and the 1 need not exist.
    Statement st(BDTeste(), QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE pessoaID = 1").arg(tabela));
    QString plano;
    while (st.next())
        plano += st.value(QStringLiteral("detail")).toString();
    // Both spellings are needed because "USING COVERING INDEX" does not contain "USING INDEX". A
    // full scan matches neither, and the plan text is then shown as the failure message.
    QVERIFY2(plano.contains(QLatin1String("USING INDEX")) || plano.contains(QLatin1String("USING COVERING INDEX")),
             qPrintable(plano));
}

// Q_OBJECT is used in a .cpp here, so the moc output has to be included after the class, as done
// below.
TAVOLITE_TEST_MAIN(TestPessoa)
#include "tst_pessoa.moc"

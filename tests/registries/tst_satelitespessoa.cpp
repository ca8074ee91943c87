/*
 * Checks the declared metadata and the storage of four entities that hang on a person. Metadata is
 * looked up by class name in the entity registry and compared with literal lists, so a renamed,
 * moved or added column shows up as a failure. Storage is tested by saving one object, loading its
 * ID into a blank one and comparing their field listings. The deletion test saves rows for two
 * persons and clears one of them.
 */
#include "core/uFuncoesRTTI.h"
#include "registries/uContaBancaria.h"
#include "registries/uContatoAdicional.h"
#include "registries/uDocDigitalizado.h"
#include "registries/uTelefonePessoa.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

// The four satellite entities of a person: their columns, a round trip, and DeletarTodosFK
// dropping one person's rows only.
class TestSatelitesPessoa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each data row starts from its own folder, so the row counts after a deletion see just what
    // that run saved.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void colunas_data();
    void colunas();
    void idaEVolta();
    void deletarTodosFKSoDaPessoa_data();
    void deletarTodosFKSoDaPessoa();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestSatelitesPessoa::colunas_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QStringList>("colunas");
    // The lists give the columns in the order of declaration, which colunas() compares as well as
    // the names.
    QTest::newRow("telefone") << "TTelefonePessoa"
                              << "tb_Telefone_Pessoa" << QStringList {"ID",       "pessoaID",       "ddNumero",
                                                                      "telefone", "tipoTelefoneID", "tipoOperadoraID"};
    QTest::newRow("conta") << "TContaBancaria"
                           << "tb_Conta_Bancaria"
                           << QStringList {"ID", "bancoID", "pessoaID", "agencia", "conta", "titular", "cpfCNPJ"};
    QTest::newRow("documento") << "TDocDigitalizado"
                               << "tb_DocDigitalizado"
                               << QStringList {"ID", "pessoaID", "nomeOrigem", "nomeAcesso", "descricaoDocumento"};
    QTest::newRow("contato") << "TContatoAdicional"
                             << "tb_ContatoAdicional" << QStringList {"ID",       "nome",           "email",
                                                                      "ddNumero", "tipoTelefoneID", "tipoOperadoraID",
                                                                      "telefone", "profissaoID",    "pessoaID",
                                                                      "guid"};
}

void TestSatelitesPessoa::colunas()
{
    QFETCH(QString, classe);
    QFETCH(QString, tabela);
    QFETCH(QStringList, colunas);
    const TEntidade *e = TRegistroEntidades::Procurar(classe);
    // An unregistered class gives a null pointer; stopping here keeps the lines below from using
    // it.
    QVERIFY(e);
    QCOMPARE(e->Tabela().NomeTabela, tabela);
    QCOMPARE(e->Tabela().CampoAIncID, QStringLiteral("ID"));
    QVERIFY(e->Tabela().TabelaPai.isEmpty());
    // A satellite declares no parent table, no associations, no references to check and no
    // dependent rows to delete.
    QVERIFY(e->Associacoes().isEmpty() && e->Relacionamentos().isEmpty() && e->DeletarFKs().isEmpty());
    QStringList declaradas;
    for (const TPropriedade &p : e->Propriedades()) {
        declaradas << p.Campo.Nome;
        // Text columns such as nome and titular are included: not one of them may be flagged as
        // having an accent variant.
        QVERIFY(!p.Campo.ComAcento);
    }
    QCOMPARE(declaradas, colunas);
}

void TestSatelitesPessoa::idaEVolta()
{
    TContatoAdicional c;
    c.Nome = QStringLiteral("José");
    c.Email = QStringLiteral("jose@x.com");
    c.DD = QStringLiteral("--");
    c.Telefone = QStringLiteral("0800-100");
    // The four numbers 2, 3, 4 and 9 differ, so two swapped ID columns would not go unnoticed.
    c.TipoTelefoneID = 2;
    c.TipoOperadoraID = 3;
    c.ProfissaoID = 4;
    c.PessoaID = 9;
    c.Guid = QStringLiteral("0a1b2c3d-0000-1111-2222-333344445555");
    QVERIFY(c.Salvar());
    QVERIFY(c.ID > 0);
    TContatoAdicional l;
    l.ObterDados(c.ID);
    // Comparing whole field listings, ID included once Salvar() has set it, avoids naming the
    // fields one by one.
    QCOMPARE(ListarCampos(l), ListarCampos(c));

    TContaBancaria conta;
    // The columns titular and conta are left at their defaults, which must survive the round trip
    // too.
    conta.BancoID = 1;
    conta.PessoaID = 9;
    conta.Agencia = QStringLiteral("0001");
    conta.CPFCNPJ = QStringLiteral("11.222.333/0001-81");
    QVERIFY(conta.Salvar());
    TContaBancaria lida;
    lida.ObterDados(conta.ID);
    QCOMPARE(ListarCampos(lida), ListarCampos(conta));
}

void TestSatelitesPessoa::deletarTodosFKSoDaPessoa_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::newRow("telefones") << "tb_Telefone_Pessoa";
    QTest::newRow("documentos") << "tb_DocDigitalizado";
}

void TestSatelitesPessoa::deletarTodosFKSoDaPessoa()
{
    QFETCH(QString, tabela);
    // Person 1 gets two rows, so deleting just the first match would be noticed; person 2 gets the
    // one that must stay.
    for (int pessoa : {1, 1, 2}) {
        if (tabela == QLatin1String("tb_Telefone_Pessoa")) {
            TTelefonePessoa t;
            t.PessoaID = pessoa;
            t.Telefone = QStringLiteral("1234");
            QVERIFY(t.Salvar());
        } else {
            TDocDigitalizado d;
            d.PessoaID = pessoa;
            d.ArquivoAcesso = QStringLiteral("DocDigital_x.pdf");
            QVERIFY(d.Salvar());
        }
    }
    // The call is made on a blank object: the rows are chosen by the column and value passed, not
    // by the object's own ID.
    const bool ok = tabela == QLatin1String("tb_Telefone_Pessoa")
        ? TTelefonePessoa().DeletarTodosFK(QStringLiteral("pessoaID"), 1)
        : TDocDigitalizado().DeletarTodosFK(QStringLiteral("pessoaID"), 1);
    QVERIFY(ok);
    QCOMPARE(ContarLinhas(tabela), 1);
    // The total of 1 shows that two rows went; this second count shows that the one left is person
    // 2's.
    QCOMPARE(ContarLinhas(tabela, QStringLiteral("pessoaID = 2")), 1);
}

TAVOLITE_TEST_MAIN(TestSatelitesPessoa)
#include "tst_satelitespessoa.moc"

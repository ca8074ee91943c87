/*
 * Tests of the entity classes against a real SQLite database: what SQL they send, what rows they
 * leave and what they load back. Each test gets a new BancoTeste, so keys and row counts can be
 * stated exactly. A typical case fills an entity, calls Gravar() so that comandos holds just the
 * commands of the next operation, runs it, and then reads the rows with plain SQL or loads them
 * into a second object that shares no state with the first. Failed writes answer false, leave
 * their cause in UltimoErro() and undo their own work, while failed loads throw DatabaseError.
 */
#include "core/uErros.h"
#include "core/uFuncoesRTTI.h"
#include "tests/core/EntidadesTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/MainTeste.h"

class TestKVORM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and, for those with data, around
    // each row, so no row sees what another one stored.
    void init() { m_bd = std::make_unique<BancoTeste>(); }
    void cleanup() { m_bd.reset(); }

    void paisSalvarCarregarAtualizar();
    void valoresNuncaEntramNoTexto_data();
    void valoresNuncaEntramNoTexto();
    void pessoaFisicaSalvaNasDuasTabelas();
    void papelSoComChaveDoPai();
    void fornecedorDeletadoEmCincoTabelas();
    void entidadeVaziaGanhaLinhaPropria_data();
    void entidadeVaziaGanhaLinhaPropria();
    void tiposIdaEVolta();
    void dataZeroEhNull();
    void separadorRemovidoDoTexto();
    void atualizarIgnoraNulosMantemValores();
    void atualizarUsaChaveCertaPorTabela();
    void falhaNoSegundoInsertNaoDeixaNada();
    void falhaGuardaMotivo_data();
    void falhaGuardaMotivo();
    void salvarDentroDeTransacaoDoChamador();
    void sqlExtraUmaVezSoComEscrita();
    void obterDadosChaveInexistenteENulos();
    void obterDadosFK();
    void obterListaNumaSoConsulta();
    void deletarSQLEDeletarTodosFK();
    void existeItem_data();
    void existeItem();
    void existeRelacionamentos();
    void qtdeRegistrosEUnicoID();
    void classeForaDaTabelaFalhaAntes();
    void chaveZeroESemConexao();
    void atualizarRegistroExcluidoFalha();

private:
    // Entities are not handed this object; they find the open database by themselves. That is why
    // chaveZeroESemConexao can reset it in the middle of a test to see how they behave without a
    // connection.
    std::unique_ptr<BancoTeste> m_bd;
};

void TestKVORM::paisSalvarCarregarAtualizar()
{
    // This row takes key 1, so the new country must get key 2, and the update further down can be
    // shown to leave another row alone.
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('Argentina')");
    TPais p;
    p.Nome = QStringLiteral("Côte d'Ivoire");
    m_bd->Gravar();
    QVERIFY(p.Salvar(false));
    // One text member fills two columns, the text itself and a copy without accents. The copy's
    // placeholder has a different name in the INSERT (:COM_ACENTO_NOMEPAIS) and in the UPDATE
    // (:NOMEPAIS_NAOACENTO).
    QCOMPARE(m_bd->comandos,
             QStringList({"BEGIN IMMEDIATE",
                          "INSERT INTO tb_Pais (nomePais, nomePais_NAOACENTO) VALUES (:NOMEPAIS, "
                          ":COM_ACENTO_NOMEPAIS)",
                          "COMMIT"}));
    QCOMPARE(p.ID, 2);
    QCOMPARE(m_bd->Valor("SELECT nomePais || '/' || nomePais_NAOACENTO FROM tb_Pais WHERE ID = 2").toString(),
             QStringLiteral("Côte d'Ivoire/Cote d'Ivoire"));

    TPais q;
    q.ObterDados(p.ID);
    QCOMPARE(q.ID, 2);
    QCOMPARE(q.Nome, p.Nome);

    q.Nome = QStringLiteral("Costa do Marfim (Côte)");
    m_bd->Gravar();
    QVERIFY(q.Atualizar(false));
    // Index 0 is the BEGIN IMMEDIATE. value() gives an empty string when the entry is missing, so
    // a short list fails the comparison instead of stopping the program.
    QCOMPARE(m_bd->comandos.value(1),
             QStringLiteral("UPDATE tb_Pais SET nomePais = :NOMEPAIS, nomePais_NAOACENTO = "
                            ":NOMEPAIS_NAOACENTO WHERE ID = :KV_CHAVE"));
    QCOMPARE(m_bd->Valor("SELECT nomePais_NAOACENTO FROM tb_Pais WHERE ID = 2").toString(),
             QStringLiteral("Costa do Marfim (Cote)"));
    QCOMPARE(m_bd->Valor("SELECT nomePais FROM tb_Pais WHERE ID = 1").toString(), QStringLiteral("Argentina"));
}

void TestKVORM::valoresNuncaEntramNoTexto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("aspas duplas") << QStringLiteral("a\"b");
    QTest::newRow("polegadas") << QStringLiteral("3/4\"");
    QTest::newRow("apostrofo") << QStringLiteral("D'Oeste");
    QTest::newRow("comando") << QStringLiteral("x'); DELETE FROM tb_Pais; --");
}

void TestKVORM::valoresNuncaEntramNoTexto()
{
    QFETCH(QString, nome);
    TPais p;
    p.Nome = nome;
    m_bd->Gravar();
    QVERIFY(p.Salvar(false));
    QVERIFY(p.Atualizar(true));
    QVERIFY(p.ExisteItem("nomePais", nome, 0));
    QCOMPARE(p.ExisteItemID("nomePais", nome, 0), p.ID);
    // The same text with one more letter must not be found, which shows that the lookup compares
    // the whole value.
    QVERIFY(!p.ExisteItem("nomePais", nome + "x", 0));
    // The values travel as bound parameters, so no recorded command may contain the text, whether
    // it came from the insert, the update or the lookups.
    for (const QString &c : std::as_const(m_bd->comandos))
        QVERIFY2(!c.contains(nome), qPrintable(c));
    TPais q;
    q.ObterDados(p.ID);
    QCOMPARE(q.Nome, nome);
}

void TestKVORM::pessoaFisicaSalvaNasDuasTabelas()
{
    // Rows already there, so that the keys of the two tables differ.
    m_bd->db().exec("INSERT INTO tb_Pessoa (nome) VALUES ('Outra'); INSERT INTO tb_Pessoa (nome) VALUES ('Mais uma');"
                    "INSERT INTO tb_Pessoa_Fisica (pessoaID, cpf) VALUES (1, '1')");
    TPessoaFisica p;
    p.Nome = QStringLiteral("José Conceição");
    p.Email = QStringLiteral("jose@exemplo.com.br");
    p.CPF = QStringLiteral("52998224725");
    p.DataNascimento = QDate(1980, 5, 17);
    m_bd->Gravar();
    QVERIFY(p.Salvar(false));
    // The tb_Pessoa insert has to come first because its new key is the pessoaID of the second
    // one. Both sit in one transaction, so a person cannot be stored by halves.
    QCOMPARE(m_bd->comandos,
             QStringList({"BEGIN IMMEDIATE",
                          "INSERT INTO tb_Pessoa (dataCadastro, email, nome, nome_NAOACENTO) VALUES (:DATACADASTRO, "
                          ":EMAIL, :NOME, :COM_ACENTO_NOME)",
                          "INSERT INTO tb_Pessoa_Fisica (pessoaID, cpf, dataNascimento) VALUES (:PESSOAID, :CPF, "
                          ":DATANASCIMENTO)",
                          "COMMIT"}));
    QCOMPARE(p.ID, 3); // the tb_Pessoa key, not the tb_Pessoa_Fisica one
    QCOMPARE(m_bd->Valor("SELECT nome_NAOACENTO FROM tb_Pessoa WHERE ID = 3").toString(),
             QStringLiteral("Jose Conceicao"));
    // The second table numbers its own rows: this one has ID 2 and points to person 3. The date is
    // stored as ISO text.
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica", "ID = 2 AND pessoaID = 3 AND dataNascimento = '1980-05-17'"), 1);

    TPessoaFisica q;
    q.ObterDados(3);
    QCOMPARE(q.ID, 3);
    QCOMPARE(q.Nome, p.Nome);
    QCOMPARE(q.CPF, p.CPF);
    QCOMPARE(q.DataNascimento, QDate(1980, 5, 17));
    QCOMPARE(q.DataCadastro, DataZero());
    // The root table comes first, in the same order as the inserts above.
    QCOMPARE(ListarTabelas(q), QStringList({"tb_Pessoa", "tb_Pessoa_Fisica"}));
}

void TestKVORM::papelSoComChaveDoPai()
{
    // Two role rows already exist, so the new tb_Cliente row gets key 3 while the person gets key
    // 1. Mixing up the two keys would then show.
    m_bd->db().exec("INSERT INTO tb_Cliente (pessoaID) VALUES (99); INSERT INTO tb_Cliente (pessoaID) VALUES (98)");
    TClientePF c;
    c.Nome = QStringLiteral("Maria");
    c.CPF = QStringLiteral("11144477735");
    QVERIFY(c.Salvar(true));
    QCOMPARE(c.ID, 1);
    // Nothing of the role itself was set, yet its row is written, holding the link to the person.
    QCOMPARE(m_bd->Contar("tb_Cliente", "ID = 3 AND pessoaID = 1"), 1);
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica", "pessoaID = 1"), 1);

    TClientePF l;
    m_bd->Gravar();
    l.ObterDados(1);
    // One SELECT loads the three tables, joined by pessoaID to the root. The WHERE names
    // tb_Pessoa.ID in full because the joined tables have an ID column too.
    QCOMPARE(m_bd->comandos,
             QStringList({"SELECT * FROM tb_Pessoa INNER JOIN \"tb_Cliente\" N1 ON N1.pessoaID = tb_Pessoa.ID INNER "
                          "JOIN \"tb_Pessoa_Fisica\" N2 ON N2.pessoaID = tb_Pessoa.ID WHERE tb_Pessoa.ID = :ID"}));
    QCOMPARE(l.ID, 1); // the role's key property takes the person's key
    QCOMPARE(l.Nome, QStringLiteral("Maria"));
    QCOMPARE(l.CPF, QStringLiteral("11144477735"));
}

void TestKVORM::fornecedorDeletadoEmCincoTabelas()
{
    // Two suppliers are saved so that a DELETE using the wrong key or column would also hit the
    // second one's rows.
    TFornecedorPF f, outro;
    f.Nome = QStringLiteral("Fornecedor");
    outro.Nome = QStringLiteral("Outro");
    QVERIFY(f.Salvar(false));
    QVERIFY(outro.Salvar(false));
    // The first supplier gets two telephones and one account, the second one of each. After the
    // deletion every one of the five tables must therefore hold exactly one row.
    m_bd->db().exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID) VALUES (%1), (%1), (%2);"
                                   "INSERT INTO tb_Conta_Bancaria (pessoaID) VALUES (%1), (%2);")
                        .arg(f.ID)
                        .arg(outro.ID));
    m_bd->Gravar();
    QVERIFY(f.Deletar());
    // The root row goes by its ID and the other four tables by pessoaID. Telephones and accounts
    // are included although this entity did not write them.
    QCOMPARE(m_bd->comandos,
             QStringList({"BEGIN IMMEDIATE", "DELETE FROM tb_Pessoa WHERE ID = :KV_CHAVE",
                          "DELETE FROM tb_Fornecedor WHERE pessoaID = :KV_CHAVE",
                          "DELETE FROM tb_Pessoa_Fisica WHERE pessoaID = :KV_CHAVE",
                          "DELETE FROM tb_Telefone_Pessoa WHERE pessoaID = :KV_CHAVE",
                          "DELETE FROM tb_Conta_Bancaria WHERE pessoaID = :KV_CHAVE", "COMMIT"}));
    for (const char *t : {"tb_Pessoa", "tb_Fornecedor", "tb_Pessoa_Fisica", "tb_Telefone_Pessoa", "tb_Conta_Bancaria"})
        QCOMPARE(m_bd->Contar(t), 1); // the other supplier's rows stay
    QCOMPARE(m_bd->Contar("tb_Pessoa", QStringLiteral("ID = %1").arg(outro.ID)), 1);

    TFornecedorPF semLinha; // key 0: runs and answers true
    QVERIFY(semLinha.Deletar());
}

void TestKVORM::entidadeVaziaGanhaLinhaPropria_data()
{
    QTest::addColumn<bool>("ignoraNulos");
    QTest::newRow("ignorando nulos") << true;
    QTest::newRow("com todos os campos") << false;
}

void TestKVORM::entidadeVaziaGanhaLinhaPropria()
{
    QFETCH(bool, ignoraNulos);
    TCategoria existente;
    existente.Descricao = QStringLiteral("existente");
    QVERIFY(existente.Salvar(false));
    TCategoria vazia;
    QVERIFY(vazia.Salvar(ignoraNulos));
    QVERIFY(vazia.ID > existente.ID); // its own row, never another row's key
    QCOMPARE(m_bd->Contar("tb_Categoria"), 2);
    TCategoria lida;
    lida.ObterDados(vazia.ID);
    // Leaving empty members out of the INSERT lets the column defaults apply. In the other mode
    // the empty values are written, which keeps the defaults out: ordem is 0 and not 7.
    if (ignoraNulos) { // the table defaults (a Boolean is never left out)
        QCOMPARE(lida.Descricao, QStringLiteral("padrão"));
        QCOMPARE(lida.Ordem, 7);
        QCOMPARE(lida.Valor, 1.5);
        QCOMPARE(lida.Data, QDate(2001, 2, 3));
    } else {
        QCOMPARE(lida.Descricao, QString());
        QCOMPARE(lida.Ordem, 0);
        QCOMPARE(lida.Valor, 0.0);
        QCOMPARE(lida.Data, DataZero());
    }
    // False in both modes, since the Boolean is part of the INSERT either way.
    QCOMPARE(lida.Ativo, false);

    // A root table with nothing at all to write still gets its row.
    TPessoa pessoa;
    QVERIFY(pessoa.Salvar(true));
    QCOMPARE(pessoa.ID, 1);
    // This entity spans three tables and has nothing set, but must still get a row in each, linked
    // by the person's key 2.
    TClientePF cliente;
    QVERIFY(cliente.Salvar(true));
    QCOMPARE(cliente.ID, 2);
    QCOMPARE(m_bd->Contar("tb_Cliente", "pessoaID = 2"), 1);
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica", "pessoaID = 2"), 1);
}

void TestKVORM::tiposIdaEVolta()
{
    TCategoria c;
    c.Descricao = QStringLiteral("Disjuntor");
    c.Ordem = -3;
    c.Valor = 1234.5;
    c.Data = QDate(2026, 12, 12);
    c.Ativo = true;
    QVERIFY(c.Salvar(false));
    // Reading with plain SQL checks the stored form apart from the loading code: a real number, an
    // ISO date and 1 for true.
    QCOMPARE(m_bd->Valor("SELECT typeof(valor) || ' ' || data || ' ' || ativo FROM tb_Categoria").toString(),
             QStringLiteral("real 2026-12-12 1"));
    TCategoria l;
    l.ObterDados(c.ID);
    QCOMPARE(l.ID, c.ID);
    QCOMPARE(l.Descricao, c.Descricao);
    QCOMPARE(l.Ordem, -3);
    QCOMPARE(l.Valor, 1234.5);
    QCOMPARE(l.Data, c.Data);
    QCOMPARE(l.Ativo, true);
}

void TestKVORM::dataZeroEhNull()
{
    TCategoria c;
    c.Descricao = QStringLiteral("sem data");
    // DataZero() stands for "no date" in the entity and is stored as NULL.
    c.Data = DataZero();
    QVERIFY(c.Salvar(false));
    QVERIFY(m_bd->Valor(QStringLiteral("SELECT data FROM tb_Categoria WHERE ID = %1").arg(c.ID)).isNull());
    // A real date goes in between, so that the second NULL can only come from the update that
    // clears it.
    c.Data = QDate(2020, 1, 2);
    QVERIFY(c.Atualizar(false));
    c.Data = DataZero();
    QVERIFY(c.Atualizar(false));
    QVERIFY(m_bd->Valor(QStringLiteral("SELECT data FROM tb_Categoria WHERE ID = %1").arg(c.ID)).isNull());
    TCategoria l;
    l.ObterDados(c.ID);
    QCOMPARE(l.Data, DataZero());
}

void TestKVORM::separadorRemovidoDoTexto()
{
    TPais p;
    // The character ¦ is dropped wherever it stands and the spaces stay, so "Ter¦ra ¦Nova¦" is
    // stored as "Terra Nova" in both columns.
    p.Nome = QStringLiteral("Ter¦ra ¦Nova¦");
    QVERIFY(p.Salvar(false));
    QCOMPARE(m_bd->Valor("SELECT nomePais || '|' || nomePais_NAOACENTO FROM tb_Pais").toString(),
             QStringLiteral("Terra Nova|Terra Nova"));
    p.Nome = QStringLiteral("Ilha¦");
    QVERIFY(p.Atualizar(false));
    QCOMPARE(m_bd->Valor("SELECT nomePais FROM tb_Pais").toString(), QStringLiteral("Ilha"));
}

void TestKVORM::atualizarIgnoraNulosMantemValores()
{
    TCategoria c;
    c.Descricao = QStringLiteral("Cabo flexível");
    c.Ordem = 4;
    c.Valor = 2.75;
    c.Data = QDate(2024, 3, 1);
    c.Ativo = true;
    QVERIFY(c.Salvar(false));

    // A new object with just the key and one value: Atualizar(true) skips the empty members, so
    // description, value and date stay as saved. The Boolean does not follow this rule, so a
    // partial update from such an object turns ativo off.
    TCategoria parcial;
    parcial.ID = c.ID;
    parcial.Ordem = 9;
    QVERIFY(parcial.Atualizar(true));
    TCategoria l;
    l.ObterDados(c.ID);
    QCOMPARE(l.Descricao, c.Descricao);
    QCOMPARE(l.Ordem, 9);
    QCOMPARE(l.Valor, 2.75);
    QCOMPARE(l.Data, QDate(2024, 3, 1));
    QCOMPARE(l.Ativo, false); // a Boolean is always written

    // The same object with false writes its empty members too, wiping what the previous update had
    // kept.
    QVERIFY(parcial.Atualizar(false));
    TCategoria z;
    z.ObterDados(c.ID);
    QCOMPARE(z.Descricao, QString());
    QCOMPARE(z.Valor, 0.0);
    QCOMPARE(z.Data, DataZero());
}

void TestKVORM::atualizarUsaChaveCertaPorTabela()
{
    // tb_Pessoa_Fisica row 1 belongs to person 2 and row 2 to person 1: a row found by the
    // wrong column would be another person's.
    m_bd->db().exec("INSERT INTO tb_Pessoa (nome) VALUES ('Um'), ('Dois');"
                    "INSERT INTO tb_Pessoa_Fisica (pessoaID, cpf) VALUES (2, 'cpf2'), (1, 'cpf1')");
    TPessoaFisica p;
    p.ID = 1;
    p.CPF = QStringLiteral("novo1"); // nothing of tb_Pessoa to write: the first statement is not the root's
    m_bd->Gravar();
    QVERIFY(p.Atualizar(true));
    // The entity's ID is the person's key, so the second table has to be searched by pessoaID.
    // With ID = 1 the statement would have changed the row of person 2.
    QCOMPARE(m_bd->comandos.value(1),
             QStringLiteral("UPDATE tb_Pessoa_Fisica SET cpf = :CPF WHERE pessoaID = :KV_CHAVE"));
    QCOMPARE(m_bd->Valor("SELECT cpf FROM tb_Pessoa_Fisica WHERE pessoaID = 1").toString(), QStringLiteral("novo1"));
    QCOMPARE(m_bd->Valor("SELECT cpf FROM tb_Pessoa_Fisica WHERE pessoaID = 2").toString(), QStringLiteral("cpf2"));

    p.Nome = QStringLiteral("Um Alterado");
    // Now both tables have something to write, and person 2 must still be untouched.
    QVERIFY(p.Atualizar(true));
    QCOMPARE(m_bd->Valor("SELECT nome FROM tb_Pessoa WHERE ID = 1").toString(), QStringLiteral("Um Alterado"));
    QCOMPARE(m_bd->Valor("SELECT nome FROM tb_Pessoa WHERE ID = 2").toString(), QStringLiteral("Dois"));
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica", "pessoaID = 1"), 1); // the link column is never rewritten
}

void TestKVORM::falhaNoSegundoInsertNaoDeixaNada()
{
    TPessoaFisica p;
    p.Nome = QStringLiteral("Recusada");
    p.CPF = QStringLiteral("recusado"); // breaks the CHECK of tb_Pessoa_Fisica
    QVERIFY(!p.Salvar(false));
    // The first insert had already produced a key, but after the failure the entity must not keep
    // it, as that row was rolled back.
    QCOMPARE(p.ID, 0);
    // The cause is a Portuguese phrase followed by the engine's own text in parentheses; just the
    // beginning is compared.
    QVERIFY2(p.UltimoErro().startsWith(QStringLiteral("um valor não é aceito pelo banco de dados (CHECK constraint")),
             qPrintable(p.UltimoErro()));
    QCOMPARE(m_bd->Contar("tb_Pessoa"), 0);
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica"), 0);
    // Depth 0 shows that the failed save left no transaction open, which would otherwise swallow
    // the writes that follow.
    QCOMPARE(m_bd->db().transactionDepth(), 0);

    // A retry after fixing the value stores the person once.
    p.CPF = QStringLiteral("52998224725");
    QVERIFY(p.Salvar(false));
    QCOMPARE(m_bd->Contar("tb_Pessoa"), 1);
    QCOMPARE(m_bd->Contar("tb_Pessoa_Fisica", QStringLiteral("pessoaID = %1").arg(p.ID)), 1);

    // An update failing in its second statement leaves the first one undone.
    p.Nome = QStringLiteral("Nome novo");
    p.CPF = QStringLiteral("recusado");
    // The tb_Pessoa update runs first and is accepted, then the CHECK refuses the cpf. Both are
    // undone, so the old name is still there.
    QVERIFY(!p.Atualizar(false));
    QCOMPARE(m_bd->Valor("SELECT nome FROM tb_Pessoa").toString(), QStringLiteral("Recusada"));
}

void TestKVORM::salvarDentroDeTransacaoDoChamador()
{
    // With a transaction already open, a save nests inside it instead of starting and committing
    // its own. The caller decides when the work becomes final.
    Transaction acao(m_bd->db());
    TPais p;
    p.Nome = QStringLiteral("Brasil");
    QVERIFY(p.Salvar(false));
    TPessoaFisica falha;
    falha.CPF = QStringLiteral("recusado");
    QVERIFY(!falha.Salvar(false)); // its savepoint goes, the caller's work stays
    // The failed save closed its own level and no more, so the depth is back at the caller's 1 and
    // the commit can still keep the country.
    QCOMPARE(m_bd->db().transactionDepth(), 1);
    acao.commit();
    QCOMPARE(m_bd->Contar("tb_Pais"), 1);
    QCOMPARE(m_bd->Contar("tb_Pessoa"), 0);
}

void TestKVORM::sqlExtraUmaVezSoComEscrita()
{
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('A'), ('B'), ('C')");
    TPais p;
    p.Nome = QStringLiteral("Novo");
    QVERIFY(p.Salvar(false));
    // Extra SQL is held by the entity until its next write. It is added after the save here, so it
    // is still waiting when the load below runs.
    p.AdicionarSQLExtra(TClausulaSQL("DELETE FROM tb_Pais WHERE nomePais = :NOME").Param("NOME", "A"));
    m_bd->Gravar();
    TPais l;
    l.AdicionarSQLExtra(TClausulaSQL("DELETE FROM tb_Pais WHERE nomePais = :NOME").Param("NOME", "B"));
    l.ObterDados(p.ID); // a load never runs it
    // The load sent one command, its SELECT, and the four rows are A, B, C and "Novo": neither
    // waiting DELETE has run.
    QCOMPARE(m_bd->comandos.size(), 1);
    QCOMPARE(m_bd->Contar("tb_Pais"), 4);

    p.Nome = QStringLiteral("Novo 2");
    QVERIFY(p.Atualizar(false)); // runs with the next write, in its transaction
    QCOMPARE(m_bd->Contar("tb_Pais", "nomePais = 'A'"), 0);
    // The list is emptied once its statements have run.
    QVERIFY(p.SQLExtra().isEmpty());
    // Putting 'A' back makes a second run visible: if Deletar repeated the old clause, this row
    // would vanish.
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('A')");
    QVERIFY(p.Deletar()); // and only once
    QCOMPARE(m_bd->Contar("tb_Pais", "nomePais = 'A'"), 1);

    // Failing with the write it belongs to.
    TPais q;
    q.Nome = QStringLiteral("Q");
    // The table does not exist, so the extra statement fails, and the INSERT of 'Q' made in the
    // same transaction is undone with it.
    q.AdicionarSQLExtra(TClausulaSQL("DELETE FROM tb_Inexistente"));
    QVERIFY(!q.Salvar(false));
    QCOMPARE(m_bd->Contar("tb_Pais", "nomePais = 'Q'"), 0);
}

void TestKVORM::obterDadosChaveInexistenteENulos()
{
    TCategoria l;
    l.Descricao = QStringLiteral("antes");
    // A missing row is not an error: nothing is thrown and the members keep their values. A caller
    // has to look at ID, which is 0 here, to know that nothing was loaded.
    l.ObterDados(42);
    QCOMPARE(l.ID, 0);
    QCOMPARE(l.Descricao, QStringLiteral("antes"));

    m_bd->db().exec("INSERT INTO tb_Categoria (descricao, ordem, valor, data, ativo) VALUES (NULL, NULL, NULL, NULL, "
                    "NULL)");
    TCategoria n;
    n.Descricao = QStringLiteral("mantida");
    // A NULL text does not clear the member, so an object that is used again for another row can
    // keep a text of the earlier one.
    n.ObterDados(1);
    QCOMPARE(n.ID, 1);
    QCOMPARE(n.Descricao, QStringLiteral("mantida"));
    QCOMPARE(n.Data, DataZero());
    QCOMPARE(n.Ativo, false);

    // A mapped column missing from the table reaches the caller, with nothing assigned.
    m_bd->db().exec("CREATE TABLE tb_Pais_velha AS SELECT * FROM tb_Pais; DROP TABLE tb_Pais;"
                    "CREATE TABLE tb_Pais (ID INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT);"
                    "INSERT INTO tb_Pais (nome) VALUES ('X')");
    // The table was replaced by one without nomePais, so statements prepared for the old table are
    // dropped before the load.
    m_bd->db().clearStatementCache();
    TPais p;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, p.ObterDados(1));
    // Row 1 does exist in the new table, yet ID stays 0: a load that throws does not leave the
    // entity half filled.
    QCOMPARE(p.ID, 0);
}

void TestKVORM::obterDadosFK()
{
    TFornecedorPF f;
    f.Nome = QStringLiteral("Fornecedor FK");
    f.Observacao = QStringLiteral("entrega às terças");
    QVERIFY(f.Salvar(false));
    TFornecedorPF l;
    // The value just has to differ from the saved key, so that a load touching ID would be
    // noticed.
    l.ID = 77;
    l.ObterDadosFK("pessoaID", f.ID);
    QCOMPARE(l.ID, 77); // the key is not loaded
    QCOMPARE(l.Observacao, f.Observacao);
    QCOMPARE(l.Nome, QString()); // only the own table
}

void TestKVORM::obterListaNumaSoConsulta()
{
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('Chile'), (NULL), ('Brasil'), ('Peru')");
    const QVector<TPais> lista
        = TKVORM::ObterLista<TPais>(TClausulaSQL("WHERE ID <> :ID ORDER BY nomePais DESC").Param("ID", 4));
    QCOMPARE(lista.size(), 3);
    QCOMPARE(lista[0].Nome, QStringLiteral("Chile"));
    QCOMPARE(lista[1].ID, 3);
    QCOMPARE(lista[2].Nome, QString()); // NULL leaves the member as it was
    QVERIFY(TKVORM::ObterLista<TPais>(TClausulaSQL("WHERE ID > 99")).isEmpty());
    // A wrong clause throws, so it cannot be mistaken for the empty list that a search without
    // matches returns.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TKVORM::ObterLista<TPais>(TClausulaSQL("WHERE colunaInexistente = 1")));
}

void TestKVORM::falhaGuardaMotivo_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<QString>("regra");
    QTest::addColumn<QString>("motivo");
    // Each row names the operation, the SQL that will block it and the cause expected. A text
    // raised by a trigger comes through unchanged. The rules share the name r so that the test can
    // drop them with one line.
    QTest::newRow("salvar, gatilho") << "Salvar"
                                     << "CREATE TRIGGER r BEFORE INSERT ON tb_Pais BEGIN "
                                        "SELECT RAISE(ABORT, 'país bloqueado'); END"
                                     << "país bloqueado";
    // A second Salvar of the same entity inserts a new row, so it collides with the first one.
    // Here the engine's text is kept in parentheses after a Portuguese phrase.
    QTest::newRow("salvar, repetido") << "Salvar"
                                      << "CREATE UNIQUE INDEX r ON tb_Pais (nomePais)"
                                      << "já existe um registro com o mesmo valor (UNIQUE constraint failed: "
                                         "tb_Pais.nomePais)";
    QTest::newRow("atualizar") << "Atualizar"
                               << "CREATE TRIGGER r BEFORE UPDATE ON tb_Pais BEGIN "
                                  "SELECT RAISE(ABORT, 'alteração bloqueada'); END"
                               << "alteração bloqueada";
    // Unlike ABORT, RAISE(FAIL) does not undo what its statement had already changed, so the
    // entity's own rollback has to leave the database clean.
    QTest::newRow("deletar") << "Deletar"
                             << "CREATE TRIGGER r BEFORE DELETE ON tb_Pais BEGIN "
                                "SELECT RAISE(FAIL, 'exclusão bloqueada'); END"
                             << "exclusão bloqueada";
    QTest::newRow("deletarTodosFK") << "DeletarTodosFK"
                                    << "CREATE TRIGGER r BEFORE DELETE ON tb_Pais BEGIN "
                                       "SELECT RAISE(ABORT, 'exclusão bloqueada'); END"
                                    << "exclusão bloqueada";
}

// The engine's reason of a failed write stays with the entity, the thread and the log; the
// next write that succeeds clears it.
void TestKVORM::falhaGuardaMotivo()
{
    QFETCH(QString, operacao);
    QFETCH(QString, regra);
    QFETCH(QString, motivo);
    QTemporaryDir pasta;
    LogTeste log(pasta.filePath(QStringLiteral("tavolite.log")));
    TPais p;
    p.Nome = QStringLiteral("Brasil");
    // The row is saved before the rule is created, so that this first save is accepted and there
    // is something to update, delete or repeat.
    QVERIFY(p.Salvar(false));
    m_bd->db().exec(regra);
    // The same operation runs twice, first against the rule and then after it is dropped, so both
    // results come from identical calls.
    const auto executar = [&] {
        if (operacao == QLatin1String("Salvar"))
            return p.Salvar(false);
        if (operacao == QLatin1String("Atualizar"))
            return p.Atualizar(false);
        if (operacao == QLatin1String("Deletar"))
            return p.Deletar();
        return p.DeletarTodosFK(QStringLiteral("ID"), p.ID);
    };
    QVERIFY(!executar());
    QCOMPARE(p.UltimoErro(), motivo);
    QCOMPARE(UltimaFalha(), motivo);
    QVERIFY2(log.Texto().contains(QStringLiteral(" W tavolite.core: %1 de TPais: %2").arg(operacao, motivo)),
             qPrintable(log.Texto()));
    QCOMPARE(m_bd->db().transactionDepth(), 0);

    // An index and a trigger need different DROP statements, and the rule's own text tells which
    // one was created.
    m_bd->db().exec(QStringLiteral("DROP %1 r").arg(regra.contains(QLatin1String("INDEX")) ? "INDEX" : "TRIGGER"));
    p.Nome = QStringLiteral("Brasil (BR)");
    QVERIFY(executar());
    QVERIFY(p.UltimoErro().isEmpty());
}

void TestKVORM::deletarSQLEDeletarTodosFK()
{
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('A'), ('B'), ('D''Oeste')");
    TPais p;
    // DeletarSQL takes the bare condition, while ObterLista takes a clause that starts with WHERE.
    // The apostrophe needs no doubling because the value is bound.
    QVERIFY(p.DeletarSQL(TClausulaSQL("nomePais = :N").Param("N", "D'Oeste")));
    QCOMPARE(m_bd->Contar("tb_Pais"), 2);
    QVERIFY(p.DeletarTodosFK("ID", 1));
    QCOMPARE(m_bd->Contar("tb_Pais"), 1);
    // A column that does not exist makes both deletions answer false instead of throwing, and the
    // engine's text becomes the cause unchanged.
    QVERIFY(!p.DeletarTodosFK("colunaInexistente", 1));
    QCOMPARE(p.UltimoErro(), QStringLiteral("no such column: colunaInexistente"));
    QVERIFY(!p.DeletarSQL(TClausulaSQL("colunaInexistente = 1")));
    QCOMPARE(p.UltimoErro(), QStringLiteral("no such column: colunaInexistente"));
    QCOMPARE(m_bd->Contar("tb_Pais"), 1);
}

void TestKVORM::existeItem_data()
{
    QTest::addColumn<QString>("valor");
    // idAtivo is the key of the row being edited, which is left out of the search; 0 leaves none
    // out. "Goiás" is row 2, so it is found with 0 or 5 but not with 2, where the ID answered is
    // -1.
    QTest::addColumn<int>("idAtivo");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<int>("id");
    QTest::newRow("todos") << "Goiás" << 0 << true << 2;
    QTest::newRow("outra linha") << "Goiás" << 5 << true << 2;
    QTest::newRow("ela mesma") << "Goiás" << 2 << false << -1;
    QTest::newRow("aspas") << "a\"b" << 0 << true << 3;
    QTest::newRow("polegadas") << "3/4\"" << 0 << true << 4;
    QTest::newRow("apostrofo") << "D'Oeste" << 0 << true << 5;
    // The value is compared for equality, so "%" matches nothing, although as a LIKE pattern it
    // would match the five rows.
    QTest::newRow("curinga") << "%" << 0 << false << -1;
    // The quotes and the OR are part of the value searched for, and no country has that name.
    QTest::newRow("tudo verdadeiro") << "x\" OR \"1\"=\"1" << 0 << false << -1;
}

void TestKVORM::existeItem()
{
    QFETCH(QString, valor);
    QFETCH(int, idAtivo);
    QFETCH(bool, existe);
    QFETCH(int, id);
    // The names are saved in this order into an empty table, so their keys run from 1 to 5 and
    // match the ids in the data rows.
    for (const char *n : {"Bahia", "Goiás", "a\"b", "3/4\"", "D'Oeste"}) {
        TPais p;
        p.Nome = QString::fromUtf8(n);
        QVERIFY(p.Salvar(false));
    }
    TPais p;
    QCOMPARE(p.ExisteItem("nomePais", valor, idAtivo), existe);
    QCOMPARE(p.ExisteItemID("nomePais", valor, idAtivo), id);
}

void TestKVORM::existeRelacionamentos()
{
    TFornecedorPF f;
    QVERIFY(f.Salvar(false));
    QVERIFY(!f.ExisteRelacionamentos(f.ID));
    // A single quotation that points to the person is enough for the answer to change, and the
    // next key still has none.
    m_bd->db().exec(QStringLiteral("INSERT INTO tb_Orcamento (clienteID) VALUES (%1)").arg(f.ID));
    QVERIFY(f.ExisteRelacionamentos(f.ID));
    QVERIFY(!f.ExisteRelacionamentos(f.ID + 1));
    // Without one of the tables that it consults, the check cannot be completed. It answers true
    // even for a key with no references, and the cause tells this apart from a real reference.
    m_bd->db().exec("DROP TABLE tb_AdminMaster");
    m_bd->db().clearStatementCache();
    QVERIFY(f.ExisteRelacionamentos(f.ID + 1)); // a failed check refuses the deletion
    QCOMPARE(f.UltimoErro(), QStringLiteral("no such table: tb_AdminMaster"));

    TPais semRelacoes;
    m_bd->Gravar();
    QVERIFY(!semRelacoes.ExisteRelacionamentos(1));
    QVERIFY(m_bd->comandos.isEmpty());
}

void TestKVORM::qtdeRegistrosEUnicoID()
{
    TPais p;
    // An empty table gives 0 and no error; with the keys 5 and 9 the answer below is 5.
    QCOMPARE(p.UnicoID(), 0);
    QCOMPARE(p.QtdeRegistros(), 0);
    m_bd->db().exec("INSERT INTO tb_Pais (ID, nomePais) VALUES (5, 'A'), (9, 'B')");
    QCOMPARE(p.UnicoID(), 5);
    QCOMPARE(p.QtdeRegistros(), 2);
    TClientePF c;
    QVERIFY(c.Salvar(true));
    // Salvar inserts even when the entity already has a key, so the same object gives two clients.
    QVERIFY(c.Salvar(true));
    m_bd->db().exec("INSERT INTO tb_Pessoa (nome) VALUES ('sem papel')");
    // Two people have the client role and a third has none: false counts those with the role, true
    // counts everyone in tb_Pessoa.
    QCOMPARE(c.QtdeRegistros(false), 2);
    QCOMPARE(c.QtdeRegistros(true), 3);
}

void TestKVORM::classeForaDaTabelaFalhaAntes()
{
    TNaoMapeada n;
    n.Nome = QStringLiteral("x");
    m_bd->Gravar();
    // A class without a table is reported by an exception, not by the false of a failed write, and
    // before a transaction is opened, so the list of commands stays empty.
    QVERIFY_THROWS_EXCEPTION(EClasseSemTabela, n.Salvar(false));
    QVERIFY_THROWS_EXCEPTION(EClasseSemTabela, n.ObterDados(1));
    QVERIFY(m_bd->comandos.isEmpty());
}

void TestKVORM::chaveZeroESemConexao()
{
    m_bd->db().exec("INSERT INTO tb_Pais (nomePais) VALUES ('A')");
    TPais p;
    p.Nome = QStringLiteral("B");
    // No row has key 0: nothing changes, and an update that reached no row says so.
    QVERIFY(!p.Atualizar(false));
    QVERIFY2(p.UltimoErro().contains(QStringLiteral("não existe mais")), qPrintable(p.UltimoErro()));
    // Unlike the update, a deletion that reaches no row counts as done, because the row is absent
    // either way.
    QVERIFY(p.Deletar());
    QCOMPARE(m_bd->Valor("SELECT nomePais FROM tb_Pais").toString(), QStringLiteral("A"));

    m_bd.reset(); // no "BD" any more: writes answer false, reads let the error through
    QVERIFY(!p.Salvar(false));
    QVERIFY(!p.Atualizar(false));
    QVERIFY(!p.Deletar());
    QVERIFY(!p.DeletarTodosFK("ID", 1));
    // An answer of false without a connection holds just for classes with no declared references;
    // a check that does ask the database and fails answers true.
    QVERIFY(p.ExisteRelacionamentos(1) == false); // no references declared: the database is not asked
    QVERIFY_THROWS_EXCEPTION(DatabaseError, p.ObterDados(1));
    QCOMPARE(p.ID, 0);
}

// Another station deleted the person: saving it is a failure with its cause, and the row of the
// second table, still there, keeps what it held.
void TestKVORM::atualizarRegistroExcluidoFalha()
{
    TPessoaFisica p;
    p.Nome = QStringLiteral("José");
    p.CPF = QStringLiteral("52998224725");
    QVERIFY(p.Salvar(false));
    m_bd->db().exec(QStringLiteral("DELETE FROM tb_Pessoa WHERE ID = %1").arg(p.ID));
    p.CPF = QStringLiteral("11144477735");
    // The UPDATE of tb_Pessoa matches no row, which SQL does not treat as an error. The entity
    // turns it into a failure, so the new cpf is not left on a row whose person is gone.
    QVERIFY(!p.Atualizar(false));
    QVERIFY2(p.UltimoErro().contains(QStringLiteral("não existe mais em tb_Pessoa")), qPrintable(p.UltimoErro()));
    QCOMPARE(m_bd->Valor("SELECT cpf FROM tb_Pessoa_Fisica").toString(), QStringLiteral("52998224725"));
    // The condition "1" is true for any row, so this counts the whole table: the failed update did
    // not bring the person back.
    QCOMPARE(m_bd->Contar("tb_Pessoa", "1"), 0);
    QCOMPARE(m_bd->db().transactionDepth(), 0);
}

TAVOLITE_TEST_MAIN(TestKVORM)
#include "tst_kvorm.moc"

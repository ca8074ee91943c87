#include "core/uFuncoesRTTI.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "tests/support/MainTeste.h"

#include <QHash>

// The database the creation tool makes and the entities of every layer agree: each table and
// column an entity's declaration names exists, so no entity fails at its first save, and each
// column it gives a size holds text. The test
// links every layer whole (tests/CMakeLists.txt), so an entity added later is checked too.
class TestEsquema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void entidadesDeTodasAsCamadas();
    void tabelasEColunas_data();
    void tabelasEColunas();

private:
    QHash<QString, QString> Colunas(const QString &tabela); // lower-case name -> declared type
    QTemporaryDir m_dir;
    Database m_db;
};

void TestEsquema::initTestCase()
{
    QString erro;
    const QString arquivo = m_dir.filePath(QStringLiteral("bd_tavolite.ABS"));
    QVERIFY2(CriarBancoDados(arquivo, &erro), qPrintable(erro));
    QVERIFY2(m_db.open(arquivo, &erro), qPrintable(erro));
}

QHash<QString, QString> TestEsquema::Colunas(const QString &tabela)
{
    QHash<QString, QString> r;
    Statement st(m_db, QStringLiteral("SELECT name, type FROM pragma_table_info(:T)"));
    st.bind(QStringLiteral("T"), tabela);
    while (st.next())
        r.insert(st.value(0).toString().toLower(), st.value(1).toString().toUpper());
    return r;
}

// A layer whose entities were left out of the link would pass unnoticed: these come from each.
void TestEsquema::entidadesDeTodasAsCamadas()
{
    for (const char *classe : {"TLoginAcesso", "TAdminMaster", "TPessoa", "TPessoaFisica", "TFuncionario", "TClientePJ",
                               "TFornecedorPF", "TFabricantePJ"})
        QVERIFY2(TRegistroEntidades::Procurar(QString::fromLatin1(classe)), classe);
}

void TestEsquema::tabelasEColunas_data()
{
    QTest::addColumn<QString>("classe");
    for (const TEntidade *e : TRegistroEntidades::Todas())
        if (e->TemTabela())
            QTest::newRow(qPrintable(e->NomeClasse())) << e->NomeClasse();
}

void TestEsquema::tabelasEColunas()
{
    QFETCH(QString, classe);
    const TEntidade *e = TRegistroEntidades::Procurar(classe);
    QVERIFY(e);
    const kvorm_detalhe::Plano &p = e->Plano();
    QStringList faltando;
    const auto exigir = [&](const QString &tabela, const QString &coluna) {
        const QHash<QString, QString> colunas = Colunas(tabela);
        if (colunas.isEmpty())
            faltando << QStringLiteral("tabela %1").arg(tabela);
        else if (!coluna.isEmpty() && !colunas.contains(coluna.toLower()))
            faltando << QStringLiteral("coluna %1.%2").arg(tabela, coluna);
    };

    exigir(p.N, p.K);
    if (!p.P.isEmpty()) {
        exigir(p.P, p.K);
        exigir(p.N, p.F);
    }
    for (const kvorm_detalhe::Item &it : p.Itens) {
        exigir(it.Tabela, it.Prop->Campo.Nome);
        if (it.Prop->Campo.ComAcento)
            exigir(it.Tabela, it.Prop->Campo.Nome + QStringLiteral("_NAOACENTO"));
        // A declared size limits free text: the column holds text.
        const QString tipo = Colunas(it.Tabela).value(it.Prop->Campo.Nome.toLower());
        if (it.Prop->Campo.Tamanho > 0 && !tipo.isEmpty() && tipo != QLatin1String("TEXT"))
            faltando << QStringLiteral("coluna de texto %1.%2 (%3)").arg(it.Tabela, it.Prop->Campo.Nome, tipo);
    }
    // Further tables hold the parent's key in CampoFK (the parent itself is keyed by its own key).
    QStringList outras;
    for (const TAssociacao &a : e->Associacoes())
        outras << a.CJTabelas.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const TDeletarFK &d : e->DeletarFKs())
        outras << d.Tabela;
    for (const QString &t : std::as_const(outras))
        exigir(t, t == p.P || t == p.N ? QString() : p.F);
    for (const TRelacionamento &r : e->Relacionamentos())
        exigir(r.Tabela, r.Campo);
    QVERIFY2(faltando.isEmpty(), qPrintable(faltando.join(QStringLiteral(", "))));

    // Every statement the mapping makes of the declaration is accepted by the engine.
    QStringList textos = p.Deletar;
    for (const kvorm_detalhe::TabelaEscrita &t : p.Escrita)
        textos << t.Insert << t.Update;
    textos << p.Dados.Sql;
    for (const QString &sql : std::as_const(textos)) {
        if (sql.isEmpty())
            continue;
        try {
            Statement st(m_db, sql);
        } catch (const DatabaseError &erro) {
            QFAIL(qPrintable(sql + QStringLiteral(": ") + erro.message()));
        }
    }
}

TAVOLITE_TEST_MAIN(TestEsquema)
#include "tst_esquema.moc"

/*
 * Checks that GravarMontadora stores a company and its three kinds of child rows as one unit, and
 * that the report header has the right name and lines. Each test fills a TMontadoraQD by hand,
 * takes numbered child rows from Satelites, and compares row counts from Contagens with the
 * expected list. The failure test blocks one table at a time with a trigger and expects the counts
 * to stay put. The header is tested from plain values and then from the database. The expected
 * counts are absolute, so the tests depend on the tables being empty when they start.
 */
#include "core/uCabecalhoMontadora.h"
#include "core/uErros.h"
#include "core/uMontadoraQD.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LocaisTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

// The own company with its phones, accounts and documents stored in one go, and the report
// header made from it.
namespace {

// Rows are numbered from 1, so a test can tell from a value which row it is looking at:
// Satelites(2, 0, 0) gives the phones 3232-1001 and 3232-1002. A count of zero leaves that list
// empty.
TSatelitesMontadora Satelites(int telefones, int contas, int documentos)
{
    TSatelitesMontadora s;
    for (int i = 1; i <= telefones; ++i) {
        TTelefoneMontadora t;
        t.DD = QStringLiteral("19");
        t.Telefone = QStringLiteral("3232-100%1").arg(i);
        t.TipoTelefoneID = 1;
        t.TipoOperadoraID = 2;
        s.Telefones << t;
    }
    for (int i = 1; i <= contas; ++i) {
        TContaBancariaMontadora c;
        c.BancoID = 1;
        c.Agencia = QStringLiteral("000%1").arg(i);
        c.Conta = QStringLiteral("1234-%1").arg(i);
        c.Titular = QStringLiteral("Quadros Campinas Ltda");
        c.CPFCNPJ = QStringLiteral("12.ABC.345/01DE-35");
        s.Contas << c;
    }
    for (int i = 1; i <= documentos; ++i) {
        TDocDigitalizadoMontadora d;
        d.ArquivoOrigem = QStringLiteral("contrato%1.pdf").arg(i);
        d.ArquivoAcesso = QStringLiteral("DocDigital_%1.pdf").arg(i);
        d.Descricao = QStringLiteral("Contrato social %1").arg(i);
        s.Documentos << d;
    }
    return s;
}

// The order is company, phones, accounts, documents, and the expected lists rely on it: {1, 2, 1,
// 1} means two phones and one of the rest.
QList<int> Contagens()
{
    return {ContarLinhas(QStringLiteral("tb_Montadora_Quadro")), ContarLinhas(QStringLiteral("tb_Telefone_Montadora")),
            ContarLinhas(QStringLiteral("tb_Conta_Bancaria_Montadora")),
            ContarLinhas(QStringLiteral("tb_DocDigitalizado_Montadora"))};
}

// An address of the test's own: "Rua das Flores", Centro, Campinas, São Paulo, 13010-000.
int GravarEnderecoTeste(int &estado, int &cidade)
{
    // Rows go in from parent to child, as each one carries the ID of the one before. State and
    // city are handed back because the caller needs their IDs to look up the names.
    estado = GravarEstadoTeste(GravarPaisTeste(QStringLiteral("BRASIL")), QStringLiteral("SP"),
                               QStringLiteral("SÃO PAULO"));
    cidade = GravarCidadeTeste(estado, QStringLiteral("CAMPINAS"));
    Database &db = BDTeste();
    db.exec(QStringLiteral("INSERT INTO tb_TipoLogradouro (descricaoLogradouro) VALUES ('Rua')"));
    // Read at once, since the insert of the district below replaces the last ID.
    const qint64 tipo = db.lastInsertId();
    Statement b(db, QStringLiteral("INSERT INTO tb_Bairro (cidadeID, nomeBairro) VALUES (:C, 'Centro')"));
    b.bind(QStringLiteral("C"), cidade).exec();
    const qint64 bairro = db.lastInsertId();
    Statement e(db,
                QStringLiteral("INSERT INTO tb_Endereco (tipoLogradouroID, logradouro, cidadeID, bairroID, cep)"
                               " VALUES (:T, 'das Flores', :C, :B, '13010-000')"));
    e.bind(QStringLiteral("T"), tipo).bind(QStringLiteral("C"), cidade).bind(QStringLiteral("B"), bairro).exec();
    return int(db.lastInsertId());
}

} // namespace

class TestMontadoraQD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row too, not just around each function.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    // Released here rather than by the assignment in init, which would build the new object while
    // the old one still exists.
    void cleanup() { m_pasta.reset(); }

    void incluiUmaVezEDepoisAtualiza();
    void falhaNaoDeixaNada_data();
    void falhaNaoDeixaNada();
    void cabecalho_data();
    void cabecalho();
    void cabecalhoDaEmpresaGravada();
    void cabecalhoSemEmpresa();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestMontadoraQD::incluiUmaVezEDepoisAtualiza()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    empresa.DataCadastro = QDate(2026, 12, 13);
    // The store writes the new ID back into the object, which is what makes the second store below
    // an update.
    QVERIFY2(GravarMontadora(empresa, Satelites(2, 1, 1)), qPrintable(UltimaFalha()));
    QVERIFY(empresa.ID > 0);
    QCOMPARE(Contagens(), (QList<int> {1, 2, 1, 1}));

    // The next store of the same company updates its row and replaces the child rows.
    empresa.NomeFantasia = QStringLiteral("QC Painéis");
    // Kept apart from the object, so that a second insert giving a new ID would show.
    const int id = empresa.ID;
    // One list shrinks, one becomes empty and one grows. If the rows were added instead of
    // replaced, the counts would be {1, 3, 1, 4}.
    QVERIFY(GravarMontadora(empresa, Satelites(1, 0, 3)));
    QCOMPARE(empresa.ID, id);
    QCOMPARE(Contagens(), (QList<int> {1, 1, 0, 3}));
    // A fresh object is read, so the values compared come from the database and not from what was
    // set above.
    TMontadoraQD lida;
    lida.ObterDados(lida.UnicoID());
    QCOMPARE(lida.ID, id);
    QCOMPARE(lida.NomeFantasia, QStringLiteral("QC Painéis"));
    QCOMPARE(lida.DataCadastro, QDate(2026, 12, 13));
    QCOMPARE(ValorSQL("SELECT telefone FROM tb_Telefone_Montadora").toString(), QStringLiteral("3232-1001"));
}

void TestMontadoraQD::falhaNaoDeixaNada_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<bool>("novo");
    // Four tables in two situations make eight rows: a company not stored yet and one that already
    // has a row.
    for (const char *t : {"tb_Montadora_Quadro", "tb_Telefone_Montadora", "tb_Conta_Bancaria_Montadora",
                          "tb_DocDigitalizado_Montadora"}) {
        QTest::addRow("%s, nova", t) << QString::fromLatin1(t) << true;
        QTest::addRow("%s, existente", t) << QString::fromLatin1(t) << false;
    }
}

// Whatever write fails, the company and its child rows stay as they were and the cause is kept.
void TestMontadoraQD::falhaNaoDeixaNada()
{
    QFETCH(QString, tabela);
    QFETCH(bool, novo);
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Original Ltda");
    if (!novo)
        QVERIFY(GravarMontadora(empresa, Satelites(1, 1, 1)));
    // Taken before the triggers exist: all zeros for a new company, all ones for an existing one.
    const QList<int> antes = Contagens();
    // Both triggers are needed because an existing company is updated while child rows are
    // inserted. ABORT undoes just the failing statement in SQLite, so what was written earlier in
    // the transaction goes away only if GravarMontadora rolls it back.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_falha BEFORE INSERT ON %1 BEGIN"
                                  " SELECT RAISE(ABORT, 'disco cheio simulado'); END;"
                                  " CREATE TRIGGER tr_falha_upd BEFORE UPDATE ON %1 BEGIN"
                                  " SELECT RAISE(ABORT, 'disco cheio simulado'); END;")
                       .arg(tabela));
    // Changes are made on a copy, so empresa still holds the ID from before the failed store.
    TMontadoraQD alterada = empresa;
    alterada.RazaoSocial = QStringLiteral("Alterada Ltda");
    QVERIFY(!GravarMontadora(alterada, Satelites(2, 2, 2)));
    QVERIFY2(UltimaFalha().contains(QStringLiteral("disco cheio simulado")), qPrintable(UltimaFalha()));
    // A new company must not keep an ID from an insert that was undone, or the object would point
    // at a row that does not exist.
    QCOMPARE(alterada.ID, empresa.ID);
    QCOMPARE(Contagens(), antes);
    // Equal counts would not reveal an updated name, so the row itself is read. A new company has
    // no row to read.
    if (!novo)
        QCOMPARE(ValorSQL("SELECT razaoSocial FROM tb_Montadora_Quadro").toString(), QStringLiteral("Original Ltda"));
}

void TestMontadoraQD::cabecalho_data()
{
    QTest::addColumn<QString>("fantasia");
    QTest::addColumn<QString>("complemento");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("telefone");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("linhas");
    const QString rua = QStringLiteral("Rua das Flores, 120");
    const QString cidade = QStringLiteral("Centro - Campinas / São Paulo - SP");
    const QString cep = QStringLiteral("CEP: 13010-000");
    // With no trade name the header falls back to RazaoSocial.
    QTest::newRow("sem complemento, e-mail e telefone")
        << ""
        << ""
        << "" << false << "Quadros Campinas Ltda" << QStringList {rua, cidade, cep};
    QTest::newRow("com complemento") << "QC Painéis"
                                     << "Galpão 2"
                                     << "" << false << "QC Painéis"
                                     << QStringList {rua + QStringLiteral(" - Galpão 2"), cidade, cep};
    // The e-mail follows the postal code directly, while an empty line comes before the phone, so
    // three lines become six.
    QTest::newRow("com e-mail e telefone") << ""
                                           << ""
                                           << "contato@qc.com.br" << true << "Quadros Campinas Ltda"
                                           << QStringList {rua,       cidade,
                                                           cep,       QStringLiteral("Email: contato@qc.com.br"),
                                                           QString(), QStringLiteral("Telefone: (19) - 3232-1000")};
}

void TestMontadoraQD::cabecalho()
{
    QFETCH(QString, fantasia);
    QFETCH(QString, complemento);
    QFETCH(QString, email);
    QFETCH(bool, telefone);
    QFETCH(QString, nome);
    QFETCH(QStringList, linhas);
    TMontadoraQD e;
    e.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    e.NomeFantasia = fantasia;
    e.NumeroEndereco = QStringLiteral("120");
    e.ComplementoEndereco = complemento;
    e.Email = email;
    const TEnderecoCabecalho endereco {QStringLiteral("Rua das Flores"), QStringLiteral("Centro"),
                                       QStringLiteral("Campinas"), QStringLiteral("São Paulo - SP"),
                                       QStringLiteral("13010-000")};
    // Left as constructed when the row has no phone, and the header must then end without a phone
    // line.
    TTelefoneMontadora fone;
    if (telefone) {
        fone.ID = 7;
        fone.DD = QStringLiteral("19");
        fone.Telefone = QStringLiteral("3232-1000");
    }
    const TCabecalhoMontadora c = MontarCabecalhoMontadora(e, endereco, fone);
    QCOMPARE(c.Nome, nome);
    QCOMPARE(c.Linhas, linhas);
}

void TestMontadoraQD::cabecalhoDaEmpresaGravada()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    empresa.NomeFantasia = QStringLiteral("QC Painéis");
    int estado = 0, cidade = 0;
    empresa.EnderecoID = GravarEnderecoTeste(estado, cidade);
    empresa.NumeroEndereco = QStringLiteral("120");
    // Two phones are stored, but the header shows just 3232-1001, the first.
    QVERIFY(GravarMontadora(empresa, Satelites(2, 0, 0)));
    const TCabecalhoMontadora c = CabecalhoMontadoraGravada();
    QCOMPARE(c.Nome, QStringLiteral("QC Painéis"));
    // There is no e-mail here and the empty line is still expected, so it belongs to the phone.
    QCOMPARE(c.Linhas,
             (QStringList {QStringLiteral("Rua das Flores, 120"),
                           QStringLiteral("Centro - %1 / %2").arg(NomeCidadeTeste(cidade), NomeEstadoTeste(estado)),
                           QStringLiteral("CEP: 13010-000"), QString(), QStringLiteral("Telefone: (19) - 3232-1001")}));
}

// No company yet: the separators and "CEP: " only, as the user then sees them.
void TestMontadoraQD::cabecalhoSemEmpresa()
{
    // With every part empty, district, " - ", city, " / " and state shrink to " -  / ", with two
    // spaces between the dash and the slash.
    const TCabecalhoMontadora c = CabecalhoMontadoraGravada();
    QCOMPARE(c.Nome, QString());
    QCOMPARE(c.Linhas, (QStringList {QStringLiteral(", "), QStringLiteral(" -  / "), QStringLiteral("CEP: ")}));
}

// The .moc file is included below because the class with Q_OBJECT is defined in this .cpp and not
// in a header.
TAVOLITE_TEST_MAIN(TestMontadoraQD)
#include "tst_montadoraqd.moc"

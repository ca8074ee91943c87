/*
 * Checks the dialog that registers the system's main user, both on its own and opened from the
 * start-up choice. A test fills the fields through Preencher(), clicks a button and then compares
 * the messages and the row counts of nine tables. Success must add one row to each of five tables,
 * while a failed insert or a cancel must leave them as they were. The test folder is made anew and
 * the clock is set to a fixed moment before each test.
 */
#include "core/forms/frmSelecaoInicial.h"
#include "core/uAdminMaster.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
#include "registries/forms/frmCadAdminMaster.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoa.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The order is part of the tests: ContarTodas() returns its counts in this order, and the expected
// lists are written to match. The first five tables gain a row on registration and the last four
// must stay empty.
const QStringList Tabelas {"tb_Pessoa",  "tb_Pessoa_Fisica", "tb_Funcionario", "tb_AdminMaster",    "tb_LoginAcesso",
                           "tb_Cliente", "tb_Fornecedor",    "tb_Fabricante",  "tb_Pessoa_Juridica"};

QList<int> ContarTodas()
{
    QList<int> r;
    for (const QString &t : Tabelas)
        r << ContarLinhas(t);
    return r;
}

// Fills the dialog as a user would; empty texts leave a field as it is.
void Preencher(TFormCadAdminMaster &f, const QString &nome, const QString &sexo, const QString &email,
               const QString &login, const QString &senha, bool aceito)
{
    f.EdtNome->setText(nome);
    // findText() gives -1 for a text that is not in the list, such as an empty one, and index -1
    // leaves no sex selected. That is how the "sem sexo" row gets its blank field.
    f.CombSexo->setCurrentIndex(f.CombSexo->findText(sexo));
    f.EdtEmail->setText(email);
    f.EdtLogin->setText(login);
    f.EdtSenha->setText(senha);
    f.ChkAceitoTermo->setChecked(aceito);
}

// Finds the terms file in the source tree, three folders above the one of this test. QFINDTESTDATA
// gives an empty text when it finds nothing, and then the path is built from __FILE__.
QString TermosDoCodigoFonte()
{
    const QString achado = QFINDTESTDATA("../../../resources/termos_uso.rtf");
    if (!achado.isEmpty())
        return achado;
    // With ccache's base directory set, __FILE__ is relative to the build folder (this program's parent).
    const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    // filePath() returns an absolute path unchanged, so this works whether __FILE__ is relative to
    // the build folder or absolute.
    return QFileInfo(build.filePath(QStringLiteral(__FILE__)))
        .dir()
        .filePath(QStringLiteral("../../../resources/termos_uso.rtf"));
}

} // namespace

class TestFrmCadAdminMaster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        RegistrarFormulariosCadastros();
        // The path is a static setting shared by the dialogs, so it is set once, before the first
        // one is created.
        TFormCadAdminMaster::DefinirArquivoTermosUso(TermosDoCodigoFonte());
    }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        // cadastroCriaExatamenteAsLinhas() expects this day as the registration date.
        DefinirAgora(QDateTime(QDate(2026, 12, 12), QTime(17, 45)));
    }
    void cleanup()
    {
        // Keeps the fixed moment from outlasting the test.
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    void controlesETextos();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void cadastroCriaExatamenteAsLinhas();
    void falhaNaoDeixaNada_data();
    void falhaNaoDeixaNada();
    void cancelarNaoGravaNada();
    void termosAusentesCaixaVazia();
    void selecaoInicialCadastra_data();
    void selecaoInicialCadastra();
    void registradoPorNome();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmCadAdminMaster::controlesETextos()
{
    TFormCadAdminMaster f;
    f.show();
    QCOMPARE(f.windowTitle(), f.LblTitulo->text());
    QCOMPARE(f.LblDescricao->text(),
             QStringLiteral("Cadastra o usuário principal do sistema, denominado como AdminMaster"));
    QCOMPARE(f.HelpContext, 220);
    QCOMPARE(f.CombSexo->count(), 2);
    QCOMPARE(f.CombSexo->itemText(0), QStringLiteral("M"));
    QCOMPARE(f.CombSexo->itemText(1), QStringLiteral("F"));
    // No sex is chosen beforehand, so the user has to pick one.
    QCOMPARE(f.CombSexo->currentIndex(), -1);
    // Each text edit takes what its column does; the password follows the one password rule.
    QCOMPARE(f.EdtNome->maxLength(), TamanhoCampo<TPessoa>(QStringLiteral("nome")));
    QCOMPARE(f.EdtEmail->maxLength(), TamanhoCampo<TPessoa>(QStringLiteral("email")));
    QCOMPARE(f.EdtLogin->maxLength(), 12);
    QCOMPARE(f.EdtSenha->maxLength(), TamanhoMaximoSenha);
    QCOMPARE(f.EdtSenha->echoMode(), QLineEdit::Password);
    QCOMPARE(f.ChkAceitoTermo->text(), QStringLiteral("Eu aceitos os termos de uso"));
    QVERIFY(f.RchContrato->isReadOnly());
    QVERIFY(f.BtnCancelar->isVisible());
    // focusWidget() names the child that has the focus within the window, even if the window
    // itself is not the active one.
    QCOMPARE(f.focusWidget(), f.EdtNome);

    // The terms: formatted text with its accents.
    const QString termos = f.RchContrato->toPlainText();
    QVERIFY(termos.startsWith(QStringLiteral("TERMOS DE USO DO TAVOLITE")));
    QVERIFY(termos.contains(QStringLiteral("Aceitação")));
    // A cursor's character format is that of the character before it, so moving one step on gives
    // the format of the title's first letter.
    QTextCursor c(f.RchContrato->document());
    c.movePosition(QTextCursor::NextCharacter);
    QVERIFY(c.charFormat().font().bold());
    // The mask drops the vertical flags, leaving just the horizontal alignment to compare.
    QCOMPARE(c.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadAdminMaster.png"));
}

void TestFrmCadAdminMaster::validacaoEmOrdem_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<QString>("campo");
    // Everything is missing but a single message about the name is expected, so checking stops at
    // the first blank field. Each of the other rows leaves out one thing, and campo is the wording
    // the message must use for it.
    QTest::newRow("tudo vazio") << ""
                                << ""
                                << ""
                                << ""
                                << "" << false << "o nome";
    QTest::newRow("sem sexo") << "Ana"
                              << ""
                              << "a@b.c"
                              << "ana"
                              << "x" << true << "o sexo";
    QTest::newRow("sem email") << "Ana"
                               << "F"
                               << ""
                               << "ana"
                               << "x" << true << "o email";
    QTest::newRow("sem login") << "Ana"
                               << "F"
                               << "a@b.c"
                               << ""
                               << "x" << true << "o login de acesso";
    QTest::newRow("sem senha") << "Ana"
                               << "F"
                               << "a@b.c"
                               << "ana"
                               << "" << true << "a senha";
    QTest::newRow("sem aceite") << "Ana"
                                << "F"
                                << "a@b.c"
                                << "ana"
                                << "x" << false << "a aceitação do termo de uso";
}

void TestFrmCadAdminMaster::validacaoEmOrdem()
{
    QFETCH(QString, nome);
    QFETCH(QString, sexo);
    QFETCH(QString, email);
    QFETCH(QString, login);
    QFETCH(QString, senha);
    QFETCH(bool, aceito);
    QFETCH(QString, campo);
    TFormCadAdminMaster f;
    f.show();
    Preencher(f, nome, sexo, email, login, senha, aceito);
    f.BtnOK->click();
    // Exactly one message, after which the dialog stays open and no person is stored.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas[0].titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(Respostas().chamadas[0].mensagem, QStringLiteral("Por favor, defina %1.").arg(campo));
    QCOMPARE(Respostas().chamadas[0].tipo, msgAtencao);
    QVERIFY(f.isVisible());
    QCOMPARE(ContarLinhas("tb_Pessoa"), 0);
}

void TestFrmCadAdminMaster::cadastroCriaExatamenteAsLinhas()
{
    TFormCadAdminMaster f;
    f.show();
    // Mixed case in each text shows what the edits do to it: the name and login end in capitals,
    // the e-mail in small letters, the password unchanged.
    Preencher(f, QStringLiteral("João Câmara"), QStringLiteral("M"), QStringLiteral("Joao@Empresa.com.br"),
              QStringLiteral("Joao"), QStringLiteral("Segredo1"), true);
    f.BtnOK->click();
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(!f.isVisible());

    // In the order of Tabelas: one row in each table from tb_Pessoa to tb_LoginAcesso, none in the
    // client, supplier, manufacturer and legal person tables.
    QCOMPARE(ContarTodas(), QList<int>({1, 1, 1, 1, 1, 0, 0, 0, 0}));
    const int pessoa = ValorSQL("SELECT ID FROM tb_Pessoa").toInt();
    // The main user is identified by the person's ID, the same one the login row carries in
    // FuncID.
    QCOMPARE(TAdminMaster::AdminMaster(), pessoa);
    TFuncionario func;
    func.ObterDados(pessoa);
    // The form's edits force their case (the password keeps what was typed).
    QCOMPARE(func.Nome, QStringLiteral("JOÃO CÂMARA"));
    QCOMPARE(func.Sexo, QStringLiteral("M"));
    QCOMPARE(func.Email, QStringLiteral("joao@empresa.com.br"));
    QCOMPARE(func.DataCadastro, QDate(2026, 12, 12));
    QCOMPARE(func.TipoPessoa, QStringLiteral("PF"));
    QVERIFY(func.Ativo);

    TLoginAcesso login;
    login.ObterDados(ValorSQL("SELECT ID FROM tb_LoginAcesso").toInt());
    QCOMPARE(login.FuncID, pessoa);
    QCOMPARE(login.Usuario, QStringLiteral("JOAO"));
    // One '1' for each of the 48 rights, so the main user may do everything.
    QCOMPARE(login.Permissao, QString(48, QLatin1Char('1')));
    // The password is not kept as typed and can only be checked through ConfereSenha(), where case
    // matters.
    QVERIFY(!login.Senha.contains(QStringLiteral("Segredo1")));
    QVERIFY(login.ConfereSenha(QStringLiteral("Segredo1")));
    QVERIFY(!login.ConfereSenha(QStringLiteral("segredo1")));
}

void TestFrmCadAdminMaster::falhaNaoDeixaNada_data()
{
    QTest::addColumn<QString>("tabela");
    // One data row for each table a registration writes to, so that the failure strikes at each of
    // the inserts in turn.
    for (const char *t : {"tb_Pessoa", "tb_Pessoa_Fisica", "tb_Funcionario", "tb_AdminMaster", "tb_LoginAcesso"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestFrmCadAdminMaster::falhaNaoDeixaNada()
{
    QFETCH(QString, tabela);
    // The trigger makes SQLite refuse the insert with the text 'recusado', which must come back to
    // the user as the reason.
    BDTeste().exec(
        QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'recusado'); END")
            .arg(tabela));
    LogTeste log(m_pasta->caminho() + QStringLiteral("/log/tavolite.log"));
    QVERIFY(log.Instalado());
    TFormCadAdminMaster f;
    f.show();
    Preencher(f, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("ana@x.com"), QStringLiteral("ana"),
              QStringLiteral("s"), true);
    // Read back from the edit and not taken from the text passed in, because the edit changes the
    // case.
    const QString nome = f.EdtNome->text();
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    // The user is told what was not done and why; the log keeps the same, and where it happened.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("Ocorreu um erro ao incluir o registro.\n\nMotivo: recusado"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY2(log.Texto().contains(QStringLiteral("Salvar de T")), qPrintable(log.Texto()));
    // The log keeps a message on one line, with " | " for each line break. The two breaks before
    // "Motivo" therefore show up as two bars.
    QVERIFY(log.Texto().contains(QStringLiteral("tavolite.registries: Erro: Ocorreu um erro ao incluir o registro. | "
                                                " | Motivo: recusado")));
    QCOMPARE(f.EdtNome->text(), nome); // the user's entries stay
    // Rows written before the refused insert must be gone too: when tb_LoginAcesso refuses, for
    // instance, no person may be left behind.
    QCOMPARE(ContarTodas(), QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(TAdminMaster::AdminMaster(), 0);

    // Saving again once the cause is gone registers one person only.
    BDTeste().exec(QStringLiteral("DROP TRIGGER recusa"));
    // Uses the same dialog with the entries it kept, so nothing remembered from the failed attempt
    // may disturb the second one or double a row.
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(ContarTodas(), QList<int>({1, 1, 1, 1, 1, 0, 0, 0, 0}));
    QCOMPARE(ValorSQL("SELECT funcionarioID FROM tb_LoginAcesso").toInt(), TAdminMaster::AdminMaster());
}

void TestFrmCadAdminMaster::cancelarNaoGravaNada()
{
    TFormCadAdminMaster f;
    f.show();
    // The entries are complete, so the cancel alone is what keeps them from being stored.
    Preencher(f, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("ana@x.com"), QStringLiteral("ana"),
              QStringLiteral("s"), true);
    f.BtnCancelar->click();
    QCOMPARE(f.result(), int(QDialog::Rejected));
    QVERIFY(!f.isVisible());
    QCOMPARE(ContarTodas(), QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmCadAdminMaster::termosAusentesCaixaVazia()
{
    // Must be set before the dialog is created, so that this one meets the missing file.
    TFormCadAdminMaster::DefinirArquivoTermosUso(m_pasta->caminho() + QStringLiteral("/nao_existe.rtf"));
    TFormCadAdminMaster f;
    f.show();
    // The setting is static, so it is put back at once, before a failing check could end the test
    // and leave the wrong path to later ones.
    TFormCadAdminMaster::DefinirArquivoTermosUso(TermosDoCodigoFonte());
    QVERIFY(f.RchContrato->toPlainText().isEmpty());
    Preencher(f, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("ana@x.com"), QStringLiteral("ana"),
              QStringLiteral("s"), true);
    // Missing terms must not block the registration.
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(ContarLinhas("tb_LoginAcesso"), 1);
}

void TestFrmCadAdminMaster::selecaoInicialCadastra_data()
{
    QTest::addColumn<bool>("confirmar");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancelar") << false;
}

// "Iniciar Novo Cadastro" closes the choice and runs the registration dialog.
void TestFrmCadAdminMaster::selecaoInicialCadastra()
{
    QFETCH(bool, confirmar);
    // The handler is queued before the click, because the registration dialog is opened and
    // answered within it.
    Modais().Responder([confirmar](QDialog &form) {
        auto *cad = qobject_cast<TFormCadAdminMaster *>(&form);
        QVERIFY(cad);
        Preencher(*cad, QStringLiteral("Ana"), QStringLiteral("F"), QStringLiteral("ana@x.com"), QStringLiteral("ana"),
                  QStringLiteral("s"), true);
        (confirmar ? cad->BtnOK : cad->BtnCancelar)->click();
    });
    TFormSelecaoInicial escolha;
    escolha.show();
    escolha.BtnNovoCadastro->click();
    QCOMPARE(Modais().abertos, QStringList({"TFormCadAdminMaster"}));
    QVERIFY(!escolha.isVisible());
    // The outcome of the inner dialog must reach the choice dialog three ways: its flag, its
    // result and, in the database, a main user that exists or not.
    QCOMPARE(escolha.CadastroRealizado, confirmar);
    QCOMPARE(escolha.result(), int(confirmar ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(TAdminMaster::AdminMaster() != 0, confirmar);
}

void TestFrmCadAdminMaster::registradoPorNome()
{
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormCadAdminMaster")));
    // Created without a parent, so the unique_ptr is its only owner.
    const std::unique_ptr<QDialog> f = CriarFormulario(QStringLiteral("TFormCadAdminMaster"), nullptr);
    QVERIFY(qobject_cast<TFormCadAdminMaster *>(f.get()));
}

TAVOLITE_TEST_MAIN(TestFrmCadAdminMaster)
#include "tst_frmcadadminmaster.moc"

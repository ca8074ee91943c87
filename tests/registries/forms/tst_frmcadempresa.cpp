/*
 * Drives the company form against the test database and checks both what the window shows and what
 * the tables hold afterwards. init() prepares a folder, lookup rows, an ADMIN login and a pinned
 * clock, and cleanup() lets go of the clock and the folder. Tests either fill the form and press
 * save, or seed the record with GravarMontadora() and open the form on it. Dialog answers have to
 * be queued before the click that asks for them. Contagens() is the yardstick for saves: its four
 * counts tell whether the company and its satellites were written together or left as they were.
 */
#include "core/forms/uComandosPrincipal.h"
#include "core/uAdminMaster.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uMontadoraQD.h"
#include "core/uRelogio.h"
#include "registries/forms/frmCadEmpresa.h"
#include "registries/uBanco.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uOperadora.h"
#include "registries/uProfissao.h"
#include "registries/uTipoTelefone.h"
#include "tests/registries/forms/PessoaFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

// The own company's record: the person form dressed for it, stored into the company's tables
// with its phones, accounts and documents in one go, saved by the AdminMaster only.
namespace {

// Row counts in the order company, phones, accounts, documents. The tests compare whole lists, so
// the order is part of the contract: {1, 2, 1, 1} reads as one company with two phones, one
// account and one document.
QList<int> Contagens()
{
    return {ContarLinhas(QStringLiteral("tb_Montadora_Quadro")), ContarLinhas(QStringLiteral("tb_Telefone_Montadora")),
            ContarLinhas(QStringLiteral("tb_Conta_Bancaria_Montadora")),
            ContarLinhas(QStringLiteral("tb_DocDigitalizado_Montadora"))};
}

// Sets the person kind before show(), so that it is already in place when the form opens. The
// caller owns the form, and letting the pointer go destroys the window.
std::unique_ptr<TFormCadEmpresa> AbrirEmpresa()
{
    auto f = std::make_unique<TFormCadEmpresa>();
    f->TipoPessoaSelecionada = tpPJ;
    f->show();
    return f;
}

} // namespace

// Each test starts from what init() builds and opens its own form, so no test relies on rows or
// edits left by another.
class TestFrmCadEmpresa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        m_aux = GravarAuxiliaresTeste();
        // The last argument is what sets this login apart from BRUNO's in
        // outroUsuarioSoConsulta(): both have full permission, but without that flag the save is
        // refused.
        m_login = EntrarTeste(QStringLiteral("ADMIN"), QStringLiteral("a123"), TLoginAcesso::PermissaoTotal(), true);
        // Pinned so that a registration date filled in by the save can be compared with 13
        // December 2026 on whatever day the tests run.
        DefinirAgora(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    }
    void cleanup()
    {
        // An invalid QDateTime takes the place of the pinned one, so the chosen instant does not
        // carry over into other tests.
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    void janelaVestidaParaEmpresa();
    void vaziaAbreNovaEGravaUmaVez();
    void idaEVoltaComSatelites();
    void outroUsuarioSoConsulta();
    void falhaMantemEdicoesEOGravado_data();
    void falhaMantemEdicoesEOGravado();
    void linhasOrfasEDocumentoDeOutroTamanhoFicam();
    void auxiliaresUsadosPelaEmpresaNaoSaoExcluidos_data();
    void auxiliaresUsadosPelaEmpresaNaoSaoExcluidos();
    void abertaPeloNome();

private:
    void Preencher(TFormCadGenPessoa &f);
    std::unique_ptr<PastaTeste> m_pasta;
    // IDs of the lookup rows written by init(). The tests select and compare by these instead of
    // by literal numbers or combo positions.
    AuxiliaresTeste m_aux;
    LoginTeste m_login;
};

// Fills the form without saving it. The satellites it adds are two phones, one account and one
// document, which is where the {1, 2, 1, 1} expected after a save comes from. It takes the base
// form type because the editors it uses belong to the general person form.
void TestFrmCadEmpresa::Preencher(TFormCadGenPessoa &f)
{
    Digitar(f.EdtRazaoSocial, QStringLiteral("Quadros Campinas Ltda"));
    Digitar(f.EdtNomeFantasia, QStringLiteral("QC Painéis"));
    // A CNPJ with letters, given without punctuation. The round trip test strips the mask's
    // literals before comparing, so this bare text is what must come back.
    f.EdtCNPJ->setText(QStringLiteral("12ABC34501DE35"));
    f.EdtInscEstadual->setText(QStringLiteral("110.042.490.114"));
    Digitar(f.EdtEmail, QStringLiteral("contato@qc.com.br"));
    f.EdtNumeroDP->setText(QStringLiteral("120"));
    Digitar(f.EdtRespNome, QStringLiteral("Márcia"));
    SelecionarID(f.CombCargoResp, m_aux.engenheiro);
    f.CombRespDD->setCurrentIndex(f.CombRespDD->findText(QStringLiteral("19")));
    SelecionarID(f.CombRespTipoTelefone, m_aux.celular);
    SelecionarID(f.CombRespOperadora, m_aux.claro);
    f.MemoObsGeral->setPlainText(QStringLiteral("Montadora de quadros"));
    // The answer is queued first because the click opens the phone dialog modally and does not
    // return until it is closed. The same pairing is repeated for the second phone, and the order
    // of the two decides their grid rows: 0 for the commercial one, 1 for the mobile.
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    f.BtnNovoTelefone->click();
    ResponderTelefone(QStringLiteral("11"), QStringLiteral("98888-7777"), m_aux.celular, m_aux.claro);
    f.BtnNovoTelefone->click();
    // The holder's document goes in as 14 bare digits; the accounts grid later shows it as
    // 11.222.333/0001-81.
    IncluirConta(f, m_aux.itau, QStringLiteral("0001"), QStringLiteral("12345-6"), QStringLiteral("Quadros Campinas"),
                 QStringLiteral("11222333000181"));
    // Needs a file that exists on disk, so one is created in the test's own folder. Its name must
    // match the one idaEVoltaComSatelites() expects in the documents grid.
    IncluirDocumento(f, CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("Contrato Social.pdf")),
                     QStringLiteral("Contrato social"));
}

// Checks what the company form hides, locks and renames compared with the general person form,
// then saves two pictures of it for looking at.
void TestFrmCadEmpresa::janelaVestidaParaEmpresa()
{
    auto f = AbrirEmpresa();
    QCOMPARE(f->objectName(), QStringLiteral("FormCadEmpresa"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Informações da Empresa"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Informações básicas da empresa"));
    QCOMPARE(f->HelpContext, 183);
    // The list type is spelled out because the widgets are of different classes and a plain braced
    // list could not deduce a common pointer type. isVisible() is also false in a window not yet
    // shown, so these checks mean something only after AbrirEmpresa() has called show().
    for (QWidget *w : std::initializer_list<QWidget *> {f->LblPessoaID, f->LblTituloID, f->ChkMostrarAgenda,
                                                        f->RdTipoPessoa, f->BtnNovoCadastro, f->ChkGrupRegistroTipo,
                                                        f->NxGridAdicionais, f->BtnAdicionaAdicional})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!f->ChkAtivo->isEnabled());
    // The tab is looked up through its page widget, so the check does not depend on the order of
    // the tabs.
    QVERIFY(!f->PgCadastroPessoas->isTabVisible(f->PgCadastroPessoas->indexOf(f->TabDadosInfo)));
    QVERIFY(f->PgCadastroPessoas->isTabVisible(f->PgCadastroPessoas->indexOf(f->TabRespEmpresa)));
    QVERIFY(f->EdtRazaoSocial->isVisible());
    // With no company stored the form opens for inclusion, and 0 stands for no ID yet.
    QCOMPARE(f->Status, mNovo);
    QCOMPARE(f->IDEmpresa, 0);
    Preencher(*f);
    QCoreApplication::processEvents(); // the layouts settle as they do on screen
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadEmpresa.png")));
    f->PgCadastroPessoas->setCurrentWidget(f->TabRespEmpresa);
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadEmpresaContato.png")));
    // Nothing here saves what Preencher() typed, so the form is left without pending edits.
    f->Alterado = false;
}

// The first save inserts and the second, from the same open form, must update that same row. It is
// told by three things: the message changes, the count stays at one and the ID does not move.
void TestFrmCadEmpresa::vaziaAbreNovaEGravaUmaVez()
{
    auto f = AbrirEmpresa();
    Digitar(f->EdtRazaoSocial, QStringLiteral("Quadros Campinas Ltda"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(Contagens(), (QList<int> {1, 0, 0, 0}));
    QCOMPARE(f->Status, mEditar);
    // Kept to compare with the table after the second save; a delete followed by an insert could
    // leave one row too, but under another ID.
    const int id = f->IDEmpresa;
    QVERIFY(id > 0);
    QVERIFY(f->RegistroAlterado);
    // The date of the registration is today's when left empty.
    QCOMPARE(ValorSQL("SELECT dataCadastro FROM tb_Montadora_Quadro").toDate(), QDate(2026, 12, 13));

    Digitar(f->EdtNomeFantasia, QStringLiteral("QC Painéis"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    QCOMPARE(Contagens(), (QList<int> {1, 0, 0, 0}));
    QCOMPARE(ValorSQL("SELECT ID FROM tb_Montadora_Quadro").toInt(), id);
    // Typed in mixed case and stored in upper case, accents included.
    QCOMPARE(ValorSQL("SELECT nomeFantasia FROM tb_Montadora_Quadro").toString(), QStringLiteral("QC PAINÉIS"));
    // No person was made for the company.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa_Juridica")), 0);
}

void TestFrmCadEmpresa::idaEVoltaComSatelites()
{
    {
        // The inner block destroys the first form before another one opens, so what the second
        // shows can only have been read back from the database.
        auto f = AbrirEmpresa();
        Preencher(*f);
        f->BtnSalvarCadastro->click();
        QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
        QVERIFY(!f->Alterado);
    }
    QCOMPARE(Contagens(), (QList<int> {1, 2, 1, 1}));

    auto f = AbrirEmpresa();
    QCOMPARE(f->Status, mEditar);
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("QUADROS CAMPINAS LTDA"));
    QCOMPARE(f->EdtNomeFantasia->text(), QStringLiteral("QC PAINÉIS"));
    QCOMPARE(TextoSemLiteraisTeste(f->EdtCNPJ), QStringLiteral("12ABC34501DE35"));
    QCOMPARE(f->EdtNumeroDP->text(), QStringLiteral("120"));
    // The e-mail comes back as typed, while the two names above come back in upper case.
    QCOMPARE(f->EdtEmail->text(), QStringLiteral("contato@qc.com.br"));
    QCOMPARE(IDSelecionado(f->CombCargoResp), m_aux.engenheiro);
    QCOMPARE(TextoSelecionado(f->CombRespDD), QStringLiteral("19"));
    QCOMPARE(IDSelecionado(f->CombRespOperadora), m_aux.claro);
    QCOMPARE(f->MemoObsGeral->toPlainText(), QStringLiteral("Montadora de quadros"));
    QCOMPARE(f->NxGridTelefone->rowCount(), 2);
    // The cell helpers take the column first and then the row: (1, 1) is the number of the second
    // phone, (2, 0) the type of the first and (3, 1) the carrier of the second.
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 1, 1), QStringLiteral("98888-7777"));
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 2, 0), QStringLiteral("COMERCIAL"));
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 3, 1), QStringLiteral("CLARO"));
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 2, 0), QStringLiteral("ITAÚ UNIBANCO"));
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 6, 0), QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridDocDigitalizados, 1, 0), QStringLiteral("Contrato Social.pdf"));
    QVERIFY(CelulaTexto(f->NxGridDocDigitalizados, 3, 0).startsWith(QStringLiteral("DocDigital_")));
    QVERIFY(CelulaInteiro(f->NxGridDocDigitalizados, 0, 0) > 0); // the stored file is there
    QVERIFY(!f->Alterado);

    // Removing every phone and saving leaves the phones table empty; the rest stays.
    while (f->NxGridTelefone->rowCount() > 0) {
        // Row 0 is taken on each pass because the rows below move up after a deletion. The
        // confirmation is answered before the click; without a yes the count would not go down and
        // the loop would not end.
        f->NxGridTelefone->selectRow(0);
        Respostas().Responder(msgRSim);
        f->BtnDeletarOperadora->click();
    }
    f->BtnSalvarCadastro->click();
    // Starting from {1, 2, 1, 1}, the phones drop to 0, and the account and the document still
    // count 1, so saving again neither loses nor doubles them.
    QCOMPARE(Contagens(), (QList<int> {1, 0, 1, 1}));
}

// A user with full permission who is not the AdminMaster can open and read the record, but a save
// is refused and writes nothing.
void TestFrmCadEmpresa::outroUsuarioSoConsulta()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    // Written without going through the form, so the name is stored in mixed case although the
    // editor shows it in upper case.
    QVERIFY(GravarMontadora(empresa, {}));
    // Replaces the ADMIN login made by init() before the form is opened.
    EntrarTeste(QStringLiteral("BRUNO"), QStringLiteral("b123"), TLoginAcesso::PermissaoTotal());
    auto f = AbrirEmpresa();
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("QUADROS CAMPINAS LTDA"));
    Digitar(f->EdtRazaoSocial, QStringLiteral("Outra"));
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. Consulte o AdminMaster "
                            "para mais detalhes."));
    // The mixed case is a second proof that the row was not touched, as a save from the form
    // stores the name in upper case.
    QCOMPARE(ValorSQL("SELECT razaoSocial FROM tb_Montadora_Quadro").toString(),
             QStringLiteral("Quadros Campinas Ltda"));
    QVERIFY(f->Alterado);
    // Even a blank required field is refused first: the right comes before the rules.
    f->EdtRazaoSocial->clear();
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    // Exactly one message: the refusal ends the save before the required field is looked at.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Sem Permissão Acesso"));
    f->Alterado = false;
}

// Each row names the table whose inserts will fail and whether a company is stored beforehand.
// Failing on a satellite table matters most, because by then the save may already have written the
// company row and has to take it back.
void TestFrmCadEmpresa::falhaMantemEdicoesEOGravado_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<bool>("existente");
    QTest::newRow("empresa nova") << "tb_Montadora_Quadro" << false;
    QTest::newRow("contas de empresa nova") << "tb_Conta_Bancaria_Montadora" << false;
    QTest::newRow("documentos de empresa gravada") << "tb_DocDigitalizado_Montadora" << true;
    QTest::newRow("telefones de empresa gravada") << "tb_Telefone_Montadora" << true;
}

// Makes a save fail inside the database and checks that nothing was stored, that the form keeps
// its edits and mode, and that the same form saves once the cause is removed.
void TestFrmCadEmpresa::falhaMantemEdicoesEOGravado()
{
    QFETCH(QString, tabela);
    QFETCH(bool, existente);
    if (existente) {
        TMontadoraQD empresa;
        empresa.RazaoSocial = QStringLiteral("Gravada Ltda");
        TSatelitesMontadora s;
        // One blank phone is enough: with the two from Preencher() the grid must hold three.
        s.Telefones << TTelefoneMontadora();
        QVERIFY(GravarMontadora(empresa, s));
    }
    // Taken after the seeding and before the failing save: {0, 0, 0, 0} for a new company, {1, 1,
    // 0, 0} for a stored one.
    const QList<int> antes = Contagens();
    auto f = AbrirEmpresa();
    Preencher(*f);
    // RAISE(ABORT) makes SQLite refuse the insert with the given text, which is then looked for in
    // the error message. The trigger has to come after GravarMontadora(), whose own phone insert
    // it would otherwise stop.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_falha BEFORE INSERT ON %1 BEGIN"
                                  " SELECT RAISE(ABORT, 'falha de teste'); END")
                       .arg(tabela));
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    QVERIFY2(FalhaComMotivo(Respostas().chamadas.first().mensagem,
                            existente ? QStringLiteral("Ocorreu um erro ao editar o registro.")
                                      : QStringLiteral("Ocorreu um erro ao incluir o registro."),
                            QStringLiteral("falha de teste")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QCOMPARE(Contagens(), antes);
    // Counts alone would not show an update that slipped through, so the stored name is compared
    // as well.
    if (existente)
        QCOMPARE(ValorSQL("SELECT razaoSocial FROM tb_Montadora_Quadro").toString(), QStringLiteral("Gravada Ltda"));
    // The user's edits stay, and so does the mode: a second try after the cause is gone works.
    QVERIFY(f->Alterado);
    QCOMPARE(f->Status, existente ? mEditar : mNovo);
    QCOMPARE(f->NxGridTelefone->rowCount(), existente ? 3 : 2);
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("QUADROS CAMPINAS LTDA"));
    BDTeste().exec(QStringLiteral("DROP TRIGGER tr_falha"));
    f->BtnSalvarCadastro->click();
    QVERIFY(!f->Alterado);
    // The retry writes the whole set: a stored company ends with 1 + 2 = 3 phones, a new one with
    // 2.
    QCOMPARE(Contagens(), (QList<int> {1, existente ? 3 : 2, 1, 1}));
}

// Rows whose phone type, carrier or bank are gone still show and are kept by the next save; a
// holder's document of another length comes back as stored.
void TestFrmCadEmpresa::linhasOrfasEDocumentoDeOutroTamanhoFicam()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    TSatelitesMontadora s;
    TTelefoneMontadora t;
    t.DD = QStringLiteral("19");
    t.Telefone = QStringLiteral("3232-1000");
    // 999, 998 and 997 below stand for lookups that no longer exist.
    t.TipoTelefoneID = 999;
    t.TipoOperadoraID = 998;
    s.Telefones << t;
    TContaBancariaMontadora c;
    c.BancoID = 997;
    c.Agencia = QStringLiteral("0001");
    // Neither as long as a CPF nor as a CNPJ, so the grid must show it without punctuating it.
    c.CPFCNPJ = QStringLiteral("ABC-123");
    s.Contas << c;
    QVERIFY(GravarMontadora(empresa, s));

    auto f = AbrirEmpresa();
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 1, 0), QStringLiteral("3232-1000"));
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 6, 0), QStringLiteral("ABC-123"));
    Digitar(f->EdtNomeFantasia, QStringLiteral("QC"));
    f->BtnSalvarCadastro->click();
    // Joining both IDs in SQL checks them in one comparison; if either had become NULL, the whole
    // expression would be NULL and the comparison would fail.
    QCOMPARE(ValorSQL("SELECT tipoTelefoneID || '/' || tipoOperadoraID FROM tb_Telefone_Montadora").toString(),
             QStringLiteral("999/998"));
    QCOMPARE(ValorSQL("SELECT bancoID || '/' || cpfCNPJ FROM tb_Conta_Bancaria_Montadora").toString(),
             QStringLiteral("997/ABC-123"));
}

void TestFrmCadEmpresa::auxiliaresUsadosPelaEmpresaNaoSaoExcluidos_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::newRow("banco") << "tb_Banco";
    QTest::newRow("profissão") << "tb_Profissao";
    QTest::newRow("tipo de telefone") << "tb_Tipo_Telefone";
    QTest::newRow("operadora") << "tb_Operadora";
}

// A lookup in use by the company must report relationships, and an unused one of the same kind
// must not.
void TestFrmCadEmpresa::auxiliaresUsadosPelaEmpresaNaoSaoExcluidos()
{
    QFETCH(QString, tabela);
    // Each lookup used only by the company's own row (not by its phones).
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    empresa.RespCargoID = m_aux.engenheiro;
    empresa.RespTipoTelefoneID = m_aux.celular;
    empresa.RespOperadoraID = m_aux.claro;
    TSatelitesMontadora s;
    TContaBancariaMontadora c;
    c.BancoID = m_aux.itau;
    s.Contas << c;
    QVERIFY(GravarMontadora(empresa, s));

    // Takes the entity by value and as auto, so one lambda serves the four lookup classes. The
    // second check rules out an answer that is true for whatever ID is asked.
    const auto emUso = [&](int usado, int livre, auto entidade) {
        QVERIFY(entidade.ExisteRelacionamentos(usado));
        QVERIFY(!entidade.ExisteRelacionamentos(livre));
    };
    // Three of the lookups already have a spare row in m_aux for the unused side; for professions
    // one is inserted on the spot.
    if (tabela == QLatin1String("tb_Banco"))
        emUso(m_aux.itau, m_aux.brasil, TBanco());
    else if (tabela == QLatin1String("tb_Profissao"))
        emUso(m_aux.engenheiro,
              InserirAux(QStringLiteral("INSERT INTO tb_Profissao (nomeProfissao) VALUES (?)"),
                         {QStringLiteral("ELETRICISTA")}),
              TProfissao());
    else if (tabela == QLatin1String("tb_Tipo_Telefone"))
        emUso(m_aux.celular, m_aux.comercial, TTipoTelefone());
    else
        emUso(m_aux.claro, m_aux.vivo, TOperadoraTelefonia());
}

// Opens the form through the registry by its class name, as a caller that knows only the name
// would.
void TestFrmCadEmpresa::abertaPeloNome()
{
    RegistrarFormulariosCadastros();
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormCadEmpresa")));
    // Queued before AbrirFormulario(), which runs the dialog modally. The reference cast throws if
    // another form was opened. A failing QCOMPARE in here returns from the lambda alone, not from
    // the test.
    Modais().Responder([](QDialog &d) {
        auto &f = dynamic_cast<TFormCadEmpresa &>(d);
        QCOMPARE(f.TipoPessoaSelecionada, tpPJ);
        Digitar(f.EdtRazaoSocial, QStringLiteral("Pelo Nome Ltda"));
        f.BtnSalvarCadastro->click();
        f.reject();
    });
    // Left at its defaults: the lambda above expects the form to come up as tpPJ without being
    // told.
    TParamCadEmpresa p;
    AbrirFormulario(QStringLiteral("TFormCadEmpresa"), nullptr, p);
    QCOMPARE(ValorSQL("SELECT razaoSocial FROM tb_Montadora_Quadro").toString(), QStringLiteral("PELO NOME LTDA"));
}

TAVOLITE_TEST_MAIN(TestFrmCadEmpresa)
#include "tst_frmcadempresa.moc"

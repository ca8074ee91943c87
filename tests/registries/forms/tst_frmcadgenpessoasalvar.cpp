/*
 * Drives the person form through its widgets and checks each outcome in the recorded prompts, the
 * rows of the test database and the state of the form. Before a test runs, init() prepares a
 * folder, lookup rows, a logged-in user and a fixed clock, and the exact row counts expected later
 * need the person tables to start empty. Answers to dialogs are queued before the click or key
 * that raises them, so those calls cannot be swapped. Where stored values matter, a second form is
 * opened on the saved ID, so that what is compared has passed through the database. Write failures
 * are provoked with SQLite triggers that abort a chosen statement.
 */
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "tests/registries/forms/PessoaFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

// Saving the person form: new and edit, the person with its satellites and roles in one
// transaction, the required fields in order, the prompts and reloading what was saved.
namespace {

// The order is part of the tests: the expected lists are compared position by position, so a table
// added or moved here means changing those lists too. tb_Funcionario is not among them, and the
// employee test counts it on its own.
const QStringList TabelasPessoa {"tb_Pessoa",          "tb_Pessoa_Fisica",   "tb_Pessoa_Juridica", "tb_Cliente",
                                 "tb_Fornecedor",      "tb_Fabricante",      "tb_Telefone_Pessoa", "tb_Conta_Bancaria",
                                 "tb_DocDigitalizado", "tb_ContatoAdicional"};

// Returns one count per entry of TabelasPessoa, in the same positions, so a single QCOMPARE covers
// both the tables that must be written and those that must stay empty. For example {1, 0, 1, 1, 1,
// 0, 2, 1, 1, 1} is one legal person who is client and supplier, with two phones, one account, one
// document and one contact.
QList<int> ContarTodas()
{
    QList<int> r;
    for (const QString &t : TabelasPessoa)
        r << ContarLinhas(t);
    return r;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from its namesake ending in _data.
// init() and cleanup() surround each data row, not just each slot, so rows do not share the folder
// or the clock.
class TestFrmCadGenPessoaSalvar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The members are filled again for each run, so IDs in m_aux must not be carried from one test
    // to another.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        m_aux = GravarAuxiliaresTeste();
        LogarUsuarioTeste();
        // A fixed clock makes the registration date predictable: the reloaded client is expected
        // to show 12 December 2026 in DtDataCadastro.
        DefinirAgora(QDateTime(QDate(2026, 12, 12), QTime(20, 0)));
    }
    // Qt Test calls this even when a failed QCOMPARE has left the test early, so the clock and the
    // folder are released here and not at the end of the tests.
    void cleanup()
    {
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    void novoClientePFSalvoERecarregado();
    void novoFornecedorPJSalvoERecarregado();
    void codigoMostradoEhOGravado();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void semDireitoGravaAlteracaoDeExistente();
    void falhaEmCadaGravacaoNaoDeixaNada_data();
    void falhaEmCadaGravacaoNaoDeixaNada();
    void falhaAoEditarMantemOGravado();
    void edicaoRegravaSatelitesEMantemGuid();
    void fecharComAlteracoes_data();
    void fecharComAlteracoes();
    void novoDepoisDeFalhaMantemRegistro();
    void funcionarioDemitidoPerguntaDesativar();
    void vinculosAdicionadosERemovidos();

private:
    // A PJ supplier filled as a user would, with a phone, an account, a document and a contact.
    void PreencherFornecedorPJ(TFormCadGenPessoa &f);
    // Owned through a pointer so that cleanup() can end the folder's life between tests. Its path
    // is where the files to be attached as documents are created.
    std::unique_ptr<PastaTeste> m_pasta;
    // IDs of the lookup rows written by init(). Tests pick combo entries by these IDs and compare
    // the reloaded selection with them, which avoids depending on combo positions.
    AuxiliaresTeste m_aux;
};

// Does not choose the person type: it relies on a new form starting as a legal person. It does not
// save or tick extra roles either, so the caller can still add to the form or provoke a failure
// before the save.
void TestFrmCadGenPessoaSalvar::PreencherFornecedorPJ(TFormCadGenPessoa &f)
{
    // Digitar is used where the tests expect the field to change the case of what is entered:
    // "Elétrica SP" comes back as "ELÉTRICA SP", and the e-mail below comes back in lower case.
    Digitar(f.EdtRazaoSocial, QStringLiteral("Elétrica Paulista Ltda"));
    Digitar(f.EdtNomeFantasia, QStringLiteral("Elétrica SP"));
    // A CNPJ with letters among its first twelve characters, followed by the numeric check digits
    // 35. It must survive saving and reloading as text, so nothing on the way may reduce it to
    // digits.
    f.EdtCNPJ->setText(QStringLiteral("12ABC34501DE35"));
    f.EdtInscMunicipal->setText(QStringLiteral("5544"));
    f.EdtInscEstadual->setText(QStringLiteral("110.042.490.114"));
    Digitar(f.EdtEmail, QStringLiteral("Vendas@Eletrica.com.br"));
    f.EdtSite->setText(QStringLiteral("www.eletrica.com.br"));
    Digitar(f.EdtRespNome, QStringLiteral("Márcia"));
    SelecionarID(f.CombCargoResp, m_aux.engenheiro);
    // findText returns -1 when the entry is absent, which would clear the combo without an error
    // here; the comparison of CombRespDD after reloading would then fail.
    f.CombRespDD->setCurrentIndex(f.CombRespDD->findText(QStringLiteral("19")));
    f.EdtRespTelefone->setText(QStringLiteral("99876-5432"));
    SelecionarID(f.CombRespTipoTelefone, m_aux.celular);
    SelecionarID(f.CombRespOperadora, m_aux.claro);
    f.EdtRespEmail->setText(QStringLiteral("marcia@eletrica.com.br"));
    f.MemoObsEmpresa->setPlainText(QStringLiteral("Atende de manhã"));
    f.MemoObsGeral->setPlainText(QStringLiteral("Fornecedor de disjuntores\nprazo 10 dias"));
    // The phone is queued first because the click on the next line is what asks for it. This one
    // becomes grid row 0, the row that the editing tests delete.
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    f.BtnNovoTelefone->click();
    // A number without an area code uses the entry "--", which is expected back unchanged in row
    // 1. It is also the phone that remains once row 0 is deleted.
    ResponderTelefone(QStringLiteral("--"), QStringLiteral("0800-100"), m_aux.celular, m_aux.claro);
    f.BtnNovoTelefone->click();
    // The holder's document goes in as bare digits and is expected in the accounts grid with its
    // mask, as 11.222.333/0001-81.
    IncluirConta(f, m_aux.itau, QStringLiteral("0001"), QStringLiteral("12345-6"), QStringLiteral("Elétrica Paulista"),
                 QStringLiteral("11222333000181"));
    // The file has to exist on disk, since saving a document puts a file in the system's document
    // folder as well as a row in the table.
    IncluirDocumento(f, CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("Contrato Social.pdf")),
                     QStringLiteral("Contrato social"));
    ResponderContato(QStringLiteral("José Carlos"), QStringLiteral("jose@eletrica.com.br"), QStringLiteral("11"),
                     QStringLiteral("98888-7777"), m_aux.engenheiro, m_aux.celular, m_aux.vivo);
    f.BtnAdicionaAdicional->click();
}

void TestFrmCadGenPessoaSalvar::novoClientePFSalvoERecarregado()
{
    auto f = AbrirFormPessoa(ConfigCliente());
    // A new form starts as a legal person, so the natural person type is chosen before its fields
    // are filled.
    f->RdTipoPessoa->Item(0)->click();
    Digitar(f->EdtNome, QStringLiteral("Ana Luíza"));
    f->RdSexo->Item(1)->click();
    f->EdtCPF->setText(QStringLiteral("52998224725"));
    f->EdtRG->setText(QStringLiteral("12.345.678-9"));
    SelecionarID(f->CombSSP, m_aux.sp);
    f->DtDataNascimento->setDate(QDate(1990, 5, 17));
    SelecionarID(f->CombNaturalidade, m_aux.campinas);
    SelecionarID(f->CombNacionalidade, m_aux.brasileira);
    // Chosen by position, unlike the other combos, so the ID behind it is read further down,
    // before the save, and compared with the one in the reloaded form.
    f->CombEstadoCivil->setCurrentIndex(2);
    f->EdtEmail->setText(QStringLiteral("ana@exemplo.com"));
    f->EdtSkype->setText(QStringLiteral("ana.luiza"));
    f->EdtNumeroDP->setText(QStringLiteral("120"));
    Digitar(f->EdtComplementoDP, QStringLiteral("apto 5"));
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("99123-4567"), m_aux.celular, m_aux.claro);
    f->BtnNovoTelefone->click();
    IncluirConta(*f, m_aux.brasil, QStringLiteral("3030"), QStringLiteral("77-1"), QStringLiteral("Ana Luíza"),
                 QStringLiteral("52998224725"));
    IncluirDocumento(*f, CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("rg.png")), QStringLiteral("RG frente"));
    // Confirms that the entries above counted as edits; without this, the check that the save
    // clears Alterado would prove nothing.
    QVERIFY(f->Alterado);
    const int estadoCivil = IDSelecionado(f->CombEstadoCivil);

    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(Respostas().chamadas.last().tipo, msgAtencao);
    QVERIFY(f->IDPessoa > 0);
    // The same form moves from new to edit mode after the save, so a further save changes this
    // person instead of adding another, and the person type can no longer be switched.
    QCOMPARE(f->Status, mEditar);
    // The two flags move in opposite directions: Alterado means edits still waiting and is
    // cleared, while RegistroAlterado becomes true once something has been stored. After a failed
    // save the tests expect the reverse.
    QVERIFY(f->RegistroAlterado);
    QVERIFY(!f->Alterado);
    QVERIFY(!f->RdTipoPessoa->isEnabled());
    QCOMPARE(f->LblPessoaID->text(), QString::number(f->IDPessoa));
    // Read against TabelasPessoa: person, natural person, client, phone, account and document have
    // one row each, while legal person, supplier, manufacturer and contact have none.
    QCOMPARE(ContarTodas(), (QList<int> {1, 1, 0, 1, 0, 0, 1, 1, 1, 0}));
    // The counter holds the last code given, so after the save it equals the new person's ID.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Pessoa FROM tb_GeneratorID")).toInt(), f->IDPessoa);
    // The name is stored a second time without accents: "Ana Luíza" gives "ANA LUIZA" here, while
    // the reloaded name field keeps the accent as "ANA LUÍZA".
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nome_NAOACENTO FROM tb_Pessoa")).toString(), QStringLiteral("ANA LUIZA"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT cpf FROM tb_Pessoa_Fisica")).toString(), QStringLiteral("52998224725"));
    // The issue date was never filled in, so it must be stored as NULL and not as some default
    // date. The reloaded editor is expected to show blank text for it.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT dataExpedicao IS NULL FROM tb_Pessoa_Fisica")).toInt(), 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT funcRespPesID FROM tb_Pessoa")).toInt(), 7);
    // The same digits are kept in two forms: bare in tb_Pessoa_Fisica, masked in the bank account
    // row.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT cpfCNPJ FROM tb_Conta_Bancaria")).toString(),
             QStringLiteral("529.982.247-25"));
    // The stored file gets a name of its own that keeps the extension, while the grid still shows
    // the original "rg.png". The path is built by plain concatenation, so DiretorioSistema has to
    // end with a separator.
    const QString acesso = ValorSQL(QStringLiteral("SELECT nomeAcesso FROM tb_DocDigitalizado")).toString();
    QVERIFY(acesso.startsWith(QStringLiteral("DocDigital_")) && acesso.endsWith(QStringLiteral(".png")));
    QVERIFY(QFileInfo::exists(DiretorioSistema(dsDocDigitalizado) + acesso));

    // A separate form is loaded from the saved ID, since the widgets of the first one would still
    // show what was entered even if a column had not been written.
    auto r = AbrirFormPessoa(ConfigCliente(), mEditar, f->IDPessoa, tpPF);
    QCOMPARE(r->PagTipoCadastro->currentWidget(), r->pagPessoaFisica);
    QCOMPARE(r->EdtNome->text(), QStringLiteral("ANA LUÍZA"));
    QCOMPARE(r->RdSexo->ItemIndex(), 1);
    QCOMPARE(TextoSemLiteraisTeste(r->EdtCPF), QStringLiteral("52998224725"));
    QCOMPARE(r->EdtRG->text(), QStringLiteral("12.345.678-9"));
    QCOMPARE(IDSelecionado(r->CombSSP), m_aux.sp);
    QCOMPARE(r->DtDataNascimento->date(), QDate(1990, 5, 17));
    QCOMPARE(r->DtDataExpedicao->text().trimmed(), QString());
    QCOMPARE(IDSelecionado(r->CombNaturalidade), m_aux.campinas);
    QCOMPARE(IDSelecionado(r->CombNacionalidade), m_aux.brasileira);
    QCOMPARE(IDSelecionado(r->CombEstadoCivil), estadoCivil);
    QCOMPARE(r->DtDataCadastro->date(), QDate(2026, 12, 12));
    QCOMPARE(r->EdtEmail->text(), QStringLiteral("ana@exemplo.com"));
    QCOMPARE(r->EdtSkype->text(), QStringLiteral("ana.luiza"));
    QCOMPARE(r->EdtNumeroDP->text(), QStringLiteral("120"));
    QCOMPARE(r->EdtComplementoDP->text(), QStringLiteral("APTO 5"));
    QVERIFY(r->ChkAtivo->isChecked());
    QCOMPARE(r->NxGridTelefone->rowCount(), 1);
    // The cell helpers take the column before the row. Columns 0 to 3 hold the displayed area
    // code, number, type and operator; columns 4 and 5 hold the IDs of the type and the operator.
    QCOMPARE(CelulaTexto(r->NxGridTelefone, 0, 0), QStringLiteral("19"));
    QCOMPARE(CelulaTexto(r->NxGridTelefone, 1, 0), QStringLiteral("99123-4567"));
    QCOMPARE(CelulaTexto(r->NxGridTelefone, 2, 0), QStringLiteral("CELULAR"));
    QCOMPARE(CelulaTexto(r->NxGridTelefone, 3, 0), QStringLiteral("CLARO"));
    QCOMPARE(CelulaInteiro(r->NxGridTelefone, 4, 0), m_aux.celular);
    QCOMPARE(CelulaInteiro(r->NxGridTelefone, 5, 0), m_aux.claro);
    QCOMPARE(CelulaTexto(r->NxGridListagemCB, 2, 0), QStringLiteral("BANCO DO BRASIL"));
    QCOMPARE(CelulaTexto(r->NxGridListagemCB, 6, 0), QStringLiteral("529.982.247-25"));
    QCOMPARE(CelulaTexto(r->NxGridDocDigitalizados, 1, 0), QStringLiteral("rg.png"));
    QCOMPARE(CelulaTexto(r->NxGridDocDigitalizados, 2, 0), QStringLiteral("RG FRENTE"));
    QCOMPARE(CelulaInteiro(r->NxGridDocDigitalizados, 0, 0), IndiceIconeArquivo(QStringLiteral("rg.png")));
    // Filling the widgets from the database must not count as an edit, or closing an untouched
    // record would ask whether to save it.
    QVERIFY(!r->Alterado);
}

void TestFrmCadGenPessoaSalvar::novoFornecedorPJSalvoERecarregado()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    PreencherFornecedorPJ(*f);
    f->ChkGrupRegistroTipo->Item(0)->setChecked(true); // also a client
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    // The supplier row comes from the form's own role and the client row from the ticked item; the
    // manufacturer count stays at 0 because that item was left alone.
    QCOMPARE(ContarTodas(), (QList<int> {1, 0, 1, 1, 1, 0, 2, 1, 1, 1}));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT cnpj FROM tb_Pessoa_Juridica")).toString(),
             QStringLiteral("12ABC34501DE35"));
    const QString guid = ValorSQL(QStringLiteral("SELECT guid FROM tb_ContatoAdicional")).toString();
    // 36 characters are the 32 hexadecimal digits and four hyphens of a GUID without braces; with
    // braces it would be 38.
    QCOMPARE(guid.size(), 36);
    QCOMPARE(guid, guid.toLower());

    auto r = AbrirFormPessoa(ConfigFornecedor(), mEditar, f->IDPessoa, tpPJ);
    QCOMPARE(r->windowTitle(), QStringLiteral("Cadastro de Fornecedor - ELÉTRICA PAULISTA LTDA"));
    QCOMPARE(r->EdtNomeFantasia->text(), QStringLiteral("ELÉTRICA SP"));
    QCOMPARE(TextoSemLiteraisTeste(r->EdtCNPJ), QStringLiteral("12ABC34501DE35"));
    QCOMPARE(r->EdtInscMunicipal->text(), QStringLiteral("5544"));
    QCOMPARE(r->EdtInscEstadual->text(), QStringLiteral("110.042.490.114"));
    QCOMPARE(r->EdtEmail->text(), QStringLiteral("vendas@eletrica.com.br"));
    QCOMPARE(r->EdtSite->text(), QStringLiteral("www.eletrica.com.br"));
    QCOMPARE(r->EdtRespNome->text(), QStringLiteral("MÁRCIA"));
    QCOMPARE(IDSelecionado(r->CombCargoResp), m_aux.engenheiro);
    QCOMPARE(TextoSelecionado(r->CombRespDD), QStringLiteral("19"));
    QCOMPARE(r->EdtRespTelefone->text(), QStringLiteral("99876-5432"));
    QCOMPARE(IDSelecionado(r->CombRespTipoTelefone), m_aux.celular);
    QCOMPARE(IDSelecionado(r->CombRespOperadora), m_aux.claro);
    QCOMPARE(r->EdtRespEmail->text(), QStringLiteral("marcia@eletrica.com.br"));
    QCOMPARE(r->MemoObsEmpresa->toPlainText(), QStringLiteral("Atende de manhã"));
    QCOMPARE(r->MemoObsGeral->toPlainText(), QStringLiteral("Fornecedor de disjuntores\nprazo 10 dias"));
    QCOMPARE(r->NxGridTelefone->rowCount(), 2);
    QCOMPARE(CelulaTexto(r->NxGridTelefone, 0, 1), QStringLiteral("--"));
    QCOMPARE(CelulaTexto(r->NxGridListagemCB, 6, 0), QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(r->NxGridAdicionais->rowCount(), 1);
    QCOMPARE(CelulaInteiro(r->NxGridAdicionais, 0, 0), 15);
    QCOMPARE(CelulaTexto(r->NxGridAdicionais, 1, 0), QStringLiteral("JOSÉ CARLOS"));
    QCOMPARE(CelulaTexto(r->NxGridAdicionais, 2, 0), QStringLiteral("jose@eletrica.com.br"));
    QCOMPARE(CelulaTexto(r->NxGridAdicionais, 3, 0), QStringLiteral("11"));
    QCOMPARE(CelulaTexto(r->NxGridAdicionais, 4, 0), QStringLiteral("98888-7777"));
    // Columns 5 to 7 carry the IDs of the job, phone type and operator, and column 8 the GUID.
    // Having the GUID in the grid row is what lets a later edit be matched to the same contact.
    QCOMPARE(CelulaInteiro(r->NxGridAdicionais, 5, 0), m_aux.engenheiro);
    QCOMPARE(CelulaInteiro(r->NxGridAdicionais, 6, 0), m_aux.celular);
    QCOMPARE(CelulaInteiro(r->NxGridAdicionais, 7, 0), m_aux.vivo);
    QCOMPARE(CelulaTexto(r->NxGridAdicionais, 8, 0), guid);
    // The person's other role is shown ticked.
    QVERIFY(r->ChkGrupRegistroTipo->Item(0)->isChecked());
    // On the supplier form item 0 is the client role and item 1 the manufacturer role. A ticked
    // role stays enabled as long as nothing depends on it.
    QVERIFY(r->ChkGrupRegistroTipo->Item(0)->isEnabled());
    QVERIFY(!r->ChkGrupRegistroTipo->Item(1)->isChecked());
}

// Persons registered without the counter (the first user, an import) do not make the form show
// a code that the save then does not give: the code shown is the code saved.
void TestFrmCadGenPessoaSalvar::codigoMostradoEhOGravado()
{
    // Inserted directly, so the counter in tb_GeneratorID does not learn of this person and lags
    // behind the highest ID.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome) VALUES ('PF', 'PRIMEIRO USUÁRIO')"));
    // The expected code is taken from the table, not the counter. If the inserted person received
    // ID 1, the form must show 2, save as 2 and then offer 3 for the next new record.
    const int proximo = ValorSQL(QStringLiteral("SELECT MAX(ID) + 1 FROM tb_Pessoa")).toInt();
    auto f = AbrirFormPessoa(ConfigCliente());
    QCOMPARE(f->LblPessoaID->text(), QString::number(proximo));
    f->RdTipoPessoa->Item(0)->click();
    Digitar(f->EdtNome, QStringLiteral("Ana Luíza"));
    f->RdSexo->Item(1)->click();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(f->IDPessoa, proximo);
    QCOMPARE(f->LblPessoaID->text(), QString::number(proximo));
    f->BtnNovoCadastro->click();
    QCOMPARE(f->LblPessoaID->text(), QString::number(proximo + 1));
}

void TestFrmCadGenPessoaSalvar::validacaoEmOrdem_data()
{
    QTest::addColumn<bool>("direito");
    QTest::addColumn<bool>("pf");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("sexo");
    QTest::addColumn<QString>("esperado");
    // arg() returns a new string and leaves the template untouched, so each row below can fill in
    // its own field.
    const QString branco = QStringLiteral("Informação em branco|O preenchimento %1 é obrigatório.");
    // Name and sex are missing here as well, so getting only the permission message shows that the
    // right is checked before the required fields.
    QTest::newRow("sem direito") << false << true << "" << -1
                                 << "Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. Consulte o "
                                    "AdminMaster para mais detalhes.";
    QTest::newRow("PF sem nome") << true << true << "" << 0 << branco.arg("do campo Nome");
    QTest::newRow("PF sem sexo") << true << true << "Ana" << -1 << branco.arg("do tipo do sexo");
    // The sex is left unset in this row too: a legal person must be stopped by the company name
    // and not asked for a sex.
    QTest::newRow("PJ sem razão") << true << false << "" << -1 << branco.arg("do campo da Razão Social");
}

void TestFrmCadGenPessoaSalvar::validacaoEmOrdem()
{
    QFETCH(bool, direito);
    QFETCH(bool, pf);
    QFETCH(QString, nome);
    QFETCH(int, sexo);
    QFETCH(QString, esperado);
    // Replaces the login made by init() with one that has or lacks the right, before the form is
    // opened.
    LogarUsuarioTeste(direito);
    auto f = AbrirFormPessoa(ConfigCliente());
    if (pf)
        f->RdTipoPessoa->Item(0)->click();
    (pf ? f->EdtNome : f->EdtRazaoSocial)->setText(nome);
    // An index of -1 leaves no option chosen, which is how the rows represent a missing sex.
    f->RdSexo->DefinirItemIndex(sexo);
    // Makes sure there is a pending edit even when the name is empty, so the later check of
    // Alterado shows that a refused save keeps the user's changes.
    f->EdtEmail->setText(QStringLiteral("x@y.z"));
    f->BtnSalvarCadastro->click();
    // Exactly one message is expected: validation stops at the first problem instead of listing
    // the rest.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().Ultima(), esperado);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), 0);
    QVERIFY(f->Alterado);
    QCOMPARE(f->Status, mNovo);
}

// The right that blocks a new record in validacaoEmOrdem does not block a change to an existing
// one. The client is therefore stored through its class first, and the user without the right logs
// in only afterwards.
void TestFrmCadGenPessoaSalvar::semDireitoGravaAlteracaoDeExistente()
{
    TClientePJ c;
    c.Nome = QStringLiteral("ACME");
    QVERIFY(c.Salvar());
    LogarUsuarioTeste(false);
    auto f = AbrirFormPessoa(ConfigCliente(), mEditar, c.ID, tpPJ);
    f->EdtNomeFantasia->setText(QStringLiteral("ACME FILIAL"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nomeFantasia FROM tb_Pessoa_Juridica")).toString(),
             QStringLiteral("ACME FILIAL"));
}

void TestFrmCadGenPessoaSalvar::falhaEmCadaGravacaoNaoDeixaNada_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("operacao");
    // These are the tables a legal person who is supplier and client writes to. tb_Pessoa_Fisica
    // and tb_Fabricante are left out because this save inserts nothing there, so a trigger on them
    // would not fire.
    for (const char *t : {"tb_Pessoa", "tb_Pessoa_Juridica", "tb_Fornecedor", "tb_Telefone_Pessoa", "tb_Conta_Bancaria",
                          "tb_DocDigitalizado", "tb_ContatoAdicional", "tb_Cliente"})
        QTest::newRow(t) << QString::fromLatin1(t) << "INSERT";
    // The counter is made to fail on UPDATE because its row already exists and is changed, not
    // inserted.
    QTest::newRow("contador") << "tb_GeneratorID"
                              << "UPDATE";
}

void TestFrmCadGenPessoaSalvar::falhaEmCadaGravacaoNaoDeixaNada()
{
    QFETCH(QString, tabela);
    QFETCH(QString, operacao);
    // ABORT undoes only the statement that fired the trigger. Rows inserted earlier in the same
    // save disappear only if the save itself rolls back its transaction, and that is what the zero
    // counts further down verify.
    BDTeste().exec(
        QStringLiteral("CREATE TRIGGER tr_falha BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falha de teste'); END")
            .arg(operacao, tabela));
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // Taken before the save so that it can be shown unchanged afterwards: a failed save must not
    // use up a code.
    const QVariant contador = ValorSQL(QStringLiteral("SELECT tb_Pessoa FROM tb_GeneratorID"));
    PreencherFornecedorPJ(*f);
    f->ChkGrupRegistroTipo->Item(0)->setChecked(true);
    // Discards what was recorded while the form was being filled, so the count of one below refers
    // to the save alone.
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    // The user is told what was not done and why.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY2(FalhaComMotivo(Respostas().chamadas[0].mensagem, QStringLiteral("Ocorreu um erro ao incluir o registro."),
                            QStringLiteral("falha de teste")),
             qPrintable(Respostas().chamadas[0].mensagem));
    QCOMPARE(Respostas().chamadas[0].titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas[0].tipo, msgErro);
    QCOMPARE(ContarTodas(), (QList<int> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Pessoa FROM tb_GeneratorID")), contador);
    // The user's edits stay, and the form stays a new record.
    QCOMPARE(f->Status, mNovo);
    // An ID of -1 marks a person not stored yet. If the failed attempt left a real ID behind, the
    // next save could be taken for an edit of a row that does not exist.
    QCOMPARE(f->IDPessoa, -1);
    QVERIFY(f->Alterado);
    QVERIFY(!f->RegistroAlterado);
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("ELÉTRICA PAULISTA LTDA"));
    QCOMPARE(f->NxGridTelefone->rowCount(), 2);
    QCOMPARE(f->NxGridAdicionais->rowCount(), 1);
    // Once the cause is gone the same form saves everything.
    BDTeste().exec(QStringLiteral("DROP TRIGGER tr_falha"));
    // Reaching the same counts as an undisturbed save shows that the failed attempt left neither
    // partial rows nor a half-updated form.
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(ContarTodas(), (QList<int> {1, 0, 1, 1, 1, 0, 2, 1, 1, 1}));
}

void TestFrmCadGenPessoaSalvar::falhaAoEditarMantemOGravado()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    PreencherFornecedorPJ(*f);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    const QList<int> antes = ContarTodas();
    // Editing writes the contacts again with INSERT, so this trigger stops the save even though no
    // contact was touched.
    BDTeste().exec(QStringLiteral(
        "CREATE TRIGGER tr_falha BEFORE INSERT ON tb_ContatoAdicional BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    SelecionarLinha(f->NxGridTelefone, 0);
    Respostas().Responder(msgRSim);
    // The deletion only changes the grid until the record is saved. Since that save fails, the
    // counts must still include both phones.
    f->BtnDeletarOperadora->click();
    f->EdtNomeFantasia->setText(QStringLiteral("OUTRO NOME"));
    f->BtnSalvarCadastro->click();
    QVERIFY(FalhaComMotivo(Respostas().chamadas.last().mensagem,
                           QStringLiteral("Ocorreu um erro ao editar o registro."), QStringLiteral("falha")));
    QCOMPARE(ContarTodas(), antes);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nomeFantasia FROM tb_Pessoa_Juridica")).toString(),
             QStringLiteral("ELÉTRICA SP"));
    QVERIFY(f->Alterado);
    QCOMPARE(f->Status, mEditar);
}

void TestFrmCadGenPessoaSalvar::edicaoRegravaSatelitesEMantemGuid()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    PreencherFornecedorPJ(*f);
    f->BtnSalvarCadastro->click();
    const int id = f->IDPessoa;
    const QString guid = ValorSQL(QStringLiteral("SELECT guid FROM tb_ContatoAdicional")).toString();
    // The highest phone ID before the edit; any phone row written afterwards must have a greater
    // one.
    const int idTelefones = ValorSQL(QStringLiteral("SELECT MAX(ID) FROM tb_Telefone_Pessoa")).toInt();

    auto e = AbrirFormPessoa(ConfigFornecedor(), mEditar, id, tpPJ);
    // Deleting needs a selected row and a queued "yes", both in place before the click. Row 0 is
    // 19 3232-1000, as the prompt repeats, which leaves 0800-100 as the single stored phone.
    SelecionarLinha(e->NxGridTelefone, 0);
    Respostas().Responder(msgRSim);
    e->BtnDeletarOperadora->click();
    QCOMPARE(Respostas().chamadas.last().mensagem,
             QStringLiteral("Tem certeza que deseja deletar o registro 19 3232-1000?"));
    SelecionarLinha(e->NxGridAdicionais, 0);
    // The edit dialog returns a new name and number for the selected contact. The GUID is not part
    // of this answer, so it has to come from the row being edited.
    ResponderContato(QStringLiteral("José C. Souza"), QStringLiteral("jose@eletrica.com.br"), QStringLiteral("11"),
                     QStringLiteral("97777-0000"), m_aux.engenheiro, m_aux.celular, m_aux.vivo);
    e->BtnEditarAdicional->click();
    e->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    // Exactly the grid's phones, rewritten under new ids; the contact keeps its guid.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("pessoaID = %1").arg(id)), 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT telefone FROM tb_Telefone_Pessoa")).toString(),
             QStringLiteral("0800-100"));
    QVERIFY(ValorSQL(QStringLiteral("SELECT ID FROM tb_Telefone_Pessoa")).toInt() > idTelefones);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_ContatoAdicional")), 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT guid FROM tb_ContatoAdicional")).toString(), guid);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT nome FROM tb_ContatoAdicional WHERE guid = '%1'").arg(guid)).toString(),
             QStringLiteral("JOSÉ C. SOUZA"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Fornecedor")), 1);
}

void TestFrmCadGenPessoaSalvar::fecharComAlteracoes_data()
{
    QTest::addColumn<bool>("valido");
    // The answer travels as an int and is cast back in the test, which spares the enum a meta-type
    // registration for the data table.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<int>("pessoas");
    QTest::newRow("Não descarta") << true << int(msgRNao) << true << 0;
    QTest::newRow("Sim grava e fecha") << true << int(msgRSim) << true << 1;
    // The company name is missing in this row, so "yes" starts a save that validation refuses: the
    // form must stay open and no person is stored.
    QTest::newRow("Sim recusado fica aberto") << false << int(msgRSim) << false << 0;
}

void TestFrmCadGenPessoaSalvar::fecharComAlteracoes()
{
    QFETCH(bool, valido);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(int, pessoas);
    auto f = AbrirFormPessoa(ConfigCliente());
    // One edit is enough to make closing ask. The name is added only in the valid rows, which
    // decides whether a save can succeed.
    f->EdtEmail->setText(QStringLiteral("a@b.c"));
    if (valido)
        f->EdtRazaoSocial->setText(QStringLiteral("ACME"));
    Respostas().Responder(TCVMsgResult(resposta));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    // The first message is examined, not the last, because answering "yes" goes on to a save that
    // reports its own result or refusal.
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Salvar Registro"));
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgInterrogacao);
    QCOMPARE(f->isVisible(), !fecha);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa")), pessoas);
    // Nothing changed: closing asks nothing.
    Respostas().Limpar();
    auto g = AbrirFormPessoa(ConfigCliente());
    // reject() is the route QDialog gives the Escape key, so this closes the form in the same way
    // as above, but without pending edits.
    g->reject();
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(!g->isVisible());
}

void TestFrmCadGenPessoaSalvar::novoDepoisDeFalhaMantemRegistro()
{
    BDTeste().exec(
        QStringLiteral("CREATE TRIGGER tr_falha BEFORE INSERT ON tb_Pessoa BEGIN SELECT RAISE(ABORT, 'x'); END"));
    auto f = AbrirFormPessoa(ConfigCliente());
    f->EdtRazaoSocial->setText(QStringLiteral("ACME"));
    f->BtnSalvarCadastro->click();
    QVERIFY(Respostas().chamadas.last().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao incluir o registro.")));
    // The trigger is still in place, so the "yes" to saving before starting a new record leads to
    // another failure. The form must then keep the entered data instead of clearing itself.
    Respostas().Responder(msgRSim);
    f->BtnNovoCadastro->click();
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("ACME"));
    QVERIFY(f->Alterado);
}

void TestFrmCadGenPessoaSalvar::funcionarioDemitidoPerguntaDesativar()
{
    auto f = AbrirFormPessoa(ConfigFuncionario());
    f->EdtNome->setText(QStringLiteral("Carlos"));
    f->RdSexo->Item(0)->click();
    f->DtDataAdmissao->setDate(QDate(2020, 1, 6));
    f->DtDataDemissao->setDate(QDate(2026, 11, 30));
    SelecionarID(f->CombFuncCargo, m_aux.engenheiro);
    f->EdtNRemuneracao->setValue(5432.1);
    Digitar(f->EdtNomeMae, QStringLiteral("Maria"));
    f->CombDDConjuge->setCurrentIndex(f->CombDDConjuge->findText(QStringLiteral("11")));
    // "No" refuses only the deactivation. The save goes ahead, so the employee is stored with the
    // dismissal date and still active.
    Respostas().Responder(msgRNao);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Desativar"));
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("Como a data de demissão foi preenchida, deseja desativar este funcionário?"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT ativo FROM tb_Pessoa")).toInt(), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Funcionario")), 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT salario FROM tb_Funcionario")).toDouble(), 5432.1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT ddConjuge FROM tb_Funcionario")).toString(), QStringLiteral("11"));
    // Asked again at the next save; "Sim" stores the employee inactive.
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    // By now the form is in edit mode, so this save updates the same person; "yes" both unticks
    // ChkAtivo and stores ativo as 0.
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Desativar"));
    QVERIFY(!f->ChkAtivo->isChecked());
    QCOMPARE(ValorSQL(QStringLiteral("SELECT ativo FROM tb_Pessoa")).toInt(), 0);
    // Saving from the employee form must not create other roles along the way.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Cliente")) + ContarLinhas(QStringLiteral("tb_Fornecedor")), 0);

    auto r = AbrirFormPessoa(ConfigFuncionario(), mEditar, f->IDPessoa, tpPF);
    QCOMPARE(r->DtDataDemissao->date(), QDate(2026, 11, 30));
    QCOMPARE(r->EdtNRemuneracao->value(), 5432.1);
    QCOMPARE(IDSelecionado(r->CombFuncCargo), m_aux.engenheiro);
    QCOMPARE(r->EdtNomeMae->text(), QStringLiteral("MARIA"));
}

void TestFrmCadGenPessoaSalvar::vinculosAdicionadosERemovidos()
{
    // A client without budgets: "Cliente" ticked and free on the supplier form.
    TClientePJ c;
    c.Nome = QStringLiteral("ACME");
    QVERIFY(c.Salvar());
    // Adds the supplier role to the existing person instead of creating a second one, so both
    // roles share the same ID and the supplier form can open it.
    QVERIFY(TPessoa::AdicionarComo(c.ID, caFornecedor));
    auto f = AbrirFormPessoa(ConfigFornecedor(), mEditar, c.ID, tpPJ);
    QVERIFY(f->ChkGrupRegistroTipo->Item(0)->isChecked());
    QVERIFY(f->ChkGrupRegistroTipo->Item(0)->isEnabled());
    // Swaps the two optional roles in one save: unticking deletes the client row and ticking
    // inserts a manufacturer row, while the supplier role of the form itself stays.
    f->ChkGrupRegistroTipo->Item(0)->setChecked(false);
    f->ChkGrupRegistroTipo->Item(1)->setChecked(true);
    f->BtnSalvarCadastro->click();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Cliente")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Fabricante")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Fornecedor")), 1);

    // The manufacturer of a product keeps the role: the item is locked.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Prod_Servico (fabricanteID) VALUES (%1)").arg(c.ID));
    // A fresh form is opened after the product exists, so that its role items are set up with that
    // product taken into account.
    auto g = AbrirFormPessoa(ConfigFornecedor(), mEditar, c.ID, tpPJ);
    QVERIFY(g->ChkGrupRegistroTipo->Item(1)->isChecked());
    QVERIFY(!g->ChkGrupRegistroTipo->Item(1)->isEnabled());
    // Saving with a locked item must leave its role in place; a disabled item is not to be treated
    // as an unticked one.
    g->BtnSalvarCadastro->click();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Fabricante")), 1);
}

// The test class is declared in a .cpp file, so its generated .moc has to be included below: it
// holds the meta-object through which Qt Test finds the slots.
TAVOLITE_TEST_MAIN(TestFrmCadGenPessoaSalvar)
#include "tst_frmcadgenpessoasalvar.moc"

/*
 * Exercises the general person form in its client, supplier and employee settings, mostly by
 * acting on the widgets and reading them back. AbrirFormPessoa() receives a configuration and,
 * where needed, the mode, record ID and person kind, and the tests check what the form makes of
 * them. Child dialogs are answered through queues filled before the click that opens them, and the
 * message and dialog logs then show what was asked. init() sets up the folder, lookups, login and
 * pinned clock; cleanup() also takes back the address form some tests register.
 */
#include "core/uFormulariosRegistrados.h"
#include "core/uRelogio.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
#include "registries/uDocDigitalizado.h"
#include "registries/uPessoa.h"
#include "tests/registries/forms/PessoaFormTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

// The person form's layout, opening, field rules, the "Novo" reset and the close prompt.
class TestFrmCadGenPessoa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The folder comes first, then the lookup rows, so that both exist before a test opens a
        // form and fills its combos.
        m_pasta = std::make_unique<PastaTeste>();
        m_aux = GravarAuxiliaresTeste();
        LogarUsuarioTeste();
        // New records are expected to show this day as their registration date, in
        // novoClienteAbreComoPJ() and again after the reset in novoLimpaTudo().
        DefinirAgora(QDateTime(QDate(2026, 12, 12), QTime(20, 0)));
    }
    void cleanup()
    {
        // enderecoDoSeletor() and novoLimpaTudo() register a test form under this name. It is
        // removed after each test, so the registration does not outlive the test that made it.
        RemoverFormulario(QStringLiteral("TFormCEP"));
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    void paginasETextos();
    void telasParaOlhar();
    void novoClienteAbreComoPJ_data();
    void novoClienteAbreComoPJ();
    void funcionarioSemprePF();
    void documentoAoSairDoCampo_data();
    void documentoAoSairDoCampo();
    void tituloSegueONome();
    void carregarNaoMarcaAlterado();
    void enderecoDoSeletor();
    void prefixosDeFacebookESite();
    void novoLimpaTudo();
    void visualizarBloqueiaBotoes();
    void visualizarDuploCliqueNaoEdita();
    void ajudaPorPagina_data();
    void ajudaPorPagina();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    // IDs of the lookup rows that init() writes, used to pick banks, phone types and carriers
    // without relying on combo positions.
    AuxiliaresTeste m_aux;
};

// Pins the captions, hints, lengths and column positions a user or another part of the program
// relies on. The texts are compared letter by letter, so changing a caption on the form means
// changing it here too.
void TestFrmCadGenPessoa::paginasETextos()
{
    auto f = AbrirFormPessoa(ConfigCliente());
    QCOMPARE(f->objectName(), QStringLiteral("FormCliente"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Cliente"));
    QCOMPARE(f->HelpContext, 182);
    // The position in this list is the page index the other tests use: 1 is the company contact, 2
    // the employee page, 3 the bank accounts and 4 the documents.
    const QStringList abas {QStringLiteral("Dados Pessoais"), QStringLiteral("Contato Empresa"),
                            QStringLiteral("Cargo /  Inf. Adicionais"), QStringLiteral("Informações Bancárias"),
                            QStringLiteral("Documentação Digitalizada")};
    for (int i = 0; i < abas.size(); ++i)
        QCOMPARE(f->PgCadastroPessoas->tabText(i), abas[i]);
    QCOMPARE(f->PagePgSubInformacao->tabText(0), QStringLiteral("Informação"));
    QCOMPARE(f->PagePgSubInformacao->tabText(1), QStringLiteral("Observações"));
    // The employee page is the employee form's only.
    QVERIFY(!f->PgCadastroPessoas->isTabVisible(2));
    QCOMPARE(f->RdTipoPessoa->title(), QStringLiteral("Tipo de Pessoa"));
    // Item 0 is the natural person and item 1 the legal one; the tests that switch the kind click
    // by these positions.
    QCOMPARE(f->RdTipoPessoa->Item(0)->text(), QStringLiteral("Pessoa Física"));
    QCOMPARE(f->RdTipoPessoa->Item(1)->text(), QStringLiteral("Pessoa Jurídica"));
    QCOMPARE(f->RdSexo->Item(0)->text(), QStringLiteral("Masculino"));
    QCOMPARE(f->RdSexo->Item(1)->text(), QStringLiteral("Feminino"));
    QCOMPARE(f->ChkGrupRegistroTipo->title(), QStringLiteral("Adicionar / Remover Como"));
    QCOMPARE(f->ChkGrupRegistroTipo->Item(0)->text(), QStringLiteral("Fabricante"));
    QCOMPARE(f->ChkGrupRegistroTipo->Item(1)->text(), QStringLiteral("Fornecedor"));
    QCOMPARE(f->BtnSalvarCadastro->text(), QStringLiteral("Salvar"));
    QCOMPARE(f->BtnNovoCadastro->text(), QStringLiteral("Novo"));
    QCOMPARE(f->BtnAjuda->text(), QStringLiteral("Ajuda"));
    QCOMPARE(f->BtnDefinirEnderecoDP->text(), QStringLiteral("Definir Endereço"));
    QCOMPARE(f->BtnCBIncluir->text(), QStringLiteral("Incluir Conta"));
    QVERIFY(!f->BtnCBCancelar->isVisible());
    QCOMPARE(f->BtnCBEditar->text(), QStringLiteral("Editar Conta Báncaria"));
    QCOMPARE(f->BtnCBDeletar->text(), QStringLiteral("Deletar Conta Báncaria"));
    QCOMPARE(f->BtnIncluirDoc->text(), QStringLiteral("Incluir Arquivo"));
    QCOMPARE(f->BtnEditarDoc->toolTip(), QStringLiteral("Editar Documento Digitalizado"));
    QCOMPARE(f->BtnDeletarDoc->toolTip(), QStringLiteral("Excluir Documento Digitalizado"));
    QCOMPARE(f->BtnNovoTelefone->toolTip(), QStringLiteral("Adicionar Novo Telefone"));
    QCOMPARE(f->BtnEditarTelefone->toolTip(), QStringLiteral("Editar Telefone"));
    QCOMPARE(f->BtnDeletarOperadora->toolTip(), QStringLiteral("Deletar Telefone"));
    QCOMPARE(f->BtnAdicionaAdicional->toolTip(), QStringLiteral("Adicionar Contato"));
    QCOMPARE(f->BtnCBBanco->toolTip(), QStringLiteral("Adicionar Banco"));
    QCOMPARE(f->LblTituloID->text(), QStringLiteral("Código"));
    // Free text takes what its column takes.
    QCOMPARE(f->EdtRazaoSocial->maxLength(), TamanhoCampo<TPessoa>(QStringLiteral("nome")));
    // Room for a punctuated CNPJ: 14 characters plus two dots, a slash and a hyphen make 18, as in
    // 11.222.333/0001-81. A punctuated CPF takes 14.
    QCOMPARE(f->EdtCPFCNPJ->maxLength(), 18);
    QCOMPARE(f->EdtDocDescricao->maxLength(), TamanhoCampo<TDocDigitalizado>(QStringLiteral("descricaoDocumento")));
    QVERIFY(f->ChkAtivo->isChecked());
    QVERIFY(f->ChkMostrarAgenda->isChecked());
    // The address is not typed by hand: these editors are filled from the picker opened by
    // BtnDefinirEnderecoDP, which enderecoDoSeletor() covers.
    for (QLineEdit *e : {f->EdtCEPDP, f->EdtEnderecoDP, f->EdtBairroDP, f->EdtCidadeDP, f->EdtUFDP})
        QVERIFY(e->isReadOnly() && !e->isEnabled());
    // Lookups: marital statuses by ID, the rest by description, birthplaces from the city lists.
    QCOMPARE(f->CombEstadoCivil->itemText(1), QStringLiteral("SOLTEIRO(A)"));
    // The blank first entry lets a user go back to no bank, so the real banks start at index 1.
    QCOMPARE(ItensCombo(f->CombBanco),
             (QStringList {QString(), QStringLiteral("BANCO DO BRASIL"), QStringLiteral("ITAÚ UNIBANCO")}));
    QCOMPARE(ItensCombo(f->CombSSP), (QStringList {QString(), QStringLiteral("SP")}));
    QCOMPARE(ItensCombo(f->CombNaturalidade), QStringList {QStringLiteral("CAMPINAS - SP")});
    // The first entry is a placeholder, which is why the area codes start at index 1.
    QCOMPARE(f->CombRespDD->itemText(0), QStringLiteral("--"));
    QCOMPARE(f->CombRespDD->itemText(1), QStringLiteral("11"));
    // The grids' columns, hidden ones included, by name.
    QCOMPARE(ColunaPorNome(f->NxGridTelefone, QStringLiteral("NxColColOperadoraID")), 5);
    // Columns 4 and 5 are hidden but keep their place in the grid, so column numbers count them
    // too.
    QVERIFY(f->NxGridTelefone->isColumnHidden(4) && f->NxGridTelefone->isColumnHidden(5));
    QCOMPARE(ColunaPorNome(f->NxGridAdicionais, QStringLiteral("NxColGuid")), 8);
    QVERIFY(f->NxGridAdicionais->isColumnHidden(2));
    // The header texts start with a space, and the comparison includes it.
    QCOMPARE(f->NxGridListagemCB->horizontalHeaderItem(6)->text(), QStringLiteral(" CPF/CNPJ"));
    QCOMPARE(f->NxGridDocDigitalizados->horizontalHeaderItem(1)->text(), QStringLiteral(" Arquivo"));
    QVERIFY(f->NxGridDocDigitalizados->isColumnHidden(3));
}

// Every page of each role's form, as the pictures show them: every control inside the window
// with room for its text.
void TestFrmCadGenPessoa::telasParaOlhar()
{
    const QString saida = PastaSaidaTestes();
    // Problems are gathered over all the forms and reported together at the end, so one run lists
    // every finding instead of stopping at the first.
    QStringList problemas;
    // Walks the pages of one form. The name goes into both the picture files and the problem
    // lines, so a finding such as "pj/3: ..." leads straight to the picture that shows it.
    auto salvarPaginas = [&saida, &problemas](TFormCadGenPessoa &f, const QString &nome) {
        // Checks and photographs the page that is current at the time of the call, so the caller
        // has to select the page first.
        const auto olhar = [&](const QString &pagina) {
            for (const QString &p : ProblemasJanela(f))
                problemas << nome + QLatin1Char('/') + pagina + QStringLiteral(": ") + p;
            f.grab().save(saida + QStringLiteral("/frmCadGenPessoa_%1_%2.png").arg(nome, pagina));
        };
        for (int i = 0; i < f.PgCadastroPessoas->count(); ++i) {
            // Pages hidden for the role are skipped; a client, for example, gets no picture of
            // page 2.
            if (!f.PgCadastroPessoas->isTabVisible(i))
                continue;
            f.PgCadastroPessoas->setCurrentIndex(i);
            olhar(QString::number(i));
        }
        // The notes are a tab inside page 0, which the loop does not reach, so they are visited
        // apart. The inner tab is put back afterwards, leaving the form on its first page with the
        // information tab showing.
        f.PgCadastroPessoas->setCurrentIndex(0);
        f.PagePgSubInformacao->setCurrentIndex(1);
        olhar(QStringLiteral("obs"));
        f.PagePgSubInformacao->setCurrentIndex(0);
        if (!f.BtnSalvarCadastro->isVisible() || !f.PgCadastroPessoas->isVisible())
            problemas << nome + QStringLiteral(": sem o botão de salvar ou as páginas");
    };
    auto pj = AbrirFormPessoa(ConfigFornecedor());
    // The supplier gets a name, a phone and an account, so the pictures and the layout check also
    // see filled editors and grids.
    pj->EdtRazaoSocial->setText(QStringLiteral("ELÉTRICA PAULISTA LTDA"));
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    pj->BtnNovoTelefone->click();
    IncluirConta(*pj, m_aux.brasil, QStringLiteral("1234-5"), QStringLiteral("98765-0"),
                 QStringLiteral("ELÉTRICA PAULISTA"), QStringLiteral("11222333000181"));
    salvarPaginas(*pj, QStringLiteral("pj"));
    auto pf = AbrirFormPessoa(ConfigCliente());
    // A new client opens as a legal person, so the click is needed to get the natural person's
    // pages.
    pf->RdTipoPessoa->Item(0)->click();
    salvarPaginas(*pf, QStringLiteral("pf"));
    auto func = AbrirFormPessoa(ConfigFuncionario());
    salvarPaginas(*func, QStringLiteral("funcionario"));
    // An empty list passes; otherwise the failure text carries one problem per line.
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

void TestFrmCadGenPessoa::novoClienteAbreComoPJ_data()
{
    QTest::addColumn<int>("pedido");
    QTest::newRow("PF pedido") << int(tpPF);
    QTest::newRow("PJ pedido") << int(tpPJ);
}

// Whichever kind the caller asks for, a new client starts as a legal person; both data rows share
// the same expectations. The user can then switch.
void TestFrmCadGenPessoa::novoClienteAbreComoPJ()
{
    QFETCH(int, pedido);
    auto f = AbrirFormPessoa(ConfigCliente(), mNovo, -1, TCVTipoPessoa(pedido));
    QCOMPARE(f->PagTipoCadastro->currentWidget(), f->PagPessoaJuridica);
    QCOMPARE(f->RdTipoPessoa->ItemIndex(), 1);
    // The sex choice and the company contact page take turns: a legal person has the contact page
    // and no sex choice, a natural person the reverse.
    QVERIFY(!f->RdSexo->isVisible());
    QVERIFY(f->PgCadastroPessoas->isTabVisible(1));
    QVERIFY(f->RdTipoPessoa->isEnabled());
    QCOMPARE(f->DtDataCadastro->date(), QDate(2026, 12, 12));
    // The next id preview: the counter plus one, nothing stored.
    QCOMPARE(f->LblPessoaID->text(), QStringLiteral("1"));
    QVERIFY(!f->Alterado);
    // Switching the kind shows the natural person page and the sex choice.
    f->RdTipoPessoa->Item(0)->click();
    QCOMPARE(f->PagTipoCadastro->currentWidget(), f->pagPessoaFisica);
    QVERIFY(f->RdSexo->isVisible());
    QVERIFY(!f->PgCadastroPessoas->isTabVisible(1));
}

// The mirror image of the client: a legal person is asked for here, yet the employee form opens as
// a natural person and locks the choice.
void TestFrmCadGenPessoa::funcionarioSemprePF()
{
    auto f = AbrirFormPessoa(ConfigFuncionario(), mNovo, -1, tpPJ);
    QCOMPARE(f->PagTipoCadastro->currentWidget(), f->pagPessoaFisica);
    QVERIFY(!f->RdTipoPessoa->isEnabled());
    // The two role pages swap places compared with a client: the company contact is hidden and the
    // employee page shown.
    QVERIFY(!f->PgCadastroPessoas->isTabVisible(1));
    QVERIFY(f->PgCadastroPessoas->isTabVisible(2));
    // An employee cannot be marked as manufacturer or supplier, so the group is not offered.
    QVERIFY(!f->ChkGrupRegistroTipo->isVisible());
    QCOMPARE(f->CadTipoForm, caFuncionario);
}

// An empty field counts as valid, since leaving it blank is allowed. The invalid full-length cases
// differ from the valid ones in the last digit alone, so they fail on the check digit. For
// 529982247 the weighted sums are 295 and 347; their remainders by 11 are 9 and 6, which give the
// digits 2 and 5, so an ending in 26 is wrong.
void TestFrmCadGenPessoa::documentoAoSairDoCampo_data()
{
    QTest::addColumn<bool>("cpf");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("CPF vazio") << true << "" << true;
    QTest::newRow("CPF válido") << true << "52998224725" << true;
    QTest::newRow("CPF inválido") << true << "52998224726" << false;
    QTest::newRow("CPF incompleto") << true << "529982" << false;
    QTest::newRow("CNPJ vazio") << false << "" << true;
    QTest::newRow("CNPJ válido") << false << "11222333000181" << true;
    QTest::newRow("CNPJ alfanumérico") << false << "12ABC34501DE35" << true;
    QTest::newRow("CNPJ inválido") << false << "11222333000182" << false;
}

// A valid or empty document passes in silence and keeps its text; an invalid one brings one
// message and empties the field.
void TestFrmCadGenPessoa::documentoAoSairDoCampo()
{
    QFETCH(bool, cpf);
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    auto f = AbrirFormPessoa(ConfigCliente());
    // Both editors exist whatever kind is selected, so the CPF cases need no switch to the natural
    // person page.
    QLineEdit *e = cpf ? f->EdtCPF : f->EdtCNPJ;
    e->setText(texto);
    // Calls the exit handler directly instead of moving the focus, so the result does not depend
    // on the window being active.
    cpf ? f->EdtCPFExit() : f->EdtCNPJExit();
    if (valido) {
        QVERIFY(Respostas().chamadas.isEmpty());
        // The literals of the input mask are stripped first; otherwise an empty document would
        // still read as its punctuation.
        QCOMPARE(TextoSemLiteraisTeste(e), texto);
        return;
    }
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas[0].titulo, QStringLiteral("Documento inválido"));
    QCOMPARE(Respostas().chamadas[0].mensagem,
             QStringLiteral("O %1 informado está invalido. Por favor, verifique se está correto.")
                 .arg(cpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ")));
    // The wrong document is erased, so it cannot stay in the field and be saved later.
    QCOMPARE(TextoSemLiteraisTeste(e), QString());
}

// The name is appended to the window title while there is one, and the separator goes away with
// it.
void TestFrmCadGenPessoa::tituloSegueONome()
{
    auto f = AbrirFormPessoa(ConfigCliente());
    f->EdtRazaoSocial->setText(QStringLiteral("ACME"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Cliente - ACME"));
    f->EdtRazaoSocial->clear();
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Cliente"));
    // The name is empty again, as it was at the start, but the flag stays set: it records that
    // something was edited, not that the values differ.
    QVERIFY(f->Alterado);
}

// Opening a stored record fills the same editors a user would type into, and that filling must not
// count as an edit, or closing an untouched record would ask to save it.
void TestFrmCadGenPessoa::carregarNaoMarcaAlterado()
{
    // Saved straight through the client class with a name and a registration date; the address and
    // birth date are left out on purpose, as the checks below look for empty editors.
    TClientePJ c;
    c.Nome = QStringLiteral("ACME LTDA");
    c.DataCadastro = QDate(2025, 3, 4);
    QVERIFY(c.Salvar());
    auto f = AbrirFormPessoa(ConfigCliente(), mEditar, c.ID, tpPJ);
    QCOMPARE(f->EdtRazaoSocial->text(), QStringLiteral("ACME LTDA"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Cliente - ACME LTDA"));
    QCOMPARE(f->LblPessoaID->text(), QString::number(c.ID));
    QVERIFY(!f->Alterado);
    // The kind and the registration date of a stored person cannot change.
    QVERIFY(!f->RdTipoPessoa->isEnabled());
    QVERIFY(!f->DtDataCadastro->isEnabled());
    // No address: the address editors stay empty.
    QVERIFY(f->EdtEnderecoDP->text().isEmpty());
    // A stored person without dates shows empty date editors.
    QCOMPARE(f->DtDataNascimento->text().trimmed(), QString());
}

// Cancelling the address picker changes nothing, and accepting it copies the ID and the texts into
// the form.
void TestFrmCadGenPessoa::enderecoDoSeletor()
{
    // Registers the test form the button will open under the name TFormCEP; without it the
    // dynamic_cast below would have nothing to match.
    RegistrarFormCEPTeste();
    auto f = AbrirFormPessoa(ConfigCliente());
    // The cancelled case runs first, while the ID still has its starting value of -1.
    Modais().Responder(QDialog::Rejected);
    f->BtnDefinirEnderecoDP->click();
    QCOMPARE(f->IDEndereco, -1);
    Modais().Responder([](QDialog &d) {
        // The fields go in by position: ID, postal code, district, country, street, state and
        // city. The checks below show which editor receives which, so a swapped pair would be
        // noticed. The cast throws if some other dialog was opened.
        dynamic_cast<FormCEPTeste &>(d).Resultado = {12,
                                                     QStringLiteral("13010-000"),
                                                     QStringLiteral("CENTRO"),
                                                     QStringLiteral("BRASIL"),
                                                     QStringLiteral("RUA BARÃO DE JAGUARA"),
                                                     QStringLiteral("SÃO PAULO - SP"),
                                                     QStringLiteral("CAMPINAS")};
        d.accept();
    });
    f->BtnDefinirEnderecoDP->click();
    // The ID is the link to the chosen address; the texts below are for display in read-only
    // editors.
    QCOMPARE(f->IDEndereco, 12);
    QCOMPARE(f->EdtCEPDP->text(), QStringLiteral("13010-000"));
    QCOMPARE(f->EdtEnderecoDP->text(), QStringLiteral("RUA BARÃO DE JAGUARA"));
    QCOMPARE(f->EdtBairroDP->text(), QStringLiteral("CENTRO"));
    QCOMPARE(f->EdtUFDP->text(), QStringLiteral("SÃO PAULO - SP"));
    QCOMPARE(f->EdtCidadeDP->text(), QStringLiteral("CAMPINAS"));
    QCOMPARE(f->LblPaisDP->text(), QStringLiteral("Pais: BRASIL"));
}

// Entering an empty field offers the start of the address; entering one that already has text
// leaves it alone.
void TestFrmCadGenPessoa::prefixosDeFacebookESite()
{
    auto f = AbrirFormPessoa(ConfigCliente());
    QFocusEvent entra(QEvent::FocusIn);
    // The focus event is sent directly and handled before sendEvent() returns, so the test needs
    // no real keyboard focus, and one event object can serve several editors.
    QCoreApplication::sendEvent(f->EdtFacebook, &entra);
    QCoreApplication::sendEvent(f->EdtSite, &entra);
    QCOMPARE(f->EdtFacebook->text(), QStringLiteral("https://www.facebook.com/"));
    // The cursor must stand after the prefix, so that typing continues the address.
    QCOMPARE(f->EdtFacebook->cursorPosition(), f->EdtFacebook->text().size());
    QCOMPARE(f->EdtSite->text(), QStringLiteral("www."));
    f->EdtSite->setText(QStringLiteral("corvane.com.br"));
    QCoreApplication::sendEvent(f->EdtSite, &entra);
    QCOMPARE(f->EdtSite->text(), QStringLiteral("corvane.com.br"));
}

// Changes something in every area the reset has to cover, then discards it with the new record
// button and looks for the state of a freshly opened form.
void TestFrmCadGenPessoa::novoLimpaTudo()
{
    RegistrarFormCEPTeste();
    auto f = AbrirFormPessoa(ConfigCliente());
    f->EdtRazaoSocial->setText(QStringLiteral("ACME"));
    f->EdtCNPJ->setText(QStringLiteral("11222333000181"));
    f->EdtInscEstadual->setText(QStringLiteral("123"));
    // Both documents are filled although one kind of person is showing, because the reset must
    // clear the hidden page as well.
    f->EdtCPF->setText(QStringLiteral("52998224725"));
    f->MemoObsGeral->setPlainText(QStringLiteral("obs"));
    SelecionarID(f->CombBanco, m_aux.brasil);
    Modais().Responder([](QDialog &d) {
        auto &cep = dynamic_cast<FormCEPTeste &>(d);
        cep.Resultado.ID = 3;
        cep.Resultado.CEP = QStringLiteral("13010-000");
        cep.Resultado.Pais = QStringLiteral("BRASIL");
        d.accept();
    });
    f->BtnDefinirEnderecoDP->click();
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    f->BtnNovoTelefone->click();
    // The document is a real file in the test's folder, as including it needs something to read.
    const QString doc = CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("contrato.pdf"));
    IncluirDocumento(*f, doc, QStringLiteral("CONTRATO"));
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 1);
    // Unticked so that the reset has something to restore: a new record is active by default.
    f->ChkAtivo->setChecked(false);
    QVERIFY(f->Alterado);

    Respostas().Responder(msgRNao); // discard the changes
    f->BtnNovoCadastro->click();
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Salvar Registro"));
    for (QLineEdit *e : {f->EdtRazaoSocial, f->EdtCNPJ, f->EdtInscEstadual, f->EdtCPF, f->EdtCEPDP})
        QVERIFY2(TextoSemLiteraisTeste(e).isEmpty(), qPrintable(e->objectName()));
    QVERIFY(f->MemoObsGeral->toPlainText().isEmpty());
    // -1 means nothing is selected, which is not the same as standing on the blank entry at index
    // 0.
    QCOMPARE(f->CombBanco->currentIndex(), -1);
    QCOMPARE(f->NxGridTelefone->rowCount(), 0);
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 0);
    // -1 marks both the address and the person as not chosen or not stored, so a later save cannot
    // reuse the discarded links.
    QCOMPARE(f->IDEndereco, -1);
    QCOMPARE(f->IDPessoa, -1);
    QCOMPARE(f->LblPaisDP->text(), QStringLiteral("País:"));
    QVERIFY(f->ChkAtivo->isChecked());
    QCOMPARE(f->Status, mNovo);
    QVERIFY(!f->Alterado);
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Cliente"));
    // Filled again from the clock, not left blank: it is the day init() pinned.
    QCOMPARE(f->DtDataCadastro->date(), QDate(2026, 12, 12));
}

// View mode is enforced in two places: the buttons are disabled, and closing does not ask about
// changes even when a text was altered.
void TestFrmCadGenPessoa::visualizarBloqueiaBotoes()
{
    TClientePJ c;
    c.Nome = QStringLiteral("ACME LTDA");
    QVERIFY(c.Salvar());
    auto f = AbrirFormPessoa(ConfigCliente(), mVisualizar, c.ID, tpPJ);
    // The search goes through all nested widgets, so a button added to any page later is covered
    // too. Help is the one exception, as it changes nothing.
    for (QPushButton *b : f->findChildren<QPushButton *>())
        if (b != f->BtnAjuda)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!f->DtDataCadastro->isEnabled());
    // Closing asks nothing in view mode.
    f->EdtRazaoSocial->setText(QStringLiteral("OUTRO"));
    // The title changed above would count as an edit elsewhere; here reject() must close the
    // window without a message.
    f->reject();
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(!f->isVisible());
}

// In view mode the grids' double-click opens no edit dialog; in edit mode it does.
void TestFrmCadGenPessoa::visualizarDuploCliqueNaoEdita()
{
    TClientePJ c;
    c.Nome = QStringLiteral("ACME LTDA");
    QVERIFY(c.Salvar());
    // The phone is inserted by plain SQL, with no type or carrier. The grid needs at least one
    // row, or the double-click below would prove nothing.
    Statement(Database::named(QStringLiteral("BD")),
              QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone) VALUES (:ID, '11', "
                             "'4000-0000')"))
        .bind(QStringLiteral("ID"), c.ID)
        .exec();
    // Gives the contacts grid its row, for the same reason.
    GravarContatoTeste(c.ID, QStringLiteral("Carla Souza"));
    auto f = AbrirFormPessoa(ConfigCliente(), mVisualizar, c.ID, tpPJ);
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);
    QCOMPARE(f->NxGridAdicionais->rowCount(), 1);
    // The signal is emitted by hand for row 0, column 1, after selecting the row, since an edit
    // works on the selected one. Disabled buttons do not cover this path, so it needs its own
    // check.
    for (QTableWidget *g : {f->NxGridTelefone, f->NxGridAdicionais}) {
        SelecionarLinha(g, 0);
        Q_EMIT g->cellDoubleClicked(0, 1);
    }
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);

    // The same record in edit mode is the counterpart: it shows that the gesture does open the
    // dialog, so the silence above comes from the mode.
    auto e = AbrirFormPessoa(ConfigCliente(), mEditar, c.ID, tpPJ);
    SelecionarLinha(e->NxGridTelefone, 0);
    // The dialog is cancelled at once; what matters is that its name appears in the log.
    Modais().Responder(QDialog::Rejected);
    Q_EMIT e->NxGridTelefone->cellDoubleClicked(0, 1);
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormAdicionarTelefone")});
}

// The columns are the form's name, the page, the inner tab of the first page and the help number
// expected for them.
void TestFrmCadGenPessoa::ajudaPorPagina_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("contexto");
    QTest::newRow("dados") << "FormCliente" << 0 << 0 << 182;
    QTest::newRow("observações") << "FormCliente" << 0 << 1 << 196;
    QTest::newRow("contato empresa") << "FormCliente" << 1 << 0 << 159;
    // This page is hidden for a client, as paginasETextos() checks, but it can still be made
    // current by index, so the client setting serves for it as well.
    QTest::newRow("funcionário") << "FormCliente" << 2 << 0 << 217;
    QTest::newRow("bancárias") << "FormCliente" << 3 << 0 << 184;
    QTest::newRow("documentos") << "FormCliente" << 4 << 0 << 169;
    // Same page and inner tab as the first row, with another form name: the name alone moves the
    // help from 182 to 183.
    QTest::newRow("empresa") << "FormCadEmpresa" << 0 << 0 << 183;
}

// The help number must follow the page as the user moves around, and not just be right at opening.
void TestFrmCadGenPessoa::ajudaPorPagina()
{
    QFETCH(QString, nome);
    QFETCH(int, pagina);
    QFETCH(int, sub);
    QFETCH(int, contexto);
    TConfiguracaoPessoa c = ConfigCliente();
    // Only the name is replaced; the rest stays the client's configuration, so the row for the
    // company isolates the effect of the name.
    c.Nome = nome;
    auto f = AbrirFormPessoa(c);
    // The inner tab is set before the pages change, so the last page change finds it in place.
    f->PagePgSubInformacao->setCurrentIndex(sub);
    // Goes to a different page first, because selecting the page that is already current emits no
    // change signal. Page 0 is reached as 1 then 0, and page 3 as 0 then 3.
    f->PgCadastroPessoas->setCurrentIndex(pagina == 0 ? 1 : 0);
    f->PgCadastroPessoas->setCurrentIndex(pagina);
    QCOMPARE(f->HelpContext, contexto);
}

// Supplies the program's entry point for this class. The generated moc file is included after it
// because the Q_OBJECT class is declared in a .cpp and not in a header.
TAVOLITE_TEST_MAIN(TestFrmCadGenPessoa)
#include "tst_frmcadgenpessoa.moc"

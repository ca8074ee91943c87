/*
 * Clicks through the person form's phone, contact, bank account and document tabs and then reads
 * back grid cells, recorded messages and database rows. Each test opens its own form with
 * AbrirFormPessoa and queues the answers to dialogs and message boxes before the click that raises
 * them, because that click returns only when the dialog has closed. Rows added or removed in the
 * tabs live in the grids until the form is saved, so most checks look at a grid, and the database
 * is read where storing or refusing matters. The auxiliary ids and the temporary folder are
 * rebuilt around each test, and registered forms are removed again.
 */
#include "core/frmLoading.h"
#include "core/uConfigSys.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoesSistema.h"
#include "core/uLoading.h"
#include "registries/forms/frmAdicionaTelefone.h"
#include "registries/forms/frmCadBancos.h"
#include "registries/forms/frmCadOperadora.h"
#include "registries/forms/frmCadTipoTelefone.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/registries/forms/PessoaFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QPushButton>

// The satellite tabs of the person form: phones, contacts, bank accounts and documents.
class TestFrmCadGenPessoaAbas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, but after the
    // matching _data function has run. The ids in m_aux are therefore good for the current run
    // only and cannot be used while a data table is being built.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        m_aux = GravarAuxiliaresTeste();
        LogarUsuarioTeste();
    }
    // A failed QCOMPARE or QVERIFY returns from the test function at once, so global state is
    // undone here, where it also happens after a failure, and not at the end of each test.
    void cleanup()
    {
        // Registrations outlive the form that used them. Left in place, they would break the first
        // half of maisRecarregaOsCombosDaTabela, which expects the "+" buttons to be disabled.
        // Sources with an empty Formulario have no form to remove.
        for (const TFonteCombo *fonte : FontesCombo::Todas())
            if (!fonte->Formulario.isEmpty())
                RemoverFormulario(fonte->Formulario);
        // documentoCopiadoSobEspera installs a step that captures one of its local lists by
        // reference. It has to be gone before another wait window could call it after that list
        // was destroyed.
        DefinirPassoShowLoading({});
        m_pasta.reset();
    }

    void botoesPedemSelecao_data();
    void botoesPedemSelecao();
    void telefoneEditadoNaLinha();
    void telefoneExcluidoSoNaGrade();
    void linhasSemCadastroAuxiliarNaoSePerdem();
    void contaValidacao_data();
    void contaValidacao();
    void salvarContaGravaALinhaEditada();
    void contaEmEdicaoNaoExclui();
    void bancoMaisRecebeIdsEmUso();
    void maisRecarregaOsCombosDaTabela();
    void maisAbreTabelasReaisComIdsEmUso();
    void telefoneMaisAbreOperadoraRealComIdsEmUso();
    void maisRecusaExcluirEmUso_data();
    void maisRecusaExcluirEmUso();
    void documentoCopiadoSobEspera();
    void documentoCopiadoComNomeGerado();
    void documentoComFalhaNaCopia();
    void documentoEditaSoDescricao();
    void documentoAusenteAoAbrir_data();
    void documentoAusenteAoAbrir();
    void contatoNovoGanhaGuid();

private:
    // Held by pointer so that each run gets a new folder while the test object itself lives on
    // through the whole program.
    std::unique_ptr<PastaTeste> m_pasta;
    AuxiliaresTeste m_aux;
};

void TestFrmCadGenPessoaAbas::botoesPedemSelecao_data()
{
    // The value is the button's object name and also serves as the row name, so a failure says
    // which button did not warn.
    QTest::addColumn<QString>("botao");
    for (const char *b : {"BtnEditarTelefone", "BtnDeletarOperadora", "BtnEditarAdicional", "BtnRemoverAdicional",
                          "BtnCBEditar", "BtnCBDeletar", "BtnEditarDoc", "BtnDeletarDoc"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

// The form is opened for a new person, so the grids are empty and no row can be selected. An edit
// or delete click must then end in the warning, without opening a dialog.
void TestFrmCadGenPessoaAbas::botoesPedemSelecao()
{
    QFETCH(QString, botao);
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // findChild returns null for an unknown name, so the strings in the data table have to match
    // the object names in the form exactly.
    f->findChild<QPushButton *>(botao)->click();
    // Ultima() gives title and text of the last message joined by "|", the format used for
    // expected messages throughout these tests.
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Registro não selecionado|Defina um registro."));
    QVERIFY(Modais().abertos.isEmpty());
}

void TestFrmCadGenPessoaAbas::telefoneEditadoNaLinha()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // The answer has to be waiting before the click, as the phone dialog is opened and closed
    // inside it. Two different operators are used so that the later checks can tell the rows
    // apart.
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    f->BtnNovoTelefone->click();
    ResponderTelefone(QStringLiteral("11"), QStringLiteral("4000-0000"), m_aux.celular, m_aux.claro);
    f->BtnNovoTelefone->click();
    SelecionarLinha(f->NxGridTelefone, 0);
    // Filled inside the handler and compared after the click, since the dialog is only reachable
    // while it is open.
    QStringList operadoras;
    Modais().Responder([&](QDialog &d) {
        auto &t = dynamic_cast<TFormAdicionarTelefone &>(d);
        // The dialog opens on the row, with the ids of every row for the table forms.
        QCOMPARE(TextoSelecionado(t.CombDD), QStringLiteral("19"));
        QCOMPARE(t.EdtTelefone->text(), QStringLiteral("3232-1000"));
        QCOMPARE(IDSelecionado(t.CombOperadora), m_aux.vivo);
        operadoras = t.ItensOperadoraID;
        t.EdtTelefone->setText(QStringLiteral("3232-2000"));
        SelecionarID(t.CombOperadora, m_aux.claro);
        t.BtnOK->click();
    });
    f->BtnEditarTelefone->click();
    // The list holds one id per grid row in row order, vivo from row 0 and claro from row 1. It
    // was read before the operator was changed, so the edited row still counts with its old id.
    QCOMPARE(operadoras, (QStringList {QString::number(m_aux.vivo), QString::number(m_aux.claro)}));
    QCOMPARE(f->NxGridTelefone->rowCount(), 2);
    // The edit has to reach the number in column 1, the operator's name in column 3 and its id in
    // column 5. Updating the name without the id would show one operator and save another.
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 1, 0), QStringLiteral("3232-2000"));
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 3, 0), QStringLiteral("CLARO"));
    QCOMPARE(CelulaInteiro(f->NxGridTelefone, 5, 0), m_aux.claro);
    // Cancelling the dialog changes nothing.
    Modais().Responder(QDialog::Rejected);
    f->BtnNovoTelefone->click();
    QCOMPARE(f->NxGridTelefone->rowCount(), 2);
}

// Removing a phone changes the grid alone. The stored row goes only with a save, so closing the
// form without one must leave the table as it was.
void TestFrmCadGenPessoaAbas::telefoneExcluidoSoNaGrade()
{
    // The person is saved first because the phone row inserted below needs its ID.
    TFornecedorPJ p;
    p.Nome = QStringLiteral("ACME");
    QVERIFY(p.Salvar());
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID, "
                                  "tipoOperadoraID) VALUES (%1, '11', '1111-1111', %2, %3)")
                       .arg(p.ID)
                       .arg(m_aux.celular)
                       .arg(m_aux.vivo));
    auto f = AbrirFormPessoa(ConfigFornecedor(), mEditar, p.ID, tpPJ);
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);
    SelecionarLinha(f->NxGridTelefone, 0);
    // The answer No comes first to show that the row survives a declined question; the selection
    // is still there for the second click, which is answered with Yes.
    Respostas().Responder(msgRNao);
    f->BtnDeletarOperadora->click();
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);
    Respostas().Responder(msgRSim);
    f->BtnDeletarOperadora->click();
    QCOMPARE(f->NxGridTelefone->rowCount(), 0);
    QVERIFY(f->Alterado);
    // The form now counts as changed, so an answer is queued before it is closed. The count below
    // then shows that the stored phone was not touched.
    Respostas().Responder(msgRNao);
    f->reject();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Telefone_Pessoa")), 1);
}

void TestFrmCadGenPessoaAbas::linhasSemCadastroAuxiliarNaoSePerdem()
{
    // A phone whose type row is gone, an account whose bank row is gone: shown, and kept by a save.
    TFornecedorPJ p;
    p.Nome = QStringLiteral("ACME");
    QVERIFY(p.Salvar());
    // 999 is used as a type id with no matching row, while the operator is a real one. A load that
    // required both lookups to succeed would drop this phone from the grid.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID, "
                                  "tipoOperadoraID) VALUES (%1, '11', '1111-1111', 999, %2)")
                       .arg(p.ID)
                       .arg(m_aux.vivo));
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Conta_Bancaria (pessoaID, bancoID, agencia, conta, titular) "
                                  "VALUES (%1, 999, '1', '2', 'T')")
                       .arg(p.ID));
    auto f = AbrirFormPessoa(ConfigFornecedor(), mEditar, p.ID, tpPJ);
    QCOMPARE(f->NxGridTelefone->rowCount(), 1);
    // The operator's name still appears although the type is missing, so one failed lookup must
    // not blank the other.
    QCOMPARE(CelulaTexto(f->NxGridTelefone, 3, 0), QStringLiteral("VIVO"));
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    // Reading 999 back shows that the save writes the id the row came with, and does not replace
    // an unknown id with null or zero.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tipoTelefoneID FROM tb_Telefone_Pessoa")).toInt(), 999);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT bancoID FROM tb_Conta_Bancaria")).toInt(), 999);
}

void TestFrmCadGenPessoaAbas::contaValidacao_data()
{
    // A flag and not a bank id, because m_aux is not filled yet when this function runs.
    // contaValidacao turns it into an id.
    QTest::addColumn<bool>("banco");
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<QString>("titular");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("esperado"); // empty: included
    QTest::addColumn<QString>("gravado");
    // Each expected text is title and message joined by "|", with %1 replaced by the field or
    // document kind that the row is about.
    const QString branco = QStringLiteral("Informação em branco|Por favor, defina %1.");
    const QString invalido
        = QStringLiteral("Documento inválido|O %1 informado está invalido. Por favor, verifique se está correto.");
    QTest::newRow("sem banco") << false << "1"
                               << "2"
                               << "T"
                               << "" << branco.arg("um banco") << "";
    QTest::newRow("sem agência") << true << ""
                                 << "2"
                                 << "T"
                                 << "" << branco.arg("o número da agência") << "";
    QTest::newRow("sem conta") << true << "1"
                               << ""
                               << "T"
                               << "" << branco.arg("o número da conta") << "";
    QTest::newRow("sem titular") << true << "1"
                                 << "2"
                                 << ""
                                 << "" << branco.arg("o nome do titular da conta") << "";
    // Eleven digits are judged as a CPF. The last check digit is off by one: the accepted row
    // further down uses the same number ending in 25.
    QTest::newRow("CPF inválido") << true << "1"
                                  << "2"
                                  << "T"
                                  << "52998224726" << invalido.arg("CPF") << "";
    // Fourteen characters are judged as a CNPJ. For 112223330001 the check digits work out as 8
    // and 1, so the ending 82 fails on the last digit.
    QTest::newRow("CNPJ inválido") << true << "1"
                                   << "2"
                                   << "T"
                                   << "11222333000182" << invalido.arg("CNPJ") << "";
    // Three digits fit neither the 11 of a CPF nor the 14 of a CNPJ, so the message has to name
    // both kinds.
    QTest::newRow("123") << true << "1"
                         << "2"
                         << "T"
                         << "123" << invalido.arg("CPF ou CNPJ") << "";
    // The holder's document is optional: an empty one is accepted without a message and stored
    // empty.
    QTest::newRow("sem documento") << true << "1"
                                   << "2"
                                   << "T"
                                   << ""
                                   << ""
                                   << "";
    // A number typed with its punctuation is validated without it and ends up in the grid in the
    // same punctuated form.
    QTest::newRow("CPF") << true << "1"
                         << "2"
                         << "T"
                         << "529.982.247-25"
                         << ""
                         << "529.982.247-25";
    // Letters count as their character code minus 48, so A is 17. For 12ABC34501DE the first
    // weighted sum is 459, remainder 8 by 11, giving digit 3; the second is 424, remainder 6,
    // giving 5. The ending 35 is therefore right, and the plain text is stored with the mask
    // added.
    QTest::newRow("CNPJ alfanumérico") << true << "1"
                                       << "2"
                                       << "T"
                                       << "12ABC34501DE35"
                                       << ""
                                       << "12.ABC.345/01DE-35";
}

void TestFrmCadGenPessoaAbas::contaValidacao()
{
    QFETCH(bool, banco);
    QFETCH(QString, agencia);
    QFETCH(QString, conta);
    QFETCH(QString, titular);
    QFETCH(QString, documento);
    QFETCH(QString, esperado);
    QFETCH(QString, gravado);
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // An id of -1 leaves the bank combo without a choice, which is how the "sem banco" row is
    // produced.
    IncluirConta(*f, banco ? m_aux.brasil : -1, agencia, conta, titular, documento);
    // A refused account must add no row and keep what was typed, so the user can correct one
    // field. The test stops here for those rows, since the checks below describe an accepted
    // account.
    if (!esperado.isEmpty()) {
        QCOMPARE(Respostas().Ultima(), esperado);
        QCOMPARE(f->NxGridListagemCB->rowCount(), 0);
        QCOMPARE(f->EdtAgencia->text(), agencia); // the user's entries stay
        return;
    }
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
    // Both the bank's id in column 1 and its name in column 2 are checked, as the id is what
    // identifies the bank and the name is what the user sees.
    QCOMPARE(CelulaInteiro(f->NxGridListagemCB, 1, 0), m_aux.brasil);
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 2, 0), QStringLiteral("BANCO DO BRASIL"));
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 6, 0), gravado);
    // The editors are emptied for the next account.
    QCOMPARE(f->CombBanco->currentIndex(), -1);
    QVERIFY(f->EdtAgencia->text().isEmpty());
}

// Edits one of two accounts while the selection moves to the other, to prove that the form
// remembers the row being edited and does not follow the selection.
void TestFrmCadGenPessoaAbas::salvarContaGravaALinhaEditada()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // isVisible() is false for a widget on a tab that is not showing. Without this line the check
    // that the cancel button has appeared would fail, and the one that it has gone would prove
    // nothing.
    f->PgCadastroPessoas->setCurrentWidget(f->TabInfoCB);
    IncluirConta(*f, m_aux.brasil, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("A"), QString());
    IncluirConta(*f, m_aux.itau, QStringLiteral("2"), QStringLiteral("22"), QStringLiteral("B"), QString());
    SelecionarLinha(f->NxGridListagemCB, 0);
    f->BtnCBEditar->click();
    QCOMPARE(f->BtnCBIncluir->text(), QStringLiteral("Salvar Conta"));
    QVERIFY(f->BtnCBCancelar->isVisible());
    QCOMPARE(IDSelecionado(f->CombBanco), m_aux.brasil);
    QCOMPARE(f->EdtConta->text(), QStringLiteral("11"));
    // The user clicks another row before saving: the edited row is still the one written.
    SelecionarLinha(f->NxGridListagemCB, 1);
    // Row 1 is selected now but row 0 is being edited. Writing to the selected row would turn "22"
    // into "11-9" and leave "11" unchanged.
    f->EdtConta->setText(QStringLiteral("11-9"));
    f->BtnCBIncluir->click();
    // The same button adds and saves, so the count must stay at 2: in edit mode it may not append
    // a third account.
    QCOMPARE(f->NxGridListagemCB->rowCount(), 2);
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 4, 0), QStringLiteral("11-9"));
    QCOMPARE(CelulaTexto(f->NxGridListagemCB, 4, 1), QStringLiteral("22"));
    QCOMPARE(f->BtnCBIncluir->text(), QStringLiteral("Incluir Conta"));
    QVERIFY(!f->BtnCBCancelar->isVisible());
}

// Deleting is refused while an account is being edited, and works again once the edit is
// cancelled.
void TestFrmCadGenPessoaAbas::contaEmEdicaoNaoExclui()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    IncluirConta(*f, m_aux.brasil, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("A"), QString());
    SelecionarLinha(f->NxGridListagemCB, 0);
    f->BtnCBEditar->click();
    // The row is selected again so that the refusal can come only from the edit mode and not from
    // a missing selection.
    SelecionarLinha(f->NxGridListagemCB, 0);
    f->BtnCBDeletar->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Deletar registro|Você está em modo de edição."));
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
    f->BtnCBCancelar->click();
    SelecionarLinha(f->NxGridListagemCB, 0);
    Respostas().Responder(msgRSim);
    f->BtnCBDeletar->click();
    // The question names the account by its bank, which is the text the user recognises in the
    // grid.
    QCOMPARE(Respostas().chamadas.last().mensagem,
             QStringLiteral("Tem certeza que deseja deletar o registro BANCO DO BRASIL?"));
    QCOMPARE(f->NxGridListagemCB->rowCount(), 0);
}

void TestFrmCadGenPessoaAbas::bancoMaisRecebeIdsEmUso()
{
    // This must happen before the form is opened, because the "+" buttons are enabled only for
    // table forms already registered at that point. The test form lets the handler read the ids it
    // was given.
    RegistrarFormAuxiliarTeste(QStringLiteral("TFormCadBanco"));
    auto f = AbrirFormPessoa(ConfigFornecedor());
    IncluirConta(*f, m_aux.itau, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("A"), QString());
    // Brasil is only chosen in the editor and belongs to no account row, so it must not show up
    // among the ids in use.
    SelecionarID(f->CombBanco, m_aux.brasil);
    QStringList recebidos;
    Modais().Responder([&](QDialog &d) {
        recebidos = dynamic_cast<FormAuxiliarTeste &>(d).ItensIDAdicionais;
        // The new bank is inserted while the dialog is open, so it can reach the combo only if the
        // form reloads the list after the dialog closes.
        InserirAux(QStringLiteral("INSERT INTO tb_Banco (codigoBanco, nomeBanco) VALUES ('104', 'CAIXA')"), {});
        d.accept();
    });
    f->BtnCBBanco->click();
    QCOMPARE(recebidos, QStringList {QString::number(m_aux.itau)});
    QCOMPARE(f->CombBanco->count(), 4);
    // Reloading rebuilds the items, so the earlier choice has to be found again by id.
    QCOMPARE(IDSelecionado(f->CombBanco), m_aux.brasil);
}

void TestFrmCadGenPessoaAbas::maisRecarregaOsCombosDaTabela()
{
    // Without its table form (not in this version) a "+" button is greyed.
    auto sem = AbrirFormPessoa(ConfigFuncionario());
    QVERIFY(!sem->BtnInfoCargo->isEnabled());
    QVERIFY(!sem->BtnCBBanco->isEnabled());

    // The real table form, as the program registers it.
    RegistrarFormulariosCadastros();
    // A second form is opened because the first one was built before the registration and keeps
    // its disabled buttons.
    auto f = AbrirFormPessoa(ConfigFuncionario());
    QVERIFY(f->BtnInfoCargo->isEnabled());
    SelecionarID(f->CombFuncCargo, m_aux.engenheiro);
    int novo = 0;
    Modais().Responder([&](QDialog &d) {
        // ALMOXARIFE is stored after ENGENHEIRO ELETRICISTA but expected before it, so the lists
        // checked below also show that items are ordered by name and not by insertion. The blank
        // entry stays first.
        novo = InserirAux(QStringLiteral("INSERT INTO tb_Profissao (nomeProfissao) VALUES ('ALMOXARIFE')"), {});
        d.accept();
    });
    f->BtnInfoCargo->click();
    // Both combos of the table are reloaded; each keeps its choice.
    for (QComboBox *c : {f->CombFuncCargo, f->CombCargoResp})
        QCOMPARE(ItensCombo(c),
                 (QStringList {QString(), QStringLiteral("ALMOXARIFE"), QStringLiteral("ENGENHEIRO ELETRICISTA")}));
    // The insertion moves the engineer from index 1 to index 2. Keeping the index instead of the
    // id would silently select ALMOXARIFE.
    QCOMPARE(IDSelecionado(f->CombFuncCargo), m_aux.engenheiro);
    QVERIFY(novo > 0);
}

// Every "+" button opens its real table form with the ids its unsaved rows still use: a bank of
// an account row not saved yet cannot be deleted there.
void TestFrmCadGenPessoaAbas::maisAbreTabelasReaisComIdsEmUso()
{
    RegistrarFormulariosCadastros();
    // A form registered under the right name but for another parameter type would not pass this
    // check. The form's name is printed so a failure shows which one is missing.
    for (const TFonteCombo *fonte : FontesCombo::Todas())
        if (!fonte->Formulario.isEmpty())
            QVERIFY2(FormularioRegistradoCom<TParamCadastroAuxiliar>(fonte->Formulario), qPrintable(fonte->Formulario));
    auto f = AbrirFormPessoa(ConfigFornecedor());
    IncluirConta(*f, m_aux.itau, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("A"), QString());
    QStringList recebidos;
    // The account using itau has not been saved, so the database holds no link to that bank. The
    // delete can only be refused because the person form handed the id over.
    Modais().Responder([&](QDialog &d) {
        auto &bancos = dynamic_cast<TFormCadBanco &>(d);
        recebidos = bancos.ItensIDAdicionais;
        // The row is looked up by id, since its position depends on how the table form sorts. A
        // negative result means the bank is not listed.
        const int linha = LocalizarLinhaInteiro(bancos.NxGridItem, TFormCadGenerico::ColID, m_aux.itau);
        QVERIFY(linha >= 0);
        SelecionarLinha(bancos.NxGridItem, linha);
        bancos.BtnExcluir->click();
        d.reject();
    });
    f->BtnCBBanco->click();
    QCOMPARE(recebidos, QStringList {QString::number(m_aux.itau)});
    // The whole list of messages is searched, so the check does not depend on the refusal being
    // the last one.
    QVERIFY(Respostas().Textos().contains(QStringLiteral(
        "Desculpe, o registro não pode ser deletado, pois possui vínculos a outros registros do sistema.")));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT COUNT(*) FROM tb_Banco WHERE ID = %1").arg(m_aux.itau)).toInt(), 1);
    QCOMPARE(f->NxGridListagemCB->rowCount(), 1);
}

// The phone dialog's "+" opens the real operator and phone-type forms with the ids of the
// person's phone rows.
void TestFrmCadGenPessoaAbas::telefoneMaisAbreOperadoraRealComIdsEmUso()
{
    RegistrarFormulariosCadastros();
    auto f = AbrirFormPessoa(ConfigFornecedor());
    ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
    f->BtnNovoTelefone->click();
    SelecionarLinha(f->NxGridTelefone, 0);
    QStringList operadoras, tipos;
    Modais().Responder([&](QDialog &d) {
        auto &telefone = dynamic_cast<TFormAdicionarTelefone &>(d);
        // The answer for the inner form is queued from inside the outer handler, just before the
        // click that opens it. Queued next to the outer answer, it would be harder to see which
        // dialog takes it.
        Modais().Responder([&](QDialog &o) {
            auto &operadora = dynamic_cast<TFormCadOperadora &>(o);
            operadoras = operadora.ItensIDAdicionais;
            SelecionarLinha(operadora.NxGridItem,
                            LocalizarLinhaInteiro(operadora.NxGridItem, TFormCadGenerico::ColID, m_aux.vivo));
            operadora.BtnExcluir->click();
            o.reject();
        });
        telefone.BtnSelecaoOperadoraTelefone->click();
        // Queued only after the operator form has closed, so each answer meets the form it casts
        // to. In the other order the dynamic_cast would throw.
        Modais().Responder([&](QDialog &t) {
            tipos = dynamic_cast<TFormCadTipoTelefone &>(t).ItensIDAdicionais;
            t.reject();
        });
        telefone.BtnSelecaoTipoTelefone->click();
        // The phone dialog is rejected, so the row keeps its values and only the lists collected
        // above are judged.
        d.reject();
    });
    f->BtnEditarTelefone->click();
    QCOMPARE(operadoras, QStringList {QString::number(m_aux.vivo)});
    QCOMPARE(tipos, QStringList {QString::number(m_aux.comercial)});
    // The title alone shows that the delete click ended in a refusal; the query after it confirms
    // that the operator is still stored.
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Registrado vinculado"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT COUNT(*) FROM tb_Operadora WHERE ID = %1").arg(m_aux.vivo)).toInt(), 1);
}

// Every "+" of a table that an unsaved phone or contact of the open person names, on the form
// or in the contact dialog, opens the real table form, which refuses to delete that row.
void TestFrmCadGenPessoaAbas::maisRecusaExcluirEmUso_data()
{
    QTest::addColumn<bool>("funcionario");
    QTest::addColumn<QString>("linha"); // the unsaved row: "telefone" or "contato"
    QTest::addColumn<bool>("noDialogo"); // the button of the contact dialog, not of the form
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("tabela");
    // The name of an m_aux field and not its id, because the ids do not exist yet when the table
    // is built. maisRecusaExcluirEmUso looks the name up.
    QTest::addColumn<QString>("item");
    QTest::newRow("operadora de telefone") << false << "telefone" << false << "BtnRespOperadora"
                                           << "tb_Operadora"
                                           << "vivo";
    // Same button as the row above but another item: the phone helper uses vivo and comercial, the
    // contact helper claro, celular and engenheiro. Together they show that ids are gathered from
    // both grids.
    QTest::newRow("operadora de contato") << false << "contato" << false << "BtnRespOperadora"
                                          << "tb_Operadora"
                                          << "claro";
    QTest::newRow("tipo de contato") << false << "contato" << false << "BtnRespTipoTelefone"
                                     << "tb_Tipo_Telefone"
                                     << "celular";
    QTest::newRow("cargo de contato") << false << "contato" << false << "BtnRespCargo"
                                      << "tb_Profissao"
                                      << "engenheiro";
    // The employee form has its own buttons for these tables, so the rule is checked there as
    // well.
    QTest::newRow("operadora, funcionário") << true << "telefone" << false << "BtnInfoOperadora"
                                            << "tb_Operadora"
                                            << "vivo";
    QTest::newRow("tipo, funcionário") << true << "telefone" << false << "BtnInfoTipoTelefone"
                                       << "tb_Tipo_Telefone"
                                       << "comercial";
    QTest::newRow("cargo, no diálogo") << false << "contato" << true << "BtnRespCargo"
                                       << "tb_Profissao"
                                       << "engenheiro";
    // The phone is a row of the person form while the button belongs to the contact dialog, so the
    // ids of the form's phones have to be passed on into that dialog.
    QTest::newRow("operadora de telefone, no diálogo") << false << "telefone" << true << "BtnRespOperadora"
                                                       << "tb_Operadora"
                                                       << "vivo";
    QTest::newRow("tipo de contato, no diálogo") << false << "contato" << true << "BtnRespTipoTelefone"
                                                 << "tb_Tipo_Telefone"
                                                 << "celular";
}

void TestFrmCadGenPessoaAbas::maisRecusaExcluirEmUso()
{
    QFETCH(bool, funcionario);
    QFETCH(QString, linha);
    QFETCH(bool, noDialogo);
    QFETCH(QString, botao);
    QFETCH(QString, tabela);
    QFETCH(QString, item);
    const QHash<QString, int> ids {{QStringLiteral("vivo"), m_aux.vivo},
                                   {QStringLiteral("claro"), m_aux.claro},
                                   {QStringLiteral("celular"), m_aux.celular},
                                   {QStringLiteral("comercial"), m_aux.comercial},
                                   {QStringLiteral("engenheiro"), m_aux.engenheiro}};
    // A name missing from the map would give 0 here, so each item used in the data table needs an
    // entry above.
    const int id = ids.value(item);
    RegistrarFormulariosCadastros();
    auto f = AbrirFormPessoa(funcionario ? ConfigFuncionario() : ConfigFornecedor());
    if (linha == QLatin1String("telefone")) {
        ResponderTelefone(QStringLiteral("19"), QStringLiteral("3232-1000"), m_aux.comercial, m_aux.vivo);
        f->BtnNovoTelefone->click();
    } else {
        ResponderContato(QStringLiteral("Lia"), QString(), QStringLiteral("11"), QStringLiteral("9999-0000"),
                         m_aux.engenheiro, m_aux.celular, m_aux.claro);
        f->BtnAdicionaAdicional->click();
    }
    // Exactly one unsaved row exists across both grids, so a later refusal can be traced to it
    // alone.
    QCOMPARE(f->NxGridTelefone->rowCount() + f->NxGridAdicionais->rowCount(), 1);

    // A failed QVERIFY inside a lambda leaves only the lambda. This flag, checked after the click,
    // proves that a table form opened and its delete button was really pressed.
    bool tentou = false;
    const auto excluir = [&](QDialog &t) {
        // Cast to the common base, so one handler serves the operator, phone type and profession
        // forms.
        auto &cad = dynamic_cast<TFormCadGenerico &>(t);
        const int r = LocalizarLinhaInteiro(cad.NxGridItem, TFormCadGenerico::ColID, id);
        QVERIFY(r >= 0);
        SelecionarLinha(cad.NxGridItem, r);
        cad.BtnExcluir->click();
        tentou = true;
        t.reject();
    };
    if (noDialogo) {
        Modais().Responder([&](QDialog &d) {
            // In the dialog case the handler is queued from within the contact dialog's own
            // handler, because the table form opens on top of it.
            Modais().Responder(excluir);
            d.findChild<QPushButton *>(botao)->click();
            d.reject();
        });
        f->BtnAdicionaAdicional->click();
    } else {
        Modais().Responder(excluir);
        f->findChild<QPushButton *>(botao)->click();
    }
    QVERIFY(tentou);
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Registrado vinculado"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(tabela).arg(id)).toInt(), 1);
}

// Copying a document into the data folder (perhaps on a share) runs under the wait window.
void TestFrmCadGenPessoaAbas::documentoCopiadoSobEspera()
{
    QStringList esperas;
    // Records the title each time the wait window runs its step. The list is local, so the step
    // must not outlive this function's run; cleanup() clears it.
    DefinirPassoShowLoading([&](TFormLoading &l) { esperas << l.LblTitulo->text(); });
    auto f = AbrirFormPessoa(ConfigFornecedor());
    const QString origem = CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("Contrato.pdf"), "%PDF-1.4");
    IncluirDocumento(*f, origem, QStringLiteral("Contrato"));
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 1);
    QVERIFY2(esperas.contains(QStringLiteral("Aguarde ...")), qPrintable(esperas.join('|')));
}

void TestFrmCadGenPessoaAbas::documentoCopiadoComNomeGerado()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    const QString origem = CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("Nota Fiscal.PDF"), "%PDF-1.4");
    IncluirDocumento(*f, origem, QStringLiteral("Nota fiscal"));
    // The file dialog must have been given the form's own document filter.
    QCOMPARE(DialogosTeste().chamadas.last().filtro, TFormCadGenPessoa::FiltroDocumentos());
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridDocDigitalizados, 1, 0), QStringLiteral("Nota Fiscal.PDF"));
    // The cell holds 10 for a document that was just copied, against the 0 that
    // documentoAusenteAoAbrir expects when the file cannot be used.
    QCOMPARE(CelulaInteiro(f->NxGridDocDigitalizados, 0, 0), 10);
    const QString nome = CelulaTexto(f->NxGridDocDigitalizados, 3, 0);
    // The copy is named with a prefix, a 36-character id in lower case and the original extension
    // with its case kept, so "Nota Fiscal.PDF" ends in ".PDF". Two sources with the same name then
    // get different copies, while column 1 keeps the name the user knows.
    QVERIFY(QRegularExpression(QStringLiteral("^DocDigital_[0-9a-f-]{36}\\.PDF$")).match(nome).hasMatch());
    const QString copia = DiretorioSistema(dsDocDigitalizado) + nome;
    QFile arquivo(copia);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    // Comparing the bytes catches a copy that exists but is empty or cut short.
    QCOMPARE(arquivo.readAll(), QByteArray("%PDF-1.4"));
    QVERIFY(f->EdtDocArquivo->text().isEmpty());
    // Opened with the desktop's program from the documents folder.
    f->NxGridDocDigitalizados->selectRow(0);
    f->NxGridDocDigitalizadosCellDblClick();
    QCOMPARE(AbridorTeste().abertos, QStringList {copia});
    // Deleted before saving: the copy stays in the folder, no row is stored.
    Respostas().Responder(msgRSim);
    f->BtnDeletarDoc->click();
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 0);
    QVERIFY(QFileInfo::exists(copia));
}

// A failed copy adds no row and empties the file field; the rest follows the order in which the
// missing entries are reported.
void TestFrmCadGenPessoaAbas::documentoComFalhaNaCopia()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    IncluirDocumento(*f, m_pasta->caminho() + QStringLiteral("/nao_existe.pdf"), QStringLiteral("x"));
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Documentos Digitalizados"));
    // The message has to carry both the general sentence and the reason, here that the source was
    // not found.
    QVERIFY(FalhaComMotivo(Respostas().chamadas.last().mensagem,
                           QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo."),
                           QStringLiteral("não foi encontrado")));
    QCOMPARE(Respostas().chamadas.last().tipo, msgErro);
    QCOMPARE(f->NxGridDocDigitalizados->rowCount(), 0);
    QVERIFY(f->EdtDocArquivo->text().isEmpty());
    // Old messages are dropped so that the next check can only see what this click reports. The
    // file field is empty after the failure, so the file is asked for first.
    Respostas().Limpar();
    f->BtnIncluirDoc->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina um arquivo."));
    // With a file chosen but no description typed, the second requirement is the one reported.
    DialogosTeste().Responder(CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("a.txt")));
    f->BtnSelDoc->click();
    f->BtnIncluirDoc->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina uma descrição do arquivo."));
}

void TestFrmCadGenPessoaAbas::documentoEditaSoDescricao()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    IncluirDocumento(*f, CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("a.png")), QStringLiteral("A"));
    IncluirDocumento(*f, CriarArquivoTeste(m_pasta->caminho(), QStringLiteral("b.png")), QStringLiteral("B"));
    // Kept to show at the end that editing the description leaves the stored copy's name alone.
    const QString nome = CelulaTexto(f->NxGridDocDigitalizados, 3, 0);
    SelecionarLinha(f->NxGridDocDigitalizados, 0);
    f->BtnEditarDoc->click();
    // Only the description can be changed in edit mode, so the file field and its button are
    // locked until the edit is saved.
    QVERIFY(!f->EdtDocArquivo->isEnabled());
    QVERIFY(!f->BtnSelDoc->isEnabled());
    QCOMPARE(f->BtnIncluirDoc->text(), QStringLiteral("Salvar Arquivo"));
    // As with the accounts, the selection moves away before saving and the edited row must still
    // be the one written.
    SelecionarLinha(f->NxGridDocDigitalizados, 1);
    Digitar(f->EdtDocDescricao, QStringLiteral("Nova"));
    f->BtnIncluirDoc->click();
    // Typed as "Nova" and read back as "NOVA": the description reaches the grid in upper case.
    QCOMPARE(CelulaTexto(f->NxGridDocDigitalizados, 2, 0), QStringLiteral("NOVA"));
    QCOMPARE(CelulaTexto(f->NxGridDocDigitalizados, 2, 1), QStringLiteral("B"));
    QCOMPARE(CelulaTexto(f->NxGridDocDigitalizados, 3, 0), nome);
    QVERIFY(f->EdtDocArquivo->isEnabled());
    QCOMPARE(f->BtnIncluirDoc->text(), QStringLiteral("Incluir Arquivo"));
}

void TestFrmCadGenPessoaAbas::documentoAusenteAoAbrir_data()
{
    QTest::addColumn<QString>("acesso");
    // A well-formed generated name for which no file was ever copied.
    QTest::newRow("arquivo apagado") << "DocDigital_0a0a0a0a-0000-0000-0000-000000000000.pdf";
    // This row and the next hold a path instead of a plain file name. They expect the same answer
    // as a deleted file, even on a system where the path itself exists.
    QTest::newRow("caminho no nome") << "../../etc/passwd";
    QTest::newRow("caminho absoluto") << "/etc/passwd";
}

void TestFrmCadGenPessoaAbas::documentoAusenteAoAbrir()
{
    QFETCH(QString, acesso);
    TFornecedorPJ p;
    p.Nome = QStringLiteral("ACME");
    QVERIFY(p.Salvar());
    // Inserted directly because the form would generate its own nomeAcesso, and the test needs to
    // choose it.
    BDTeste().exec(
        QStringLiteral("INSERT INTO tb_DocDigitalizado (pessoaID, nomeOrigem, nomeAcesso, descricaoDocumento)"
                       " VALUES (%1, 'contrato.pdf', '%2', 'CONTRATO')")
            .arg(p.ID)
            .arg(acesso));
    auto f = AbrirFormPessoa(ConfigFornecedor(), mEditar, p.ID, tpPJ);
    QCOMPARE(CelulaInteiro(f->NxGridDocDigitalizados, 0, 0), 0);
    f->NxGridDocDigitalizados->selectRow(0);
    f->NxGridDocDigitalizadosCellDblClick();
    QVERIFY(AbridorTeste().abertos.isEmpty());
    // The message shows nomeOrigem, the name the user knows, and not the stored access name, which
    // differs in each data row.
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Arquivo não existe|O arquivo \"contrato.pdf\" não existe mais no diretório das "
                            "imagens digitalizadas. Verifique se o diretório do caminho não foi modificado."));
}

void TestFrmCadGenPessoaAbas::contatoNovoGanhaGuid()
{
    auto f = AbrirFormPessoa(ConfigFornecedor());
    // Only the name is filled in; -1 leaves each combo without a choice. A contact needs no phone,
    // role or operator to be added.
    ResponderContato(QStringLiteral("Lia"), QString(), QStringLiteral("--"), QString(), -1, -1, -1);
    f->BtnAdicionaAdicional->click();
    ResponderContato(QStringLiteral("Rui"), QString(), QStringLiteral("--"), QString(), -1, -1, -1);
    f->BtnAdicionaAdicional->click();
    QCOMPARE(f->NxGridAdicionais->rowCount(), 2);
    const QString a = CelulaTexto(f->NxGridAdicionais, 8, 0);
    const QString b = CelulaTexto(f->NxGridAdicionais, 8, 1);
    // 32 hexadecimal digits and 4 hyphens make 36 characters, so the id is stored without braces.
    // It is present as soon as the row is added, before any save, and differs between the two
    // contacts.
    QCOMPARE(a.size(), 36);
    QVERIFY(a != b);
    QCOMPARE(a, a.toLower());
    SelecionarLinha(f->NxGridAdicionais, 1);
    Respostas().Responder(msgRSim);
    f->BtnRemoverAdicional->click();
    // The question uses the name as the grid holds it, so "Rui" appears as RUI.
    QCOMPARE(Respostas().chamadas.last().mensagem, QStringLiteral("Tem certeza que deseja deletar o registro RUI?"));
    QCOMPARE(f->NxGridAdicionais->rowCount(), 1);
}

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it for its meta-object code to be compiled.
TAVOLITE_TEST_MAIN(TestFrmCadGenPessoaAbas)
#include "tst_frmcadgenpessoaabas.moc"

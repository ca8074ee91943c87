/*
 * Exercises the product form as a user would, through its widgets, and then checks the dialogs it
 * raised, its own mode and flags, and the rows left in tb_Prod_Servico. Dialogs go through
 * Respostas(): a test registers the answer before the action that asks, and afterwards reads the
 * recorded messages in chamadas. The expected row counts are absolute (0 or 1), so they depend on
 * init giving every test and every data row a new PastaTeste and login. AbrirProduto,
 * PreencherMinimo and SairDe carry the steps shared by the tests, while Coluna and TProduto read
 * back what was really stored.
 */
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/uProduto.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Status and IDProduto are set before show(), because callers in edit mode read the loaded fields
// as soon as this returns and nothing else starts the load. A new product goes with id 0.
std::unique_ptr<TFormCadProduto> AbrirProduto(TCVModoSalvar status = mNovo, int id = 0)
{
    auto f = std::make_unique<TFormCadProduto>();
    f->Status = status;
    f->IDProduto = id;
    f->show();
    return f;
}

// Sends the focus-out event directly instead of moving the focus, so the result does not depend on
// the window being active. sendEvent is synchronous: a dialog raised by the field has already been
// answered and recorded when this returns.
void SairDe(QWidget *w)
{
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &saida);
}

// The fields a valid product needs.
void PreencherMinimo(TFormCadProduto &f, const QString &nome = QStringLiteral("CABO FLEXIVEL 2,5MM"))
{
    // These are the three fields validacaoEmOrdem shows being refused when missing. The default
    // name is compared literally in novoSalvoDepoisEditado, so the two must change together.
    f.EdtProduto->setText(nome);
    SelecionarID(f.CombUnMedida, UnidadeUN);
    SelecionarID(f.CombCategoria, CategoriaCabos);
}

// Reads the tags as the grid shows them, with accents and with rows left empty. SerializarTags
// gives the stored form, where both are gone.
QStringList Tags(const TFormCadProduto &f)
{
    QStringList r;
    // CelulaTexto takes the column first and the row second; column 1 holds the tag and column 0
    // its number.
    for (int row = 0; row < f.NxGridTags->rowCount(); ++row)
        r << CelulaTexto(f.NxGridTags, 1, row);
    return r;
}

// Reads one stored column of a product, past the form and TProduto. The column name and the ID are
// pasted into the SQL text, so only literal column names may be passed.
QString Coluna(const QString &coluna, int id)
{
    return ValorSQL(QStringLiteral("SELECT %1 FROM tb_Prod_Servico WHERE ID = %2").arg(coluna).arg(id)).toString();
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per data row, with
// init and cleanup around every run.
class TestFrmCadProduto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Replaced for every run, because expectations such as the first product code being 1 fail
        // if a product is left from an earlier run.
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    // The forms are locals of the test functions, so they are already destroyed when the folder
    // goes, also after a failed check.
    void cleanup() { m_pasta.reset(); }

    void controlesETextos();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void novoSalvoDepoisEditado();
    void editarCarregaECampos();
    void fabricanteInativo_data();
    void fabricanteInativo();
    void codigoExistenteViraEdicao();
    void codigoProprioOuDeServicoNaoPergunta_data();
    void codigoProprioOuDeServicoNaoPergunta();
    void tagsDoNome();
    void tagsSemAcentoETeclas();
    void novoReaproveitaOuLimpa();
    void fecharComAlteracoesPergunta();
    void carregarNaoMarcaAlterado();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

// Checks the texts, defaults, ranges and help numbers of a form opened for a new product, and
// saves a picture of several tabs on the way.
void TestFrmCadProduto::controlesETextos()
{
    // One person is stored as manufacturer (true) and one as supplier (false), so the two combo
    // checks below can tell that each list holds only its own role.
    const int fab = GravarPapelTeste(true, QStringLiteral("SIEMENS"));
    GravarPapelTeste(false, QStringLiteral("DISTRIBUIDORA SUL"));
    auto f = AbrirProduto();
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Produto"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Cadastra os produtos no sistema"));
    QCOMPARE(f->HelpContext, 134);
    QCOMPARE(f->PgCadProdutos->tabText(0), QStringLiteral("Informações"));
    QCOMPARE(f->PgCadProdutos->tabText(1), QStringLiteral("Observações"));
    QCOMPARE(f->PgCadProdutos->tabText(2), QStringLiteral("Tags (Palavras Chaves)"));
    QCOMPARE(f->PgInfo->tabText(0), QStringLiteral("Dados"));
    QCOMPARE(f->PgInfo->tabText(1), QStringLiteral("Estoque"));
    QCOMPARE(f->PgInfo->tabText(2), QStringLiteral("Medidas"));
    QVERIFY(f->ChkAtivo->isChecked());
    QVERIFY(f->ChkUtilizarCalculo->isChecked());
    QVERIFY(!f->ChkVerificaEstoque->isChecked());
    QCOMPARE(f->ChkUtilizarCalculo->text(),
             QStringLiteral("Utilizar altura para cálculos de dimensão do quadro/painel"));
    // With no product stored, the code announced for the next one is 1.
    QCOMPARE(f->LblProdutoID->text(), QStringLiteral("1"));
    // A unit that is not in the list gives index -1 and an empty text, so this line also fails
    // when the unit is missing.
    QCOMPARE(f->CombUnMedida->itemText(f->CombUnMedida->findData(QString::number(UnidadeUN))),
             QStringLiteral("UNIDADE (UN)"));
    // The leading empty entry is the state of nothing chosen, which is stored as -1.
    QCOMPARE(ItensCombo(f->CombFabricante), (QStringList {QString(), QStringLiteral("SIEMENS")}));
    QCOMPARE(ItensCombo(f->CombFornecedor), (QStringList {QString(), QStringLiteral("DISTRIBUIDORA SUL")}));
    QCOMPARE(f->BtnEditarFab->toolTip(), QStringLiteral("Editar Fabricante"));
    QCOMPARE(f->BtnAddFornecedor->toolTip(), QStringLiteral("Adicionar Fornecedor"));
    QCOMPARE(f->BtnUnMedida->toolTip(), QStringLiteral("Adicionar Unidade Medida"));
    // Stock may go below zero, as the -2.5 saved in novoSalvoDepoisEditado shows, while the
    // warning quantity starts at zero.
    QCOMPARE(f->SpnEdtQtdeEstoque->minimum(), -99999.0);
    QCOMPARE(f->SpnEdtQtdeMinimaAvisar->minimum(), 0.0);
    QCOMPARE(f->SpnAmperagem->maximum(), 99999);
    QCOMPARE(f->PMOpcaoImg->actions().size(), 5);
    // A new product has no picture of its own, yet the label must not be blank.
    QVERIFY(!f->ImgProduto->pixmap().isNull());
    // The window title follows the name as it changes, without a save or a change of focus.
    f->EdtProduto->setText(QStringLiteral("DISJUNTOR"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Produto - DISJUNTOR"));
    // No check reads this choice; it only fills the screenshots.
    SelecionarID(f->CombFabricante, fab);
    const QString saida = PastaSaidaTestes();
    f->grab().save(saida + QStringLiteral("/frmCadProduto.png"));
    f->PgInfo->setCurrentIndex(1);
    f->grab().save(saida + QStringLiteral("/frmCadProduto_estoque.png"));
    f->PgInfo->setCurrentIndex(2);
    f->grab().save(saida + QStringLiteral("/frmCadProduto_medidas.png"));
    // The help number follows the outer tab: 134 on the first, 219 on the tags and 218 on the
    // notes. The inner tabs changed above are not checked for it.
    f->PgCadProdutos->setCurrentIndex(2);
    QCOMPARE(f->HelpContext, 219);
    f->grab().save(saida + QStringLiteral("/frmCadProduto_tags.png"));
    f->PgCadProdutos->setCurrentIndex(1);
    QCOMPARE(f->HelpContext, 218);
    // The edits above leave the form altered, so close() asks about saving. The answer has to be
    // registered first, since the question is asked and answered inside close().
    Respostas().Responder(msgRNao);
    f->close();
}

// The rows fix the order of the checks: name, unit, category, right to include, quantities
// present, warning not above stock. Several rows break later steps as well, so moving a check
// forward changes the first message and fails the row.
void TestFrmCadProduto::validacaoEmOrdem_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("unidade");
    QTest::addColumn<bool>("categoria");
    QTest::addColumn<bool>("direito");
    QTest::addColumn<bool>("verifica");
    QTest::addColumn<double>("estoque");
    QTest::addColumn<double>("aviso");
    QTest::addColumn<QString>("mensagem"); // the first message shown
    const QString falta = QStringLiteral("Por favor, defina %1.");
    const QString quantidades = QStringLiteral(
        "Você deve informar a quantidade de estoque, juntamente com valor de estoque para aviso. Se não deseja "
        "preencher essa informação, desabilite a opção de \"Verificar estoque\".");
    const QString ok = QStringLiteral("O registro foi incluído com sucesso.");
    QTest::newRow("sem nada") << "" << false << false << false << true << 0.0 << 0.0
                              << falta.arg(QStringLiteral("o nome do produto"));
    // Three spaces count as no name, even with everything else filled in.
    QTest::newRow("nome em branco") << "   " << true << true << true << false << 0.0 << 0.0
                                    << falta.arg(QStringLiteral("o nome do produto"));
    QTest::newRow("sem unidade") << "CABO" << false << false << false << false << 0.0 << 0.0
                                 << falta.arg(QStringLiteral("a unidade de medida"));
    QTest::newRow("sem categoria") << "CABO" << true << false << false << false << 0.0 << 0.0
                                   << falta.arg(QStringLiteral("uma categoria"));
    // The quantities are also invalid here (checked, 0 and 0), which proves that the right is
    // tested before them.
    QTest::newRow("sem direito") << "CABO" << true << true << false << true << 0.0 << 0.0
                                 << QStringLiteral("Você não tem acesso para esta funcionalidade. Consulte o "
                                                   "AdminMaster para mais detalhes.");
    // A warning of 5 is also above a stock of 0, but the missing quantity is reported before the
    // comparison is made.
    QTest::newRow("estoque zero") << "CABO" << true << true << true << true << 0.0 << 5.0 << quantidades;
    QTest::newRow("aviso zero") << "CABO" << true << true << true << true << 10.0 << 0.0 << quantidades;
    // 0.4 is above zero but holds no whole unit, and it gets the same refusal as 0.
    QTest::newRow("aviso 0,4 conta como zero") << "CABO" << true << true << true << true << 10.0 << 0.4 << quantidades;
    QTest::newRow("aviso maior") << "CABO" << true << true << true << true << 10.0 << 11.0
                                 << QStringLiteral("O valor de estoque de aviso não pode ser maior que o estoque.");
    // The limit is inclusive: a warning of 10 for a stock of 10 is saved, while 11 is refused in
    // the row before.
    QTest::newRow("aviso igual") << "CABO" << true << true << true << true << 10.0 << 10.0 << ok;
    // With the stock check switched off, zero quantities are no obstacle.
    QTest::newRow("sem verificar") << "CABO" << true << true << true << false << 0.0 << 0.0 << ok;
}

// Fills the form from the row and saves once. The remaining expectations (row count, Alterado,
// dialog title) are derived from the expected message, so a new row needs no extra columns.
void TestFrmCadProduto::validacaoEmOrdem()
{
    QFETCH(QString, nome);
    QFETCH(bool, unidade);
    QFETCH(bool, categoria);
    QFETCH(bool, direito);
    QFETCH(bool, verifica);
    QFETCH(double, estoque);
    QFETCH(double, aviso);
    QFETCH(QString, mensagem);
    // Replaces the login made by init by one that has or lacks the right; it must be in place
    // before the save is clicked.
    LogarUsuarioTeste(direito);
    auto f = AbrirProduto();
    f->EdtProduto->setText(nome);
    if (unidade)
        SelecionarID(f->CombUnMedida, UnidadeUN);
    if (categoria)
        SelecionarID(f->CombCategoria, CategoriaCabos);
    f->ChkVerificaEstoque->setChecked(verifica);
    f->SpnEdtQtdeEstoque->setValue(estoque);
    f->SpnEdtQtdeMinimaAvisar->setValue(aviso);
    f->BtnSalvarCadastro->click();
    // first() must not be called on an empty list, so a save that says nothing has to stop the
    // test here.
    QVERIFY(!Respostas().chamadas.isEmpty());
    QCOMPARE(Respostas().chamadas.first().mensagem, mensagem);
    // Only the success text begins with "O registro"; the stock refusal begins with "O valor", so
    // the prefix is enough to tell them apart.
    const bool salvo = mensagem.startsWith(QStringLiteral("O registro"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), salvo ? 1 : 0);
    // A refused save keeps the form marked as altered, and a successful one clears the mark.
    QCOMPARE(f->Alterado, !salvo);
    // Blank fields and quantity errors have different titles. The refusal for lack of rights is
    // left out, as it has neither of them.
    if (!salvo && !mensagem.startsWith(QStringLiteral("Você não")))
        QCOMPARE(Respostas().chamadas.first().titulo,
                 mensagem.startsWith(QStringLiteral("Por favor")) ? QStringLiteral("Informação em branco")
                                                                  : QStringLiteral("Produto"));
    // Refused rows still have pending edits, so "Não" is registered for a question asked from here
    // on.
    Respostas().Responder(msgRNao);
}

// Saves a new product, then saves again from the same form: the first save must leave the form
// editing the row it created, so that the second updates it instead of inserting another.
void TestFrmCadProduto::novoSalvoDepoisEditado()
{
    auto f = AbrirProduto();
    PreencherMinimo(*f);
    f->EdtCodigo->setText(QStringLiteral("CF-25"));
    f->EdtValor->setValue(3.75);
    f->EdtPrecoCompra->setValue(2.1);
    // Negative stock passes because the stock check is off by default and the quantity rules are
    // then skipped.
    f->SpnEdtQtdeEstoque->setValue(-2.5);
    f->SpnEdtMedidaAltura->setValue(45);
    f->SpnEdtMedidaLargura->setValue(18);
    f->SpnEdtMedidaProfundidade->setValue(70);
    f->SpnAmperagem->setValue(32);
    // This box starts checked, so unchecking it proves that its value is stored and not just the
    // default.
    f->ChkUtilizarCalculo->setChecked(false);
    f->MemoObs->setPlainText(QStringLiteral("rolo de 100 m"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi incluído com sucesso.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Sucesso"));
    const int id = ValorSQL(QStringLiteral("SELECT MAX(ID) FROM tb_Prod_Servico")).toInt();
    QCOMPARE(f->Status, mEditar);
    QCOMPARE(f->IDProduto, id);
    QVERIFY(f->RegistroAlterado);
    QVERIFY(!f->Alterado);
    QCOMPARE(f->LblProdutoID->text(), QString::number(id));
    // The counter is kept under the name tb_Produto although the rows live in tb_Prod_Servico. The
    // cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(ObterProximoID(QStringLiteral("tb_Produto")), qint64(id + 1));

    // Reading through a separate TProduto checks the stored row and not what the form still holds.
    TProduto p;
    p.ObterDados(id);
    QCOMPARE(p.Codigo, QStringLiteral("CF-25"));
    QCOMPARE(p.Descricao, QStringLiteral("CABO FLEXIVEL 2,5MM"));
    QCOMPARE(p.TipoItem, QStringLiteral("P"));
    QCOMPARE(p.Valor, 3.75);
    QCOMPARE(p.PrecoCompra, 2.1);
    QCOMPARE(p.QtdeEstoque, -2.5);
    QCOMPARE(p.UnidadeMedidaID, UnidadeUN);
    QCOMPARE(p.CategoriaID, CategoriaCabos);
    // Nothing was chosen in either combo, and that is read back as -1 and not 0.
    QCOMPARE(p.FabricanteID, -1);
    QCOMPARE(p.FornecedorID, -1);
    QCOMPARE(p.TamanhoAltura, 45);
    QCOMPARE(p.TamanhoLargura, 18);
    QCOMPARE(p.TamanhoProfundidade, 70);
    QCOMPARE(p.Amperagem, 32);
    QVERIFY(!p.CalcularMedidas);
    QVERIFY(p.Ativo);
    QCOMPARE(p.Observacao, QStringLiteral("rolo de 100 m"));
    // A product without a chosen picture still gets a reference of its own. It is compared again
    // after the second save, which must not generate a new one.
    QVERIFY(p.ImgReferencia.startsWith(QStringLiteral("LibImg_")));

    // Empties the record so that the next comparison sees only the messages of the second save.
    Respostas().Limpar();
    f->EdtValor->setValue(4);
    QVERIFY(f->Alterado);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi editado com sucesso.")});
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
    QCOMPARE(Coluna(QStringLiteral("valor"), id).toDouble(), 4.0);
    // The reference stays the product's own.
    QCOMPARE(Coluna(QStringLiteral("imgReferencia"), id), p.ImgReferencia);
}

// Stores a product through TProduto, opens it for editing and compares the widgets with the stored
// values.
void TestFrmCadProduto::editarCarregaECampos()
{
    const int fab = GravarPapelTeste(true, QStringLiteral("WEG"));
    const int forn = GravarPapelTeste(false, QStringLiteral("ELETRO CENTRO"));
    TProduto p;
    p.Codigo = QStringLiteral("DJ-40");
    p.Descricao = QStringLiteral("DISJUNTOR TRIPOLAR 40A");
    p.Valor = 120.9;
    p.UnidadeMedidaID = UnidadeUN;
    p.CategoriaID = 2;
    p.FabricanteID = fab;
    p.FornecedorID = forn;
    p.QtdeEstoque = 12;
    p.QtdeMinimaAvisar = 3;
    p.VerificaEstoque = true;
    p.Amperagem = 40;
    p.Tags = QStringLiteral("DISJUNTOR,TRIPOLAR");
    // Saving fills p.ID, which the form is then opened with.
    QVERIFY(p.Salvar());
    auto f = AbrirProduto(mEditar, p.ID);
    QCOMPARE(f->EdtCodigo->text(), QStringLiteral("DJ-40"));
    // 120.9 is shown with a decimal comma and padded to two places.
    QCOMPARE(f->EdtValor->text(), QStringLiteral("120,90"));
    QCOMPARE(IDSelecionado(f->CombFabricante), fab);
    QCOMPARE(IDSelecionado(f->CombFornecedor), forn);
    QCOMPARE(IDSelecionado(f->CombCategoria), 2);
    QCOMPARE(f->SpnEdtQtdeEstoque->value(), 12.0);
    QVERIFY(f->ChkVerificaEstoque->isChecked());
    QCOMPARE(f->SpnAmperagem->value(), 40);
    QCOMPARE(Tags(*f), (QStringList {QStringLiteral("DISJUNTOR"), QStringLiteral("TRIPOLAR")}));
    QCOMPARE(f->LblProdutoID->text(), QString::number(p.ID));
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Produto - DISJUNTOR TRIPOLAR 40A"));
    QVERIFY(!f->Alterado);
    // The form also reports the IDs the product was loaded with; right after loading they equal
    // the combo choices.
    QCOMPARE(f->FabCarregado(), fab);
    QCOMPARE(f->FornCarregado(), forn);
}

// A new product may not take an inactive manufacturer or supplier. An edited one keeps the
// manufacturer it already had, even if inactive since, but may not switch to another inactive one.
void TestFrmCadProduto::fabricanteInativo_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("escolha"); // "carregado", "outro inativo", "inativo fornecedor"
    QTest::addColumn<QString>("mensagem"); // empty: saved
    QTest::newRow("novo com fabricante inativo") << int(mNovo) << "outro inativo"
                                                 << "Por favor, defina outro fabricante, pois este está desativado.";
    QTest::newRow("novo com fornecedor inativo") << int(mNovo) << "inativo fornecedor"
                                                 << "Por favor, defina outro fornecedor, pois este está desativado.";
    QTest::newRow("edição mantém o desativado depois") << int(mEditar) << "carregado"
                                                       << "";
    QTest::newRow("edição escolhe outro inativo") << int(mEditar) << "outro inativo"
                                                  << "Por favor, defina outro fabricante, pois este está desativado.";
}

void TestFrmCadProduto::fabricanteInativo()
{
    QFETCH(int, status);
    QFETCH(QString, escolha);
    QFETCH(QString, mensagem);
    const int fab = GravarPapelTeste(true, QStringLiteral("ANTIGO"));
    // The last argument stores the person as inactive; the manufacturer above is active until the
    // UPDATE below.
    const int outro = GravarPapelTeste(true, QStringLiteral("OUTRO"), false);
    const int forn = GravarPapelTeste(false, QStringLiteral("FORN INATIVO"), false);
    TProduto p;
    p.Descricao = QStringLiteral("BORNE");
    p.UnidadeMedidaID = UnidadeUN;
    p.CategoriaID = 7;
    p.FabricanteID = fab;
    p.FornecedorID = -1;
    QVERIFY(p.Salvar());
    // The manufacturer is deactivated after the product named it.
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("UPDATE tb_Pessoa SET ativo = 0 WHERE ID = :ID"));
    // Runs before the form is opened, so the form loads a product whose manufacturer is already
    // inactive.
    st.bind(QStringLiteral("ID"), fab);
    st.exec();

    auto f = AbrirProduto(TCVModoSalvar(status), status == mEditar ? p.ID : 0);
    // A new form needs its required fields filled, or validation would stop before reaching the
    // manufacturer. The edited product already has them.
    if (status == mNovo)
        PreencherMinimo(*f);
    // The "carregado" case matches neither branch and leaves the loaded choice untouched.
    if (escolha == QLatin1String("outro inativo"))
        SelecionarID(f->CombFabricante, outro);
    else if (escolha == QLatin1String("inativo fornecedor"))
        SelecionarID(f->CombFornecedor, forn);
    f->BtnSalvarCadastro->click();
    if (mensagem.isEmpty()) {
        QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi editado com sucesso.")});
        QCOMPARE(Coluna(QStringLiteral("fabricanteID"), p.ID).toInt(), fab);
    } else {
        QCOMPARE(Respostas().Textos(), QStringList {mensagem});
        QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Produto"));
        // The single row is the product stored at the start, so a refused new product was not
        // inserted, and the next check shows a refused edit did not change it.
        QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
        QCOMPARE(Coluna(QStringLiteral("fabricanteID"), p.ID).toInt(), fab);
        Respostas().Responder(msgRNao);
    }
}

// Leaving the code field with another product's code asks whether to open that product. "Sim"
// turns the form into an edit of it, "Não" leaves it as a new product.
void TestFrmCadProduto::codigoExistenteViraEdicao()
{
    const int outro = GravarProdutoTeste(QStringLiteral("X-100"), QStringLiteral("CONTATOR 9A"), 80, UnidadeUN);
    auto f = AbrirProduto();
    f->EdtCodigo->setText(QStringLiteral("X-100"));
    Respostas().Responder(msgRSim);
    SairDe(f->EdtCodigo);
    QCOMPARE(
        Respostas().Textos(),
        QStringList {QStringLiteral("O código X-100 já existe no seu banco de dados. Deseja verificar este produto?")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Produto Existe"));
    QCOMPARE(f->Status, mEditar);
    QCOMPARE(f->IDProduto, outro);
    QCOMPARE(f->EdtProduto->text(), QStringLiteral("CONTATOR 9A"));
    // Loading the other product replaces what was typed and is not counted as a change.
    QVERIFY(!f->Alterado);

    // A later save updates that product.
    Respostas().Limpar();
    // Chosen here so that the required category does not depend on what GravarProdutoTeste stored.
    SelecionarID(f->CombCategoria, 5);
    f->EdtValor->setValue(95);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi editado com sucesso.")});
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
    QCOMPARE(Coluna(QStringLiteral("valor"), outro).toDouble(), 95.0);

    // "Não" leaves the form as it was.
    auto g = AbrirProduto();
    g->EdtCodigo->setText(QStringLiteral("X-100"));
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    SairDe(g->EdtCodigo);
    QCOMPARE(g->Status, mNovo);
    QVERIFY(g->EdtProduto->text().isEmpty());
    Respostas().Responder(msgRNao);
}

void TestFrmCadProduto::codigoProprioOuDeServicoNaoPergunta_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("editando");
    QTest::newRow("próprio código ao editar") << "P-1" << true;
    // A service's code never loads the service into the product form.
    QTest::newRow("código de serviço") << "SRV-9" << false;
    QTest::newRow("código novo") << "NOVO" << false;
}

// Both a product and a service exist in every row, so "NOVO" is the only code that matches
// neither.
void TestFrmCadProduto::codigoProprioOuDeServicoNaoPergunta()
{
    QFETCH(QString, codigo);
    QFETCH(bool, editando);
    const int id = GravarProdutoTeste(QStringLiteral("P-1"), QStringLiteral("RELE"), 10, UnidadeUN);
    GravarServicoTeste(QStringLiteral("MONTAGEM"), 300, QStringLiteral("SRV-9"));
    auto f = AbrirProduto(editando ? mEditar : mNovo, editando ? id : 0);
    f->EdtCodigo->setText(codigo);
    SairDe(f->EdtCodigo);
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(f->Status, editando ? mEditar : mNovo);
    // "RELE" is the name loaded for editing. On the new form the name must stay empty, which shows
    // that the service was not loaded.
    QCOMPARE(f->EdtProduto->text(), editando ? QStringLiteral("RELE") : QString());
    Respostas().Responder(msgRNao);
}

// Leaving the name field fills an empty tag grid with the words of the name: "CABO DE FIOS AÇO"
// gives CABO, FIOS and AÇO, without DE.
void TestFrmCadProduto::tagsDoNome()
{
    auto f = AbrirProduto();
    f->EdtProduto->setText(QStringLiteral("CABO DE FIOS AÇO"));
    SairDe(f->EdtProduto);
    QCOMPARE(Tags(*f), (QStringList {QStringLiteral("CABO"), QStringLiteral("FIOS"), QStringLiteral("AÇO")}));
    // Column 0 numbers the rows from 1, so the third row (index 2) shows 3.
    QCOMPARE(CelulaTexto(f->NxGridTags, 0, 2), QStringLiteral("3"));
    QVERIFY(f->Alterado);
    // Only while the grid is empty.
    f->EdtProduto->setText(QStringLiteral("OUTRO NOME QUALQUER"));
    SairDe(f->EdtProduto);
    QCOMPARE(Tags(*f).size(), 3);
    // Accents stay in the grid but are removed from the stored text, so AÇO becomes ACO.
    QCOMPARE(f->SerializarTags(), QStringLiteral("CABO,FIOS,ACO"));
    SelecionarID(f->CombUnMedida, UnidadeUN);
    SelecionarID(f->CombCategoria, CategoriaCabos);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Coluna(QStringLiteral("tags"), f->IDProduto), QStringLiteral("CABO,FIOS,ACO"));
}

// Insert adds a row and Delete removes the selected one; typed tags turn to upper case in the grid
// and lose their accents only when stored.
void TestFrmCadProduto::tagsSemAcentoETeclas()
{
    auto f = AbrirProduto();
    f->PgCadProdutos->setCurrentWidget(f->TabTags);
    QTest::keyClick(f->NxGridTags, Qt::Key_Insert);
    QCOMPARE(f->NxGridTags->rowCount(), 1);
    // item() returns null for a cell without an item, so Insert must already have created this
    // one.
    QTableWidgetItem *item = f->NxGridTags->item(0, 1);
    item->setText(QStringLiteral("condutor elétrico"));
    QCOMPARE(item->text(), QStringLiteral("CONDUTOR ELÉTRICO"));
    QTest::keyClick(f->NxGridTags, Qt::Key_Insert);
    QCOMPARE(f->NxGridTags->rowCount(), 2); // left empty: skipped when stored
    QCOMPARE(CelulaTexto(f->NxGridTags, 0, 1), QStringLiteral("2"));
    // The empty second row adds neither a tag nor a trailing comma.
    QCOMPARE(f->SerializarTags(), QStringLiteral("CONDUTOR ELETRICO"));
    // Cleared by hand so that the check after Delete passes only if the deletion itself marks the
    // form.
    f->Alterado = false;
    f->NxGridTags->selectRow(0);
    QTest::keyClick(f->NxGridTags, Qt::Key_Delete);
    QCOMPARE(f->NxGridTags->rowCount(), 1);
    QVERIFY(f->Alterado);
    // Splitting "A,,B," gives two empty parts, which are skipped. Loading also replaces the row
    // still in the grid instead of adding to it.
    f->CarregarTags(QStringLiteral("A,,B,"));
    QCOMPARE(Tags(*f), (QStringList {QStringLiteral("A"), QStringLiteral("B")}));
    Respostas().Responder(msgRNao);
}

// After an edit, the new button asks whether to reuse the data. "Sim" keeps code, name, picture
// and tags but resets price, notes and manufacturer; "Não" clears everything.
void TestFrmCadProduto::novoReaproveitaOuLimpa()
{
    const int fab = GravarPapelTeste(true, QStringLiteral("ABB"));
    const int id = GravarProdutoComImagemTeste(QStringLiteral("B-1"), QStringLiteral("BARRAMENTO"),
                                               QStringLiteral("LibImg_barra"), QStringLiteral("BARRA"));
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("UPDATE tb_Prod_Servico SET fabricanteID = :F, observacao = 'x' WHERE ID = :ID"));
    // The manufacturer and the note are set so that the checks after the reuse can see them
    // dropped.
    st.bind(QStringLiteral("F"), fab).bind(QStringLiteral("ID"), id);
    st.exec();

    auto f = AbrirProduto(mEditar, id);
    Respostas().Responder(msgRSim); // reuse
    f->BtnNovoCadastro->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Reaproveitar Informações"));
    QCOMPARE(f->Status, mNovo);
    QCOMPARE(f->EdtCodigo->text(), QStringLiteral("B-1"));
    QCOMPARE(f->EdtProduto->text(), QStringLiteral("BARRAMENTO"));
    QCOMPARE(f->EdtValor->value(), 0.0);
    QVERIFY(f->MemoObs->toPlainText().isEmpty());
    QCOMPARE(IDSelecionado(f->CombFabricante), -1);
    // The product stored straight into the table left the counter behind: the code shown is still
    // the code the save gives.
    const QString mostrado = f->LblProdutoID->text();
    QCOMPARE(mostrado,
             QString::number(ObterProximoID(QStringLiteral("tb_Produto"), QStringLiteral("tb_Prod_Servico"))));
    QVERIFY(!f->Alterado);
    // The save goes through although the kept code already belongs to the first product and the
    // form is not marked as altered.
    f->BtnSalvarCadastro->click();
    const int novo = f->IDProduto;
    QVERIFY(novo != id);
    QCOMPARE(QString::number(novo), mostrado);
    // The new product shares the picture file.
    QCOMPARE(Coluna(QStringLiteral("imgReferencia"), novo), QStringLiteral("LibImg_barra"));
    QCOMPARE(Coluna(QStringLiteral("tags"), novo), QStringLiteral("BARRA"));

    Respostas().Limpar();
    Respostas().Responder(msgRNao); // no reuse: everything cleared
    f->BtnNovoCadastro->click();
    QVERIFY(f->EdtCodigo->text().isEmpty());
    QVERIFY(f->EdtProduto->text().isEmpty());
    QCOMPARE(f->NxGridTags->rowCount(), 0);
    QCOMPARE(IDSelecionado(f->CombCategoria), -1);
    // Clearing means going back to the defaults, so this box ends checked and not empty.
    QVERIFY(f->ChkAtivo->isChecked());
    QVERIFY(f->Imagem().ArquivoPNG.isEmpty());
}

void TestFrmCadProduto::fecharComAlteracoesPergunta()
{
    auto f = AbrirProduto();
    f->EdtProduto->setText(QStringLiteral("FITA ISOLANTE"));
    QVERIFY(f->Alterado);
    // "Sim" with a save refused keeps the form open with the edits.
    Respostas().Responder(msgRSim);
    // reject() is the way out of a dialog by Esc, and it has to ask about pending edits just as
    // close() does.
    f->reject();
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"));
    // Only the name was filled in, so the save started by "Sim" stops at the unit, the second
    // field in the order of the checks.
    QCOMPARE(Respostas().chamadas.at(1).mensagem, QStringLiteral("Por favor, defina a unidade de medida."));
    QVERIFY(f->isVisible());
    QCOMPARE(f->EdtProduto->text(), QStringLiteral("FITA ISOLANTE"));
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    f->reject();
    QVERIFY(!f->isVisible());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 0);
}

// Filling the widgets from a stored product must not count as an edit, or each product merely
// looked at would ask about saving when closed.
void TestFrmCadProduto::carregarNaoMarcaAlterado()
{
    // The empty picture reference also covers a product stored without a picture.
    const int id = GravarProdutoComImagemTeste(QStringLiteral("C"), QStringLiteral("CANALETA"), QString());
    auto f = AbrirProduto(mEditar, id);
    QVERIFY(!f->Alterado);
    f->close();
    QVERIFY(Respostas().chamadas.isEmpty());
}

// A Q_OBJECT class declared in a .cpp needs its generated meta-object code included in that same
// file, after the class.
TAVOLITE_TEST_MAIN(TestFrmCadProduto)
#include "tst_frmcadproduto.moc"

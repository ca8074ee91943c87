/*
 * Drives the advanced search popup of an ID combo from the outside, with real clicks and key
 * presses. A test builds a form with one combo over a small country table and goes through the
 * combo's context menu. The popup runs modally inside the click on the menu item, so a script has
 * to be queued with Modais().Responder before buscaAvancada is called. The script types, clicks
 * and reads the grid while the popup is open, and the effect on the combo is checked once the
 * click has returned. Messages, help requests and opened modals pile up in shared recorders that
 * init empties.
 */
#include "core/forms/frmBuscaAvancadaCombBox.h"
#include "core/uKVHelpers.h"
#include "core/uPMOpcaoComb.h"
#include "tests/core/EntidadesTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

// A form with one ID combo, standardised as every form is, the search popup opened on it by a
// right click as the user does.
class TestBuscaAvancadaCombBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void semDadosParaPesquisa_data();
    void semDadosParaPesquisa();
    void itemEmBrancoNaoEntraNaBusca();
    void buscaSemAcentosERotulos_data();
    void buscaSemAcentosERotulos();
    void apagarBuscaEsvaziaGrid();
    void duploCliqueEscolheItem_data();
    void duploCliqueEscolheItem();
    void escFechaSemEscolhaEF1MostraAjuda();
    void removerSelecao();
    void imagemDaJanela();

private:
    // The combo belongs to m_form, so the returned pointer is good only until cleanup or the next
    // call. Passing -2 gives a combo without the blank item.
    QComboBox *novaCombo(int opcao = 0);
    // Right click on the combo, then a click on an item of the menu that opened.
    static void clicarMenu(QComboBox *combo, QAction *item);
    static void buscaAvancada(QComboBox *combo) { clicarMenu(combo, PMOpcaoComb().MIBusca); }
    // The cast is unchecked. It holds because the dialog these scripts receive is the search
    // popup, whose class name semDadosParaPesquisa compares.
    static TFormBuscaAvancadaCombBox &Busca(QDialog &form) { return static_cast<TFormBuscaAvancadaCombBox &>(form); }
    // Gives one "text=ID" string per grid row, in grid order, so a single comparison covers the
    // filter, the sorting and the ID kept in the hidden column.
    static QStringList Linhas(TFormBuscaAvancadaCombBox &form);

    // Declared before m_form so that, members being destroyed in reverse order, the form goes
    // before the database. cleanup keeps the same order by hand.
    std::unique_ptr<BancoTeste> m_bd;
    std::unique_ptr<QDialog> m_form;
};

void TestBuscaAvancadaCombBox::init()
{
    Respostas().Limpar();
    LimparRoteirosFormularios();
    GravarAjudas();
    m_bd = std::make_unique<BancoTeste>();
    // The rows are inserted out of alphabetical order, and three names begin with SA only when
    // accents are ignored, so both the sorting and the accent folding show in the results.
    m_bd->db().exec(QStringLiteral("INSERT INTO tb_Pais (ID, nomePais) VALUES (1, 'SÃO TOMÉ E PRÍNCIPE'),"
                                   " (2, 'SANTA LÚCIA'), (3, 'CHILE'), (4, 'ESTADOS UNIDOS'), (5, 'SAMOA')"));
}

// The menu is hidden first because a check that fails in clicarMenu can leave it open over a combo
// that is about to be destroyed.
void TestBuscaAvancadaCombBox::cleanup()
{
    DefinirExibidorAjuda({});
    PMOpcaoComb().hide();
    m_form.reset();
    m_bd.reset();
}

QComboBox *TestBuscaAvancadaCombBox::novaCombo(int opcao)
{
    m_form = std::make_unique<QDialog>();
    auto *combo = new QComboBox(m_form.get());
    combo->setObjectName(QStringLiteral("CmbPais"));
    // A form may drop the blank item after standardising; the combo keeps its popup then.
    DefinirOpcaoCombo(combo, opcao == -2 ? 0 : opcao);
    (new QVBoxLayout(m_form.get()))->addWidget(combo);
    PadronizarFormulario(m_form.get());
    // With -2 the form was standardised under option 0 and the blank item is dropped only now. For
    // other values this repeats the earlier call.
    DefinirOpcaoCombo(combo, opcao);
    CarregarCombo(combo, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), ordDescricaoAsc);
    m_form->show();
    return combo;
}

// sendEvent is synchronous, so the menu can be checked right after it. A QVERIFY that fails here
// leaves only this helper and the calling test goes on, so the caller's own checks still run.
void TestBuscaAvancadaCombBox::clicarMenu(QComboBox *combo, QAction *item)
{
    QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(4, 4), combo->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(combo, &clique);
    QVERIFY(PMOpcaoComb().isVisible());
    QCOMPARE(PMOpcaoComb().PopupComponent(), combo);
    // The item's action runs inside this click, including the whole modal life of the popup, so
    // the queued script has finished when the call returns.
    QTest::mouseClick(&PMOpcaoComb(), Qt::LeftButton, Qt::NoModifier, PMOpcaoComb().actionGeometry(item).center());
    QVERIFY(!PMOpcaoComb().isVisible());
}

QStringList TestBuscaAvancadaCombBox::Linhas(TFormBuscaAvancadaCombBox &form)
{
    QStringList linhas;
    for (int r = 0; r < form.NxGridItens->rowCount(); ++r)
        linhas << CelulaTexto(form.NxGridItens, TFormBuscaAvancadaCombBox::NxColItem, r) + u'='
                + CelulaTexto(form.NxGridItens, TFormBuscaAvancadaCombBox::NxColID, r);
    return linhas;
}

// A combo with a single item gives the warning whether that item is blank or not. The blank item
// plus one country, two items in all, is enough to open the popup.
void TestBuscaAvancadaCombBox::semDadosParaPesquisa_data()
{
    QTest::addColumn<int>("opcao");
    QTest::addColumn<QString>("restantes"); // IDs left in the table
    QTest::addColumn<bool>("aviso");
    QTest::newRow("só o item em branco") << 0 << "" << true;
    QTest::newRow("um item sem item em branco") << -2 << "3" << true;
    QTest::newRow("item em branco e um item") << 3 << "3" << false;
}

void TestBuscaAvancadaCombBox::semDadosParaPesquisa()
{
    QFETCH(int, opcao);
    QFETCH(QString, restantes);
    QFETCH(bool, aviso);
    // An empty list becomes 0, an ID that no row has, so NOT IN (0) deletes all five rows. With
    // "3" only CHILE stays.
    m_bd->db().exec(
        QStringLiteral("DELETE FROM tb_Pais WHERE ID NOT IN (%1)").arg(restantes.isEmpty() ? "0" : restantes));
    QComboBox *combo = novaCombo(opcao);
    // Only the case that opens the popup queues an answer. Queued in the warning cases, it would
    // be left unused.
    if (!aviso)
        Modais().Responder(QDialog::Rejected);
    buscaAvancada(combo);
    if (aviso) {
        QCOMPARE(Respostas().chamadas.size(), 1);
        QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Informação em branco"));
        QCOMPARE(Respostas().chamadas.at(0).mensagem, QStringLiteral("Não há dados para pesquisa."));
        QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
        QVERIFY(Modais().abertos.isEmpty());
    } else {
        QVERIFY(Respostas().chamadas.isEmpty());
        QCOMPARE(Modais().abertos, QStringList {"TFormBuscaAvancadaCombBox"});
    }
}

void TestBuscaAvancadaCombBox::itemEmBrancoNaoEntraNaBusca()
{
    QComboBox *combo = novaCombo();
    QStringList linhas;
    QString total;
    Modais().Responder([&](QDialog &form) {
        // The rows and the counter are copied out while the popup is open and compared after it
        // has closed.
        linhas = Linhas(Busca(form));
        total = Busca(form).LblTotalItens->text();
        QCOMPARE(form.windowTitle(), QStringLiteral("Busca Avançada"));
        QCOMPARE(Busca(form).LblInfo->text(), QStringLiteral("Selecione o item desejado com um duplo clique"));
        QCOMPARE(Busca(form).EdtBusca->toolTip(), QStringLiteral("O QUE DESEJA BUSCAR?"));
        QVERIFY(Busca(form).NxGridItens->isColumnHidden(TFormBuscaAvancadaCombBox::NxColID));
        QCOMPARE(CelulaInteiro(Busca(form).NxGridItens, TFormBuscaAvancadaCombBox::NxColImg, 0), 36);
    });
    buscaAvancada(combo);
    QCOMPARE(linhas, QStringList({"CHILE=3", "ESTADOS UNIDOS=4", "SAMOA=5", "SANTA LÚCIA=2", "SÃO TOMÉ E PRÍNCIPE=1"}));
    QCOMPARE(total, QStringLiteral("5 itens encontrados"));
}

void TestBuscaAvancadaCombBox::buscaSemAcentosERotulos_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("total");
    QTest::newRow("sem acento acha com acento") << "sao" << QStringList {"SÃO TOMÉ E PRÍNCIPE=1"} << "1 item encotrado";
    // SÁ is compared as SA, which is in SAMOA, SANTA LÚCIA and SÃO TOMÉ E PRÍNCIPE but in neither
    // CHILE nor ESTADOS UNIDOS, hence three rows.
    QTest::newRow("com acento acha sem acento")
        << "SÁ" << QStringList {"SAMOA=5", "SANTA LÚCIA=2", "SÃO TOMÉ E PRÍNCIPE=1"} << "3 itens encontrados";
    QTest::newRow("meio do texto") << "UNIDOS" << QStringList {"ESTADOS UNIDOS=4"} << "1 item encotrado";
    QTest::newRow("vários") << "a"
                            << QStringList {"ESTADOS UNIDOS=4", "SAMOA=5", "SANTA LÚCIA=2", "SÃO TOMÉ E PRÍNCIPE=1"}
                            << "4 itens encontrados";
    QTest::newRow("nenhum") << "peru" << QStringList() << "Nenhum item encontrado";
}

void TestBuscaAvancadaCombBox::buscaSemAcentosERotulos()
{
    QFETCH(QString, digitado);
    QComboBox *combo = novaCombo();
    QStringList linhas;
    QString total;
    Modais().Responder([&](QDialog &form) {
        // The search box is an upper-case edit: what is typed in lower case is searched in upper case.
        QTest::keyClicks(Busca(form).EdtBusca, digitado);
        linhas = Linhas(Busca(form));
        total = Busca(form).LblTotalItens->text();
    });
    buscaAvancada(combo);
    QTEST(linhas, "linhas");
    QTEST(total, "total");
    // Filtering alone chooses nothing: the script never accepts the popup, so the combo still
    // answers -1.
    QCOMPARE(IDSelecionado(combo), -1);
}

void TestBuscaAvancadaCombBox::apagarBuscaEsvaziaGrid()
{
    QComboBox *combo = novaCombo();
    Modais().Responder([&](QDialog &form) {
        auto &busca = Busca(form);
        QTest::keyClicks(busca.EdtBusca, QStringLiteral("CH"));
        QCOMPARE(Linhas(busca), QStringList {"CHILE=3"});
        QTest::keyClick(busca.EdtBusca, Qt::Key_Backspace);
        // The C left in the box matches CHILE, LÚCIA and PRÍNCIPE, so the grid grows from one row
        // to three. Clearing the box then gives no rows at all, unlike the freshly opened popup,
        // which lists all five.
        QCOMPARE(busca.NxGridItens->rowCount(), 3);
        QTest::keyClick(busca.EdtBusca, Qt::Key_Backspace);
        QCOMPARE(busca.EdtBusca->text(), QString());
        QCOMPARE(busca.NxGridItens->rowCount(), 0);
        QCOMPARE(busca.LblTotalItens->text(), QStringLiteral("Nenhum item encontrado"));
    });
    buscaAvancada(combo);
}

void TestBuscaAvancadaCombBox::duploCliqueEscolheItem_data()
{
    QTest::addColumn<QString>("chave");
    QTest::newRow("ID") << "4";
    QTest::newRow("GUID") << "0F8FAD5B-D9CB-469F-A165-70867728950E";
    QTest::newRow("outro texto") << "EUA";
    QTest::newRow("primeiro item -1 com texto") << "7";
}

// The wanted item is the third in the rebuilt combos but row 0 of the filtered grid, so the choice
// has to travel by key and not by row number. The keys cover a number, a GUID and plain text.
void TestBuscaAvancadaCombBox::duploCliqueEscolheItem()
{
    QFETCH(QString, chave);
    QComboBox *combo = novaCombo();
    if (chave == QLatin1String("7")) {
        combo->clear();
        CopiarItensValores(combo, {"-1", "3", chave}, {"TODOS", "CHILE", "ESTADOS UNIDOS"});
    } else if (chave != QLatin1String("4")) {
        combo->clear();
        CopiarItensValores(combo, {"-1", "0", chave}, {"", "CHILE", "ESTADOS UNIDOS"});
    }
    // Qt emits activated for a user's choice and not for setCurrentIndex, so this spy shows that a
    // choice made in the popup reaches the combo's listeners as a user's choice, exactly once.
    QSignalSpy escolhas(combo, &QComboBox::activated);
    Modais().Responder([&](QDialog &form) {
        auto &busca = Busca(form);
        QTest::keyClicks(busca.EdtBusca, QStringLiteral("ESTADOS"));
        QTableWidget *grid = busca.NxGridItens;
        // visualRect answers in viewport coordinates, which is why the clicks go to
        // grid->viewport() and not to the grid.
        const QRect celula = grid->visualRect(grid->model()->index(0, TFormBuscaAvancadaCombBox::NxColItem));
        // The first click of a double click comes on its own, as the system sends it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        QCOMPARE(busca.VSelecionado, chave);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    });
    buscaAvancada(combo);
    QCOMPARE(ValorSelecionado(combo), chave);
    QCOMPARE(TextoSelecionado(combo), QStringLiteral("ESTADOS UNIDOS"));
    QCOMPARE(escolhas.size(), 1);
    QCOMPARE(escolhas.at(0).at(0).toInt(), combo->currentIndex());
}

// F1 asks for help and leaves the popup open. Esc closes it with an empty VSelecionado, the
// earlier selection of 3 stays, and activated is not emitted.
void TestBuscaAvancadaCombBox::escFechaSemEscolhaEF1MostraAjuda()
{
    QComboBox *combo = novaCombo();
    SelecionarID(combo, 3);
    QSignalSpy escolhas(combo, &QComboBox::activated);
    Modais().Responder([&](QDialog &form) {
        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(form.isVisible());
        QTest::keyClick(Busca(form).EdtBusca, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(Busca(form).VSelecionado, QString());
    });
    buscaAvancada(combo);
    QCOMPARE(AjudasPedidas(), QList<int> {216});
    QCOMPARE(IDSelecionado(combo), 3);
    QCOMPARE(escolhas.size(), 0);
}

void TestBuscaAvancadaCombBox::removerSelecao()
{
    QComboBox *combo = novaCombo();
    SelecionarID(combo, 2);
    QCOMPARE(PMOpcaoComb().MIRemocao->text(), QStringLiteral("Remover Seleção"));
    QCOMPARE(PMOpcaoComb().MIBusca->text(), QStringLiteral("Busca Avançada"));
    QVERIFY(!PMOpcaoComb().MIBusca->icon().isNull());
    QVERIFY(!PMOpcaoComb().MIRemocao->icon().isNull());
    clicarMenu(combo, PMOpcaoComb().MIRemocao);
    // Removal leaves no current item at all instead of moving to the blank one, and it opens no
    // dialog.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(IDSelecionado(combo), -1);
    QVERIFY(Modais().abertos.isEmpty());
}

void TestBuscaAvancadaCombBox::imagemDaJanela()
{
    QComboBox *combo = novaCombo();
    Modais().Responder([&](QDialog &form) {
        QTest::keyClicks(Busca(form).EdtBusca, QStringLiteral("sa"));
        // The picture has to be taken inside the script, while the popup is open. The menu can be
        // grabbed later because grab paints a hidden widget too.
        QVERIFY(form.grab().save(PastaSaidaTestes() + QStringLiteral("/busca_avancada_combbox.png")));
    });
    buscaAvancada(combo);
    QVERIFY(PMOpcaoComb().grab().save(PastaSaidaTestes() + QStringLiteral("/pmopcaocomb.png")));
}

// The class with Q_OBJECT is defined in this source, so the moc output has to be included below
// it.
TAVOLITE_TEST_MAIN(TestBuscaAvancadaCombBox)
#include "tst_buscaavancadacombbox.moc"

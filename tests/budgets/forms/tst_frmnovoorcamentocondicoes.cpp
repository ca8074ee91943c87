/*
 * These tests drive the budget editor form through its named widgets and check commercial topics,
 * additional costs, the complement memo, delivery terms, assembly photos and project drawings.
 * Before each test, init() stores a budget with a sale total of 900, and a test then opens the
 * editor on it with Abrir(). Answers to file dialogs, message boxes and modal forms are queued
 * before the click that needs them, and what was asked is read back from the recorded calls.
 * Several tests end by saving and decoding the stored record through Gravado(), or by opening the
 * editor again, so they cover the way to the database and back. Some also save a screenshot of the
 * tab concerned.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmVisualizadorFotos.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "platform/XmlStore.h"
#include "registries/forms/frmCadPrazoEntrega.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Finds a menu action by object name, first among the children of the menu and then among the
// actions it lists, because a QMenu can show actions owned by another object. A name found in
// neither place aborts the run, so callers can use the result without a null check.
QAction *Acao(QMenu *menu, const char *nome)
{
    QAction *a = menu->findChild<QAction *>(QString::fromLatin1(nome));
    if (!a)
        for (QAction *x : menu->actions())
            if (x->objectName() == QLatin1String(nome))
                a = x;
    if (!a)
        qFatal("ação %s não existe", nome);
    return a;
}

// What the user types in a grid cell, committed as the cell editor does.
void Digitar(QTableWidget *grid, int linha, int coluna, const QVariant &valor)
{
    // The row comes before the column here, while the CelulaTexto, CelulaInteiro and CelulaFloat
    // readers take the column first: what is typed at (0, 1) is read back as (1, 0). The cell must
    // already have an item. Setting its data emits the table's itemChanged signal, which lets the
    // form react as it would to typing.
    grid->item(linha, coluna)->setData(Qt::DisplayRole, valor);
}

// Writes a small file with the given bytes, creating the folder if needed, and returns its full
// path. A file that cannot be opened or takes fewer bytes aborts the run, so a later failure is
// not blamed on the form.
QString Arquivo(const QString &pasta, const QString &nome, const QByteArray &conteudo)
{
    // QFile does not create missing folders, so the folder has to exist before the open.
    QDir().mkpath(pasta);
    QFile f(pasta + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        qFatal("arquivo de teste não gravado");
    return f.fileName();
}

// Makes a real picture of one plain colour at the requested size. QImage picks the format from the
// extension in the name, so "quadro.jpg" gives a JPEG, and an extension Qt cannot write ends the
// run through qFatal.
QString Foto(const QString &pasta, const QString &nome, const QSize &tamanho)
{
    QDir().mkpath(pasta);
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(QColor(30, 90, 160));
    const QString caminho = pasta + QLatin1Char('/') + nome;
    if (!img.save(caminho))
        qFatal("foto de teste não gravada");
    return caminho;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each data row, so
// custoAdicional gets a new setup for each of its five rows.
class TestFrmNovoOrcamentoCondicoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first editor is opened.
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init();
    // Qt Test calls this even after a failed check has returned early from a test, so an editor
    // left open does not reach the next one.
    void cleanup() { m_ed.Encerrar(); }

    void topicosIdaEVolta();
    void topicosArquivoSemValor();
    void topicosPedemLinha();
    void custoAdicional_data();
    void custoAdicional();
    void custoAdicionalRemover();
    void complemento();
    void prazoEntregaRecarrega();
    void fotosIncluirExportar();
    void fotoInvalidaRecusada();
    void desenhos();

private:
    TFormNovoOrcamento &Abrir() { return m_ed.Abrir(); }
    TOrcamento Gravado();
    QString Pasta() const { return m_ed.PastaDados(); }
    // Shared by the whole class: it prepares the data, opens the editor and changes the stored
    // budget. Preparar() in init() comes before any other use of it in a test.
    EditorOrcamentoTeste m_ed;
    // Set again by init() for each test; Gravado() reads the budget with this ID.
    int m_orc = 0;
    // ID of the "QD-01" line, which complemento() needs to build the item list it expects.
    int m_linha = 0;
};

// Sale 1000 less 10 % discount: a sale total of 900.
void TestFrmNovoOrcamentoCondicoes::init()
{
    m_ed.Preparar();
    m_orc = m_ed.GravarOrcamentoDoCliente(
        GravarClienteTeste(QStringLiteral("Bruno Lima"), false, true, QStringLiteral("11144477735")),
        QStringLiteral("2301-15"), 0, 10);
    const int un = GravarUnidadeTeste(QStringLiteral("UN"));
    const int produto = GravarProdutoTeste(QStringLiteral("DJ-10"), QStringLiteral("Disjuntor 10 A"), 20, un);
    // This line carries the whole sale value of 1000, and the service line below adds 0. With the
    // 10 % discount the total is 1000 - 100 = 900, the base of the percentages in the additional
    // cost tests.
    m_linha = GravarLinhaTeste(m_orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 2, 600, 50, 1000);
    GravarDetalheTeste(m_orc, m_linha, 1, produto, 1.5, 2, 20);
    GravarLinhaTeste(m_orc, 2, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 0, 0, 0);
}

// Reads the budget from the database into a new object, so a check made on it proves what was
// saved and not what the form still holds in memory.
TOrcamento TestFrmNovoOrcamentoCondicoes::Gravado()
{
    TOrcamento o;
    o.ObterDados(m_orc);
    return o;
}

void TestFrmNovoOrcamentoCondicoes::topicosIdaEVolta()
{
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridCondicoesComerciais");
    // The new row arrives with placeholder texts in both columns and is selected. The typing that
    // follows replaces these texts.
    Componente<QPushButton>(f, "BtnAddTopico")->click();
    QCOMPARE(CelulaTexto(g, 0, 0), QStringLiteral("DIGITE TITULO TÓPICO"));
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("DIGITE VALOR DO TÓPICO"));
    QCOMPARE(LinhaSelecionada(g), 0);
    Digitar(g, 0, 0, QStringLiteral("FRETE"));
    Digitar(g, 0, 1, QStringLiteral("CIF SÃO PAULO"));
    Componente<QPushButton>(f, "BtnAddTopico")->click();
    Digitar(g, 1, 0, QStringLiteral("GARANTIA"));
    Digitar(g, 1, 1, QStringLiteral("12 MESES"));
    QVERIFY(f.Alterado());
    // The tab is brought to the front first, as grab() renders the widget as it currently shows.
    Componente<QTabWidget>(f, "PgSubInfo")->setCurrentWidget(Componente<QWidget>(f, "TabEntregaPag"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_condicoes.png")));

    // Saved without an extension: the file gets ".vxtc", an XML "Configuration" with "topicos".
    const QString base = Pasta() + QStringLiteral("/meus_topicos");
    // The answer has to be queued before the trigger, because the action asks for the file name
    // while it runs.
    DialogosTeste().Responder(base);
    Acao(Componente<QMenu>(f, "PMTopicos"), "S1")->trigger();
    QCOMPARE(DialogosTeste().chamadas.last().filtro,
             QStringLiteral("Arquivo Tópico Customizado Tavolite (*.vxtc)|*.vxtc"));
    QVERIFY(QFileInfo::exists(base + QStringLiteral(".vxtc")));
    QFile arquivo(base + QStringLiteral(".vxtc"));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray xml = arquivo.readAll();
    // The raw text is searched instead of being read through XmlStore, so the file format itself
    // is checked.
    QVERIFY(xml.contains("<Configuration"));
    QVERIFY(xml.contains("<topicos"));

    // Loading replaces what the grid holds.
    Componente<QPushButton>(f, "BtnAddTopico")->click();
    // The third row holds placeholders and is not in the file. Going from 3 rows to 2 proves
    // replacement, since appending the two saved topics would give 5.
    QCOMPARE(g->rowCount(), 3);
    DialogosTeste().Responder(base + QStringLiteral(".vxtc"));
    Acao(Componente<QMenu>(f, "PMTopicos"), "C1")->trigger();
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(CelulaTexto(g, 0, 1), QStringLiteral("GARANTIA"));
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("CIF SÃO PAULO"));

    QVERIFY(f.BtnSalvarAlteracoesClick());
    // Both the order of the topics and the pairing of title and text must survive the encoding
    // into one field.
    QCOMPARE(DecodificarTopicos(Gravado().TopicoCustom),
             (QList<TTopicoCustom> {{QStringLiteral("FRETE"), QStringLiteral("CIF SÃO PAULO")},
                                    {QStringLiteral("GARANTIA"), QStringLiteral("12 MESES")}}));

    // Opened again, the topics come back.
    TFormNovoOrcamento &h = Abrir();
    QCOMPARE(Componente<QTableWidget>(h, "NxGridCondicoesComerciais")->rowCount(), 2);
}

// Tells apart two kinds of file without topics: a valid store that lacks the value empties the
// grid silently, while a file that cannot be parsed gives an error and leaves the grid alone.
void TestFrmNovoOrcamentoCondicoes::topicosArquivoSemValor()
{
    XmlStore vazio;
    vazio.FileName = Pasta() + QStringLiteral("/outro.vxtc");
    // An unrelated value makes the file a valid store in which "topicos" is absent.
    vazio.writeString(QStringLiteral("outra_coisa"), QStringLiteral("x"));
    QVERIFY(vazio.save());
    // The stored form of one topic, with title and text parted by "|". It gives the grid one row
    // to lose, without which the count of 0 below would prove nothing.
    m_ed.AlterarOrcamento({{QStringLiteral("topicoCustom"), QStringLiteral("A|B")}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridCondicoesComerciais")->rowCount(), 1);
    DialogosTeste().Responder(vazio.FileName);
    Acao(Componente<QMenu>(f, "PMTopicos"), "C1")->trigger();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridCondicoesComerciais")->rowCount(), 0);
    QVERIFY(Respostas().chamadas.isEmpty());

    // A file that is no XML is told, and the grid kept.
    Componente<QPushButton>(f, "BtnAddTopico")->click();
    const QString ruim = Arquivo(Pasta(), QStringLiteral("ruim.vxtc"), "isto não é xml <<");
    DialogosTeste().Responder(ruim);
    Acao(Componente<QMenu>(f, "PMTopicos"), "C1")->trigger();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridCondicoesComerciais")->rowCount(), 1);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
}

// With an empty list, saving to a file and removing a row both stop at the same message. Once
// there is a row, removal depends on the answer to the confirmation: "no" keeps the row and "yes"
// takes it out.
void TestFrmNovoOrcamentoCondicoes::topicosPedemLinha()
{
    TFormNovoOrcamento &f = Abrir();
    const QString pedido = QStringLiteral("Por favor, defina pelo menos um item na lista de tópicos customizados.");
    Acao(Componente<QMenu>(f, "PMTopicos"), "S1")->trigger();
    Componente<QPushButton>(f, "BtnRemoverTopico")->click();
    QCOMPARE(Respostas().Textos(), (QStringList {pedido, pedido}));
    // The check for an empty list comes before the file dialog, so the user is not asked for a
    // name in vain.
    QVERIFY(DialogosTeste().chamadas.isEmpty());

    Componente<QPushButton>(f, "BtnAddTopico")->click();
    // The two earlier messages must be dropped, or first() below would read one of them instead of
    // the confirmation.
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    Componente<QPushButton>(f, "BtnRemoverTopico")->click();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridCondicoesComerciais")->rowCount(), 1);
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("Tem certeza que deseja deletar o registro DIGITE TITULO TÓPICO?"));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Deletar registro"));
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnRemoverTopico")->click();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridCondicoesComerciais")->rowCount(), 0);
}

// Sale total 900: a percent gives its value at once; a row without percent keeps what was typed.
void TestFrmNovoOrcamentoCondicoes::custoAdicional_data()
{
    QTest::addColumn<double>("porcentagem");
    QTest::addColumn<double>("valorDigitado");
    QTest::addColumn<double>("valor");
    // A negative number means that the cell is not typed in at all, which keeps 0 free as a real
    // entry for the last row. With the total of 900, 10 % gives 90 and 2.5 % gives 22.5.
    QTest::newRow("10 %") << 10.0 << -1.0 << 90.0;
    QTest::newRow("2,5 %") << 2.5 << -1.0 << 22.5;
    QTest::newRow("valor fixo") << -1.0 << 150.0 << 150.0;
    // The percentage wins over a value typed before it: 5 % of 900 is 45, and the 150 is lost.
    QTest::newRow("percentual depois do valor") << 5.0 << 150.0 << 45.0;
    QTest::newRow("percentual zerado") << 0.0 << -1.0 << 0.0;
}

// Types the entries of one data row into a new cost row and follows the result through the cell,
// the footer total and the stored record. The grid columns are item number, description,
// percentage and value, from 0 to 3.
void TestFrmNovoOrcamentoCondicoes::custoAdicional()
{
    QFETCH(double, porcentagem);
    QFETCH(double, valorDigitado);
    QFETCH(double, valor);
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridCustoAdicional");
    Componente<QToolButton>(f, "BtnAdicionarAdicional")->click();
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(CelulaInteiro(g, 0, 0), 1);
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("INSIRA SUA DESCRIÇÃO DO ITEM 1"));
    QCOMPARE(CelulaFloat(g, 2, 0), 0.0);
    // The value is typed before the percentage on purpose: the row that has both expects the
    // percentage to overwrite the value.
    if (valorDigitado >= 0)
        Digitar(g, 0, 3, valorDigitado);
    if (porcentagem >= 0)
        Digitar(g, 0, 2, porcentagem);
    QCOMPARE(CelulaFloat(g, 3, 0), valor);
    QCOMPARE(Componente<QLabel>(f, "LblRodapeCustoAdicional")->text(), QStringLiteral("Total: ") + FormatarValor(valor));
    QVERIFY(f.Alterado());

    Componente<QToolButton>(f, "BtnAdicionarAdicional")->click();
    QCOMPARE(CelulaInteiro(g, 0, 1), 2);
    // The second row has a fixed value, so the footer has to add both kinds. For the 10 % case
    // that is 90 + 10 = 100.
    Digitar(g, 1, 3, 10.0);
    QCOMPARE(Componente<QLabel>(f, "LblRodapeCustoAdicional")->text(), QStringLiteral("Total: ") + FormatarValor(valor + 10));

    QVERIFY(f.BtnSalvarAlteracoesClick());
    const QList<TCustoAdicional> gravados = DecodificarCustosAdicionais(Gravado().CustoAdicional);
    QCOMPARE(gravados.size(), 2);
    QCOMPARE(gravados[0].Valor, valor);
    // A percentage that was not typed is -1 in the data row but is stored as 0, the value a new
    // row starts with, hence the qMax.
    QCOMPARE(gravados[0].Porcentagem, qMax(porcentagem, 0.0));
    QCOMPARE(gravados[1].Valor, 10.0);
}

void TestFrmNovoOrcamentoCondicoes::custoAdicionalRemover()
{
    // Rows are parted by ";" and their fields by "|", as number, description, percentage and
    // value. The first row is stored with 10 % and a value of 0 so that the 90 seen after opening
    // can come only from a recalculation. The second has no percentage and keeps its 150, which
    // makes the total 240.
    m_ed.AlterarOrcamento({{QStringLiteral("custoAdicional"), QStringLiteral("1|FRETE|10|0;2|SEGURO|0|150")}});
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridCustoAdicional");
    // The percent row follows the sale total from the load on.
    QCOMPARE(CelulaFloat(g, 3, 0), 90.0);
    QCOMPARE(Componente<QLabel>(f, "LblRodapeCustoAdicional")->text(), QStringLiteral("Total: 240,00"));
    // Both the selection and the current item are cleared, so that the form finds no row by either
    // way and has to ask for one.
    g->clearSelection();
    g->setCurrentItem(nullptr);
    Componente<QToolButton>(f, "BtnRemoverAdicional")->click();
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral("Por favor, defina pelo menos um item na lista de custo adicional.")});
    Respostas().Limpar();
    g->selectRow(0);
    Respostas().Responder(msgRSim);
    Componente<QToolButton>(f, "BtnRemoverAdicional")->click();
    QCOMPARE(Respostas().chamadas.first().mensagem, QStringLiteral("Tem certeza que deseja deletar o registro FRETE?"));
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("SEGURO"));
    QCOMPARE(Componente<QLabel>(f, "LblRodapeCustoAdicional")->text(), QStringLiteral("Total: 150,00"));
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabItens"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_custos.png")));
}

// Menu entries I3 and I4 put markers into the memo, while I1 and I2 put in the finished lists. The
// expected lists come from the same TOrcamento functions for the stored line and budget, so what
// is tested is where the text lands and which list is used.
void TestFrmNovoOrcamentoCondicoes::complemento()
{
    TFormNovoOrcamento &f = Abrir();
    Acao(Componente<QMenu>(f, "PMComplementoAdd"), "I3")->trigger();
    Acao(Componente<QMenu>(f, "PMComplementoAdd"), "I4")->trigger();
    // The first marker goes into an empty memo without a leading line break, and the second starts
    // on a line of its own. The lists below are set off from existing text by a blank line
    // instead.
    QCOMPARE(Componente<QPlainTextEdit>(f, "MemoComplemento")->toPlainText(), QStringLiteral("<grupo_itens>\n<lista_geral>"));
    Componente<QPlainTextEdit>(f, "MemoComplemento")->setPlainText(QStringLiteral("MATERIAIS:"));
    Acao(Componente<QMenu>(f, "PMComplementoAdd"), "I1")->trigger();
    QCOMPARE(Componente<QPlainTextEdit>(f, "MemoComplemento")->toPlainText(), QStringLiteral("MATERIAIS:\n\n") + TOrcamento::ListaItensQD(m_linha));
    // The comparison above would also hold if the list function returned nothing, so a text from
    // the stored line is looked for as well.
    QVERIFY(Componente<QPlainTextEdit>(f, "MemoComplemento")->toPlainText().contains(QStringLiteral("QD-01")));
    Componente<QPlainTextEdit>(f, "MemoComplemento")->setPlainText(QStringLiteral("MATERIAIS:"));
    Acao(Componente<QMenu>(f, "PMComplementoAdd"), "I2")->trigger();
    QCOMPARE(Componente<QPlainTextEdit>(f, "MemoComplemento")->toPlainText(), QStringLiteral("MATERIAIS:\n\n") + TOrcamento::ListaGeralItens(m_orc));
    QVERIFY(Componente<QPlainTextEdit>(f, "MemoComplemento")->toPlainText().contains(QStringLiteral("LISTA GERAL DE ITENS DO ORÇAMENTO")));
    Componente<QTabWidget>(f, "PgSubInfo")->setCurrentWidget(Componente<QWidget>(f, "TabComplAdd"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_complemento.png")));
}

// The button beside the delivery term box opens the term register. When that form closes, the box
// must offer what was added meanwhile and still have the same term selected.
void TestFrmNovoOrcamentoCondicoes::prazoEntregaRecarrega()
{
    BDTeste().exec(
        QStringLiteral("INSERT INTO tb_ValidadeDias (ID, descricaoValidade, qtdeDias) VALUES (70, '10 DIAS', 10)"));
    // The term has to exist and be assigned before the editor opens, as the selection is first
    // checked on the freshly loaded box.
    m_ed.AlterarOrcamento({{QStringLiteral("prazoEntregaID"), 70}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(IDSelecionado(Componente<QComboBox>(f, "CombPrazoEntrega")), 70);
    // This runs while the register is open and plays the user, adding a term and closing the form.
    // It ends with reject(), so the box has to be reloaded even when the dialog is not accepted.
    Modais().Responder([](QDialog &d) {
        QVERIFY(qobject_cast<TFormCadPrazoEntrega *>(&d));
        BDTeste().exec(
            QStringLiteral("INSERT INTO tb_ValidadeDias (ID, descricaoValidade, qtdeDias) VALUES (71, '20 DIAS', 20)"));
        d.reject();
    });
    Componente<QToolButton>(f, "BtnAddEntrega")->click();
    QCOMPARE(IDSelecionado(Componente<QComboBox>(f, "CombPrazoEntrega")), 70);
    QVERIFY(Componente<QComboBox>(f, "CombPrazoEntrega")->findText(QStringLiteral("20 DIAS")) >= 0);
}

// Follows a photo through its life in the form: inclusion as a copy, thumbnail, viewer, deletion,
// saving and export. The grid columns are thumbnail, description, stored file name and the export
// check mark, from 0 to 3.
void TestFrmNovoOrcamentoCondicoes::fotosIncluirExportar()
{
    const QString origem = Foto(Pasta() + QStringLiteral("/camera"), QStringLiteral("quadro.jpg"), QSize(2000, 1500));
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridFotosMontagem");
    // One answer for each of the two clicks, both with the same source picture.
    DialogosTeste().Responder(origem);
    DialogosTeste().Responder(origem);
    Componente<QPushButton>(f, "BtnIncluirFoto")->click();
    Componente<QPushButton>(f, "BtnIncluirFoto")->click();
    QCOMPARE(g->rowCount(), 2);
    // The description starts as the name of the chosen file, while the stored copy gets a new name
    // of its own.
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("quadro.jpg"));
    const QString nome1 = CelulaTexto(g, 2, 0);
    const QString nome2 = CelulaTexto(g, 2, 1);
    QVERIFY(nome1.startsWith(QStringLiteral("Foto_")) && nome1.endsWith(QStringLiteral(".jpg")));
    QVERIFY(nome1 != nome2); // the same file chosen twice is stored twice
    const QString pastaFotos = ComSeparador(ConfigSys().DiretorioImgFoto);
    QVERIFY(QFileInfo::exists(pastaFotos + nome1));
    // The grid holds a thumbnail, never the 2000 x 1500 picture.
    const QSize miniatura = g->item(0, 0)->icon().availableSizes().value(0);
    // The picture has the 4:3 shape of the limit, so a scaled copy fits 128 x 96 exactly. The
    // isEmpty check is needed because an icon without a picture would give an invalid size that
    // passes both upper limits.
    QVERIFY(miniatura.width() <= 128 && miniatura.height() <= 96 && !miniatura.isEmpty());
    QVERIFY(f.Alterado());

    // A double click shows the photo in the viewer, with its description.
    QString descricaoVista;
    // The handler writes into a local variable by reference, which works because the viewer is
    // opened and closed within the emit below. The reject() ends the modal form.
    Modais().Responder([&](QDialog &d) {
        auto *visor = qobject_cast<TFormVisualizarFotos *>(&d);
        QVERIFY(visor);
        descricaoVista = visor->PnDescricao->text();
        QVERIFY(!visor->ImgFotoGeral->pixmap().isNull());
        d.reject();
    });
    emit g->cellDoubleClicked(0, 1);
    QCOMPARE(descricaoVista, QStringLiteral("quadro.jpg"));

    // Deleting a row keeps its file.
    g->selectRow(1);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnDeletarFoto")->click();
    QCOMPARE(g->rowCount(), 1);
    QVERIFY(QFileInfo::exists(pastaFotos + nome2));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(DecodificarFotos(Gravado().ImgFotos), (QList<TFotoMontagem> {{QStringLiteral("quadro.jpg"), nome1}}));

    // Export: a photo has to be checked first.
    Respostas().Limpar();
    Componente<QPushButton>(f, "BtnExportar")->click();
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral("Por favor, defina pelo menos uma foto para exportar.")});
    Respostas().Limpar();
    // Here the column comes before the value and the row last: the mark is set in column 3 of row
    // 0.
    DefinirCelulaBoolean(g, 3, true, 0);
    const QString destino = Pasta() + QStringLiteral("/exportadas");
    QDir().mkpath(destino);
    DialogosTeste().Responder(destino);
    Componente<QPushButton>(f, "BtnExportar")->click();
    QVERIFY(QFileInfo::exists(destino + QLatin1Char('/') + nome1));
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("As fotos foram exportadas com sucesso.")});

    // A file gone from the photo folder fails the export, and says so.
    QFile::remove(pastaFotos + nome1);
    Respostas().Limpar();
    DialogosTeste().Responder(destino);
    Componente<QPushButton>(f, "BtnExportar")->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(
        Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro na exportação das fotos.")));

    // Without "Editar descrição" the description cannot be edited.
    Componente<QCheckBox>(f, "ChkEdicao")->click();
    QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    Componente<QCheckBox>(f, "ChkEdicao")->click();
    QVERIFY(g->editTriggers() != QAbstractItemView::NoEditTriggers);
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabSheet1"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_fotos.png")));
}

// A text file named as a PNG is refused by its content: no row is added, and one message tells of
// the failure.
void TestFrmNovoOrcamentoCondicoes::fotoInvalidaRecusada()
{
    const QString falsa = Arquivo(Pasta(), QStringLiteral("falsa.png"), "não sou imagem");
    TFormNovoOrcamento &f = Abrir();
    DialogosTeste().Responder(falsa);
    Componente<QPushButton>(f, "BtnIncluirFoto")->click();
    QCOMPARE(Componente<QTableWidget>(f, "NxGridFotosMontagem")->rowCount(), 0);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Documentos Digitalizados"));
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(
        QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo.")));
}

// Project drawings are copied into the project folder and kept as rows of a table, which follows
// the grid on saving. The test goes through inclusion, opening, a file that has vanished and
// deletion. The grid columns are icon, original name, description and stored name, from 0 to 3.
void TestFrmNovoOrcamentoCondicoes::desenhos()
{
    // The bytes are not a real workbook and the file is still accepted, since a drawing is taken
    // without the content check that photos get.
    const QString planilha = Arquivo(Pasta(), QStringLiteral("cargas.xlsx"), "PK planilha");
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridDesenho");
    DialogosTeste().Responder(planilha);
    Componente<QPushButton>(f, "BtnIncluiDesenho")->click();
    QVERIFY(DialogosTeste().chamadas.last().filtro.contains(QStringLiteral("*.xls;*.xlsx")));
    QCOMPARE(g->rowCount(), 1);
    // The expected icon is asked for with a name that has no file behind it, so it depends on the
    // extension alone.
    QCOMPARE(CelulaInteiro(g, 0, 0), IndiceIconeArquivo(QStringLiteral("x.xlsx")));
    QCOMPARE(CelulaTexto(g, 1, 0), QStringLiteral("cargas.xlsx"));
    QCOMPARE(CelulaTexto(g, 2, 0), QStringLiteral("Projeto_cargas.xlsx"));
    // Folder and name are joined directly, so the folder path must already end with a separator.
    const QString guardado = DiretorioSistema(dsProjeto) + CelulaTexto(g, 3, 0);
    QVERIFY(CelulaTexto(g, 3, 0).startsWith(QStringLiteral("Projeto_")));
    QVERIFY(QFileInfo::exists(guardado));

    // Opened with the desktop's program.
    emit g->cellDoubleClicked(0, 1);
    QCOMPARE(AbridorTeste().abertos.last(), guardado);

    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_ProjetoDesenho")), 1);
    QCOMPARE(ValorSQL("SELECT descricaoDocumento FROM tb_ProjetoDesenho").toString(),
             QStringLiteral("Projeto_cargas.xlsx"));

    // A file gone from the folder shows icon 0 and is not opened.
    QFile::remove(guardado);
    // The editor is opened again so that the grid is loaded from the saved row while its file is
    // gone.
    TFormNovoOrcamento &h = Abrir();
    QCOMPARE(CelulaInteiro(Componente<QTableWidget>(h, "NxGridDesenho"), 0, 0), 0);
    Respostas().Limpar();
    // The earlier double click left an entry here, which would hide whether the form tries to open
    // the missing file.
    AbridorTeste().abertos.clear();
    emit Componente<QTableWidget>(h, "NxGridDesenho")->cellDoubleClicked(0, 1);
    QVERIFY(AbridorTeste().abertos.isEmpty());
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Arquivo não existe"));
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O arquivo \"cargas.xlsx\" não existe mais no diretório das imagens digitalizadas. "
                            "Verifique se o diretório do caminho não foi modificado."));

    // Deleting the row and saving removes the drawing row.
    Componente<QTableWidget>(h, "NxGridDesenho")->clearSelection();
    Componente<QTableWidget>(h, "NxGridDesenho")->setCurrentItem(nullptr);
    Respostas().Limpar();
    Componente<QPushButton>(h, "BtnDeletaDesenho")->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Registro não selecionado"));
    Componente<QTableWidget>(h, "NxGridDesenho")->selectRow(0);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(h, "BtnDeletaDesenho")->click();
    // The count in the table is taken after this save, which carries the deletion from the grid to
    // the database.
    QVERIFY(h.BtnSalvarAlteracoesClick());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_ProjetoDesenho")), 0);
    Componente<QTabWidget>(h, "PgSubInfo")->setCurrentWidget(Componente<QWidget>(h, "TabProjeto"));
    Componente<QTabWidget>(h, "PgProjeto")->setCurrentWidget(Componente<QWidget>(h, "TabDesenhoProjeto"));
    QVERIFY(h.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_desenhos.png")));
}

TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoCondicoes)

#include "tst_frmnovoorcamentocondicoes.moc"

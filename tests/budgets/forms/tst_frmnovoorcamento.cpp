/*
 * Exercises the budget editor on a stored budget and checks both what the window shows and what a
 * save leaves in the database. Each test starts from the budget built by init, with lines worth
 * 150 and 30 and one product in stock, and opens the window through m_ed, which also holds the
 * login and the client. Widgets are found by object name with Componente, so renaming one in the
 * window breaks its tests. Answers to messages and dialogs must be queued before the action that
 * shows them. Several tests change the stored budget behind an open window, to check that a save
 * compares it with what was loaded and that an approval takes stock out once.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uPainelCabecalhoOrcamento.h"
#include "budgets/forms/uPainelCustoAdicional.h"
#include "budgets/forms/uPainelObservacaoOrcamento.h"
#include "budgets/forms/uPainelSaidasOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uListaCodec.h"
#include "core/uConfigSys.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// toInt gives 0 for a null or missing value, so a check that expects 0 could not tell a missing
// row from a stored zero. The callers here expect 1, 2 and 7.
int ValorInt(const QString &sql)
{
    return ValorSQL(sql).toInt();
}

} // namespace

// The IDs below are filled again by init before each test and each data row, so a test may change
// or remove what they point to. The window opened by Abrir is held by m_ed, not by the test.
class TestFrmNovoOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init();
    // Qt Test calls this after a failed test too, so what Preparar set up in init is closed down
    // in either case.
    void cleanup() { m_ed.Encerrar(); }

    void carregaOrcamento();
    void contatoPJEPaisUm();
    void estadoDeOutroPaisCadastrado();
    void arquivoAusenteMostraLinkQuebrado();
    void fotosDecodificadasAoMostrarAba();
    void salvarGravaTudo();
    void ultimaAtualizacaoAposSalvar();
    void salvarConfere_data();
    void salvarConfere();
    void clienteDesativadoMantido();
    void bloqueioPedeConfirmacao_data();
    void bloqueioPedeConfirmacao();
    void aprovarBaixaEstoqueUmaVez();
    void falhaNaGravacaoNaoMudaNada();
    void fecharPergunta_data();
    void fecharPergunta();
    void fecharComFalhaMantemJanela();
    void statusEmBrancoNuncaGravado();
    void statusInvalidoAbreEditavel();
    void adicionarClienteTrazContatosDele();
    void editarClienteRecarregaContatos();
    void contatoDeOutroClienteRecusado();
    void vendedorComNomeInteiro();
    void duasEstacoesAprovamBaixaUmaVez();
    void janelaAntigaNaoDesfazAprovacao();
    void aprovarPorOperacaoDeLinhaBaixaUmaVez();
    void alteradoEmOutraEstacaoRecusado();
    void totalEPosicoesDasLinhasGravadas();
    void listasIlegiveisAvisadasEMantidas_data();
    void listasIlegiveisAvisadasEMantidas();

private:
    // Reads the stock without a WHERE, which works because init stores a single product. A test
    // that adds another would have to choose it by m_produto.
    double Estoque() const { return ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(); }
    TFormNovoOrcamento &Abrir() { return m_ed.Abrir(); }
    // Reads a column of the test's budget from the database and not from the window, so it tells
    // what was really saved.
    QVariant Gravado(const char *coluna) const { return m_ed.ValorOrcamento(QString::fromLatin1(coluna)); }
    EditorOrcamentoTeste m_ed;
    int m_orc = 0;
    // m_linha1 totals 150 and has the product row; m_linha2 totals 30 and has none.
    int m_linha1 = 0, m_linha2 = 0;
    int m_produto = 0;
};

void TestFrmNovoOrcamento::init()
{
    // The time fixed here is the one a save must stamp on the budget. The stored stamp is set
    // further down to 05/01/2023 - 09:30, so a save can be told from no save by that column alone.
    m_ed.Preparar(QDateTime(QDate(2023, 3, 10), QTime(14, 5)));
    // The two flags say whether the client is a company and whether it is active. This one is an
    // active person and acts as his own contact: the contact combo is expected to show his name.
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"), false, true, QStringLiteral("11144477735"),
                                           QStringLiteral("bruno@exemplo.com.br"));
    // An inactive company. It is never the budget's own client, so choosing it in the window is a
    // change, which the save must refuse.
    GravarClienteTeste(QStringLiteral("Inativo Ltda"), true, false);
    // The last argument is the revision, which gives the "(RV-2)" in titles and messages.
    m_orc = m_ed.GravarOrcamentoDoCliente(cliente, QStringLiteral("2301-15"), 2);
    // Written straight to the row, because the tests compare with these values: the last save was
    // by the logged-in user, and assembly status 1 is shown as "Aguardando Definição".
    m_ed.AlterarOrcamento({{QStringLiteral("funcRespOrcID"), m_ed.Login.PessoaID},
                           {QStringLiteral("funcRespOrcEdicaoID"), m_ed.Login.PessoaID},
                           {QStringLiteral("dataHoraAlteracao"), QStringLiteral("05/01/2023 - 09:30")},
                           {QStringLiteral("dataOrcamento"), QStringLiteral("2023-01-05")},
                           {QStringLiteral("statusMontID"), 1},
                           {QStringLiteral("projetoPaisID"), 1}});
    // Costs 20 and has 10 in stock, the figure that the approval tests start from.
    m_produto = GravarProdutoTeste(QStringLiteral("DJ-10"), QStringLiteral("Disjuntor 10 A"), 20,
                                   GravarUnidadeTeste(QStringLiteral("UN")), -1, 10, true);
    // The two lines add up to 150 + 30 = 180, the base of the totals checked after a save.
    m_linha1 = GravarLinhaTeste(m_orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 2, 100, 50, 150);
    m_linha2 = GravarLinhaTeste(m_orc, 2, QStringLiteral("A"), QStringLiteral("Disjuntor avulso"), 1, 20, 50, 30);
    // 1.5 times 2 makes 3 units, so approving the budget must bring the stock from 10 to 7.
    GravarDetalheTeste(m_orc, m_linha1, 1, m_produto, 1.5, 2, 20);
}

// Looks through a freshly loaded window without editing it. The pictures saved on the way are for
// a person to look at, and each tab is chosen before its picture is taken.
void TestFrmNovoOrcamento::carregaOrcamento()
{
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(f.windowTitle(), QStringLiteral("Orçamento 2301-15 (RV-2)"));
    QCOMPARE(f.LblTitulo->text(), QStringLiteral("Orçamento 2301-15 (RV-2)"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Cliente: Bruno Lima"));
    QCOMPARE(Componente<QLabel>(f, "LblNOrcamento")->text(), QStringLiteral("2301-15"));
    QCOMPARE(Componente<QLabel>(f, "LblNRevisaoOrc")->text(), QStringLiteral("2"));
    QCOMPARE(f.HelpContext, 165);
    QCOMPARE(Componente<QTabWidget>(f, "PgOrcamento")->currentIndex(), 0);
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombCliente")), QStringLiteral("Bruno Lima"));
    // The blank entry, Bruno Lima and Inativo Ltda.
    QCOMPARE(ItensCombo(Componente<QComboBox>(f, "CombCliente")).size(), 3); // inactive clients are listed too
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombContResp")), QStringLiteral("Bruno Lima"));
    // Stored as bare digits and shown with the CPF punctuation.
    QCOMPARE(Componente<QLabel>(f, "LblCPFCNPJ")->text(), QStringLiteral("CPF: 111.444.777-35"));
    QCOMPARE(Componente<QLabel>(f, "LblContEmail")->text(), QStringLiteral("bruno@exemplo.com.br"));
    QCOMPARE(Componente<QLineEdit>(f, "EdtFuncResp")->text(), QStringLiteral("ANA"));
    QCOMPARE(Componente<QLabel>(f, "LblUltimaAtualizacao")->text(), QStringLiteral("Última atualização por ANA em 05/01/2023 - 09:30"));
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombStatus")), QStringLiteral("Aberto"));
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombStatusMont")), QStringLiteral("Aguardando Definição"));
    // The stored status is open, so it may still be changed. Once another status is saved the
    // combo locks.
    QVERIFY(Componente<QComboBox>(f, "CombStatus")->isEnabled());
    QCOMPARE(Componente<QTableWidget>(f, "NxGridItensOrcamento")->rowCount(), 2);
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridItensOrcamento"), 3, 0), QStringLiteral("QD-01"));
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
    // One row, because just the first line uses a product.
    QCOMPARE(Componente<QTableWidget>(f, "NxGridListaGeral")->rowCount(), 1);
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentIndex(0);
    QCOMPARE(Componente<QPushButton>(f, "BtnGerarPDF")->text(), QStringLiteral("Gerar Orçamento PDF"));
    // Loading fills the same fields that mark the budget as changed when the user edits them. A
    // load that set the flag would make the window ask about saving on every close.
    QVERIFY(!f.Alterado());
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentIndex(1);
    // The help page follows the tab: 165 on the first, 152 on the second.
    QCOMPARE(f.HelpContext, 152);
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentIndex(0);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento.png")));
    Componente<QTabWidget>(f, "PgSubInfo")->setCurrentIndex(1);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_projeto.png")));
    Componente<QTabWidget>(f, "PgSubInfo")->setCurrentIndex(2);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_condicoes.png")));
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentIndex(1);
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_itens.png")));
    // Type 1 turns the output from PDF into DOCX, and ChkIncluirCarta is not offered for it.
    Componente<TPainelSaidasOrcamento>(f, "PnlSaidas")->DefinirTipoOrcamento(1);
    QCOMPARE(Componente<QPushButton>(f, "BtnGerarPDF")->text(), QStringLiteral("Gerar Orçamento DOCX"));
    QVERIFY(!Componente<QCheckBox>(f, "ChkIncluirCarta")->isVisible());
}

void TestFrmNovoOrcamento::estadoDeOutroPaisCadastrado()
{
    // Any country other than 1 would do: for country 1 the buttons that add a state or a city stay
    // disabled, as contatoPJEPaisUm checks.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Pais (ID, nomePais) VALUES (50, 'ARGENTINA')"));
    TFormNovoOrcamento &f = Abrir();
    Escolher(Componente<QComboBox>(f, "CombPais"), QStringLiteral("ARGENTINA"));
    QVERIFY(Componente<QToolButton>(f, "BtnAddEstado")->isEnabled());
    int paisRecebido = 0;
    // Plays the state register: notes which country it was opened for and adds a state of that
    // country straight to the table.
    Modais().Responder([&](QDialog &d) {
        auto *estados = qobject_cast<TFormCadEstado *>(&d);
        QVERIFY(estados);
        paisRecebido = estados->PaisSelecionadoID;
        BDTeste().exec(
            QStringLiteral("INSERT INTO tb_Estado (paisID, siglaUF, nomeEstado) VALUES (50, 'BA', 'BUENOS AIRES')"));
        // The dialog ends rejected, yet the new state must be in the combo afterwards. The list is
        // therefore loaded again however the dialog was closed.
        d.reject();
    });
    Componente<QToolButton>(f, "BtnAddEstado")->click();
    QCOMPARE(paisRecebido, 50);
    // MatchContains accepts an entry that shows more than the name.
    QVERIFY(Componente<QComboBox>(f, "CombEstado")->findText(QStringLiteral("BUENOS AIRES"), Qt::MatchContains) >= 0);
}

void TestFrmNovoOrcamento::contatoPJEPaisUm()
{
    const int pj
        = GravarClienteTeste(QStringLiteral("Alfa Painéis S.A."), true, true, QStringLiteral("11222333000181"));
    // Returns the contact's key, a text, which the combo keeps as the value of the entry. The save
    // stores that key, not the contact's name.
    const QString guid = GravarContatoTeste(pj, QStringLiteral("Carla Souza"), QStringLiteral("carla@alfa.com.br"),
                                            QStringLiteral("11"), QStringLiteral("912345678"));
    // OR IGNORE leaves country 1 alone when it is already there, possibly under another spelling.
    // That is why the expected name is read back from the table further down.
    BDTeste().exec(QStringLiteral("INSERT OR IGNORE INTO tb_Pais (ID, nomePais) VALUES (1, 'Brasil')"));
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombPais")), ValorSQL("SELECT nomePais FROM tb_Pais WHERE ID = 1").toString());
    QVERIFY(!Componente<QToolButton>(f, "BtnAddEstado")->isEnabled());
    QVERIFY(!Componente<QToolButton>(f, "BtnAddCidade")->isEnabled());

    // Choosing another client must refresh the document, the title line and the contact list
    // together. Carla can be chosen next because she belongs to this client.
    Escolher(Componente<QComboBox>(f, "CombCliente"), QStringLiteral("Alfa Painéis S.A."));
    QVERIFY(f.Alterado());
    QCOMPARE(Componente<QLabel>(f, "LblCPFCNPJ")->text(), QStringLiteral("CNPJ: 11.222.333/0001-81"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Cliente: Alfa Painéis S.A."));
    Escolher(Componente<QComboBox>(f, "CombContResp"), QStringLiteral("Carla Souza"));
    QCOMPARE(ValorSelecionado(Componente<QComboBox>(f, "CombContResp")), guid);
    QCOMPARE(Componente<QLabel>(f, "LblContEmail")->text(), QStringLiteral("carla@alfa.com.br"));
    QCOMPARE(Componente<QLabel>(f, "LblContDD")->text(), QStringLiteral("11"));
    QCOMPARE(Componente<QLabel>(f, "LblContTelefone")->text(), QStringLiteral("912345678"));
}

// A drawing or photo whose file left the folder shows the broken-link picture; the load goes on.
void TestFrmNovoOrcamento::arquivoAusenteMostraLinkQuebrado()
{
    BDTeste().exec(QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, "
                                  "descricaoDocumento) VALUES (%1, 'planta.pdf', 'Projeto_x.pdf', 'Planta')")
                       .arg(m_orc));
    // A photo is stored as its description and its file name, split by a bar. No such file is
    // written in this test.
    m_ed.AlterarOrcamento({{QStringLiteral("imgFotos"), QStringLiteral("Quadro montado|Foto_nao_existe.png")}});
    TFormNovoOrcamento &f = Abrir();
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabSheet1"));
    QCOMPARE(Componente<QTableWidget>(f, "NxGridDesenho")->rowCount(), 1);
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridDesenho"), 2, 0), QStringLiteral("Planta"));
    QCOMPARE(CelulaInteiro(Componente<QTableWidget>(f, "NxGridDesenho"), 0, 0), 0);
    QCOMPARE(Componente<QTableWidget>(f, "NxGridFotosMontagem")->rowCount(), 1);
    // A missing file still gets an icon, unlike a photo that has not been read yet, whose icon is
    // null in the next test.
    QVERIFY(!Componente<QTableWidget>(f, "NxGridFotosMontagem")->item(0, 0)->icon().isNull());
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridFotosMontagem"), 1, 0), QStringLiteral("Quadro montado"));
}

// The budget opens without decoding its photos: each file is read when the photo tab is first
// shown, so what the grid shows is the file as it is then.
void TestFrmNovoOrcamento::fotosDecodificadasAoMostrarAba()
{
    // Writes the same two files in one colour. It is called with red before the window opens and
    // with blue just before the tab is shown, so the colour of the thumbnail tells when the file
    // was read.
    const auto gravarFotos = [](Qt::GlobalColor cor) {
        QImage imagem(400, 300, QImage::Format_RGB32);
        imagem.fill(cor);
        QDir().mkpath(ConfigSys().DiretorioImgFoto);
        for (const char *nome : {"Foto_a.png", "Foto_b.png"})
            QVERIFY(imagem.save(ConfigSys().DiretorioImgFoto + QLatin1String(nome)));
    };
    gravarFotos(Qt::red);
    // CodificarFotos builds the stored text, so this test does not depend on how the list is
    // written down.
    m_ed.AlterarOrcamento({{QStringLiteral("imgFotos"),
                            CodificarFotos({{QStringLiteral("Quadro 1"), QStringLiteral("Foto_a.png")},
                                            {QStringLiteral("Quadro 2"), QStringLiteral("Foto_b.png")}})}});
    TFormNovoOrcamento &f = Abrir();
    auto *grade = Componente<QTableWidget>(f, "NxGridFotosMontagem");
    QCOMPARE(grade->rowCount(), 2);
    QCOMPARE(CelulaTexto(grade, 1, 1), QStringLiteral("Quadro 2"));
    // The rows and their descriptions are there from the start; just the pictures are missing.
    for (int r = 0; r < 2; ++r)
        QVERIFY(grade->item(r, 0)->icon().isNull());

    gravarFotos(Qt::blue);
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabSheet1"));
    for (int r = 0; r < 2; ++r) {
        const QImage miniatura = grade->item(r, 0)->icon().pixmap(grade->iconSize()).toImage();
        QVERIFY(!miniatura.isNull());
        // The middle pixel is checked, away from any edge that scaling may have blended. Red here
        // would mean that the file was read when the window opened.
        QCOMPARE(miniatura.pixelColor(miniatura.width() / 2, miniatura.height() / 2), QColor(Qt::blue));
    }
    QVERIFY(!f.Alterado()); // showing the photos changes nothing
}

void TestFrmNovoOrcamento::salvarGravaTudo()
{
    BDTeste().exec(QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, "
                                  "descricaoDocumento) VALUES (%1, 'planta.pdf', 'Projeto_x.pdf', 'Planta')")
                       .arg(m_orc));
    // Puts the first line behind the second and leaves a gap: the stored positions are now 7 and
    // 2, and the save must turn them into 2 and 1.
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = 7 WHERE ID = %1").arg(m_linha1));
    TFormNovoOrcamento &f = Abrir();
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("SUBESTAÇÃO NORTE"));
    Componente<QDoubleSpinBox>(f, "EdtNDesconto")->setValue(10);
    Componente<QPlainTextEdit>(f, "MemoObservacao")->setPlainText(QStringLiteral("ENTREGA EM DUAS ETAPAS"));
    QVERIFY(f.Alterado());
    // The return value tells whether the save went through, so the tests call the method directly
    // instead of clicking the button.
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O orçamento 2301-15 foi salvo com sucesso.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    // RegistroAlterado tells the caller that something was saved, so it is set by the save.
    // Alterado stands for edits not saved yet, so the same save clears it.
    QVERIFY(f.RegistroAlterado);
    QVERIFY(!f.Alterado());

    // Loaded from the database into a new object, so these checks see nothing that is held by the
    // window.
    TOrcamento o;
    o.ObterDados(m_orc);
    QCOMPARE(o.Projeto, QStringLiteral("SUBESTAÇÃO NORTE"));
    QCOMPARE(o.Observacao, QStringLiteral("ENTREGA EM DUAS ETAPAS"));
    QCOMPARE(o.Desconto, 10.0);
    QCOMPARE(o.Valor, 162.0); // (150 + 30) less 10 %
    QCOMPARE(o.DataHoraAlteracao, QStringLiteral("10/03/2023 - 14:05"));
    QCOMPARE(o.FuncionarioRespOrcEdicaoID, m_ed.Login.PessoaID);
    QCOMPARE(o.StatusID, 1);
    // Positions are written as the grid shows the lines: 1, 2 ... (the line moved to 7 comes last).
    QCOMPARE(ValorInt(QStringLiteral("SELECT ordemItem FROM tb_Orcamento_Itens_Descricao WHERE ID = %1").arg(m_linha2)),
             1);
    QCOMPARE(ValorInt(QStringLiteral("SELECT ordemItem FROM tb_Orcamento_Itens_Descricao WHERE ID = %1").arg(m_linha1)),
             2);
    // The drawing was not touched in the window, so the save must neither lose it nor store it
    // twice.
    QCOMPARE(ContarLinhas("tb_ProjetoDesenho"), 1);
    QCOMPARE(ValorSQL("SELECT descricaoDocumento FROM tb_ProjetoDesenho").toString(), QStringLiteral("Planta"));
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 10.0); // still open: no stock out
}

// The header tells who saved last and when, as soon as the save went through.
void TestFrmNovoOrcamento::ultimaAtualizacaoAposSalvar()
{
    // Saved last by someone else.
    m_ed.AlterarOrcamento({{QStringLiteral("funcRespOrcEdicaoID"), Gravado("clienteID")}});
    TFormNovoOrcamento &f = Abrir();
    auto *rotulo = Componente<QLabel>(f, "LblUltimaAtualizacao");
    // The client's ID was borrowed as the last editor, so the label names Bruno Lima here and must
    // change to ANA, the logged-in user, after the save.
    QCOMPARE(rotulo->text(), QStringLiteral("Última atualização por Bruno Lima em 05/01/2023 - 09:30"));
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("SUBESTAÇÃO SUL"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(rotulo->text(), QStringLiteral("Última atualização por ANA em 10/03/2023 - 14:05"));
    QCOMPARE(Gravado("dataHoraAlteracao").toString(), QStringLiteral("10/03/2023 - 14:05"));
}

// Each row leaves one thing wrong and gives the one message expected for it. caso picks the branch
// taken in salvarConfere.
void TestFrmNovoOrcamento::salvarConfere_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem cliente") << "cliente"
                                 << "Por favor, defina um cliente.";
    QTest::newRow("sem contato") << "contato"
                                 << "Por favor, defina o contato do cliente.";
    QTest::newRow("cliente desativado") << "inativo"
                                        << "Por favor, defina um novo cliente, pois este está desativado.";
    QTest::newRow("sem status") << "status"
                                << "Por favor, defina o status do orçamento.";
}

void TestFrmNovoOrcamento::salvarConfere()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    TFormNovoOrcamento &f = Abrir();
    if (caso == QLatin1String("cliente"))
        Componente<QComboBox>(f, "CombCliente")->setCurrentIndex(0);
    else if (caso == QLatin1String("contato"))
        Componente<QComboBox>(f, "CombContResp")->setCurrentIndex(0);
    else if (caso == QLatin1String("inativo")) {
        // The inactive client gets a contact of its own, which is then chosen, so that being
        // inactive is the one thing wrong and the message is not about the contact.
        Escolher(Componente<QComboBox>(f, "CombCliente"), QStringLiteral("Inativo Ltda"));
        GravarContatoTeste(IDSelecionado(Componente<QComboBox>(f, "CombCliente")), QStringLiteral("Zé"));
        // The contact was stored after the client was chosen, so the combo does not list it yet
        // and the panel has to load the contacts again.
        Componente<TPainelCabecalhoOrcamento>(f, "TabInformacao")->CarregarContatosCliente(IDSelecionado(Componente<QComboBox>(f, "CombCliente")));
        Escolher(Componente<QComboBox>(f, "CombContResp"), QStringLiteral("Zé"));
    } else
        Componente<QComboBox>(f, "CombStatus")->setCurrentIndex(0);
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    // The stamp set by init is still there, so the refused save did not reach the budget row.
    QCOMPARE(Gravado("dataHoraAlteracao").toString(), QStringLiteral("05/01/2023 - 09:30"));
    QVERIFY(!f.RegistroAlterado);
}

void TestFrmNovoOrcamento::clienteDesativadoMantido()
{
    // Deactivates the client that the budget already has. The save accepts it, while salvarConfere
    // shows that changing to an inactive client is refused: an old budget stays editable after its
    // client is turned off.
    Statement(BDTeste(), QStringLiteral("UPDATE tb_Pessoa SET ativo = 0 WHERE ID = :ID"))
        .bind(QStringLiteral("ID"), m_ed.Cliente)
        .exec();
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(f.BtnSalvarAlteracoesClick());
}

// motivo is the word the question uses. A cancelled status gives it by itself; under an approved
// status it comes from the assembly status, cancelled or finished. The answer travels as an int
// and is turned back into TCVMsgResult in the test.
void TestFrmNovoOrcamento::bloqueioPedeConfirmacao_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("montagem");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<int>("resposta");
    QTest::newRow("cancelado, não") << "Cancelado"
                                    << "Aguardando Definição"
                                    << "orçamento cancelado" << int(msgRNao);
    QTest::newRow("cancelado, sim") << "Cancelado"
                                    << "Aguardando Definição"
                                    << "orçamento cancelado" << int(msgRSim);
    QTest::newRow("projeto cancelado") << "Aprovado"
                                       << "Projeto Cancelado"
                                       << "projeto cancelado" << int(msgRSim);
    QTest::newRow("projeto finalizado") << "Aprovado"
                                        << "Finalizado"
                                        << "projeto finalizado" << int(msgRNao);
}

void TestFrmNovoOrcamento::bloqueioPedeConfirmacao()
{
    QFETCH(QString, status);
    QFETCH(QString, montagem);
    QFETCH(QString, motivo);
    QFETCH(int, resposta);
    TFormNovoOrcamento &f = Abrir();
    // The status is chosen before the assembly status, as a user would do it. The answer to the
    // question is queued after both and before the save.
    Escolher(Componente<QComboBox>(f, "CombStatus"), status);
    Escolher(Componente<QComboBox>(f, "CombStatusMont"), montagem);
    Respostas().Responder(TCVMsgResult(resposta));
    const bool salvou = f.BtnSalvarAlteracoesClick();
    QCOMPARE(salvou, resposta == msgRSim);
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O orcamento foi definido como %1. Isso significa que ele não poderá ser mais editado. "
                            "Caso deseje editar as informações, deverá criar uma cópia ou revisão. Deseja continuar?")
                 .arg(motivo));
    QCOMPARE(Respostas().chamadas.first().tipo, msgInterrogacao);
    const int gravado = Gravado("statusID").toInt();
    // With "Não" the stored status is still 1, the open one from init. With "Sim" it is the one
    // the combo shows.
    QCOMPARE(gravado, salvou ? IDSelecionado(Componente<QComboBox>(f, "CombStatus")) : 1);
    QCOMPARE(Componente<QComboBox>(f, "CombStatus")->isEnabled(), !salvou); // the status locks once saved away from open
}

void TestFrmNovoOrcamento::aprovarBaixaEstoqueUmaVez()
{
    TFormNovoOrcamento &f = Abrir();
    Escolher(Componente<QComboBox>(f, "CombStatus"), QStringLiteral("Aprovado"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 7.0); // 10 - 1,5 x 2
    QVERIFY(!Componente<QComboBox>(f, "CombStatus")->isEnabled());
    // An approved budget still takes changes in other fields. This second save must not take
    // another 3 units, which would leave 4.
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 7.0);

    // Opened again on the approved budget: saving never takes stock out again.
    TFormNovoOrcamento &g = Abrir();
    // This window read the approval from the database and did not make it, so it must know from
    // the stored status that the stock has already gone out.
    QVERIFY(!Componente<QComboBox>(g, "CombStatus")->isEnabled());
    QVERIFY(g.BtnSalvarAlteracoesClick());
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 7.0);
}

// The budget row, drawings, positions and stock go together: a failing part leaves all as it was
// and the window keeps the user's edits.
void TestFrmNovoOrcamento::falhaNaGravacaoNaoMudaNada()
{
    BDTeste().exec(QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, "
                                  "descricaoDocumento) VALUES (%1, 'planta.pdf', 'Projeto_x.pdf', 'Planta')")
                       .arg(m_orc));
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = 7 WHERE ID = %1").arg(m_linha1));
    TFormNovoOrcamento &f = Abrir();
    // With an approval chosen, the failing save would also have to take stock out, so the stock
    // shows whether anything was kept.
    Escolher(Componente<QComboBox>(f, "CombStatus"), QStringLiteral("Aprovado"));
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("SUBESTAÇÃO NORTE"));
    // Makes each UPDATE of the budget row fail through a temporary trigger, which is dropped by
    // name further down to let the save pass.
    FalharEscrita(QStringLiteral("tb_Orcamento"), QStringLiteral("UPDATE"));
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("falha simulada")));
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("O orçamento 2301-15 não foi salvo")));
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 10.0);
    // Still 7: the lines were not numbered again either.
    QCOMPARE(ValorInt(QStringLiteral("SELECT ordemItem FROM tb_Orcamento_Itens_Descricao WHERE ID = %1").arg(m_linha1)),
             7);
    QCOMPARE(ContarLinhas("tb_ProjetoDesenho"), 1);
    QCOMPARE(Gravado("statusID").toInt(), 1);
    QCOMPARE(Componente<QLineEdit>(f, "EdtProjeto")->text(), QStringLiteral("SUBESTAÇÃO NORTE"));
    QVERIFY(Componente<QComboBox>(f, "CombStatus")->isEnabled());
    // The edits remain unsaved, so closing the window would still ask about them. RegistroAlterado
    // stays false, since the caller has nothing new to load.
    QVERIFY(f.Alterado());
    QVERIFY(!f.RegistroAlterado);

    // Once the cause is gone the same save goes through, stock out included.
    BDTeste().exec(QStringLiteral("DROP TRIGGER temp.falha_tb_Orcamento"));
    Respostas().Limpar();
    // The user does not choose the approval again: the window kept it, so the repeated save takes
    // the 3 units and leaves 7.
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(ValorSQL("SELECT qtdeEstoque FROM tb_Prod_Servico").toDouble(), 7.0);
}

// A resposta of -1 means that no question is expected and no answer is queued. In the row
// "bloqueado" the budget is cancelled, and the window closes without asking although a field was
// edited. Answering "Sim" also brings the message of a successful save.
void TestFrmNovoOrcamento::fecharPergunta_data()
{
    QTest::addColumn<bool>("editar");
    QTest::addColumn<bool>("bloqueado");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = QStringLiteral("O orcamento foi alterado. Deseja salvar as alterações?");
    QTest::newRow("sem alteração") << false << false << -1 << QStringList();
    QTest::newRow("alterado, não") << true << false << int(msgRNao) << QStringList {pergunta};
    QTest::newRow("alterado, sim") << true << false << int(msgRSim)
                                   << QStringList {pergunta,
                                                   QStringLiteral("O orçamento 2301-15 foi salvo com sucesso.")};
    QTest::newRow("bloqueado") << true << true << -1 << QStringList();
}

void TestFrmNovoOrcamento::fecharPergunta()
{
    QFETCH(bool, editar);
    QFETCH(bool, bloqueado);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    if (bloqueado)
        m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 2}});
    TFormNovoOrcamento &f = Abrir();
    if (editar)
        Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    if (resposta >= 0)
        Respostas().Responder(TCVMsgResult(resposta));
    // close() goes through the window's own handling, where the question is asked and the save may
    // run.
    f.close();
    QVERIFY(!f.isVisible());
    QCOMPARE(Respostas().Textos(), mensagens);
    // The project changes in the database with "Sim" alone. In the other rows it stays empty, as
    // init left it.
    QCOMPARE(Gravado("projeto").toString(), resposta == msgRSim ? QStringLiteral("OUTRA OBRA") : QString());
}

void TestFrmNovoOrcamento::fecharComFalhaMantemJanela()
{
    TFormNovoOrcamento &f = Abrir();
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    // Without a contact the save is refused, so "Sim" to the question leads to a save that fails.
    // The window must then cancel the close.
    Componente<QComboBox>(f, "CombContResp")->setCurrentIndex(0);
    Respostas().Responder(msgRSim);
    f.close();
    QVERIFY(f.isVisible()); // the refused save keeps the window and the edits
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("Por favor, defina o contato do cliente."));
    QCOMPARE(Componente<QLineEdit>(f, "EdtProjeto")->text(), QStringLiteral("OUTRA OBRA"));
}

// A line operation saves the budget as the window shows it: a blank status choice keeps the
// stored status instead of writing one the Save button would refuse.
void TestFrmNovoOrcamento::statusEmBrancoNuncaGravado()
{
    TFormNovoOrcamento &f = Abrir();
    Componente<QComboBox>(f, "CombStatus")->setCurrentIndex(0); // the blank entry
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabItens"));
    // Changing the general factor is the line operation used here. It asks for confirmation and
    // then saves the budget together with the lines.
    Componente<QDoubleSpinBox>(f, "EdtNFatorGeral")->setValue(40);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnAlterarFatorGeral")->click();
    // 1 is the stored status from before; the blank choice was not written over it.
    QCOMPARE(Gravado("statusID").toInt(), 1);
    QVERIFY(Componente<QComboBox>(f, "CombStatus")->isEnabled());
    QVERIFY(!Componente<QComboBox>(f, "CombStatusMont")->isEnabled());

    // Closed first, so that the new window reads the status from the database and does not inherit
    // the blank choice.
    m_ed.Fechar();
    Respostas().Limpar();
    TFormNovoOrcamento &g = Abrir();
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(g, "CombStatus")), QStringLiteral("Aberto"));
    QVERIFY(g.BtnSalvarAlteracoesClick());
}

// A status left invalid by an older version opens editable; the user picks one and saves.
void TestFrmNovoOrcamento::statusInvalidoAbreEditavel()
{
    // -1 matches no entry of the status combo.
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), -1}});
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(Componente<QComboBox>(f, "CombStatus")->isEnabled());
    QVERIFY(Componente<QPushButton>(f, "BtnSalvarAlteracoes")->isEnabled());
    // The save refuses it with the same message as for a blank status, so the user has to choose
    // one.
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o status do orçamento.")});
    Respostas().Limpar();
    Componente<QComboBox>(f, "CombStatus")->setCurrentIndex(Componente<QComboBox>(f, "CombStatus")->findText(QStringLiteral("Aberto")));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(Gravado("statusID").toInt(), 1);

    // A line operation over a still invalid status stores it open.
    m_ed.Fechar();
    // Set again, because the save above has just stored 1.
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), -1}});
    TFormNovoOrcamento &g = Abrir();
    Componente<QTabWidget>(g, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(g, "TabItens"));
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(g, "BtnAlterarFatorGeral")->click();
    // statusEmBrancoNuncaGravado had a valid stored status to keep. Here there is none, so the
    // line operation writes 1, open.
    QCOMPARE(Gravado("statusID").toInt(), 1);
}

// "Adicionar Cliente" selects the new client with its own contacts and document, as the wizard
// does; the previous client's contact is never saved with it.
void TestFrmNovoOrcamento::adicionarClienteTrazContatosDele()
{
    // initTestCase registers just the budget forms; the client form that the button opens comes
    // from this other set.
    RegistrarFormulariosCadastros();
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(Componente<QToolButton>(f, "BtnAddCliente")->isEnabled());
    int novo = 0;
    // Plays the user filling in the client form: stores a company with one contact, then hands its
    // ID back through IDPessoa with RegistroAlterado set, which tells the editor to take it.
    Modais().Responder([&](QDialog &d) {
        // A cast to a reference throws when the dialog is of another type, so a wrong form cannot
        // pass unnoticed.
        auto &cliente = dynamic_cast<TFormCadGenPessoa &>(d);
        QCOMPARE(cliente.Status, mNovo);
        novo = GravarClienteTeste(QStringLiteral("Alfa Painéis S.A."), true, true, QStringLiteral("11222333000181"));
        GravarContatoTeste(novo, QStringLiteral("Carla Souza"), QStringLiteral("carla@alfa.com.br"));
        cliente.IDPessoa = novo;
        cliente.RegistroAlterado = true;
        d.accept();
    });
    Componente<QToolButton>(f, "BtnAddCliente")->click();
    QCOMPARE(IDSelecionado(Componente<QComboBox>(f, "CombCliente")), novo);
    QCOMPARE(Componente<QLabel>(f, "LblCPFCNPJ")->text(), QStringLiteral("CNPJ: 11.222.333/0001-81"));
    // Bruno Lima, the contact of the earlier client, is no longer listed.
    QCOMPARE(ItensCombo(Componente<QComboBox>(f, "CombContResp")), (QStringList {QString(), QStringLiteral("Carla Souza")}));
    // Nothing is chosen for the user, not even when there is a single contact, so the next save is
    // refused until one is picked.
    QCOMPARE(Componente<QComboBox>(f, "CombContResp")->currentIndex(), -1);
    QVERIFY(Componente<QLabel>(f, "LblContEmail")->text().isEmpty());
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o contato do cliente.")});
    // The refused save left the earlier client on the stored budget.
    QCOMPARE(Gravado("clienteID").toInt(), m_ed.Cliente);

    Respostas().Limpar();
    Escolher(Componente<QComboBox>(f, "CombContResp"), QStringLiteral("Carla Souza"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(Gravado("clienteID").toInt(), novo);
    // The stored contact is the key kept by the combo entry, not the name shown.
    QCOMPARE(Gravado("contatoAdicional").toString(), ValorSelecionado(Componente<QComboBox>(f, "CombContResp")));
}

// "Editar Cliente" reloads the client's contacts: one added there can be chosen at once, and the
// chosen one stays chosen.
void TestFrmNovoOrcamento::editarClienteRecarregaContatos()
{
    RegistrarFormulariosCadastros();
    const int pj
        = GravarClienteTeste(QStringLiteral("Beta Quadros Ltda"), true, true, QStringLiteral("11222333000181"));
    const QString carla = GravarContatoTeste(pj, QStringLiteral("Carla Souza"), QStringLiteral("carla@beta.com.br"));
    // The budget gets this client and contact before the window opens, so Carla is the chosen
    // contact when the client is edited.
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), pj}, {QStringLiteral("contatoAdicional"), carla}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombContResp")), QStringLiteral("Carla Souza"));
    Modais().Responder([&](QDialog &d) {
        auto &cliente = dynamic_cast<TFormCadGenPessoa &>(d);
        QCOMPARE(cliente.IDPessoa, pj);
        // Stored while the client form is open, so a contact list kept from before would not have
        // him.
        GravarContatoTeste(pj, QStringLiteral("Davi Rocha"));
        cliente.RegistroAlterado = true;
        d.accept();
    });
    Componente<QToolButton>(f, "BtnEditaCliente")->click();
    QCOMPARE(ItensCombo(Componente<QComboBox>(f, "CombContResp")),
             (QStringList {QString(), QStringLiteral("Carla Souza"), QStringLiteral("Davi Rocha")}));
    // The choice is compared by key and not by its place in the list, which may change when the
    // contacts are loaded again.
    QCOMPARE(ValorSelecionado(Componente<QComboBox>(f, "CombContResp")), carla);
    QCOMPARE(Componente<QLabel>(f, "LblContEmail")->text(), QStringLiteral("carla@beta.com.br"));
}

// The save names only a contact of the budget's client, however the combos got out of step.
void TestFrmNovoOrcamento::contatoDeOutroClienteRecusado()
{
    const int pj = GravarClienteTeste(QStringLiteral("Gama Ltda"), true, true, QStringLiteral("11222333000181"));
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombContResp")), QStringLiteral("Bruno Lima"));
    // The window now pairs Gama with Bruno's contact. Both combos have a choice, so the save has
    // to check whom the contact belongs to, not just that one is chosen.
    SelecionarID(Componente<QComboBox>(f, "CombCliente"), pj); // no reload of the contacts
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o contato do cliente.")});
    QCOMPARE(Gravado("clienteID").toInt(), m_ed.Cliente);
}

// The seller combo shows a seller's full name.
void TestFrmNovoOrcamento::vendedorComNomeInteiro()
{
    const QString nome = QStringLiteral("Maria Aparecida dos Santos Figueiredo");
    const int vendedor = GravarPessoaTeste(nome);
    // The person also gets a row in tb_Funcionario under the same ID, which makes her an employee
    // whom the budget can name as its seller.
    Statement(BDTeste(), QStringLiteral("INSERT INTO tb_Funcionario (pessoaID) VALUES (:ID)"))
        .bind(QStringLiteral("ID"), vendedor)
        .exec();
    m_ed.AlterarOrcamento({{QStringLiteral("vendedorRespID"), vendedor}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(TextoSelecionado(Componente<QComboBox>(f, "CombVendResp")), nome);
    // Delivers the pending layout events, so that the width measured below is the final one.
    QCoreApplication::sendPostedEvents();
    // The name is measured in the combo's own font: a combo narrower than that would have to cut
    // it. On failure the message shows the width found.
    QVERIFY2(Componente<QComboBox>(f, "CombVendResp")->width() > Componente<QComboBox>(f, "CombVendResp")->fontMetrics().horizontalAdvance(nome),
             qPrintable(QString::number(Componente<QComboBox>(f, "CombVendResp")->width())));
}

// Two stations approve the same open budget: the stock leaves once, and the second save, whose
// window still remembers an open budget, is refused with its edits kept.
void TestFrmNovoOrcamento::duasEstacoesAprovamBaixaUmaVez()
{
    TFormNovoOrcamento &a = Abrir();
    // Both windows load the budget while it is still open. The second one belongs to the test, so
    // the two can be used side by side.
    const std::unique_ptr<TFormNovoOrcamento> b = m_ed.AbrirOutro();
    Escolher(Componente<QComboBox>(a, "CombStatus"), QStringLiteral("Aprovado"));
    Escolher(Componente<QComboBox>(*b, "CombStatus"), QStringLiteral("Aprovado"));
    Componente<QLineEdit>(*b, "EdtProjeto")->setText(QStringLiteral("OBRA DA ESTAÇÃO B"));
    QVERIFY(a.BtnSalvarAlteracoesClick());
    QCOMPARE(Estoque(), 7.0);
    Respostas().Limpar();
    // Judged by what b loaded, this would be a first approval and would take the stock from 7 to
    // 4. The save has to look at the stored row instead.
    QVERIFY(!b->BtnSalvarAlteracoesClick());
    QCOMPARE(Estoque(), 7.0);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(
                 QStringLiteral("O orçamento 2301-15 (RV-2) foi aprovado em outra estação depois de aberto nesta "
                                "janela.")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QCOMPARE(Componente<QLineEdit>(*b, "EdtProjeto")->text(), QStringLiteral("OBRA DA ESTAÇÃO B"));
    // Nothing of b was saved, so its caller must not be told to load the list again.
    QVERIFY(!b->RegistroAlterado);
    QCOMPARE(Gravado("projeto").toString(), QString());
    QCOMPARE(Gravado("statusID").toInt(), 3);
}

// A window still showing the budget open saves after another station approved it: the budget
// stays approved, no stock comes back, and a later approval takes nothing again.
void TestFrmNovoOrcamento::janelaAntigaNaoDesfazAprovacao()
{
    // Opened before the approval, so it goes on showing the status as open.
    TFormNovoOrcamento &antiga = Abrir();
    {
        // The block destroys the other window once its save is done, and the old window carries on
        // alone.
        const std::unique_ptr<TFormNovoOrcamento> outra = m_ed.AbrirOutro();
        Escolher(Componente<QComboBox>(*outra, "CombStatus"), QStringLiteral("Aprovado"));
        QVERIFY(outra->BtnSalvarAlteracoesClick());
    }
    QCOMPARE(Estoque(), 7.0);
    QApplication::setActiveWindow(&antiga);
    Componente<QLineEdit>(antiga, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    Respostas().Limpar();
    // The user touched just the project here, but a save of the whole budget would also write back
    // the open status this window loaded, turning 3 into 1.
    QVERIFY(!antiga.BtnSalvarAlteracoesClick());
    QCOMPARE(Gravado("statusID").toInt(), 3);
    QCOMPARE(Gravado("projeto").toString(), QString());
    QCOMPARE(Estoque(), 7.0);

    // Opened again, it shows the approval and saves without taking stock.
    TFormNovoOrcamento &nova = Abrir();
    // The new window loaded the approval, so its status is locked and the same edit now goes
    // through.
    QVERIFY(!Componente<QComboBox>(nova, "CombStatus")->isEnabled());
    Componente<QLineEdit>(nova, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    QVERIFY(nova.BtnSalvarAlteracoesClick());
    QCOMPARE(Gravado("projeto").toString(), QStringLiteral("OUTRA OBRA"));
    QCOMPARE(Estoque(), 7.0);
}

// An approval chosen in the window and saved by a line operation (under the wait window) takes
// the stock too, once.
void TestFrmNovoOrcamento::aprovarPorOperacaoDeLinhaBaixaUmaVez()
{
    TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));
    Escolher(Componente<QComboBox>(f, "CombStatus"), QStringLiteral("Aprovado"));
    // Row 1 is m_linha2. Removing it leaves the first line and its product, so the stock to take
    // out is still 1.5 times 2.
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->selectRow(1); // the loose product, without product rows
    // Confirms the removal; without an answer queued the question would not get the "Sim" that the
    // test needs.
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnRemoverItem")->click();
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(Gravado("statusID").toInt(), 3);
    QCOMPARE(Estoque(), 7.0);
    // The line operation has already stored the approval, and the Save button must find it there
    // and take nothing more.
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(Estoque(), 7.0);
}

// Any column changed at another station since the window read the budget refuses the save; the
// window's edits stay, and the budget keeps what the other station wrote.
void TestFrmNovoOrcamento::alteradoEmOutraEstacaoRecusado()
{
    TFormNovoOrcamento &f = Abrir();
    // Written behind the open window, as another station would do it. The user does not touch the
    // discount, so the refusal has to come from comparing the stored row with what was loaded, not
    // from looking at the edited field.
    m_ed.AlterarOrcamento({{QStringLiteral("desconto"), 15}});
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("MINHA OBRA"));
    QVERIFY(!f.BtnSalvarAlteracoesClick());
    QVERIFY(Respostas().Ultima().contains(QStringLiteral("foi alterado em outra estação")));
    QCOMPARE(Gravado("desconto").toDouble(), 15.0);
    QCOMPARE(Gravado("projeto").toString(), QString());
    QCOMPARE(Componente<QLineEdit>(f, "EdtProjeto")->text(), QStringLiteral("MINHA OBRA"));

    // Its own observation save is no change from elsewhere: the next save goes through.
    TFormNovoOrcamento &g = Abrir();
    Componente<QPlainTextEdit>(g, "MemoObservacao")->setPlainText(QStringLiteral("Entregar pela manhã"));
    // Saves the observation by itself, which changes the stored row after the window read it. The
    // window must take that change into what it remembers, or the next save would be refused as if
    // another station had made it.
    Componente<TPainelObservacaoOrcamento>(g, "TabObservacao")->BtnSalvarObsClick();
    Componente<QLineEdit>(g, "EdtProjeto")->setText(QStringLiteral("MINHA OBRA"));
    QVERIFY(g.BtnSalvarAlteracoesClick());
    QCOMPARE(Gravado("projeto").toString(), QStringLiteral("MINHA OBRA"));
    // The value follows what was found stored, the 15 % discount included: 180 less 27.
    QCOMPARE(Gravado("valorOrcamento").toDouble(), 153.0);
}

// The stored value and positions come from the stored lines in the save's transaction: a line
// operation cut off before its save (the value left stale, a gap in the positions), or a line
// added at another station after the window loaded, are set right by the next save.
void TestFrmNovoOrcamento::totalEPosicoesDasLinhasGravadas()
{
    // 999 stands for a value left stale: the stored lines add up to 180.
    m_ed.AlterarOrcamento({{QStringLiteral("valorOrcamento"), 999}});
    // The positions become 1 and 5, with a gap that the save has to close.
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = 5 WHERE ID = %1").arg(m_linha2));
    TFormNovoOrcamento &f = m_ed.Abrir(QStringLiteral("TabItens"));
    // The window shows the sum of the lines, not the stored 999.
    QCOMPARE(Componente<QLabel>(f, "LblValorVenda")->text(), QStringLiteral("180,00"));
    // Added after the window loaded, so its grid does not show this line. Its position, 2, falls
    // between the stored 1 and 5.
    const int nova = GravarLinhaTeste(m_orc, 2, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 10, 0, 10);
    QVERIFY(f.BtnSalvarAlteracoesClick());
    // 150 + 30 + 10, with no discount: the line that the window has not seen counts as well.
    QCOMPARE(Gravado("valorOrcamento").toDouble(), 190.0);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT GROUP_CONCAT(ID || ':' || ordemItem, ' ') FROM"
                                     " (SELECT ID, ordemItem FROM tb_Orcamento_Itens_Descricao ORDER BY ordemItem)"))
                 .toString(),
             QStringLiteral("%1:1 %2:2 %3:3").arg(m_linha1).arg(m_linha2).arg(nova));
}

// Each row holds a stored text that breaks one rule of its list. lista is the name by which the
// warning must call that list.
void TestFrmNovoOrcamento::listasIlegiveisAvisadasEMantidas_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("lista");
    // Costs are split by semicolons and their four fields by bars. Numbers take a decimal comma,
    // so the point in "2.5" does not read.
    QTest::newRow("ponto por vírgula") << "custoAdicional"
                                       << "1|Frete|2.5|10,00;2|Seguro|0|150,00"
                                       << "custos adicionais";
    // The first cost has three fields instead of four. The second one is sound, but the list as a
    // whole counts as unreadable.
    QTest::newRow("campo a menos") << "custoAdicional"
                                   << "1|Frete|0;2|Seguro|0|150,00"
                                   << "custos adicionais";
    // Too large for a double, which ends near 1.8e308.
    QTest::newRow("número enorme") << "custoAdicional"
                                   << "1|Frete|0|1e999"
                                   << "custos adicionais";
    // Some number parsers accept "nan", but it is no amount that could be added up.
    QTest::newRow("não é número") << "custoAdicional"
                                  << "1|Frete|0|nan"
                                  << "custos adicionais";
    // A topic needs a title and a value, and "Prazo" comes without the second.
    QTest::newRow("tópico sem valor") << "topicoCustom"
                                      << "Garantia|12 meses;Prazo"
                                      << "tópicos das condições comerciais";
    // A photo has two fields, description and file name; the third makes the text unreadable.
    QTest::newRow("foto com campo a mais") << "imgFotos"
                                           << "Quadro|Foto_1.jpg|x"
                                           << "fotos da montagem";
}

// A stored list that does not read back whole is told when the budget opens, and the save keeps
// its text as stored; a list the user changes replaces it.
void TestFrmNovoOrcamento::listasIlegiveisAvisadasEMantidas()
{
    QFETCH(QString, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, lista);
    m_ed.AlterarOrcamento({{coluna, texto}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    QVERIFY2(Respostas().chamadas.first().mensagem.contains(lista), qPrintable(Respostas().Ultima()));
    // Edits another field and leaves the list alone, so the save has a change to write without a
    // reason to touch the list.
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("OUTRA OBRA"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    // The text must come back exactly as it was, including the part that could not be read.
    QCOMPARE(Gravado(coluna.toLatin1().constData()).toString(), texto);

    TFormNovoOrcamento &g = Abrir();
    if (coluna == QLatin1String("custoAdicional")) {
        // Adding a cost is enough to count as the user's change to this list.
        Componente<TPainelCustoAdicional>(g, "PainelCustoAdicional")->BtnAdicionarAdicionalClick();
    } else if (coluna == QLatin1String("topicoCustom")) {
        // setText on an item makes the table report a change, as typing in the cell would, so the
        // window takes it for an edit by the user.
        Componente<QTableWidget>(g, "NxGridCondicoesComerciais")->item(0, 1)->setText(QStringLiteral("24 meses"));
    } else {
        // A photo the user adds.
        const QString foto = m_ed.PastaDados() + QStringLiteral("/nova.png");
        QImage imagem(40, 30, QImage::Format_RGB32);
        imagem.fill(Qt::darkGreen);
        // The picture must exist as a real file, because the window is about to include it. The
        // file dialog is then answered with its path, before the click that opens it.
        QVERIFY(imagem.save(foto));
        DialogosTeste().Responder(foto);
        Componente<QPushButton>(g, "BtnIncluirFoto")->click();
    }
    QVERIFY(g.BtnSalvarAlteracoesClick());
    // Checks just that the old text was replaced, not what the new one holds.
    QVERIFY(Gravado(coluna.toLatin1().constData()).toString() != texto);
}

TAVOLITE_TEST_MAIN(TestFrmNovoOrcamento)

#include "tst_frmnovoorcamento.moc"

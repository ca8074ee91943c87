/*
 * Runs the report commands of the budget editor's PDF menu and checks the files, the messages and
 * the text a client would read. A whole budget is stored before each test, the configuration
 * points to folders inside the test data, and the preview is hooked so that nothing waits for a
 * user. A test changes the stored budget or the open form, queues its answers, triggers a menu
 * entry through Acionar, and then reads the PDF, the recorded messages or the preview counters.
 * The editor must be open before Acionar, which looks for the menu in it.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmTemplateOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uTemplates.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "platform/ReportPreview.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RelatorioExemplo.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>

namespace {

// Looks at the preview without a modal window.
class VisualizacaoTeste : public ReportInteraction
{
public:
    // Stays 0 when a command is refused before it gets as far as the preview.
    int vezes = 0;
    int paginas = 0;
    // Path for a picture of the preview; while it is empty none is taken.
    QString captura;
    // Answers without opening a printer dialog, which would wait for a user.
    bool choosePrinter(QPrinter &, QWidget *) override { return false; }
    // Returns at once instead of running the dialog, so the menu action that led here ends within
    // the test. The cast relies on the dialog being a ReportPreview. The pages are counted here,
    // while the report just prepared is still the current one.
    void showPreview(QDialog &preview) override
    {
        ++vezes;
        auto &p = static_cast<ReportPreview &>(preview);
        p.resize(900, 1000);
        if (!captura.isEmpty())
            p.grab().save(captura);
        paginas = dtmPrincipal().FrxGeral.pageCount();
    }
};

// Kept in one place because one test checks both that this text appears and that it later does
// not.
const QString Carta = QStringLiteral("Por favor, defina o arquivo RTF da carta de apresentação, pois o mesmo não "
                                     "existe ou não foi selecionado, na aba Configurações do sistema.");

} // namespace

class TestFrmNovoOrcamentoRelatorio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuHabilitado();
    void pdfDoOrcamento_data();
    void pdfDoOrcamento();
    void edicoesNaoSalvasEntramNoRelatorio();
    void geraDuasVezesSubstitui();
    void pastaAusenteAvisa();
    void cartaAusenteRecusa_data();
    void cartaAusenteRecusa();
    void falhaNaGravacaoNaoOfereceAbrir();
    void falhaAoAbrirAvisa();
    void visualizacao();
    void opcoesTemplateAbreEscolha();

private:
    TFormNovoOrcamento &Abrir() { return m_ed.Abrir(); }
    void Acionar(const char *item);
    // The folder carries the number without the revision, so revision 3 lands here too. The parts
    // are simply joined, so DiretorioOrcPDF has to end with a slash.
    QString PastaOrcamento() const { return ConfigSys().DiretorioOrcPDF + QStringLiteral("2405-17/"); }

    EditorOrcamentoTeste m_ed;
    // A member, so that the address given to setReportInteraction stays valid from init until
    // cleanup clears it.
    VisualizacaoTeste m_visualizacao;
    int m_orc = 0;
};

void TestFrmNovoOrcamentoRelatorio::init()
{
    m_ed.Preparar();
    QVERIFY(InstalarTemplates());
    ConfigSys().DiretorioOrcPDF = m_ed.PastaDados() + QStringLiteral("/orcamento_pdf/");
    // The base folder has to exist, since the command refuses a missing one, as pastaAusenteAvisa
    // shows. The budget's own folder below it is left for the command to create.
    QVERIFY(QDir().mkpath(ConfigSys().DiretorioOrcPDF));
    ConfigSys().NomeMontadora = QStringLiteral("Corvane Painéis Elétricos Ltda.");
    ConfigSys().Cabecalho = QStringLiteral("Rua das Indústrias, 1200 — Campinas/SP\nCNPJ 98.765.432/0001-10");
    ConfigSys().ImgLogo = QFileInfo(CriarLogoExemplo(ConfigSys().DiretorioImgLogotipo)).fileName();

    // A company client whose contact has no phone.
    const int cliente
        = GravarClienteTeste(QStringLiteral("Alfa Painéis S.A."), true, true, QStringLiteral("11222333000181"));
    const QString contato
        = GravarContatoTeste(cliente, QStringLiteral("Carla Souza"), QStringLiteral("carla@alfa.com.br"));
    // The 10 is the discount in percent, followed by a tax of 0.
    m_orc = m_ed.GravarOrcamentoDoCliente(cliente, QStringLiteral("2405-17"), 0, 10, 0, contato);
    m_ed.AlterarOrcamento({{QStringLiteral("funcRespOrcID"), m_ed.Login.PessoaID},
                           {QStringLiteral("dataOrcamento"), QStringLiteral("2024-05-20")},
                           {QStringLiteral("statusMontID"), 1},
                           {QStringLiteral("projetoPaisID"), 1},
                           {QStringLiteral("prazoEntregaID"), 1},
                           {QStringLiteral("descricaoPagamentoID"), 1},
                           {QStringLiteral("transporte"), QStringLiteral("FOB Campinas")},
                           {QStringLiteral("validadeDias"), 30},
                           {QStringLiteral("projeto"), QStringLiteral("Subestação Norte")},
                           {QStringLiteral("complemento"), QStringLiteral("Composição:\n<grupo_itens>")}});
    const int produto = GravarProdutoTeste(QStringLiteral("DJ-10"), QStringLiteral("Disjuntor 10 A"), 20,
                                           GravarUnidadeTeste(QStringLiteral("UN")));
    // Two boards sold for 3000 give the 1.500,00 a unit seen in the report. The loose product
    // costs 20 plus 25 %, that is 25,00 each and 100 for four, which makes the subtotal 3.100,00.
    const int quadro
        = GravarLinhaTeste(m_orc, 1, QStringLiteral("P"), QStringLiteral("QD-01 Quadro de luz"), 2, 1000, 50, 3000);
    GravarDetalheTeste(m_orc, quadro, 1, produto, 3, 2, 20);
    GravarLinhaTeste(m_orc, 2, QStringLiteral("A"), QStringLiteral("Disjuntor avulso"), 4, 20, 25, 100);
    // Assigning a new value clears the counters and the picture path left by the previous test,
    // while the object keeps its address.
    m_visualizacao = VisualizacaoTeste();
    setReportInteraction(&m_visualizacao);
}

void TestFrmNovoOrcamentoRelatorio::cleanup()
{
    // Unhooked here so that no pointer to the member is left once the test object is destroyed.
    setReportInteraction(nullptr);
    m_ed.Encerrar();
}

void TestFrmNovoOrcamentoRelatorio::Acionar(const char *item)
{
    // Finds the entry by object name, not by its caption. A disabled QAction ignores trigger, so
    // checking first makes the test fail here and not later over a file that was never made.
    QAction *a = Componente<QMenu>(m_ed.Editor(), "PMGerarPDF")->findChild<QAction *>(QString::fromLatin1(item));
    QVERIFY(a && a->isEnabled());
    a->trigger();
}

void TestFrmNovoOrcamentoRelatorio::menuHabilitado()
{
    TFormNovoOrcamento &f = Abrir();
    // The name is passed as the message, since a failure inside the loop would not tell which
    // entry was disabled.
    for (const char *item : {"MIp1", "MIG1", "O1"})
        QVERIFY2(Componente<QMenu>(f, "PMGerarPDF")->findChild<QAction *>(QString::fromLatin1(item))->isEnabled(), item);
}

void TestFrmNovoOrcamentoRelatorio::pdfDoOrcamento_data()
{
    QTest::addColumn<int>("revisao");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QString>("numero");
    // Revision 0 leaves no mark, while revision 3 adds _RV_3 to the file name and (RV-3) to the
    // printed number.
    QTest::newRow("revisão 0") << 0 << "2405-17.pdf"
                               << "2405-17";
    QTest::newRow("revisão 3") << 3 << "2405-17_RV_3.pdf"
                               << "2405-17 (RV-3)";
}

void TestFrmNovoOrcamentoRelatorio::pdfDoOrcamento()
{
    QFETCH(int, revisao);
    QFETCH(QString, arquivo);
    QFETCH(QString, numero);
    // Changed before Abrir, because the editor reads the budget as it opens.
    m_ed.AlterarOrcamento({{QStringLiteral("revisao"), revisao}});
    Abrir();
    Respostas().Responder(msgRSim);
    Acionar("MIG1");
    const QString pdf = PastaOrcamento() + arquivo;
    // If the file is missing, the recorded messages are printed with the failure, as they may hold
    // the reason.
    QVERIFY2(QFile::exists(pdf), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgInterrogacao);
    // The message names the file with its revision but the budget by its number alone, for
    // revision 3 as well.
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O arquivo %1 do orcamento 2405-17 foi gerado com sucesso. Deseja abri - lo agora?")
                 .arg(arquivo));
    QCOMPARE(AbridorTeste().abertos, QStringList {pdf});
    // Only the PDF is left in the folder: no temporary file.
    QCOMPARE(QDir(PastaOrcamento()).entryList(QDir::Files), QStringList {arquivo});

    // Text edits of the window keep upper case, so the report does too.
    const QString texto = TextoPdf(pdf).simplified().toUpper();
    // Both sides are put in upper case, and simplified turns line breaks into single spaces, so a
    // phrase that wraps in the PDF is still found. Não Informado is printed for the contact's
    // missing phone.
    for (const QString &esperado :
         {numero, QStringLiteral("20/05/2024"), QStringLiteral("Alfa Painéis S.A."),
          QStringLiteral("11.222.333/0001-81"), QStringLiteral("Carla Souza"), QStringLiteral("Não Informado"),
          QStringLiteral("carla@alfa.com.br"), QStringLiteral("Subestação Norte"),
          QStringLiteral("QD-01 Quadro de luz"), QStringLiteral("1.500,00"), QStringLiteral("3.000,00"),
          QStringLiteral("25,00"),
          // subtotal 3.100,00; 10 % off 310,00; total 2.790,00
          QStringLiteral("3.100,00"), QStringLiteral("310,00"), QStringLiteral("2.790,00"),
          QStringLiteral("Desconto (10,00%)"), QStringLiteral("CONDIÇÕES COMERCIAIS"),
          QStringLiteral("PRAZO DE ENTREGA:"),
          ValorSQL(QStringLiteral("SELECT descricaoValidade FROM tb_ValidadeDias WHERE ID = 1")).toString(),
          QStringLiteral("TRANSPORTE: FOB Campinas"), QStringLiteral("CONDIÇÕES DE PAGAMENTO:"),
          ValorSQL(QStringLiteral("SELECT descricaoPagamento FROM tb_Condicao_Pagamento WHERE ID = 1")).toString(),
          QStringLiteral("RESPONSÁVEL: ANA"), QStringLiteral("VALIDADE ORÇAMENTO: 30 DIAS UTÉIS"),
          // The complement's marker became the board's item text.
          QStringLiteral("2X - QD-01 Quadro de luz"), QStringLiteral("Disjuntor 10 A DJ-10"),
          QStringLiteral("Corvane Painéis Elétricos Ltda."), QStringLiteral("Página 1 de 1")})
        QVERIFY2(texto.contains(esperado.toUpper()), qPrintable(esperado + QStringLiteral(" em: ") + texto));
    QVERIFY(!texto.contains(QStringLiteral("<GRUPO_ITENS>")));
    QVERIFY(!texto.contains(QStringLiteral("VENDEDOR:")));
    // The pages as the client receives them.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                       PastaSaidaTestes() + QStringLiteral("/pdf_orcamento_rv%1").arg(revisao)});
}

void TestFrmNovoOrcamentoRelatorio::edicoesNaoSalvasEntramNoRelatorio()
{
    TFormNovoOrcamento &f = Abrir();
    // The values from here on exist only in the form, so finding them in the PDF shows that the
    // report reads the form and not the stored budget.
    Componente<QLineEdit>(f, "EdtTransporte")->setText(QStringLiteral("CIF Belo Horizonte"));
    // With zero the whole discount line must be missing, not printed as 0 %; the same goes for the
    // validity line with zero days below.
    Componente<QDoubleSpinBox>(f, "EdtNDesconto")->setValue(0);
    Componente<QSpinBox>(f, "SpnDiasUteis")->setValue(0);
    Componente<QPlainTextEdit>(f, "MemoObservacao")->setPlainText(QStringLiteral("Observação só na tela"));
    // The note has text but its box is unchecked, so it must stay out, while the complement has to
    // appear.
    Componente<QCheckBox>(f, "ChkIncluirObs")->setChecked(false);
    Componente<QPlainTextEdit>(f, "MemoComplemento")->setPlainText(QStringLiteral("Complemento só na tela"));
    Respostas().Responder(msgRNao);
    Acionar("MIG1");
    const QString texto = TextoPdf(PastaOrcamento() + QStringLiteral("2405-17.pdf")).simplified().toUpper();
    QVERIFY(texto.contains(QStringLiteral("TRANSPORTE: CIF BELO HORIZONTE")));
    QVERIFY(texto.contains(QStringLiteral("COMPLEMENTO SÓ NA TELA")));
    QVERIFY(!texto.contains(QStringLiteral("OBSERVAÇÃO SÓ NA TELA")));
    QVERIFY(!texto.contains(QStringLiteral("VALIDADE ORÇAMENTO")));
    QVERIFY(!texto.contains(QStringLiteral("DESCONTO (")));
    QVERIFY(texto.contains(QStringLiteral("3.100,00")));
    // Answering Não keeps the file but sends nothing to be opened.
    QVERIFY(AbridorTeste().abertos.isEmpty());
    // The budget itself is not saved by the command.
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("transporte")).toString(), QStringLiteral("FOB Campinas"));
}

void TestFrmNovoOrcamentoRelatorio::geraDuasVezesSubstitui()
{
    TFormNovoOrcamento &f = Abrir();
    // Each run asks one question, so one answer is queued for each. Two messages in total show
    // that replacing the file raises no question of its own.
    Respostas().Responder(msgRNao);
    Acionar("MIG1");
    Componente<QLineEdit>(f, "EdtProjeto")->setText(QStringLiteral("Projeto Segunda Versão"));
    Respostas().Responder(msgRNao);
    Acionar("MIG1");
    QCOMPARE(Respostas().chamadas.size(), 2);
    // The text must be that of the second run, and a single file in the folder means that no copy
    // was left beside it.
    const QString texto = TextoPdf(PastaOrcamento() + QStringLiteral("2405-17.pdf")).toUpper();
    QVERIFY(texto.contains(QStringLiteral("PROJETO SEGUNDA VERSÃO")));
    QCOMPARE(QDir(PastaOrcamento()).entryList(QDir::Files).size(), 1);
}

void TestFrmNovoOrcamentoRelatorio::pastaAusenteAvisa()
{
    // Replaces the folder that init created with a path that does not exist. The command must warn
    // and must not create it.
    ConfigSys().DiretorioOrcPDF = m_ed.PastaDados() + QStringLiteral("/nao_existe/");
    Abrir();
    Acionar("MIG1");
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(
        Respostas().chamadas.first().mensagem,
        QStringLiteral("O diretório de orçamento não existe. Por favor, corrija em Configurações na aba Sistema."));
    QVERIFY(!QFileInfo::exists(ConfigSys().DiretorioOrcPDF));
}

void TestFrmNovoOrcamentoRelatorio::cartaAusenteRecusa_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("visualizar") << "MIp1";
    QTest::newRow("pdf") << "MIG1";
}

void TestFrmNovoOrcamentoRelatorio::cartaAusenteRecusa()
{
    QFETCH(QString, item);
    // The path is set but no file is written there, so the letter counts as missing.
    ConfigSys().CartaApresentacaoRTF = m_ed.PastaDados() + QStringLiteral("/carta.rtf");
    TFormNovoOrcamento &f = Abrir();
    Componente<QCheckBox>(f, "ChkIncluirCarta")->setChecked(true);
    Acionar(qPrintable(item));
    QCOMPARE(Respostas().Textos(), QStringList {Carta});
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    // The refusal comes before any output: no preview is shown and not even the budget's folder is
    // created.
    QCOMPARE(m_visualizacao.vezes, 0);
    QVERIFY(!QFileInfo::exists(PastaOrcamento()));

    // Unchecked, the missing letter is no obstacle.
    Respostas().Limpar();
    Componente<QCheckBox>(f, "ChkIncluirCarta")->setChecked(false);
    Respostas().Responder(msgRNao);
    Acionar(qPrintable(item));
    QVERIFY(!Respostas().Textos().contains(Carta));
    // One check serves both data rows: the preview entry leaves a count of 1 and the PDF entry
    // leaves a file.
    QVERIFY(m_visualizacao.vezes == 1 || QFile::exists(PastaOrcamento() + QStringLiteral("2405-17.pdf")));
    // The preview asks nothing, so the queued Não is still waiting and is dropped here.
    if (item == QLatin1String("MIp1"))
        Respostas().Limpar();
}

// A PDF that cannot take its name is reported with the cause, never offered to open, and
// leaves no file behind.
void TestFrmNovoOrcamentoRelatorio::falhaNaGravacaoNaoOfereceAbrir()
{
    // A folder with the PDF's name stands in its place, so the finished file cannot take that
    // name. The last check lists files only, so this folder is not counted.
    QVERIFY(QDir().mkpath(PastaOrcamento() + QStringLiteral("2405-17.pdf")));
    Abrir();
    Acionar("MIG1");
    QCOMPARE(Respostas().chamadas.size(), 1);
    const MsgRegistrada &m = Respostas().chamadas.first();
    QCOMPARE(m.tipo, msgErro);
    QCOMPARE(m.titulo, QStringLiteral("Orçamento"));
    QVERIFY2(m.mensagem.startsWith(QStringLiteral("O arquivo 2405-17.pdf do orçamento 2405-17 não foi gerado.")),
             qPrintable(m.mensagem));
    QVERIFY(m.mensagem.contains(QStringLiteral("Motivo:")));
    QVERIFY(AbridorTeste().abertos.isEmpty());
    QVERIFY(QDir(PastaOrcamento()).entryList(QDir::Files).isEmpty());
}

// No program to open PDFs: the user is told why, the file stays.
void TestFrmNovoOrcamentoRelatorio::falhaAoAbrirAvisa()
{
    AbridorTeste().aceitar = false;
    Abrir();
    Respostas().Responder(msgRSim);
    Acionar("MIG1");
    // First comes the question that follows the finished PDF, then the error from trying to open
    // it.
    QCOMPARE(Respostas().chamadas.size(), 2);
    const MsgRegistrada &m = Respostas().chamadas.last();
    QCOMPARE(m.tipo, msgErro);
    QVERIFY2(m.mensagem.startsWith(QStringLiteral("O arquivo 2405-17.pdf não pôde ser aberto.\n\nMotivo: ")),
             qPrintable(m.mensagem));
    QVERIFY(QFile::exists(PastaOrcamento() + QStringLiteral("2405-17.pdf")));
}

void TestFrmNovoOrcamentoRelatorio::visualizacao()
{
    TFormNovoOrcamento &f = Abrir();
    // The cover adds a page, hence the 2 below; the PDF made without it ends in Página 1 de 1.
    Componente<QCheckBox>(f, "ChkIncluirCapa")->setChecked(true);
    m_visualizacao.captura = PastaSaidaTestes() + QStringLiteral("/visualizacao_editor_orcamento.png");
    Acionar("MIp1");
    QCOMPARE(m_visualizacao.vezes, 1);
    QCOMPARE(m_visualizacao.paginas, 2); // cover and budget
    QVERIFY(Respostas().chamadas.isEmpty());
    // A preview writes nothing to the budget's folder, which is not even created.
    QVERIFY(!QFileInfo::exists(PastaOrcamento()));
    // The report's tables still hold the budget after the preview has returned: the header is read
    // by field name, and there is one row for each of the two lines.
    QCOMPARE(dtmPrincipal().VTOrcamento.value(0, QStringLiteral("N_ORCAMENTO")).toString(), QStringLiteral("2405-17"));
    QCOMPARE(dtmPrincipal().VTOrcamentoItens.rowCount(), 2);
}

void TestFrmNovoOrcamentoRelatorio::opcoesTemplateAbreEscolha()
{
    Abrir();
    // Queued before the trigger, which would otherwise wait inside the modal dialog.
    Modais().Responder(QDialog::Rejected);
    Acionar("O1");
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormTemplateOrcamento")});
}

// As the Q_OBJECT class is declared in this .cpp, its moc output has to be included after it.
TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoRelatorio)
#include "tst_frmnovoorcamentorelatorio.moc"

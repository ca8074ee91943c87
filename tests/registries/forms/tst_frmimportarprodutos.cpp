/*
 * Tests the product import form against real CSV files and the test database, from its starting
 * texts to a run of 5000 lines. The tests write a list under the standard header, put its path in
 * the form and click the process button. By the time the click returns the import is over, so the
 * outcome is read at once from UltimoResumo, the table and the log panel. The last test reaches
 * the form through the product list, which has to show the new row afterwards.
 */
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/HtmlPanel.h"
#include "registries/forms/frmImportarProdutos.h"
#include "registries/forms/frmListagemProdutos.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Built from the importer's own column list, so the test files follow any change to it. Its 17
// names are joined by 16 semicolons.
const QByteArray Cabecalho = ColunasImportacaoProdutos().join(u';').toUtf8();

// Opened with show() and not exec(), so control comes back to the test, which then works the
// controls itself.
std::unique_ptr<TFormImportarProdutos> AbrirImportacao()
{
    auto f = std::make_unique<TFormImportarProdutos>();
    f->show();
    return f;
}

} // namespace

class TestFrmImportarProdutos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new folder and login for each test; cleanup() has already released the folder before.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    void cleanup() { m_pasta.reset(); }

    void controlesETextos();
    void opcoesDependentes();
    void selecionarArquivo();
    void salvarModelo();
    void importarPeloBotao();
    void semArquivoNadaImportado();
    void errosDoInicioFicamNoPainel();
    void ajuda();
    void listaAbreEReCarrega();

private:
    QString Arquivo(const QByteArray &corpo)
    {
        return EscreverArquivoTeste(m_pasta->caminho() + QStringLiteral("/lista.csv"), Cabecalho + "\r\n" + corpo);
    }
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmImportarProdutos::controlesETextos()
{
    auto f = AbrirImportacao();
    QCOMPARE(f->objectName(), QStringLiteral("FormImportarProdutos"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Importar Lista de Produtos"));
    QCOMPARE(f->LblDescricao->text(),
             QStringLiteral("Importa uma lista de produtos através de um arquivo no formato CSV padronizado"));
    QCOMPARE(f->HelpContext, 229);
    // These starting values matter to the other tests, which do not set them: they write their
    // lists with semicolons and rely on repeated products being skipped.
    QCOMPARE(f->EdtDelimitador->text(), QStringLiteral(";"));
    QCOMPARE(f->EdtDelimitador->maxLength(), 1);
    QVERIFY(f->ChkNaoImportar->isChecked());
    QVERIFY(!f->ChkAtualizarExistente->isChecked());
    QVERIFY(f->ChkAtualizarExistente->isEnabled());
    QCOMPARE(f->ChkNaoImportar->text(),
             QStringLiteral("Não importar produtos com o mesmo código, fabricante e fornecedor"));
    QCOMPARE(f->ChkAtualizarExistente->text(), QStringLiteral("Atualizar valores em códigos existentes"));
    QCOMPARE(f->BtnProcessar->text(), QStringLiteral("Iniciar Processo"));
    QCOMPARE(f->BtnSelCSV->toolTip(), QStringLiteral("Selecionar Diretório"));
    QVERIFY(f->LblModelo->text().contains(QStringLiteral("Clique aqui, para baixar modelo padrão CSV")));
    // An error message in errosDoInicioFicamNoPainel counts against the same 17 columns.
    QCOMPARE(f->TituloRodape.size(), 17);
    QCOMPARE(f->TituloRodape.first(), QStringLiteral("CODIGO"));
    QCOMPARE(f->TituloRodape.last(), QStringLiteral("TAGS"));
    QVERIFY(!f->Importado);
}

// Updating existing codes is offered only while ChkNaoImportar is checked. Unchecking that one
// disables and clears the other, and checking it again enables the option without bringing back
// the earlier choice.
void TestFrmImportarProdutos::opcoesDependentes()
{
    auto f = AbrirImportacao();
    f->ChkAtualizarExistente->setChecked(true);
    f->ChkNaoImportar->click();
    QVERIFY(!f->ChkNaoImportar->isChecked());
    QVERIFY(!f->ChkAtualizarExistente->isEnabled());
    QVERIFY(!f->ChkAtualizarExistente->isChecked());
    f->ChkNaoImportar->click();
    QVERIFY(f->ChkAtualizarExistente->isEnabled());
    QVERIFY(!f->ChkAtualizarExistente->isChecked());
}

void TestFrmImportarProdutos::selecionarArquivo()
{
    auto f = AbrirImportacao();
    // Choosing a file only fills the field, so the path does not have to exist here.
    DialogosTeste().Responder(QStringLiteral("/tmp/catalogo.csv"));
    f->BtnSelCSV->click();
    QCOMPARE(f->EdtArquivoCSV->text(), QStringLiteral("/tmp/catalogo.csv"));
    QCOMPARE(DialogosTeste().chamadas.last().filtro, QStringLiteral("Arquivo CSV (*.csv)"));
    DialogosTeste().Responder(QString()); // cancelled: the field stays
    f->BtnSelCSV->click();
    QCOMPARE(f->EdtArquivoCSV->text(), QStringLiteral("/tmp/catalogo.csv"));
}

void TestFrmImportarProdutos::salvarModelo()
{
    auto f = AbrirImportacao();
    // Given without an extension, so that the form has to add .csv itself.
    const QString modelo = m_pasta->caminho() + QStringLiteral("/modelo");
    DialogosTeste().Responder(modelo);
    // The signal is emitted by hand, which has the effect of a click on the link in the label.
    f->LblModelo->linkActivated(QStringLiteral("modelo"));
    QFile arq(modelo + QStringLiteral(".csv"));
    QVERIFY(arq.open(QIODevice::ReadOnly));
    // The model is the header line and nothing more, with its line break.
    QCOMPARE(arq.readAll(), Cabecalho + "\r\n");
    // The model is a valid empty list.
    f->EdtArquivoCSV->setText(arq.fileName());
    f->BtnProcessar->click();
    QVERIFY(f->HTMLPanelLog->lines().contains(QStringLiteral("<span>&raquo; Total de Produtos: 0</span><br>")));

    Respostas().Limpar();
    // A folder that does not exist makes the write fail, which has to end in one error message.
    DialogosTeste().Responder(QStringLiteral("/pasta-que-nao-existe/modelo.csv"));
    f->LblModelo->linkActivated(QStringLiteral("modelo"));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.last().tipo, msgErro);
    QVERIFY(Respostas().chamadas.last().mensagem.contains(QStringLiteral("Não foi possível salvar o modelo CSV")));
}

void TestFrmImportarProdutos::importarPeloBotao()
{
    auto f = AbrirImportacao();
    // Nine filled fields and eight empty ones make up the 17 columns. Decimals use a comma, which
    // does not clash with the semicolon between fields.
    f->EdtArquivoCSV->setText(Arquivo("F1;Fusível <10A>;UNIDADE;UN;PROTEÇÃO;1,00;2,50;WEG;PJ;;;;;;;;\r\n"
                                      "F2;Fusível 20A;UNIDADE;UN;PROTEÇÃO;1,00;3,50;WEG;PJ;;;;;;;;\r\n"));
    f->BtnProcessar->click();
    QVERIFY(f->Importado);
    QCOMPARE(f->UltimoResumo.Importados, 2);
    // The bar returns to zero and the button is enabled again, so the form is ready for another
    // run.
    QCOMPARE(f->PbImportacao->value(), 0);
    QVERIFY(f->BtnProcessar->isEnabled());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2);
    const QString visto = f->HTMLPanelLog->toPlainText();
    QVERIFY(visto.contains(QStringLiteral("RESUMO DAS OPERAÇÕES")));
    QVERIFY(visto.contains(QStringLiteral("Arquivos Importados: 2")));
    // Either text is enough: the product name with its angle brackets shown literally, or the line
    // that names the product by its code.
    QVERIFY(visto.contains(QStringLiteral("FUSÍVEL <10A>")) || visto.contains(QStringLiteral("IMPORTANDO PRODUTO F1")));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmImportarProdutos.png"));

    // A second run of the same file skips both lines, and the log starts anew.
    f->BtnProcessar->click();
    // ChkNaoImportar is checked by default, and both lines match stored products in code,
    // manufacturer and supplier. The summary belongs to the last run alone: 0, not the 2 from
    // before.
    QCOMPARE(f->UltimoResumo.Importados, 0);
    // The opening line would be found twice if the second run added to the old log.
    QCOMPARE(f->HTMLPanelLog->lines().count(QStringLiteral("VERIFICANDO ARQUIVO<br>")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2);
}

void TestFrmImportarProdutos::semArquivoNadaImportado()
{
    auto f = AbrirImportacao();
    f->BtnProcessar->click();
    QVERIFY(!f->Importado);
    QVERIFY(f->HTMLPanelLog->lines().contains(
        QStringLiteral("<span class=\"error\">&times; Arquivo CSV inexistente</span><br>")));
}

// A large file with errors at its start: the panel folds the success lines, keeps every error
// line, and ends showing the summary.
void TestFrmImportarProdutos::errosDoInicioFicamNoPainel()
{
    // Three different faults: a price that is no number, a stray semicolon in "2,5mm; cinza" that
    // makes 18 fields, and an opening quote in PRODUTO that is not closed properly.
    QByteArray corpo = "E-1;Disjuntor;UNIDADE;UN;PROTEÇÃO;1,00;sob consulta;;;;;;;;;;\r\n"
                       "E-2;Borne 2,5mm; cinza;UNIDADE;UN;BORNES;1,00;2,00;;;;;;;;;;\r\n"
                       "E-3;\"LINHA PRO Disjuntor 10A;UNIDADE;UN;PROTEÇÃO;1,00;2,00;;;;;;;;;\r\n";
    // Items 4 to 5000 are 4997 good lines, which with the three bad ones make 5000. The first
    // arg() fills both places of %1 and the second fills %2, so item 10 becomes P-10, Produto 10,
    // CATEGORIA 3.
    for (int i = 4; i <= 5000; ++i)
        corpo += QStringLiteral("P-%1;Produto %1;UNIDADE;UN;CATEGORIA %2;1,00;2,50;;;;;;;;;;\r\n")
                     .arg(i)
                     .arg(i % 7)
                     .toUtf8();
    auto f = AbrirImportacao();
    f->EdtArquivoCSV->setText(Arquivo(corpo));
    f->BtnProcessar->click();
    QCOMPARE(f->UltimoResumo.Total, 5000);
    QCOMPARE(f->UltimoResumo.Importados, 4997);
    QCOMPARE(f->UltimoResumo.Erros, 3);
    HtmlPanel *painel = f->HTMLPanelLog;
    // Without folded lines the checks below would not show that errors survive the folding.
    QVERIFY(painel->droppedLines() > 0);
    const QStringList erros {QStringLiteral("Linha 2: valor inválido em VALOR: &quot;SOB CONSULTA&quot;"),
                             QStringLiteral("Linha 3: 18 campos, mais que os 17 do cabeçalho (um delimitador a mais?)"),
                             QStringLiteral("Linha 4: aspas abertas em PRODUTO não se fecham corretamente")};
    for (const QString &erro : erros)
        QVERIFY2(painel->lines().contains(QStringLiteral("<span class=\"error\">&times; ") + erro
                                          + QStringLiteral("</span><br>")),
                 qPrintable(erro));
    painel->render();
    // lines() holds the HTML kept by the panel, while this is the text it displays, so an error
    // has to be found in both.
    const QString visto = painel->toPlainText();
    QVERIFY(visto.contains(QStringLiteral("Linha 4: aspas abertas em PRODUTO não se fecham corretamente")));
    QVERIFY(visto.contains(QStringLiteral("linhas anteriores omitidas")));
    // The summary in view once the page is laid out to its end.
    QTextDocument *documento = painel->document();
    // A text document is laid out little by little. Asking for the position of its last block
    // forces the layout to the end; before that the scroll bar's maximum could still grow and the
    // comparison would mean little.
    documento->documentLayout()->blockBoundingRect(documento->lastBlock());
    QCoreApplication::processEvents();
    QCOMPARE(painel->verticalScrollBar()->value(), painel->verticalScrollBar()->maximum());
    // Finds the text drawn 12 pixels above the lower edge of the panel, so the summary is proved
    // visible and not merely present in the document.
    const QString fundo = painel->cursorForPosition(QPoint(10, painel->viewport()->height() - 12)).block().text();
    QVERIFY2(fundo.contains(QStringLiteral("Erros Importados / Atualizados: 3")), qPrintable(fundo));
}

void TestFrmImportarProdutos::ajuda()
{
    // The list of requested help topics lives outside the form, so it is emptied before recording
    // starts. The expected 229 is the form's own HelpContext.
    AjudasPedidas().clear();
    GravarAjudas();
    auto f = AbrirImportacao();
    f->BtnAjuda->click();
    QCOMPARE(AjudasPedidas(), QList<int> {229});
    PararAjudas();
}

void TestFrmImportarProdutos::listaAbreEReCarrega()
{
    // The sixth field is left empty, and the line still has to be imported.
    const QString arq = Arquivo("NOVO-1;Produto Importado;UNIDADE;UN;CABOS;;9,90;;;;;;;;;;\r\n");
    TFormListagemProdutos lista;
    lista.show();
    QVERIFY(lista.BtnImportar->isEnabled());
    QCOMPARE(lista.NxGridListagem->rowCount(), 0);
    // The list opens the import form as a modal dialog, so this lambda does all the work while the
    // click below is still running. The path is captured by value.
    Modais().Responder([arq](QDialog &d) {
        auto &f = dynamic_cast<TFormImportarProdutos &>(d);
        f.EdtArquivoCSV->setText(arq);
        f.BtnProcessar->click();
        // The dialog ends as rejected, yet the list has to reload: its rows go from 0 to 1, so the
        // reload cannot depend on the dialog being accepted.
        f.reject();
    });
    lista.BtnImportar->click();
    QCOMPARE(Modais().abertos.last(), QStringLiteral("TFormImportarProdutos"));
    QCOMPARE(lista.NxGridListagem->rowCount(), 1);
    // The grid has a single row, so 0 is the row and 2 the column of the code.
    QCOMPARE(CelulaTexto(lista.NxGridListagem, 2, 0), QStringLiteral("NOVO-1"));
}

// The generated .moc has to follow, because the Q_OBJECT class is declared in a .cpp.
TAVOLITE_TEST_MAIN(TestFrmImportarProdutos)
#include "tst_frmimportarprodutos.moc"

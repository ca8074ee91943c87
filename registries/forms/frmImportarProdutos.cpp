/*
 * Builds a dialog that gathers a CSV path, a delimiter and two options for duplicates, then hands
 * them to a TImportacaoProdutos run. BtnProcessarClick copies the controls into the import object,
 * whose callbacks move the progress bar, the loading window and Importado while Executar works.
 * Those callbacks also pump the event loop, so FProcessando is shared by the run and by reject to
 * keep the window open and a second run out. The model link writes a file with the same
 * ColunasImportacaoProdutos list that FormCreate puts in TituloRodape.
 */
#include "registries/forms/frmImportarProdutos.h"

#include "core/dtmPrincipal.h"
#include "core/uDialogos.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSystemLog.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/HtmlPanel.h"
#include "platform/ImageList.h"
#include "registries/forms/uControlesCadastro.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

const QString FiltroCSV = QStringLiteral("Arquivo CSV (*.csv)");

// Brazilian spreadsheets separate fields with ";" (Linux has no locale list separator).
const QString SeparadorLista = QStringLiteral(";");

// The window and the log stay live during a run without spending the run's time on drawing.
constexpr int IntervaloEventosMs = 50;

} // namespace

TFormImportarProdutos::TFormImportarProdutos(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormImportarProdutos"));
    LblTitulo->setText(QStringLiteral("Importar Lista de Produtos"));
    LblDescricao->setText(
        QStringLiteral("Importa uma lista de produtos através de um arquivo no formato CSV padronizado"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_produto")));
    HelpContext = 229;

    EdtArquivoCSV = Criar<QLineEdit>(Conteudo, "EdtArquivoCSV");
    DefinirTag(EdtArquivoCSV, -1); // a path keeps its letter case
    BtnSelCSV = BotaoGrid(Conteudo, "BtnSelCSV", "img24_importar", QStringLiteral("Selecionar Diretório"));
    LblModelo = Criar<QLabel>(Conteudo, "LblModelo");
    LblModelo->setText(QStringLiteral("<a href=\"modelo\">Clique aqui, para baixar modelo padrão CSV</a>"));
    LblModelo->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    LblModelo->setCursor(Qt::PointingHandCursor);

    auto *opcoes = new QGroupBox(QStringLiteral("Opções"), Conteudo);
    opcoes->setObjectName(QStringLiteral("GrpOpcoes"));
    EdtDelimitador = Criar<QLineEdit>(opcoes, "EdtDelimitador");
    // At most one character; a cleared field reaches the import as an empty delimiter.
    EdtDelimitador->setMaxLength(1);
    DefinirTag(EdtDelimitador, -1);
    EdtDelimitador->setFixedWidth(40);
    EdtDelimitador->setAlignment(Qt::AlignCenter);
    ChkNaoImportar = Criar<QCheckBox>(opcoes, "ChkNaoImportar");
    ChkNaoImportar->setText(QStringLiteral("Não importar produtos com o mesmo código, fabricante e fornecedor"));
    // Starts checked, which is the state in which ChkNaoImportarClick leaves the update option
    // enabled.
    ChkNaoImportar->setChecked(true);
    ChkAtualizarExistente = Criar<QCheckBox>(opcoes, "ChkAtualizarExistente");
    ChkAtualizarExistente->setText(QStringLiteral("Atualizar valores em códigos existentes"));
    QGridLayout *g = Grade(opcoes);
    g->addWidget(new QLabel(QStringLiteral("Delimitador CSV"), opcoes), 0, 0);
    g->addWidget(EdtDelimitador, 0, 1, Qt::AlignLeft);
    g->addWidget(ChkNaoImportar, 1, 0, 1, 2);
    g->addWidget(ChkAtualizarExistente, 2, 0, 1, 2);
    g->setColumnStretch(1, 1);

    BtnProcessar = BotaoTexto(Conteudo, "BtnProcessar", QStringLiteral("Iniciar Processo"), "img24_process", 140);
    PbImportacao = Criar<QProgressBar>(Conteudo, "PbImportacao");
    PbImportacao->setValue(0);
    HTMLPanelLog = Criar<HtmlPanel>(Conteudo, "HTMLPanelLog");
    BtnAjuda = BotaoTexto(Conteudo, "BtnAjuda", QStringLiteral("Ajuda"), "img24_ajuda", 100);

    auto *arquivo = new QHBoxLayout;
    arquivo->addWidget(EdtArquivoCSV, 1);
    arquivo->addWidget(BtnSelCSV);
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(PbImportacao, 1);
    acoes->addWidget(BtnProcessar);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(BtnAjuda);
    rodape->addStretch(1);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->addWidget(new QLabel(QStringLiteral("Arquivo CSV:"), Conteudo));
    layout->addLayout(arquivo);
    layout->addWidget(LblModelo);
    layout->addWidget(opcoes);
    layout->addLayout(acoes);
    layout->addWidget(HTMLPanelLog, 1);
    layout->addLayout(rodape);

    connect(BtnSelCSV, &QPushButton::clicked, this, &TFormImportarProdutos::BtnSelCSVClick);
    connect(LblModelo, &QLabel::linkActivated, this, &TFormImportarProdutos::LblModeloClick);
    // The clicked signal comes from the user's action, not from setChecked, so setting the initial
    // state above does not run the handler.
    connect(ChkNaoImportar, &QCheckBox::clicked, this, &TFormImportarProdutos::ChkNaoImportarClick);
    connect(BtnProcessar, &QPushButton::clicked, this, &TFormImportarProdutos::BtnProcessarClick);
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormImportarProdutos::BtnAjudaClick);
    resize(760, 640);
}

void TFormImportarProdutos::FormCreate()
{
    TFormDialogoGenericoComum::FormCreate();
    // The field starts with the separator LblModeloClick writes, so a saved model matches the
    // default without further changes.
    EdtDelimitador->setText(SeparadorLista);
    TituloRodape = ColunasImportacaoProdutos();
}

void TFormImportarProdutos::BtnSelCSVClick()
{
    QString arquivo = EdtArquivoCSV->text();
    if (Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo CSV"), FiltroCSV, arquivo))
        EdtArquivoCSV->setText(arquivo);
}

void TFormImportarProdutos::LblModeloClick()
{
    QString arquivo;
    if (!Dialogos().SalvarArquivo(this, QStringLiteral("Salvar Modelo CSV"), FiltroCSV, arquivo) || arquivo.isEmpty())
        return;
    // A name without an extension gets one: "modelo" becomes "modelo.csv", while "modelo.txt" is
    // kept as chosen.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".csv");
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile f(arquivo);
    // Converted to bytes first, because the check below compares the written count with the size
    // in UTF-8 bytes, not in characters.
    const QByteArray linha = (ColunasImportacaoProdutos().join(SeparadorLista) + QStringLiteral("\r\n")).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(linha) != linha.size() || !f.commit())
        MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                 QStringLiteral("Não foi possível salvar o modelo CSV em \"%1\".").arg(arquivo), f.errorString());
}

// The update option depends on duplicates being recognised, so it is enabled only with the first
// box. Each click also clears it: switching the first box off and on again leaves it unticked.
void TFormImportarProdutos::ChkNaoImportarClick()
{
    ChkAtualizarExistente->setEnabled(ChkNaoImportar->isChecked());
    ChkAtualizarExistente->setChecked(false);
}

void TFormImportarProdutos::BtnAjudaClick()
{
    MostrarAjuda();
}

// QDialog brings Esc and the title bar's close button here, and processEvents can deliver either
// in the middle of Executar, whose callbacks still use this form's controls.
void TFormImportarProdutos::reject()
{
    if (!FProcessando)
        TFormDialogoGenericoComum::reject();
}

void TFormImportarProdutos::BtnProcessarClick()
{
    // A click handled by processEvents during a run could enter here again; this stops a second
    // import from starting inside the first.
    if (FProcessando)
        return;
    FProcessando = true;
    BtnProcessar->setEnabled(false);
    PbImportacao->setRange(0, 100);
    PbImportacao->setValue(0);

    TSytemLog log(HTMLPanelLog);
    log.ScrollAutomatic = true;
    TImportacaoProdutos importacao;
    importacao.Delimitador = EdtDelimitador->text();
    importacao.NaoImportar = ChkNaoImportar->isChecked();
    // Repeats the tie between the two boxes, so the import does not get the update option without
    // the duplicate check.
    importacao.AtualizarExistente = ChkNaoImportar->isChecked() && ChkAtualizarExistente->isChecked();

    TLoading loading;
    QElapsedTimer eventos;
    // The callbacks capture locals by reference, which holds because Executar is called while this
    // scope is still open. The timer starts here, so Progresso relies on this callback having run
    // before it.
    importacao.InicioImportacao = [&](int total) {
        loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 gets a
        // maximum of 1.
        PbImportacao->setRange(0, qMax(1, total));
        // Not cleared when another run begins: if the first import got this far and the second
        // does not, the opener still reloads.
        Importado = true;
        eventos.start();
    };
    importacao.Progresso = [&](int linha) {
        // Calls within 50 ms of the last drawing are skipped: with rows at 10, 30 and 60 ms, only
        // the third one draws and pumps events. The last rows may therefore never show on the bar.
        if (eventos.elapsed() < IntervaloEventosMs)
            return;
        PbImportacao->setValue(linha);
        loading.ShowUpdate(QStringLiteral("Importando ... "), QStringLiteral("Por favor, aguarde este processo"));
        QCoreApplication::processEvents();
        eventos.restart();
    };
    UltimoResumo = importacao.Executar(EdtArquivoCSV->text().trimmed(), log);
    // The loading window, the button and FProcessando are released only after Executar has
    // returned, when no callback can come any more.
    loading.Close();
    PbImportacao->setValue(0);
    BtnProcessar->setEnabled(true);
    FProcessando = false;
}
